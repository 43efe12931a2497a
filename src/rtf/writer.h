// Writing the document model as RTF, the format of program files.
#pragma once

#include <string>

#include "rtf/document.h"

namespace tolvik::rtf {

// The face of runs whose format names none: the editor's default font.
inline constexpr const char* kDefaultFontName = "新細明體";

// The document as RTF for code page 950 (Big5). Every character beyond ASCII is
// written as \uN followed by its two Big5 bytes as \'hh (\uc2), so readers with and
// without Unicode read the same text; one that Big5 lacks gets "??" as its
// fallback. Fonts used for such text, and Chinese faces, carry \fcharset136. The
// file is 7-bit; each paragraph ends with \par.
std::string writeRtf(const Document& document);

}  // namespace tolvik::rtf
