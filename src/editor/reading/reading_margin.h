// The line reading's margin, left of the program text: a column for breakpoints (a
// click on a line sets or takes away its breakpoint), each line's statement name in
// its kind's colour, a mark on lines with a warning (a click on it applies the fix,
// or shows the explanation where there is none) and on the line of the last fault;
// resting the pointer shows the line's explanation. With the reading hidden, only
// the breakpoint column stays.
#pragma once

#include <QWidget>

namespace tolvik::editor {

class LineReadingView;
class ProgramEdit;

class ReadingMargin : public QWidget {
    Q_OBJECT
public:
    ReadingMargin(ProgramEdit& edit, LineReadingView& view);

    // The width the margin needs.
    int marginWidth() const;
    // Places it beside the text's viewport.
    void follow();
    // The line at a height of the margin, -1 for none.
    int lineAt(int y) const;
    // Where a line's mark is drawn (and clicked).
    QPoint markCentre(int line) const;
    // Where a line's breakpoint is drawn.
    QPoint breakpointCentre(int line) const;
    // Whether a line has a mark: a warning, or the last run's fault.
    bool hasMark(int line) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ProgramEdit& edit_;
    LineReadingView& view_;
    int explainOnRelease_ = -1;  // the line whose mark was pressed and has no fix
};

}  // namespace tolvik::editor
