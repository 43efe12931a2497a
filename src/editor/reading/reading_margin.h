// The line reading's margin, left of the program text: each line's statement name
// in its kind's colour, a mark on lines with a warning (a click applies the fix) and
// on the line of the last fault; resting the pointer shows the line's explanation.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ProgramEdit& edit_;
    LineReadingView& view_;
};

}  // namespace tolvik::editor
