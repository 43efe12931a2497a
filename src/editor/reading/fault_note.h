// The note under the line where the last run ended with a fault (objectName
// "faultNote"): what went wrong, told for a child, with what to try. It is a small
// label inside the program text's view, not a tool tip, so that no window
// manager, pointer move or change of the active window takes it away; it follows
// the line when the text scrolls, and goes when the text changes or the learner
// clicks it.
#pragma once

#include <QLabel>

class QTextEdit;

namespace tolvik::editor {

class FaultNote : public QLabel {
public:
    explicit FaultNote(QTextEdit& edit);

    // Shows `text` under the line `line` (0-based).
    void showUnder(int line, const QString& text);
    int line() const { return line_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void follow();

    QTextEdit& edit_;
    int line_ = -1;
};

}  // namespace tolvik::editor
