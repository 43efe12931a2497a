// The language's text model: Big5 byte strings counted in double-byte characters,
// and the seven primitives every other part of the interpreter cuts text with.
//
// A byte of 0x7F or more starts a two-byte character together with the byte after
// it, whatever that byte is; a lead byte at the very end is one character alone.
// Positions count characters from 1. None of the primitives ever fails: positions
// and counts out of range only shorten the result.
#pragma once

#include <string>
#include <string_view>

namespace tolvik {

// Bytes of the character that starts at byte `at` (1 or 2, never past the end).
inline size_t charBytes(std::string_view text, size_t at) {
    return (static_cast<unsigned char>(text[at]) >= 0x7F && at + 1 < text.size()) ? 2 : 1;
}

// Number of characters.
int charCount(std::string_view text);

// The characters at positions start .. start+count-1 (a slice of `text`).
std::string_view copyChars(std::string_view text, int start, int count);

// The text without the characters at positions start .. start+count-1.
std::string deleteChars(std::string_view text, int start, int count);

// Character position of the first byte-wise occurrence of `sub`, 0 when none. An
// occurrence may begin on the second byte of a character; it is then reported at
// the position just after that character.
int charPosition(std::string_view sub, std::string_view text);

// Without leading (trailing) half-width " " and full-width "　" blanks.
std::string_view trimLeft(std::string_view text);
std::string_view trimRight(std::string_view text);
inline std::string_view trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

// The first token of `text`: an operator character, a parenthesised group, a quoted
// text, or a word up to the next delimiter. Always a prefix of `text`.
std::string_view firstToken(std::string_view text);

// The last character, or the empty text.
std::string_view lastChar(std::string_view text);

// The keyword-list match: `word` followed by one blank occurs in `list`.
bool matchesWithBlank(std::string_view word, std::string_view list);

// Byte-wise substring test with no blank appended (charPosition(word, list) > 0).
inline bool occursIn(std::string_view word, std::string_view list) {
    return !word.empty() && list.find(word) != std::string_view::npos;
}

// Pops the first token off `text` after trimming the blanks before it: the usual
// "trim, take the token, delete it from the front" sequence.
std::string_view takeToken(std::string_view& text);

}  // namespace tolvik
