// The program text on the clipboard. Rich text pasted from elsewhere keeps exactly
// what a program file keeps (font face, size in points, colour, bold, italic,
// underline, strike-out, paragraph indent and alignment) and becomes plain text
// with those formats: table rows become lines with their cells apart by tabs, list
// items indented lines led by their bullet or number, pictures nothing; highlight,
// spacing and any other format goes. What shows after a paste is what comes back
// after saving and reopening. Copy adds the program file's own RTF to what Qt
// puts on the clipboard, so that word processors keep the colours.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "rtf/document.h"

class QFont;
class QMimeData;
class QTextDocument;
class QTextDocumentFragment;

namespace tolvik::editor {

// The clipboard type under which copy offers RTF.
inline constexpr const char* kRtfMimeType = "text/rtf";

// Whether the clipboard holds rich text that a paste reads: RTF, HTML (from a
// browser or from Qt) or Markdown.
bool hasRichText(const QMimeData& data);

// The rich text on the clipboard as the program file keeps it; nothing when the
// clipboard holds plain text only. `editorFont` is the font of text that names
// none, and the base of relative sizes (a heading's "larger").
std::optional<rtf::Document> pastedDocument(const QMimeData& data, const QFont& editorFont);

// A text document from elsewhere as the program file keeps it (see above).
rtf::Document keptFormats(const QTextDocument& source);

// What copy puts on the clipboard: Qt's own flavours (`offered`, taken over) and
// RTF of the selection in the program file's form, each made only when a program
// asks for it. `editorFont` is the font of text that names none.
QMimeData* withRtf(QMimeData* offered, const QTextDocumentFragment& selection, const QFont& editorFont);

}  // namespace tolvik::editor
