// The program text editor control.
#include "editor/document/program_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>

#include "editor/document/text_formats.h"
#include "editor/fonts.h"

namespace tolvik::editor {

namespace {

bool isCtrlY(const QKeyEvent* event) {
    return event->key() == Qt::Key_Y && (event->modifiers() & Qt::ControlModifier);
}

}  // namespace

QFont ProgramEdit::defaultFont() {
    return pixelFont(QStringLiteral("新細明體"), 16);
}

ProgramEdit::ProgramEdit(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("rihEdit"));
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAcceptRichText(true);
    document()->setDefaultFont(defaultFont());
    setCurrentFont(defaultFont());
}

void ProgramEdit::setPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

QMenu* ProgramEdit::popupMenu() const {
    return popupMenu_;
}

void ProgramEdit::replaceSelection(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void ProgramEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier) {
        event->accept();  // not redo, and no letter: the release deletes the line
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ProgramEdit::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    emit keyReleased(event);
    if (isCtrlY(event)) deleteLine(*document(), document()->findBlock(textCursor().selectionEnd()).blockNumber());
}

void ProgramEdit::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    emit mousePressed(event);
}

void ProgramEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!popupMenu_) return QTextEdit::contextMenuEvent(event);
    const QPoint topRight = event->globalPos() - QPoint(popupMenu_->sizeHint().width(), 0);
    popupMenu_->popup(topRight);
    event->accept();
}

}  // namespace tolvik::editor
