// The breakpoints of the program text: lines where a stepped run stops by itself.
// Each is held by a cursor at its line's start, so it stays on its line while the
// learner edits above it, splits or joins lines; deleting the line takes it away;
// none is written into the file.
// Opening another program (or emptying the text) takes them all away.
#pragma once

#include <QObject>
#include <QTextCursor>

#include <vector>

class QTextDocument;

namespace tolvik::editor {

class Breakpoints : public QObject {
    Q_OBJECT
public:
    explicit Breakpoints(QTextDocument& document);

    // Sets a breakpoint on a line (0-based), or takes it away.
    void toggle(int line);
    bool has(int line) const;
    // The lines that hold one, in order, each once.
    std::vector<int> lines() const;
    void clear();

signals:
    void changed();

private:
    void documentChanged(int position, int removed, int added);
    // Notes where each mark's line lies now.
    void remember();

    QTextDocument& document_;
    struct Mark {
        QTextCursor cursor;  // at the start of its line
        int start, end;      // its line's start and end before the last change
    };
    std::vector<Mark> marks_;
    int length_ = 0;  // the document's length after the last change
};

}  // namespace tolvik::editor
