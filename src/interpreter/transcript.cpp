// Formatting of the transcript lines.
#include "interpreter/transcript.h"

#include "encoding/big5.h"

namespace tolvik::transcript {

namespace {

// A Big5 text as it appears in a line.
std::string text(const std::string& big5) {
    // Conversion comes first because the second byte of a Big5 character can be 0x5C, the
    // backslash; escaping the raw bytes would split such a character. In UTF-8 that byte is only
    // ever a real backslash.
    return escape(big5ToUtf8(big5));
}

}  // namespace

std::string escape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        // Doubling the backslash keeps a typed backslash and "n" distinct from a line feed, which
        // comes out as a single backslash and "n".
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string line(int lineNumber) {
    return "line: " + std::to_string(lineNumber);
}

std::string set(std::string_view name, std::string_view value) {
    return "set: " + text(std::string(name)) + " = " + text(std::string(value));
}

std::string unset(std::string_view name) {
    return "unset: " + text(std::string(name));
}

std::string show(const std::string& message) {
    return "show: " + text(message);
}

std::string input(const std::string& caption, const std::string& prompt, const InputAnswer& answer) {
    // A cancelled input ignores the answer's text; an accepted empty one leaves nothing after the
    // arrow.
    return "input: " + text(caption) + " | " + text(prompt) + " -> " +
           (answer.accepted ? text(answer.text) : "<cancel>");
}

std::string ask(const std::string& question, bool yes) {
    // The two answers are already UTF-8 literals, so they must not pass through text(), which
    // expects Big5.
    return "ask: " + text(question) + " -> " + (yes ? "是" : "否");
}

std::string choose(const std::string& question, const std::vector<std::string>& choices, const std::string& answer) {
    std::string line = "choose: " + text(question);
    // With no choices the line is just the question, the arrow and the answer.
    for (const std::string& choice : choices) line += " | " + text(choice);
    return line + " -> " + text(answer);
}

std::string key(int timeoutMs, const std::string& name) {
    return "key: " + std::to_string(timeoutMs) + " -> " + text(name);
}

std::string pause() {
    return "pause";
}

std::string mouse(Point point) {
    return "mouse: -> " + std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string beep() {
    return "beep";
}

std::string open(const std::string& address) {
    return "open: " + text(address);
}

std::string exec(const std::string& commandLine) {
    return "exec: " + text(commandLine);
}

std::string media(const std::string& path) {
    return "media: " + text(path);
}

std::string fault(const std::string& message) {
    return "fault: " + text(message);
}

std::string end() {
    return "end";
}

std::string stopped(const std::string& limit) {
    // The limit is appended unconverted and unescaped, so callers must pass UTF-8 without line
    // breaks.
    return "stopped: " + limit;
}

}  // namespace tolvik::transcript
