// Program files as the editor and the runner take them: an RTF document, or else
// plain text in UTF-8 (with or without a byte order mark), UTF-16 with a byte order
// mark, or Big5.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encoding/text_lines.h"

namespace tolvik::rtf {

// Plain text of unknown encoding as UTF-8: a byte order mark decides; else text that
// is valid UTF-8 is UTF-8, and anything else is Big5.
std::string plainTextToUtf8(std::string_view bytes);

// Lines split at CR LF, CR or LF, as everywhere in the program.
using tolvik::splitLines;

// The lines of a program file's bytes as UTF-8 plain text, formatting dropped: the
// paragraphs of an RTF document, the lines of any other text.
std::vector<std::string> programFileLines(std::string_view bytes);

}  // namespace tolvik::rtf
