// The program text (objectName "rihEdit"): a rich-text editor without word wrap, so
// that each program line stays one line on screen. It opens its pop-up menu on a
// right click, and deletes the line where the selection ends when Ctrl+Y is
// released. It tells its window when a key is released or the mouse is pressed,
// so that the formatting controls can follow the selection. Rich text pasted into
// it keeps only what a program file keeps (document/clipboard_text.h).
#pragma once

#include <QPointer>
#include <QTextEdit>

class QMenu;

namespace tolvik::editor {

class ProgramEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit ProgramEdit(QWidget* parent = nullptr);

    // The editor's font at start: "新細明體", 16 pixels high.
    static QFont defaultFont();

    // The menu a right click opens, its top-right corner at the pointer.
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const;

    // Replaces the selection with `text` (inserts it at the caret when there is
    // none); the caret ends after it.
    void replaceSelection(const QString& text);

    // Room left of the text, for the line reading's margin.
    void setLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }

signals:
    // Once per key released; a key held down reports its last release only.
    void keyReleased(QKeyEvent* event);
    void mousePressed(QMouseEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Paste keeps only what the program file keeps; copy adds RTF.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QPointer<QMenu> popupMenu_;
};

}  // namespace tolvik::editor
