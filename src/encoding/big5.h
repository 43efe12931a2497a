// Conversion between the interpreter's Big5 (code page 950) text and UTF-8, used at
// every edge: program files, file names, dialogs, the transcript.
#pragma once

#include <string>
#include <string_view>

namespace tolvik {

// Big5 bytes to UTF-8. Bytes that form no Big5 character come out as U+FFFD, so a
// broken text still shows; the conversion never fails.
std::string big5ToUtf8(std::string_view big5);

// UTF-8 to Big5. A character that Big5 lacks becomes "?"; bytes that are not UTF-8
// are passed through unchanged, so text of unknown origin runs as it is.
std::string utf8ToBig5(std::string_view utf8);

// A file name from the interpreter (Big5, "\\" or "/" between folders) as a path
// on disk (UTF-8, "/" between folders). Converted first: in Big5 a "\\" byte can
// be the second half of a character (許, 功).
std::string big5PathToFileName(std::string_view big5Path);

// Whether the bytes are well-formed UTF-8 (plain ASCII counts as UTF-8).
bool isValidUtf8(std::string_view bytes);

// Whether the bytes hold anything beyond ASCII.
bool hasNonAscii(std::string_view bytes);

}  // namespace tolvik
