// The statement pages (Command.htm, and en/Command.htm in English) against the
// interpreter's own tables: every statement has a section that gives its Chinese
// and English names, every spelling of a statement, option word or colour is named
// in a <code>, and the colour table shows each colour's value.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/colors.h"
#include "interpreter/keywords.h"
#include "interpreter/statements.h"

namespace tolvik {
namespace {

std::string readPage(const std::string& name) {
    std::ifstream in(std::string(TOLVIK_HELP_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name << " cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> spellingsOf(std::string_view list) {
    std::vector<std::string> words;
    std::istringstream in{std::string(list)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool isEnglish(const std::string& word) {
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
}

// The texts of the <code> elements in `html`; a quoted one also names the word inside.
std::set<std::string> codesIn(const std::string& html) {
    static const std::regex code("<code>([^<]*)</code>");
    std::set<std::string> codes;
    for (std::sregex_iterator it(html.begin(), html.end(), code), end; it != end; ++it) {
        std::string text = (*it)[1];
        codes.insert(text);
        if (text.size() > 2 && text.front() == '"' && text.back() == '"') codes.insert(text.substr(1, text.size() - 2));
    }
    return codes;
}

// The words a section names: those of its heading, between blanks, "…", "、" and
// full-width parentheses, and those of its spellings line.
std::set<std::string> sectionWords(const std::string& section) {
    std::set<std::string> words;
    std::smatch heading;
    if (std::regex_search(section, heading, std::regex("<h3[^>]*>(.*?)</h3>"))) {
        std::string text = std::regex_replace(std::string(heading[1]), std::regex("<[^>]*>|…|、|（|）"), " ");
        for (const std::string& word : spellingsOf(text)) words.insert(word);
    }
    std::smatch spellings;
    if (std::regex_search(section, spellings, std::regex("class=\"spellings\">([\\s\\S]*?)</p>")))
        for (const std::string& code : codesIn(spellings[1])) words.insert(code);
    return words;
}

// The page cut at each <h3>: the statement sections and the few others.
std::vector<std::set<std::string>> sectionsOf(const std::string& page) {
    std::vector<std::set<std::string>> sections;
    for (size_t at = page.find("<h3"); at != std::string::npos;) {
        size_t next = page.find("<h3", at + 1);
        sections.push_back(sectionWords(page.substr(at, next - at)));
        at = next;
    }
    return sections;
}

// The statement page in each language.
class HelpIndex : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Languages, HelpIndex, testing::Values("Command.htm", "en/Command.htm"));

TEST_P(HelpIndex, EveryStatementHasASectionGivingItsChineseAndEnglishNames) {
    const auto sections = sectionsOf(readPage(GetParam()));
    ASSERT_GT(sections.size(), 20u);
    for (const StatementEntry& statement : statementTable()) {
        std::vector<std::string> english;
        for (const std::string& word : spellingsOf(statement.keywords))
            if (isEnglish(word)) english.push_back(word);
        bool documented = false;
        for (const auto& words : sections) {
            if (!words.contains(std::string(statement.displayName))) continue;
            bool namesEnglish = english.empty();  // the assignment has no keyword
            for (const std::string& word : english) namesEnglish = namesEnglish || words.contains(word);
            documented = documented || namesEnglish;
        }
        EXPECT_TRUE(documented) << statement.name << " (" << statement.displayName << ") has no section";
    }
}

TEST_P(HelpIndex, EverySpellingIsNamedInACode) {
    const std::set<std::string> codes = codesIn(readPage(GetParam()));
    std::vector<std::string_view> lists;
    for (const StatementEntry& statement : statementTable()) lists.push_back(statement.keywords);
    for (std::string_view list : words::kAll) lists.push_back(list);
    for (const NamedColor& color : namedColors()) lists.push_back(color.spellings);
    for (std::string_view list : lists)
        for (const std::string& word : spellingsOf(list)) EXPECT_TRUE(codes.contains(word)) << word;
}

TEST_P(HelpIndex, TheColourTableShowsEachValue) {
    const std::string page = readPage(GetParam());
    static const std::regex row("<td class=\"spellings\">(.*?)</td><td>([0-9]+)</td>");
    std::map<std::string, std::string> shown;  // colour name -> the value on its row
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
        for (const std::string& code : codesIn((*it)[1])) shown[code] = (*it)[2];
    for (const NamedColor& color : namedColors())
        EXPECT_EQ(shown[std::string(color.name)], std::to_string(color.value)) << color.name;
}

}  // namespace
}  // namespace tolvik
