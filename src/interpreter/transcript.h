// The transcript: one tagged UTF-8 line for each request a run makes of its host
// (a message shown, an answer given, a program started...), made from the
// interpreter's Big5 texts, and for the fault and the end of the run. The headless
// runner writes it with --transcript and the unit tests' host records it; tests
// compare it line by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/host.h"

namespace tolvik::transcript {

// Keeps a text on one line: a backslash becomes "\\", a carriage return "\r" and
// a line feed "\n".
std::string escape(std::string_view utf8);

// The lines; texts are Big5 and come out converted and escaped.
std::string show(const std::string& text);
std::string input(const std::string& caption, const std::string& prompt, const InputAnswer& answer);
std::string ask(const std::string& question, bool yes);
std::string choose(const std::string& question, const std::vector<std::string>& choices, const std::string& answer);
std::string key(int timeoutMs, const std::string& name);
std::string pause();
std::string mouse(Point point);
std::string beep();
std::string open(const std::string& address);
std::string exec(const std::string& commandLine);
std::string media(const std::string& path);
std::string fault(const std::string& message);
// The trace: the line about to run (counted from 1), and the variables' changes.
std::string line(int lineNumber);
std::string set(std::string_view name, std::string_view value);
std::string unset(std::string_view name);
std::string end();
// A run ended by a limit: "stopped: step limit".
std::string stopped(const std::string& limit);

}  // namespace tolvik::transcript
