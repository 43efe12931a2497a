// The bridge between program files and the editor's QTextDocument: the document
// model in and out of a QTextDocument, and loading and saving program files.
// Qt Gui only; no widgets.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "rtf/document.h"
#include "rtf/program_text.h"

class QTextBlockFormat;
class QTextDocument;

namespace tolvik::rtf {

// Replaces the text document's content with the model: one block per paragraph,
// fonts, point sizes, bold, italic, underline, strike-out, colours, indentation (in
// points) and alignment. The load is not an undo step, and leaves the document
// unmodified.
void fillTextDocument(const Document& model, QTextDocument& document);

// The model of a text document, for saving. A format property that a fragment
// leaves unset is taken from the document's default font.
Document documentFromTextDocument(const QTextDocument& document);

// A paragraph's indents (in points on the text document's side) and alignment as
// the model holds them.
ParagraphFormat paragraphFormatOf(const QTextBlockFormat& format);

// Fills the text document from a program file's bytes: an RTF document with its
// formatting, anything else as plain text (UTF-8, UTF-16 or Big5) in the document's
// default font.
void loadProgramText(std::string_view bytes, QTextDocument& document);

// The text document as the bytes of a program file (RTF).
std::string programFileBytes(const QTextDocument& document);

// How a program file is stored: as RTF, or as plain text in the form it was read in.
struct ProgramFileType {
    bool plainText = false;
    PlainTextForm form;  // of plain text
    bool operator==(const ProgramFileType&) const = default;
};

// Whether the document holds formatting that plain text cannot keep: a font, size,
// style or colour other than the document's own font, an indent or an alignment.
bool hasFormatting(const QTextDocument& document);

// Loads the program file at `path` into the text document. On failure (a file that
// cannot be read, one larger than kMaxProgramFileBytes, one that is no text (an
// executable, a picture), or one of more than kMaxProgramLines lines) the document
// is left as it was, and `error` (when given) says why. `type` (when given) learns
// how the file is stored.
bool loadProgramFile(const QString& path, QTextDocument& document, QString* error = nullptr,
                     ProgramFileType* type = nullptr);

// Saves the text document to `path` as RTF (whatever the file's extension), or as
// its plain text when `type` says so. The file is replaced only when it has been
// written whole; on failure `error` says why.
bool saveProgramFile(const QString& path, const QTextDocument& document, QString* error = nullptr,
                     const ProgramFileType& type = {});

}  // namespace tolvik::rtf
