// The seven text primitives on Big5 bytes.
#include "interpreter/text.h"

#include <cstdint>
#include <cstring>

namespace tolvik {

namespace {

constexpr std::string_view kFullWidthBlank = "\xA1\x40";  // "　"
constexpr std::string_view kOperatorChars = "+-*/^<>=,\xA1\xCF\xA1\xD0\xA1\xD1\xA1\xD2\xA1\xD7";
constexpr std::string_view kDelimiterChars = " +-*/^<>=,(\xA1\xCF\xA1\xD0\xA1\xD1\xA1\xD2\xA1\xD7";

bool isBlank(std::string_view ch) {
    return (ch.size() == 1 && ch[0] == ' ') ||
           (ch.size() == 2 && ch[0] == kFullWidthBlank[0] && ch[1] == kFullWidthBlank[1]);
}

// Membership of a character in one of the two lists, as a byte-wise search of the
// list would decide it: a one-byte character by table, a two-byte one by search
// (its bytes may straddle two listed characters).
struct CharClass {
    bool ascii[128] = {};
    std::string_view list;
    constexpr explicit CharClass(std::string_view l) : list(l) {
        for (char c : l)
            if (static_cast<unsigned char>(c) < 128) ascii[static_cast<unsigned char>(c)] = true;
    }
    bool holds(std::string_view ch) const {
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 128) return ascii[static_cast<unsigned char>(ch[0])];
        return list.find(ch) != std::string_view::npos;
    }
};

constexpr CharClass kOperators(kOperatorChars);
constexpr CharClass kDelimiters(kDelimiterChars);

// The bytes before the first one of 0x7F or more: each of them is a character of
// its own. Eight at a time: a byte b of 0x7F or more has the top bit set in b or
// in b + 1 (a carry out of 0xFF only follows a byte that is caught already).
size_t singleBytePrefix(std::string_view text) {
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word | (word + 0x0101010101010101ull)) & 0x8080808080808080ull) break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x7F) ++at;
    return at;
}

// Byte offset of character position `pos` (1-based), clamped to the text's size.
size_t offsetOfChar(std::string_view text, int pos) {
    if (pos <= 1) return 0;
    size_t at = singleBytePrefix(text.substr(0, static_cast<size_t>(pos - 1)));
    for (auto i = static_cast<long long>(at) + 1; i < pos && at < text.size(); ++i) at += charBytes(text, at);
    return at;
}

}  // namespace

int charCount(std::string_view text) {
    size_t at = singleBytePrefix(text);
    auto n = static_cast<int>(at);
    for (; at < text.size(); at += charBytes(text, at)) ++n;
    return n;
}

std::string_view copyChars(std::string_view text, int start, int count) {
    if (count <= 0) return {};
    long long last = static_cast<long long>(start) + count - 1;
    if (start < 1) start = 1;
    if (last < start) return {};
    size_t from = offsetOfChar(text, start);
    size_t to = from;
    long long i = start;
    if (from + 1 == static_cast<size_t>(start)) {
        // The characters before lie in the single-byte prefix: maybe the cut does too.
        size_t single = from + singleBytePrefix(text.substr(from, static_cast<size_t>(last - start + 1)));
        to = single;
        i = start + static_cast<long long>(single - from);
    }
    for (; i <= last && to < text.size(); ++i) to += charBytes(text, to);
    return text.substr(from, to - from);
}

std::string deleteChars(std::string_view text, int start, int count) {
    std::string_view cut = copyChars(text, start, count);
    if (cut.empty()) return std::string(text);
    size_t from = static_cast<size_t>(cut.data() - text.data());
    std::string result(text.substr(0, from));
    result.append(text.substr(from + cut.size()));
    return result;
}

int charPosition(std::string_view sub, std::string_view text) {
    if (sub.empty() || text.empty()) return 0;
    size_t found = text.find(sub);
    if (found == std::string_view::npos) return 0;
    return 1 + charCount(text.substr(0, found));
}

std::string_view trimLeft(std::string_view text) {
    while (!text.empty()) {
        size_t n = charBytes(text, 0);
        if (!isBlank(text.substr(0, n))) break;
        text.remove_prefix(n);
    }
    return text;
}

std::string_view lastChar(std::string_view text) {
    size_t at = 0, last = 0;
    while (at < text.size()) {
        last = at;
        at += charBytes(text, at);
    }
    return text.substr(last);
}

std::string_view trimRight(std::string_view text) {
    // A text that does not end in the byte of a blank has none to trim; otherwise
    // only a walk from the front tells whether a final 0x20 or 0x40 is a character.
    if (text.empty() || (text.back() != ' ' && text.back() != kFullWidthBlank[1])) return text;
    size_t at = 0, keep = 0;
    while (at < text.size()) {
        size_t n = charBytes(text, at);
        if (!isBlank(text.substr(at, n))) keep = at + n;
        at += n;
    }
    return text.substr(0, keep);
}

std::string_view firstToken(std::string_view text) {
    if (text.empty()) return {};
    std::string_view first = text.substr(0, charBytes(text, 0));
    if (kOperators.holds(first)) return first;
    if (first == "(") {
        int depth = 1;
        size_t at = 1;
        while (at < text.size()) {
            char c = text[at];
            at += charBytes(text, at);
            if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0)
                break;
        }
        return text.substr(0, at);
    }
    if (first == "\"") {
        size_t at = 1;
        while (at < text.size()) {
            char c = text[at];
            at += charBytes(text, at);
            if (c == '"') break;
        }
        return text.substr(0, at);
    }
    size_t at = 0;
    while (at < text.size()) {
        size_t n = charBytes(text, at);
        if (kDelimiters.holds(text.substr(at, n))) break;
        at += n;
    }
    return text.substr(0, at);
}

bool matchesWithBlank(std::string_view word, std::string_view list) {
    // Searching for word + " " without building it: a hit must be followed by a blank.
    for (size_t from = list.find(word); from != std::string_view::npos; from = list.find(word, from + 1)) {
        size_t end = from + word.size();
        if (end < list.size() && list[end] == ' ') return true;
    }
    return false;
}

std::string_view takeToken(std::string_view& text) {
    text = trimLeft(text);
    std::string_view token = firstToken(text);
    text.remove_prefix(token.size());
    return token;
}

}  // namespace tolvik
