// A cursor at a line's start moves with the text before it: text typed above or
// a line break typed at the start of the line pushes it down with its line.
#include "editor/stepping/breakpoints.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace tolvik::editor {

Breakpoints::Breakpoints(QTextDocument& document) : QObject(&document), document_(document) {
    length_ = document.characterCount();
    connect(&document, &QTextDocument::contentsChange, this, &Breakpoints::documentChanged);
}

void Breakpoints::toggle(int line) {
    const QTextBlock block = document_.findBlockByNumber(line);
    if (!block.isValid()) return;
    const auto before = marks_.size();
    std::erase_if(marks_, [line](const Mark& mark) { return mark.cursor.blockNumber() == line; });
    if (marks_.size() == before) marks_.push_back({QTextCursor(block), 0, 0});
    remember();
    emit changed();
}

bool Breakpoints::has(int line) const {
    return std::any_of(marks_.begin(), marks_.end(),
                       [line](const Mark& mark) { return mark.cursor.blockNumber() == line; });
}

std::vector<int> Breakpoints::lines() const {
    std::vector<int> lines;
    for (const Mark& mark : marks_) lines.push_back(mark.cursor.blockNumber());
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void Breakpoints::clear() {
    if (marks_.empty()) return;
    marks_.clear();
    emit changed();
}

void Breakpoints::documentChanged(int position, int removed, int) {
    // The whole text replaced (another program opened, New): its lines are others.
    const bool everything = position == 0 && removed >= length_ - 1 && length_ > 1;
    length_ = document_.characterCount();
    if (everything) return clear();
    // A line deleted whole, or whose start was inside deleted text, takes its mark
    // with it; a line joined to the one above by deleting the break keeps it.
    const int end = position + removed;
    const auto before = marks_.size();
    std::erase_if(marks_, [position, end](const Mark& mark) {
        return (mark.start > position && mark.start < end) || (mark.start >= position && end > mark.end);
    });
    remember();
    if (marks_.size() != before) emit changed();
}

void Breakpoints::remember() {
    for (Mark& mark : marks_) {
        const QTextBlock block = mark.cursor.block();
        mark.cursor.setPosition(block.position());  // a joined line's mark moves to its start
        mark.start = block.position();
        mark.end = block.position() + block.length() - 1;
    }
}

}  // namespace tolvik::editor
