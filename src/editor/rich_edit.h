// rihEdit, the program text: a rich-text editor without word wrap, so that each
// program line stays one line on screen. It tells its window when a key is
// released or the mouse is pressed, so the formatting controls can follow the
// selection.
#pragma once

#include <QTextEdit>

namespace tolvik::editor {

class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);

    // The editor's font at start: "新細明體", 16 pixels high.
    static QFont defaultFont();

signals:
    void keyReleased(QKeyEvent* event);
    void mousePressed(QMouseEvent* event);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tolvik::editor
