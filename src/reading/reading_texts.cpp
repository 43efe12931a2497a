// The templates are converted to Big5 once each and filled in by their places;
// which of a text's two versions is given out is decided at every call, so a
// change of the interface language shows at the next text.
#include "reading/reading_texts.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include "encoding/big5.h"
#include "reading/interface_language.h"

namespace tolvik::reading::texts {

namespace {

// The template with %1, %2 … replaced by `parts`. No byte of a Big5 or UTF-8
// character of two or more bytes is "%" or a digit.
std::string fillPlaces(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::vector<std::string_view> filling(parts);
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            size_t index = static_cast<size_t>(pattern[at + 1] - '1');
            if (index < filling.size()) text.append(filling[index]);
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

// The template (UTF-8) in Big5 with its places filled by `parts` (Big5).
std::string fill(std::string_view utf8Template, std::initializer_list<std::string_view> parts) {
    // The catalogue's templates are constants: remembered by their address.
    static std::unordered_map<const char*, std::string> converted;
    auto it = converted.find(utf8Template.data());
    if (it == converted.end()) it = converted.emplace(utf8Template.data(), utf8ToBig5(utf8Template)).first;
    return fillPlaces(it->second, parts);
}

bool isEnglishSpelling(std::string_view spelling) {
    bool small = false;
    for (char c : spelling) small = small || std::islower(static_cast<unsigned char>(c));
    return !spelling.empty() && std::isupper(static_cast<unsigned char>(spelling[0])) && small;
}

}  // namespace

std::string_view inLanguage(const Text& text, InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? text.english : text.chinese;
}

std::string format(const Text& text, std::initializer_list<std::string_view> parts) {
    return fill(inLanguage(text, interfaceLanguage()), parts);
}

std::string formatIn(InterfaceLanguage language, const Text& text, std::initializer_list<std::string_view> parts) {
    return fill(inLanguage(text, language), parts);
}

std::string formatUtf8(const Text& text, std::initializer_list<std::string_view> parts) {
    return fillPlaces(inLanguage(text, interfaceLanguage()), parts);
}

std::string madeName(const Text& word, std::string_view name) {
    const bool englishLetters =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!englishLetters || interfaceLanguage() != InterfaceLanguage::English)
        return fill(word.chinese, {}) + std::string(name);
    std::string made = std::string(word.english) + std::string(name);
    if (made.size() > word.english.size())
        made[word.english.size()] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(made[word.english.size()])));
    return made;
}

std::string word(std::string_view utf8) {
    return utf8ToBig5(utf8);
}

std::string_view englishSpelling(Statement statement) {
    std::string_view list = statementEntry(statement).keywords;
    while (!list.empty()) {
        size_t blank = list.find(' ');
        std::string_view spelling = list.substr(0, blank);
        if (isEnglishSpelling(spelling)) return spelling;
        list.remove_prefix(blank == std::string_view::npos ? list.size() : blank + 1);
    }
    return statementEntry(statement).name;
}

std::string statementWord(Statement statement, InterfaceLanguage language) {
    if (language == InterfaceLanguage::English) return std::string(englishSpelling(statement));
    return utf8ToBig5(statementEntry(statement).displayName);
}

}  // namespace tolvik::reading::texts
