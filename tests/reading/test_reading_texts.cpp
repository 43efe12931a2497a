// The interface language of the line reading's texts: the guard every catalogue
// entry passes as the program is compiled, texts given out in the language of the
// moment (never kept from an earlier one), and fixes that keep the learner's own
// spelling whatever language explains them.
#include <gtest/gtest.h>

#include "reading/fault_explanation.h"
#include "reading/line_meaning.h"
#include "reading/program_check.h"
#include "reading/reading_texts.h"
#include "reading_testing.h"

namespace tolvik::reading {
namespace {

using testing::program;

// Sets the interface language for one test and puts Chinese back after it.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { setInterfaceLanguage(InterfaceLanguage::English); }
    void TearDown() override { setInterfaceLanguage(InterfaceLanguage::Chinese); }
};

bool chineseIn(const std::string& big5) {
    return texts::holdsChinese(big5ToUtf8(big5));
}

// The text without the parts of the learner's line it quotes (“…”).
std::string withoutQuotes(const std::string& big5) {
    std::string text = big5ToUtf8(big5), out;
    for (size_t at = 0; at < text.size();) {
        size_t open = text.find("“", at);
        out += text.substr(at, open - at);
        if (open == std::string::npos) break;
        size_t close = text.find("”", open);
        at = close == std::string::npos ? text.size() : close + std::string("”").size();
    }
    return out;
}

TEST(ReadingTexts, GuardOfTheCatalogue) {
    struct Case {
        const char* chinese;
        const char* english;
        bool fits;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"「%1」沒有放進東西。", "Nothing was put into “%1”.", true},
             {"第 %2 行的「%1」", "“%1” on line %2", true},  // the places in another order
             {"「%1」和「%1」", "“%1”", true},               // a place used once
             {"算式：%1", "Sum: %1…", true},                 // an ellipsis is no Chinese
             {"「%1」", "“%2”", false},                      // another place
             {"「%1」是「%2」", "“%1”", false},              // a place lost
             {"請改成「就」", "Change it to 就.", false},    // an ideograph left in
             {"用「，」", "Use “，”.", false},               // a full-width comma
             {"寫成「%1」", "Write 「%1」.", false},         // Chinese quotation marks
         })
        EXPECT_EQ(texts::fitsAsEnglish(c.chinese, c.english), c.fits) << c.english;
}

TEST(ReadingTexts, EachCallGivesTheLanguageOfTheMoment) {
    const auto lines = program({"顏色 = \"紅色\"", "如果 1 > 0 那麼", "結束如果"});
    const std::vector<Warning> chinese = checkProgram(lines);
    const LineMeaning show = meaningOf(utf8ToBig5("顯示 \"你好\""));
    EXPECT_EQ(big5ToUtf8(meaningName(show)), "顯示");
    setInterfaceLanguage(InterfaceLanguage::English);
    const std::vector<Warning> english = checkProgram(lines);
    EXPECT_EQ(big5ToUtf8(meaningName(show)), "Show");
    EXPECT_FALSE(chineseIn(meaningExplanation(show)));
    EXPECT_EQ(big5ToUtf8(texts::statementWord(Statement::EndIf)), "Endif");
    setInterfaceLanguage(InterfaceLanguage::Chinese);
    ASSERT_EQ(english.size(), chinese.size());
    for (size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].line, chinese[i].line);
        EXPECT_EQ(english[i].start, chinese[i].start);
        EXPECT_FALSE(texts::holdsChinese(withoutQuotes(english[i].text))) << big5ToUtf8(english[i].text);
        EXPECT_TRUE(chineseIn(chinese[i].text)) << big5ToUtf8(chinese[i].text);
    }
    // Back in Chinese, the same words as before the switch.
    const std::vector<Warning> again = checkProgram(lines);
    ASSERT_EQ(again.size(), chinese.size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].text, chinese[i].text);
    EXPECT_EQ(big5ToUtf8(meaningName(show)), "顯示");
}

