// The program text editor control.
#include "editor/rich_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace tolvik::editor {

// Sets up a rich-text editor that scrolls sideways instead of wrapping and passes keys and mouse
// presses on to its window. For both signals the base class handles the event first, so a slot
// already sees the caret and selection that the event left.
QFont RichEdit::defaultFont() {
    QFont font(QStringLiteral("新細明體"));
    font.setPixelSize(16);
    return font;
}

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAcceptRichText(true);
    document()->setDefaultFont(defaultFont());
    setCurrentFont(defaultFont());
}

void RichEdit::setPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

QMenu* RichEdit::popupMenu() const {
    return popupMenu_;
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier) {
        event->accept();  // not redo, and no letter: the release deletes the line
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichEdit::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    // A held key can send auto-repeat releases too; they are dropped, so listeners hear one
    // release per real key stroke.
    if (!event->isAutoRepeat()) emit keyReleased(event);
}

void RichEdit::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    emit mousePressed(event);
}

void RichEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!popupMenu_) return QTextEdit::contextMenuEvent(event);
    // Opens the menu left of the pointer: a menu 180 wide and a click at x 500 put its left edge
    // at 320.
    const QPoint topRight = event->globalPos() - QPoint(popupMenu_->sizeHint().width(), 0);
    popupMenu_->popup(topRight);
    event->accept();
}

}  // namespace tolvik::editor
