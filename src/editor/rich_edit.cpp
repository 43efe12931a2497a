// The program text editor control.
#include "editor/rich_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tolvik::editor {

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

void RichEdit::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    emit keyReleased(event);
}

void RichEdit::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    emit mousePressed(event);
}

}  // namespace tolvik::editor
