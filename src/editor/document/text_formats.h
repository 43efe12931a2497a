// Formats of the program text: the character format the formatting controls show
// and that copy format keeps, indentation as a paragraph format, and the deletion
// of one line. Formatting is for the learner's eyes only: a run gets the plain
// text of the lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QTextCharFormat>

class QTextDocument;
class QTextEdit;

namespace tolvik::editor {

// How far one press of an indentation button moves the paragraphs, in points.
inline constexpr double kIndentStep = 20.0;

// A font's size in whole points; a size set in pixels counts 96 pixels to the inch,
// so the editor's 16 pixels are 12 points.
int pointSizeOf(const QFont& font);

// A character format in full: font name, size, styles and colour.
struct CharacterFormat {
    QFont font;
    QColor color;

    // The program text's own format: the editor's font in black. Copy format has
    // this until the learner copies one.
    static CharacterFormat editorDefault();
    // The format that gives text exactly this font name, size, styles and colour.
    QTextCharFormat toCharFormat() const;
};

// The format of the selection's first character, or with no selection that of the
// text typed next; what the text does not set comes from the document's font.
CharacterFormat selectionFormat(const QTextEdit& edit);

// Adds `points` to the start indent of the first paragraph in the selection and
// gives every paragraph of the selection the result, never less than zero.
void indentSelection(QTextEdit& edit, double points);

// Takes every format from the text, as one step to undo: what is left is plain
// text in the document's font.
void clearFormatting(QTextDocument& document);

// Deletes line `line` (counted from 0) with its line break. The last line loses
// only its text: the line break before it stays.
void deleteLine(QTextDocument& document, int line);

}  // namespace tolvik::editor
