// The light is the edit's one extra selection: the whole width of the line.
#include "editor/stepping/current_line.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace tolvik::editor {

namespace {

const QColor kLight(255, 236, 140);  // a warm yellow that black and coloured text read on

// Scrolls so that the line is in view, in the middle when it was out of it.
void bringIntoView(QTextEdit& edit, const QTextCursor& at) {
    const QRect line = edit.cursorRect(at);
    const int height = edit.viewport()->height();
    if (line.top() >= 0 && line.bottom() < height) return;
    QScrollBar& bar = *edit.verticalScrollBar();
    bar.setValue(bar.value() + line.center().y() - height / 2);
}

}  // namespace

void lightLine(QTextEdit& edit, int line) {
    const QTextBlock block = edit.document()->findBlockByNumber(line);
    if (line < 0 || !block.isValid()) {
        edit.setExtraSelections({});
        return;
    }
    QTextEdit::ExtraSelection light;
    light.cursor = QTextCursor(block);
    light.format.setBackground(kLight);
    light.format.setProperty(QTextFormat::FullWidthSelection, true);
    edit.setExtraSelections({light});
    bringIntoView(edit, light.cursor);
}

int litLine(const QTextEdit& edit) {
    const QList<QTextEdit::ExtraSelection> lit = edit.extraSelections();
    return lit.isEmpty() ? -1 : lit.first().cursor.blockNumber();
}

}  // namespace tolvik::editor