TEST_F(InEnglish, EveryStatementHasItsEnglishWords) {
    for (const StatementEntry& entry : statementTable()) {
        LineMeaning meaning;
        meaning.statement = entry.kind;
        meaning.role = entry.kind == Statement::Assignment ? LineRole::Store : LineRole::Statement;
        EXPECT_FALSE(meaningName(meaning).empty()) << entry.name;
        EXPECT_FALSE(chineseIn(meaningName(meaning))) << entry.name;
        EXPECT_FALSE(chineseIn(meaningExplanation(meaning))) << entry.name;
    }
}

// The then-word a fix writes is the learner's: 就 after 如果, Then after If.
TEST_F(InEnglish, FixesKeepTheLearnersSpelling) {
    struct Case {
        const char* line;
        const char* end;  // the block's end line
        const char* mended;
    };
    for (const Case& c : std::initializer_list<Case>{{"如果 1 > 0 那麼", "結束如果", "如果 1 > 0 就"},
                                                     {"If 1 > 0 那麼", "Endif", "If 1 > 0 Then"},
                                                     {"從 i = 10 到 1", "下一個", "從 i = 10 到 1 累加 -1"},
                                                     {"For i = 10 To 1", "Next", "For i = 10 To 1 Step -1"}}) {
        const std::vector<Warning> warnings = checkProgram(program({c.line, c.end}));
        ASSERT_FALSE(warnings.empty()) << c.line;
        ASSERT_TRUE(warnings[0].fix) << c.line;
        EXPECT_EQ(big5ToUtf8(applyFix(utf8ToBig5(c.line), *warnings[0].fix)), c.mended);
        EXPECT_FALSE(texts::holdsChinese(withoutQuotes(warnings[0].text))) << big5ToUtf8(warnings[0].text);
    }
    // A case narrowed to the range left: joined with the case line's own And.
    const auto lines = program({"avg = 85", "Select avg", "Case avg >= 90", "Case avg >= 80", "EndCase"});
    const std::vector<Warning> warnings = checkProgram(lines);
    ASSERT_EQ(warnings.size(), 1u);
    ASSERT_TRUE(warnings[0].fix);
    EXPECT_EQ(big5ToUtf8(applyFix(lines[3], *warnings[0].fix)), "Case avg >= 80 And avg < 90");
}

// One program explained before and after a switch: nothing kept from the first.
TEST(ReadingTexts, ExplanationsOfOneProgramFollowTheSwitch) {
    const auto lines = program({"從 i = 1 到 2", "下一個", "顯示 i"});
    const std::string message = utf8ToBig5("你的程式發生了錯誤, 找不到變數 i");
    const std::string chinese = big5ToUtf8(explainMessage(message, MessagePlace(lines, 2)));
    setInterfaceLanguage(InterfaceLanguage::English);
    const std::string english = big5ToUtf8(explainMessage(message, MessagePlace(lines, 2)));
    setInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_NE(chinese.find("迴圈"), std::string::npos) << chinese;
    EXPECT_NE(english.find("loop"), std::string::npos) << english;
    EXPECT_EQ(big5ToUtf8(explainMessage(message, MessagePlace(lines, 2))), chinese);
}

// The explanations of faults and of the language's messages, in English; the
// offending text they quote stays as the run wrote it.
TEST_F(InEnglish, FaultsAndMessagesExplained) {
    const auto lines = program({"從 i = 1 到 2", "下一個", "顯示 i", "畫線 10,10,\"遠\",90"});
    const std::string notFound = explainMessage(utf8ToBig5("你的程式發生了錯誤, 找不到變數 i"), MessagePlace(lines, 2));
    EXPECT_NE(big5ToUtf8(notFound).find("“i” is the variable of the loop on line 1"), std::string::npos)
        << big5ToUtf8(notFound);
    EXPECT_NE(big5ToUtf8(notFound).find("“lastI = i”"), std::string::npos) << big5ToUtf8(notFound);
    const std::string fault =
        explainFault("'" + utf8ToBig5("遠") + "' is not a valid integer value", MessagePlace(lines, 3));
    EXPECT_NE(big5ToUtf8(fault).find("A whole number (like 10) is needed here, but it got “遠”"), std::string::npos)
        << big5ToUtf8(fault);
}

}  // namespace
}  // namespace tolvik::reading
