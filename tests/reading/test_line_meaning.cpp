// What a line is read as, and the words that tell it.
#include <gtest/gtest.h>

#include "reading/line_meaning.h"
#include "reading_testing.h"

namespace tolvik::reading {
namespace {

// The texts are kept in UTF-8. The test turns the line into Big5 before it is read, and turns the
// name back into UTF-8 to compare it.
struct MeaningCase {
    const char* line;
    const char* name;  // as the margin shows it
    LineCategory category;
};

class LineMeaningTest : public ::testing::TestWithParam<MeaningCase> {};

// Each line goes through meaningOf once, and its name, category and explanation are all derived
// from that single result. They are EXPECT checks, so one wrong answer does not hide the others.
TEST_P(LineMeaningTest, NamesWhatTheRunLoopRuns) {
    const MeaningCase& c = GetParam();
    LineMeaning meaning = meaningOf(utf8ToBig5(c.line));
    EXPECT_EQ(big5ToUtf8(meaningName(meaning)), c.name) << c.line;
    EXPECT_EQ(categoryOf(meaning), c.category) << c.line;
    // Comparing the two truth values tests both directions: a blank line must have no explanation,
    // and a line of any other role must have one.
    EXPECT_EQ(meaningExplanation(meaning).empty(), meaning.role == LineRole::Blank) << c.line;
}

// Several cases differ by very little on purpose. With a space before the quote the show line is a
// statement, without it the line does nothing. The same sum is an assignment under the name 甲 but
// input under the name x, because some names are taken for statements.
INSTANTIATE_TEST_SUITE_P(Lines, LineMeaningTest,
                         ::testing::Values(MeaningCase{"顯示 \"你好\"", "顯示", LineCategory::Talk},
                                           MeaningCase{"  畫圓 1,1,9,9,\"紅色\",5", "畫圓", LineCategory::Screen},
                                           MeaningCase{"甲 = 8 / 4 / 2", "指定", LineCategory::Value},
                                           MeaningCase{"x = 8 / 4 / 2", "輸入", LineCategory::Talk},
                                           MeaningCase{"A = 5", "播放媒體", LineCategory::Screen},
                                           MeaningCase{"顏色 = \"紅色\"", "背景", LineCategory::Screen},
                                           MeaningCase{"顯示\"你好\"", "不會做任何事", LineCategory::Nothing},
                                           MeaningCase{"// 一個程式", "註解", LineCategory::Comment},
                                           MeaningCase{"   ", "", LineCategory::None},
                                           MeaningCase{"副程式 歡呼", "副程式", LineCategory::Subroutine},
                                           MeaningCase{"結束副程式", "結束副程式", LineCategory::Subroutine},
                                           MeaningCase{"執行副程式 歡呼", "執行", LineCategory::Subroutine},
                                           MeaningCase{"滑鼠(\"XX\",\"YY\")", "函數", LineCategory::Value},
                                           MeaningCase{"如果 a > 1 就", "如果", LineCategory::Block},
                                           MeaningCase{"EndIf", "不會做任何事", LineCategory::Nothing}));

// The loop walks the statement table itself, so an entry added there is tested without a new case
// here.
TEST(LineMeaning, EveryStatementIsToldWithItsOwnWord) {
    for (const StatementEntry& entry : statementTable()) {
        // An assignment is explained under the role Store, the other statements under the role
        // Statement, so the role has to be chosen to match the kind.
        LineMeaning meaning{entry.kind, entry.kind == Statement::Assignment ? LineRole::Store : LineRole::Statement};
        std::string told = big5ToUtf8(meaningExplanation(meaning));
        // Only the presence of the display name is required; the rest of the wording may change
        // freely.
        EXPECT_NE(told.find(entry.displayName), std::string::npos) << entry.name << ": " << told;
    }
}

}  // namespace
}  // namespace tolvik::reading
