// The text primitives and the keyword-list match on Big5 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/statements.h"
#include "interpreter/text.h"

namespace tolvik {
namespace {

// Literals here are UTF-8 but the functions under test work on Big5 bytes, so Chinese text has to
// pass through this first.
std::string b(const char* utf8) {
    return utf8ToBig5(utf8);
}

TEST(Text, LengthCountsDoubleByteCharacters) {
    EXPECT_EQ(charCount(""), 0);
    EXPECT_EQ(charCount("\xA4"), 1);  // a lone lead byte
    EXPECT_EQ(charCount(b("中c")), 2);
    EXPECT_EQ(charCount(b("您好嗎?")), 4);
}

TEST(Text, CopyAndDeleteClampTheirRange) {
    struct Case {
        const char* text;
        int start, count;
        const char* copy;
        const char* del;
    };
    // The range goes from start up to, but not including, start + count, and only then is cut to
    // the text. Start 0 with count 2 covers positions 0 and 1, so only "a" is copied. In each row,
    // delete leaves just what copy does not take.
    const Case cases[] = {
        {"abc", 2, 5, "bc", "a"}, {"abc", 4, 1, "", "abc"}, {"abc", 2, 0, "", "abc"},    {"abc", 0, 2, "a", "bc"},
        {"abc", 5, 1, "", "abc"}, {"", 1, 1, "", ""},       {"abc", -5, 100, "abc", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(copyChars(c.text, c.start, c.count), c.copy) << c.text << " " << c.start << " " << c.count;
        EXPECT_EQ(deleteChars(c.text, c.start, c.count), c.del) << c.text << " " << c.start << " " << c.count;
    }
    EXPECT_EQ(copyChars(b("你要找張先生嗎?"), 4, 3), b("張先生"));
}

TEST(Text, CountAndCopyAgreeWithTheCharacterWalkOnAnyBytes) {
    // The walk one character at a time, as the text model defines it.
    auto characters = [](std::string_view text) {
        std::vector<std::string_view> all;
        for (size_t at = 0; at < text.size(); at += charBytes(text, at))
            all.push_back(text.substr(at, charBytes(text, at)));
        return all;
    };
    std::mt19937 random(3);
    // Bytes around the edges of the single-byte and double-byte ranges, plus 0x40, which can also
    // be a second byte. The 9 in the draw below must match the number of entries.
    const char alphabet[] = {'a', ' ', '"', '\x7E', '\x7F', '\x80', '\xA4', '\xFF', '\x40'};
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 40, 'x');
        for (char& c : text) c = random() % 4 ? static_cast<char>('a' + random() % 26) : alphabet[random() % 9];
        auto all = characters(text);
        ASSERT_EQ(charCount(text), static_cast<int>(all.size())) << text;
        // Both run from -2 to 42 while a text has at most 39 bytes, so ranges before, across and
        // past the text come up.
        int start = static_cast<int>(random() % 45) - 2, count = static_cast<int>(random() % 45) - 2;
        std::string expected;
        for (int i = std::max(start, 1); i < start + count && i <= static_cast<int>(all.size()); ++i)
            expected += all[i - 1];
        ASSERT_EQ(copyChars(text, start, count), expected) << text << " " << start << " " << count;
    }
}

TEST(Text, PosIsByteWiseButReportsCharacterPositions) {
    // Positions count from 1, so 0 means no match, and an empty search text gives it too.
    EXPECT_EQ(charPosition("", "abc"), 0);
    EXPECT_EQ(charPosition("c", "abc"), 3);
    EXPECT_EQ(charPosition("c", b("中c")), 2);
    // "q " begins on the second byte of 從 (B1 71): reported just after it.
    EXPECT_EQ(charPosition("q ", b("從 For for FOR ")), 2);
}

TEST(Text, TrimRemovesHalfAndFullWidthBlanksOnly) {
    EXPECT_EQ(trimLeft(b("　 x")), "x");
    EXPECT_EQ(trimLeft("\tx"), "\tx");
    EXPECT_EQ(trimRight(b("x 　")), "x");
    // 0x40 after a lead byte is the second byte of a character, not part of "　".
    std::string tricky = "\xB3\xA1\x40";
    // The last two bytes equal the full-width blank A1 40, but A1 already belongs to the character
    // B3 A1; comparing bare bytes from the end would cut that character in half.
    EXPECT_EQ(trimRight(tricky), tricky);
}

TEST(Text, GetTokenKinds) {
    struct Case {
        const char* text;
        const char* token;
    };
    // Nested brackets are balanced, but quotes inside a group do not shield a bracket: in ("a)b")
    // the one after a ends the token. An unclosed group or quote runs to the end.
    const Case cases[] = {
        {"=5", "="}, {"//x", "/"},           {"(a+(b))*2", "(a+(b))"}, {"\"a b\" c", "\"a b\""}, {"abc def", "abc"},
        {"", ""},    {"(\"a)b\")", "(\"a)"}, {"(open", "(open"},       {"\"open", "\"open"},     {"x(1)", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(firstToken(c.text), c.token) << c.text;
    EXPECT_EQ(firstToken(b("顯示(1)")), b("顯示"));
    EXPECT_EQ(firstToken(b("顯示\"hi\"")), b("顯示\"hi\""));
    EXPECT_EQ(firstToken(b("如果　x")), b("如果　x"));
    EXPECT_EQ(firstToken(b("＋1")), b("＋"));
    // CF A1 is taken as an operator: its bytes occur inside "＋－".
    EXPECT_EQ(firstToken("\xCF\xA1xyz"), "\xCF\xA1");
}

TEST(Text, KeywordMatchAppendsOneBlank) {
    auto list = [](Statement s) { return statementEntry(s).keywordsBig5; };
    const std::string show = list(Statement::Show);
    for (const char* w : {"Show", "show", "SHOW", "示"}) EXPECT_TRUE(matchesWithBlank(b(w), show)) << w;
    EXPECT_FALSE(matchesWithBlank("sHow", show));
    EXPECT_TRUE(matchesWithBlank("/", list(Statement::Comment)));
    EXPECT_TRUE(matchesWithBlank("q", list(Statement::For)));
    // An empty word becomes a lone blank, which the list contains, so a blank line reads as a
    // comment.
    EXPECT_TRUE(matchesWithBlank("", list(Statement::Comment)));
}

}  // namespace
}  // namespace tolvik
