// The character sets an RTF document may use for its 8-bit text (\ansicpgN, a font's
// \fcharsetN), decoded to UTF-8 through glibc's iconv, and the small UTF-8 helpers
// that the reader and the writer share.
#pragma once

#include <string>
#include <string_view>

namespace tolvik::rtf {

constexpr int kBig5CodePage = 950;
constexpr int kAnsiCodePage = 1252;  // RTF's \ansi when no \ansicpg names another

// The Windows code page of a font's \fcharsetN, or 0 when the charset leaves it to
// the document (DEFAULT_CHARSET and charsets this reader does not know).
int codePageOfCharset(int charset);

// Whether the code page has two-byte characters (Big5, GBK, Shift-JIS, UHC): their
// lead byte takes the next byte with it, whatever that byte is.
bool isDoubleByteCodePage(int codePage);

// The bytes in the code page as UTF-8. Bytes that form no character become U+FFFD
// (the pair of a lead byte and a possible second byte at once); the conversion never
// fails. An unknown code page is read as Windows-1252.
std::string decodeCodePage(int codePage, std::string_view bytes);

// Appends the code point as UTF-8; one outside Unicode becomes U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

// The code point at `at` in UTF-8 text, moving `at` past it. A malformed sequence
// gives U+FFFD and moves one byte.
char32_t nextUtf8(std::string_view text, size_t& at);

}  // namespace tolvik::rtf
