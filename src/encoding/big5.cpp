// Big5 <-> UTF-8 through glibc's iconv ("CP950"), one character at a time where a
// character cannot be converted.
#include "encoding/big5.h"

#include <stdexcept>

#include "encoding/iconv_converter.h"

namespace tolvik {

namespace {

// One iconv descriptor for a direction and thread. Every glibc has CP950.
IconvConverter& openConverter(const char* to, const char* from, IconvConverter& converter) {
    if (!converter.valid()) throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    return converter;
}

IconvConverter& big5Decoder() {
    thread_local IconvConverter c("UTF-8", "CP950");
    return openConverter("UTF-8", "CP950", c);
}

IconvConverter& big5Encoder() {
    thread_local IconvConverter c("CP950", "UTF-8");
    return openConverter("CP950", "UTF-8", c);
}

// Length of the UTF-8 sequence starting at `at`, or 0 when it is malformed.
size_t utf8SequenceLength(std::string_view s, size_t at) {
    unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    if (n == 3) {
        unsigned char c1 = static_cast<unsigned char>(s[at + 1]);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;
    }
    if (n == 4) {
        unsigned char c1 = static_cast<unsigned char>(s[at + 1]);
        if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return n;
}

}  // namespace

std::string big5ToUtf8(std::string_view big5) {
    std::string out;
    out.reserve(big5.size() * 3 / 2);
    while (!big5.empty()) {
        big5.remove_prefix(big5Decoder().convert(big5, out));
        if (big5.empty()) break;
        // A lead byte whose pair is no Big5 character: skip the pair, as the
        // character model reads it; a lone byte alone.
        unsigned char lead = static_cast<unsigned char>(big5[0]);
        size_t skip = (lead >= 0x81 && big5.size() >= 2) ? 2 : 1;
        out += "\xEF\xBF\xBD";
        big5.remove_prefix(skip);
    }
    return out;
}

std::string utf8ToBig5(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        utf8.remove_prefix(big5Encoder().convert(utf8, out));
        if (utf8.empty()) break;
        size_t n = utf8SequenceLength(utf8, 0);
        if (n == 0) {
            out += utf8[0];  // not UTF-8: the byte runs as it is
            utf8.remove_prefix(1);
        } else {
            out += '?';
            utf8.remove_prefix(n);
        }
    }
    return out;
}

std::string big5PathToFileName(std::string_view big5Path) {
    std::string path = big5ToUtf8(big5Path);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool isValidUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        size_t n = utf8SequenceLength(bytes, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

bool hasNonAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace tolvik
