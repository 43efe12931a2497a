// Reading RTF documents into the document model. The reader takes what the editor
// can show (text, fonts, sizes, bold, italic, underline, strike-out, colours,
// indentation, alignment) and passes over everything else: pictures, objects, style
// sheets, headers, document information, fields' instructions.
#pragma once

#include <string_view>

#include "rtf/document.h"

namespace tolvik::rtf {

// Whether the bytes are an RTF document: "{\rtf" after optional white space (and an
// optional UTF-8 byte order mark). Anything else is plain text to the editor.
bool isRtf(std::string_view bytes);

// Reads an RTF document. Never fails: broken input (cut short, unbalanced braces,
// binary junk, absurd nesting or numbers) gives the text that can be recovered, in
// time and memory proportional to the input. Paragraphs end at \par and at \line
// (and at U+2028 and U+2029); the text after the last of them is one more paragraph
// when it is not empty. Control characters other than the tab are dropped.
Document readRtf(std::string_view bytes);

}  // namespace tolvik::rtf
