// The program a run gets from the editor: the plain text of each line, in Big5,
// each cut to its first 4096 bytes. Formatting never reaches the interpreter.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QTextDocument;

namespace tolvik::editor {

// The longest program line, in bytes.
constexpr size_t kMaxLineBytes = 4096;

// Every line of the document.
std::vector<std::string> programLines(const QTextDocument& document);
// Every line of a plain text (the selection through the clipboard).
std::vector<std::string> programLines(const QString& text);
// One line of text, as a run gets it.
std::string programLine(const QString& line);

}  // namespace tolvik::editor
