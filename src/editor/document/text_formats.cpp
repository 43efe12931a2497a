// Character and paragraph formats of the program text.
#include "editor/document/text_formats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include "editor/document/program_edit.h"

namespace tolvik::editor {

int pointSizeOf(const QFont& font) {
    // Qt reports a point size of -1 for a font sized in pixels, so only such a font goes on to the
    // conversion below.
    if (font.pointSizeF() > 0) return qRound(font.pointSizeF());
    return qRound(font.pixelSize() * 72.0 / 96.0);
}

CharacterFormat CharacterFormat::editorDefault() {
    return {ProgramEdit::defaultFont(), QColor(Qt::black)};
}

// Every property is set, even the plain ones such as normal weight or no underline. Merged onto
// bold text, the result therefore takes the bold away instead of leaving it.
QTextCharFormat CharacterFormat::toCharFormat() const {
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(pointSizeOf(font));
    format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    format.setFontStrikeOut(font.strikeOut());
    format.setForeground(color);
    return format;
}

CharacterFormat selectionFormat(const QTextEdit& edit) {
    const QTextCursor selection = edit.textCursor();
    QTextCharFormat format = edit.currentCharFormat();
    if (selection.hasSelection()) {
        // A cursor reports the character before it: step over the first one.
        QTextCursor first(edit.document());
        first.setPosition(selection.selectionStart());
        // With the selection starting at 4, a cursor at 4 would report character 3, so it moves to
        // 5. At a paragraph end there is no character to step over, and a step would take the
        // format of the next paragraph.
        if (!first.atBlockEnd()) first.movePosition(QTextCursor::NextCharacter);
        format = first.charFormat();
    }
    CharacterFormat result;
    result.font = format.font().resolve(edit.document()->defaultFont());
    // An unset foreground still yields a colour, the black of an empty brush, so the palette's
    // text colour is used unless a real brush is set.
    const bool coloured =
        format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush;
    result.color = coloured ? format.foreground().color() : edit.palette().color(QPalette::Text);
    return result;
}

void indentSelection(QTextEdit& edit, double points) {
    QTextCursor selection = edit.textCursor();
    const QTextBlock first = edit.document()->findBlock(selection.selectionStart());
    QTextBlockFormat indent;
    // Only the left margin is set, so the merge leaves other paragraph properties alone. A margin
    // of 10 with -20 points gives 0, not -10.
    indent.setLeftMargin(std::max(0.0, first.blockFormat().leftMargin() + points));
    selection.mergeBlockFormat(indent);
}

void clearFormatting(QTextDocument& document) {
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.beginEditBlock();
    all.setCharFormat(QTextCharFormat());
    all.setBlockFormat(QTextBlockFormat());
    all.endEditBlock();
}

void deleteLine(QTextDocument& document, int line) {
    const QTextBlock block = document.findBlockByNumber(line);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    if (block.next().isValid())
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace tolvik::editor
