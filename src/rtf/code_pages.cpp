// Code pages through iconv, one open descriptor per code page and thread.
#include "rtf/code_pages.h"

#include <map>
#include <memory>

#include "encoding/iconv_converter.h"

namespace tolvik::rtf {

namespace {

// Turns bytes of a numbered code page into UTF-8, and reads and writes UTF-8 one code point at a
// time. In decodeCodePage two parties take turns: the iconv decoder from decoderFor converts as
// far as it can, then the loop replaces what stopped it and hands back the rest. Decoders are kept
// per thread, so threads never share one. Both UTF-8 helpers turn surrogates and values above
// 0x10FFFF into U+FFFD.
constexpr char32_t kReplacement = 0xFFFD;

// iconv's name for a Windows code page.
std::string iconvName(int codePage) {
    switch (codePage) {
        case 10000:
            return "MACINTOSH";
        case 65001:
            return "UTF-8";
        case 1200:
            return "UTF-16LE";
        case 1201:
            return "UTF-16BE";
        case 20127:
            return "ASCII";
        case 28591:
            return "ISO-8859-1";
        default:
            // 950 becomes "CP950". A number iconv does not know gives a name that fails to open,
            // which decoderFor reports as nullptr.
            return "CP" + std::to_string(codePage);
    }
}

// The decoder of a code page, opened on first use; nullptr when iconv lacks it.
IconvConverter* decoderFor(int codePage) {
    thread_local std::map<int, std::unique_ptr<IconvConverter>> decoders;
    auto [it, added] = decoders.try_emplace(codePage);
    // A failed open leaves a null entry in the map, so a missing code page is tried once per
    // thread and not on every call.
    if (added) {
        it->second = std::make_unique<IconvConverter>("UTF-8", iconvName(codePage).c_str());
        if (!it->second->valid()) it->second.reset();
    }
    return it->second.get();
}

bool isTrailByte(unsigned char c) {
    return c >= 0x40 && c != 0x7F && c != 0xFF;
}

}  // namespace

int codePageOfCharset(int charset) {
    switch (charset) {
        case 0:
            return 1252;  // ANSI
        case 2:
            return 1252;  // Symbol: its glyphs sit on the Latin code points
        case 77:
            return 10000;  // Mac Roman
        case 128:
            return 932;  // Shift-JIS
        case 129:
            return 949;  // Hangul
        case 134:
            return 936;  // GB2312, read as its superset GBK
        case 136:
            return 950;  // Big5
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 255:
            return 437;  // OEM
        default:
            return 0;
    }
}

bool isDoubleByteCodePage(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

std::string decodeCodePage(int codePage, std::string_view bytes) {
    IconvConverter* decoder = decoderFor(codePage);
    // If Windows-1252 cannot be opened either, decoder stays null and the loop goes byte by byte.
    if (!decoder) decoder = decoderFor(kAnsiCodePage);
    std::string out;
    out.reserve(bytes.size());
    const bool doubleByte = isDoubleByteCodePage(codePage);
    while (!bytes.empty()) {
        if (decoder) bytes.remove_prefix(decoder->convert(bytes, out));
        if (bytes.empty()) break;
        unsigned char c = static_cast<unsigned char>(bytes[0]);
        if (!decoder) {
            appendUtf8(out, c);  // without iconv: Latin-1
            bytes.remove_prefix(1);
            continue;
        }
        // At least one byte must go here, or the loop would not end. After a rejected 0x81 0x41
        // both bytes go for one U+FFFD; after 0x81 0x0A only the lead goes, so the line end
        // survives.
        size_t skip = doubleByte && c >= 0x81 && c <= 0xFE && bytes.size() >= 2 && isTrailByte(bytes[1]) ? 2 : 1;
        appendUtf8(out, kReplacement);
        bytes.remove_prefix(skip);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+4F60 gives E4 BD A0: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The caller must keep `at` below text.size(), since the first byte is read unchecked.
char32_t nextUtf8(std::string_view text, size_t& at) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or a lead of
    // 0xF8 and up.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || at + n > text.size()) {
        ++at;
        return kReplacement;
    }
    // The mask drops the length bits: for n = 3, 0x7F >> 3 is 0x0F.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        unsigned char d = static_cast<unsigned char>(text[at + i]);
        if ((d & 0xC0) != 0x80) {
            // Moving one byte keeps what follows a broken lead: E4 41 42 gives U+FFFD, then A and
            // B.
            ++at;
            return kReplacement;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // The smallest code point that needs n bytes, indexed by n. It refuses overlong forms: C0 80
    // works out to 0, below 0x80.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    at += n;
    if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

}  // namespace tolvik::rtf
