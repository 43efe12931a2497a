// F1 on a word of the program: the statement and function entries of the help
// pages, found by the words in their headings (Chinese and English), and the entry
// for the word at the caret.
#pragma once

#include <QString>

namespace tolvik::editor {

struct HelpTopic {
    QString page;    // "Command.htm" or "Function.htm"; empty when no entry fits
    QString anchor;  // the entry's id on that page
};

// The entry for the statement or function word of `line` that the caret at
// `position` (0 before the first character) touches; the longest when several do.
// English words match in any case, and only as whole words.
HelpTopic helpTopicAt(const QString& helpFolder, const QString& line, int position);

}  // namespace tolvik::editor
