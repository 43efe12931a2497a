// Telling RTF from plain text, and the encoding of plain text.
#include "rtf/program_text.h"

#include "encoding/big5.h"
#include "rtf/code_pages.h"
#include "rtf/reader.h"

namespace tolvik::rtf {

namespace {

// Works out a program file's encoding from its first bytes and its UTF-8 validity, turns it into
// UTF-8 lines, and writes text back in the form it was read in. plainTextToUtf8 and plainTextForm
// test the same marks in the same order; change both together, or a save would use another
// encoding than the load. programFileLines tests for RTF first and leaves the rest to the
// plain-text path.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr int kUtf16LeCodePage = 1200;
constexpr int kUtf16BeCodePage = 1201;

}  // namespace

std::string plainTextToUtf8(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    else if (bytes.starts_with(kUtf16LeBom))
        return decodeCodePage(kUtf16LeCodePage, bytes.substr(2));
    else if (bytes.starts_with(kUtf16BeBom))
        return decodeCodePage(kUtf16BeCodePage, bytes.substr(2));
    // Pure ASCII passes as UTF-8, so Big5 is tried only for bytes that break the UTF-8 rules.
    if (isValidUtf8(bytes)) return std::string(bytes);
    return big5ToUtf8(bytes);
}

bool isBinaryData(std::string_view bytes) {
    // UTF-16 must be let through before the NUL search: a plain "A" is 41 00 there.
    if (isRtf(bytes) || bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) return false;
    return bytes.find('\0') != std::string_view::npos;
}

PlainTextForm plainTextForm(std::string_view bytes) {
    PlainTextForm form;
    // A single CR LF is enough, so a file with mixed line ends counts as CR LF throughout.
    form.crlf = bytes.find("\r\n") != std::string_view::npos;
    if (bytes.starts_with(kUtf8Bom))
        form.encoding = PlainEncoding::Utf8WithBom;
    else if (bytes.starts_with(kUtf16LeBom))
        form.encoding = PlainEncoding::Utf16Le;
    else if (bytes.starts_with(kUtf16BeBom))
        form.encoding = PlainEncoding::Utf16Be;
    else if (!isValidUtf8(bytes))
        form.encoding = PlainEncoding::Big5;
    // In UTF-16 the two characters are 0D 00 0A 00 or 00 0D 00 0A, which the byte search above
    // misses, so the decoded text is searched and its answer replaces the first.
    if (form.encoding == PlainEncoding::Utf16Le || form.encoding == PlainEncoding::Utf16Be)
        form.crlf = plainTextToUtf8(bytes).find("\r\n") != std::string::npos;
    return form;
}

namespace {

void appendUtf16Unit(std::string& out, char16_t unit, bool littleEndian) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
}

std::string toUtf16(std::string_view utf8, bool littleEndian) {
    std::string out(littleEndian ? kUtf16LeBom : kUtf16BeBom);
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = nextUtf8(utf8, at);
        if (c > 0xFFFF) {
            // U+1F600 leaves 0xF600: its upper bits 0x3D give D83D, its lower ten 0x200 give DE00.
            c -= 0x10000;
            appendUtf16Unit(out, static_cast<char16_t>(0xD800 + (c >> 10)), littleEndian);
            appendUtf16Unit(out, static_cast<char16_t>(0xDC00 + (c & 0x3FF)), littleEndian);
        } else {
            appendUtf16Unit(out, static_cast<char16_t>(c), littleEndian);
        }
    }
    return out;
}

}  // namespace

std::string plainTextBytes(std::string_view utf8, const PlainTextForm& form) {
    std::string text;
    for (char c : utf8) {
        // Expects bare LF line ends; a CR already before the LF would be doubled.
        if (c == '\n' && form.crlf) text += '\r';
        text += c;
    }
    switch (form.encoding) {
        case PlainEncoding::Utf8:
            return text;
        case PlainEncoding::Utf8WithBom:
            return std::string(kUtf8Bom) + text;
        case PlainEncoding::Utf16Le:
            return toUtf16(text, true);
        case PlainEncoding::Utf16Be:
            return toUtf16(text, false);
        case PlainEncoding::Big5: {
            std::string big5 = utf8ToBig5(text);
            // Converting back shows any loss. The UTF-8 written instead has no mark, and
            // plainTextToUtf8 knows it by its validity.
            return big5ToUtf8(big5) == text ? big5 : text;
        }
    }
    return text;
}

std::vector<std::string> programFileLines(std::string_view bytes) {
    if (isRtf(bytes)) return readRtf(bytes).lines();
    return splitLines(plainTextToUtf8(bytes));
}

}  // namespace tolvik::rtf
