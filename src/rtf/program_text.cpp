// Telling RTF from plain text, and the encoding of plain text.
#include "rtf/program_text.h"

#include "encoding/big5.h"
#include "rtf/code_pages.h"
#include "rtf/reader.h"

namespace tolvik::rtf {

namespace {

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
    if (isValidUtf8(bytes)) return std::string(bytes);
    return big5ToUtf8(bytes);
}

bool isBinaryData(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) return false;
    return bytes.find('\0') != std::string_view::npos;
}

std::vector<std::string> programFileLines(std::string_view bytes) {
    if (isRtf(bytes)) return readRtf(bytes).lines();
    return splitLines(plainTextToUtf8(bytes));
}

}  // namespace tolvik::rtf
