// The kinds of token an expression is made of, as the run tells them apart: the
// operator characters, a parenthesised group, a quoted text. Shared by the checks
// of a line and the reading of its joins.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "interpreter/expression_plan.h"
#include "interpreter/text.h"

namespace tolvik::reading {

inline constexpr std::string_view kFullEquals = "\xA1\xD7";  // ＝
inline constexpr std::string_view kFullPlus = "\xA1\xCF";    // ＋

inline bool isOperatorToken(std::string_view token) {
    static constexpr std::string_view kOperators[] = {
        "+", "-", "*", "/", "^", "<", ">", "=", ",", kFullPlus, "\xA1\xD0", "\xA1\xD1", "\xA1\xD2", kFullEquals};
    return std::find(std::begin(kOperators), std::end(kOperators), token) != std::end(kOperators);
}

inline bool isPlus(std::string_view token) {
    return token == "+" || token == kFullPlus;
}

inline bool isMultiplicative(std::string_view token) {
    return token == "*" || token == "/" || token == "\xA1\xD1" || token == "\xA1\xD2";
}

inline bool isDivision(std::string_view token) {
    return token == "/" || token == "\xA1\xD2";
}

inline bool isArithmetic(std::string_view token) {
    return isOperatorToken(token) && token != "<" && token != ">" && token != "=" && token != kFullEquals &&
           token != ",";
}

// A token the run reads as a number: it starts with a digit or a point.
inline bool isNumberToken(std::string_view token) {
    return !token.empty() && std::string_view(".0123456789").find(token[0]) != std::string_view::npos;
}

// A group without its brackets, as the run takes them off.
inline std::string_view inside(std::string_view group) {
    return groupInside(group);
}

// One token that the run looks up as a variable: no number, text, group or operator.
inline bool isPlainWord(std::string_view piece) {
    return !piece.empty() && firstToken(piece) == piece && !isNumberToken(piece) && piece[0] != '"' &&
           piece[0] != '(' && !isOperatorToken(piece);
}

// Whether `word` is one of the blank-separated spellings of `list`, whole.
inline bool holdsSpelling(std::string_view list, std::string_view word) {
    if (word.empty()) return false;
    for (size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

inline bool isQuotedText(std::string_view piece) {
    return piece.size() >= 2 && piece.front() == '"' && piece.back() == '"' && firstToken(piece) == piece;
}

}  // namespace tolvik::reading
