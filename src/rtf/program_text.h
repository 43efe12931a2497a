// Program files as the editor and the runner take them: an RTF document, or else
// plain text in UTF-8 (with or without a byte order mark), UTF-16 with a byte order
// mark, or Big5.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encoding/text_lines.h"

namespace tolvik::rtf {

// The largest program file the editor and the runner read, checked before reading:
// a learner's longest program is a few hundred kilobytes even as RTF, and reading
// takes several times the file's size in memory.
inline constexpr size_t kMaxProgramFileBytes = 64 * 1024 * 1024;

// The most lines a program file may hold. A file with more is no program (a
// learner's longest run to a few thousand), and laying it out would keep the editor
// busy for many seconds.
inline constexpr size_t kMaxProgramLines = 100000;

// Whether the bytes are no text at all (an executable, a picture): plain text other
// than UTF-16 never holds a NUL byte. An RTF document is text whatever NUL bytes it
// holds: the old editor's RichEdit control ends its files with one, and now and then
// leaves one inside; the reader passes over them.
bool isBinaryData(std::string_view bytes);

// Plain text of unknown encoding as UTF-8: a byte order mark decides; else text that
// is valid UTF-8 is UTF-8, and anything else is Big5.
std::string plainTextToUtf8(std::string_view bytes);

// Lines split at CR LF, CR or LF, as everywhere in the program.
using tolvik::splitLines;

// The encodings of plain-text program files.
enum class PlainEncoding { Utf8, Utf8WithBom, Utf16Le, Utf16Be, Big5 };

// How a plain-text program file is written, so that a save writes it back as it
// was read: its encoding and its line ends.
struct PlainTextForm {
    PlainEncoding encoding = PlainEncoding::Utf8;
    bool crlf = false;  // lines end with CR LF; else with LF
    bool operator==(const PlainTextForm&) const = default;
};

// The form of plain text as read by plainTextToUtf8.
PlainTextForm plainTextForm(std::string_view bytes);

// UTF-8 text (lines apart by LF) as the bytes of a plain file of this form. Text
// that Big5 cannot hold whole is written as UTF-8 instead, so that nothing is lost.
std::string plainTextBytes(std::string_view utf8, const PlainTextForm& form);

// The lines of a program file's bytes as UTF-8 plain text, formatting dropped: the
// paragraphs of an RTF document, the lines of any other text.
std::vector<std::string> programFileLines(std::string_view bytes);

}  // namespace tolvik::rtf
