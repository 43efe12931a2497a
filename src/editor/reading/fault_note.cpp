// Placed in the viewport's coordinates from the line's block, again at every scroll
// and resize.
#include "editor/reading/fault_note.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace tolvik::editor {

FaultNote::FaultNote(QTextEdit& edit) : QLabel(edit.viewport()), edit_(edit) {
    setObjectName(QStringLiteral("faultNote"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The colours of a note on paper, whatever the text view's own.
    setStyleSheet(
        QStringLiteral("QLabel { background: #fff3cd; color: black; border: 1px solid #c9a227;"
                       " border-radius: 3px; padding: 6px; }"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("tolvik::editor::FaultNote", "按一下就關掉"));
    hide();
    connect(edit.verticalScrollBar(), &QScrollBar::valueChanged, this, &FaultNote::follow);
    connect(edit.horizontalScrollBar(), &QScrollBar::valueChanged, this, &FaultNote::follow);
    connect(edit.document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &FaultNote::follow);
}

void FaultNote::showUnder(int line, const QString& text) {
    line_ = line;
    setText(text);
    show();
    raise();
    follow();
}

void FaultNote::follow() {
    if (isHidden()) return;
    const QTextBlock block = edit_.document()->findBlockByNumber(line_);
    if (!block.isValid()) return hide();
    const QRectF box = edit_.document()->documentLayout()->blockBoundingRect(block);
    const QWidget* viewport = edit_.viewport();
    const int width = std::max(200, std::min(520, viewport->width() - 40));
    setFixedWidth(width);
    adjustSize();
    const int top = qRound(box.bottom()) - edit_.verticalScrollBar()->value() + 2;
    const int left = 24 - edit_.horizontalScrollBar()->value();
    // Under the line where there is room, above it where there is not.
    const int y = top + height() <= viewport->height()
                      ? top
                      : qRound(box.top()) - edit_.verticalScrollBar()->value() - height() - 2;
    move(left, std::max(0, y));
}

void FaultNote::mousePressEvent(QMouseEvent*) {
    hide();
}

}  // namespace tolvik::editor
