// The program text editor control.
#include "editor/document/program_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "editor/document/clipboard_text.h"
#include "editor/document/text_formats.h"
#include "editor/fonts.h"
#include "rtf/text_document.h"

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

bool ProgramEdit::canInsertFromMimeData(const QMimeData* source) const {
    return hasRichText(*source) || QTextEdit::canInsertFromMimeData(source);
}

// The pasted rich text goes through the program file's model, so that it shows
// exactly what saving keeps. Plain text is pasted as the editor always has.
void ProgramEdit::insertFromMimeData(const QMimeData* source) {
    const std::optional<rtf::Document> pasted = pastedDocument(*source, document()->defaultFont());
    if (!pasted) return QTextEdit::insertFromMimeData(source);
    QTextDocument kept;
    kept.setDefaultFont(document()->defaultFont());
    rtf::fillTextDocument(*pasted, kept);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();  // one step to undo, with the selection it replaces
    cursor.insertFragment(QTextDocumentFragment(&kept));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// What Qt offers (plain text, HTML, Markdown, ODF), and RTF from our writer.
QMimeData* ProgramEdit::createMimeDataFromSelection() const {
    return withRtf(QTextEdit::createMimeDataFromSelection(), textCursor().selection(), document()->defaultFont());
}

}  // namespace tolvik::editor
