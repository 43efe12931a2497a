// If/else, select/case, while and for loops, subroutines: their skips, stacks and
// the behaviour that follows from the substring rule of the keyword lists.
#include <gtest/gtest.h>

#include "run_program.h"

namespace tolvik::testing {
namespace {

TEST(IfBlock, ThenWordsAndBranches) {
    ProgramRun p;
    p.process.variables.set("x", "3");
    p.process.variables.set("name", "John");
    EXPECT_EQ(p.run("如果 x > 1 就\n顯示 1\n結束如果\nIf x > 1 Then\n顯示 2\nEndif\n如果 x > 1\n顯示 3\n結束如果\n"
                    "If name = John\n顯示 \"cut\"\nEndif"),
              (Events{"show: 1", "show: 2", "show: 3"}));
    // "If name = John" tests "name = ", which compares "John" with "0": false.
}

TEST(IfBlock, ElsePartsAndNesting) {
    ProgramRun p;
    p.process.variables.set("a", "0");
    p.process.variables.set("b", "1");
    EXPECT_EQ(p.run("如果 a = 1 就\n顯示 \"then\"\n要不然\n顯示 \"else\"\n結束如果\n"
                    "如果 b = 1 就\n顯示 \"then\"\n要不然\n顯示 \"else\"\n結束如果\n"
                    "如果 a = 1 就\n如果 b = 1 就\n要不然\n結束如果\n要不然\n顯示 \"X\"\n結束如果\n"
                    "如果 a = 1 就\n要不然\n顯示 \"first\"\n要不然\n顯示 \"second\"\n結束如果\n顯示 \"end\""),
              (Events{"show: else", "show: then", "show: X", "show: first", "show: end"}));
}

TEST(IfBlock, SkipStopsAtAWordThatOccursInTheElseList) {
    ProgramRun p;
    // "e" is a line statement for the run loop, but stops the if's skip like an else.
    EXPECT_EQ(p.run("如果 1 = 2 就\n顯示 1\ne\n顯示 2\n結束如果"), (Events{"show: 2"}));
}

TEST(SelectBlock, CasesAreNotExclusiveAndNestedSelectsAreSkipped) {
    ProgramRun p;
    p.process.variables.set("x", "5");
    EXPECT_EQ(
        p.run("選擇 x\n條件 x > 1\n顯示 \"a\"\n條件 x > 2\n顯示 \"b\"\n條件 x > 9\n顯示 \"c\"\n結束選擇\n"
              "選擇\n條件 x > 9\n選擇\n條件 x > 1\n顯示 \"inner\"\n結束選擇\n條件 x = 5\n顯示 \"outer\"\n結束選擇"),
        (Events{"show: a", "show: b", "show: outer"}));
}

TEST(SelectBlock, EnglishCaseWordInANestedSelectClosesIt) {
    ProgramRun p;
    p.process.variables.set("x", "5");
    // "Case " also occurs in "EndCase ": inside the nested select it counts as its
    // end, so the outer skip stops at the nested EndCase line, which runs next.
    EXPECT_EQ(p.run("Select\nCase x > 9\nSelect\nCase x > 1\n顯示 \"inner\"\nEndCase\n顯示 \"after\"\nEndCase"),
              (Events{"show: after"}));
}

TEST(WhileLoop, RunsWhileTrueAndSkipsNestedLoops) {
    ProgramRun p;
    EXPECT_EQ(p.run("i = 0\n當 i < 3\ni = i + 1\n顯示 i\n結束當\n當 i > 5\n當 1 = 1\n結束當\n顯示 \"no\"\n結束當\n顯示 "
                    "\"done\""),
              (Events{"show: 1", "show: 2", "show: 3", "show: done"}));
}

TEST(WhileLoop, ALineStartingWithECountsAsANestedWhileInTheSkip) {
    ProgramRun p;
    // The skip takes "e" for a nested while and passes its own end line over.
    EXPECT_EQ(p.run("當 1 = 2\ne\n結束當\n顯示 \"skipped too\"\n結束當\n顯示 \"after\""), (Events{"show: after"}));
}

TEST(WhileLoop, ClosingWithAnEmptyStackIsAConversionFault) {
    ProgramRun p;
    EXPECT_EQ(p.run("結束當"), (Events{"fault: '' is not a valid integer value"}));
    EXPECT_EQ(p.run("下一個"), (Events{"fault: '' is not a valid integer value"}));
}

TEST(ForLoop, CountsInWholeNumbers) {
    ProgramRun p;
    EXPECT_EQ(
        p.run("從 i = 1 到 3\n顯示 i\n下一個\n從 j = 3 到 1 累加 -1\n顯示 j\n下一個\n從 k = 5 到 1\n顯示 k\n下一個"),
        (Events{"show: 1", "show: 2", "show: 3", "show: 3", "show: 2", "show: 1"}));
    // The loop variables were among the first 15 pairs: removed.
    EXPECT_EQ(p.var("i"), "");
    EXPECT_EQ(p.var("k"), "");
}

TEST(ForLoop, EndAndStepAreEvaluatedOnEveryPass) {
    ProgramRun p;
    EXPECT_EQ(p.run("數 = 5\nFor i = 1 到 數\n顯示 i\n數 = 2\nNext\n"
                    "步 = 1\nFor i = 1 到 10 累加 步\n顯示 i\n步 = 步 * 2\nNext"),
              (Events{"show: 1", "show: 2", "show: 1", "show: 3", "show: 7"}));
}

TEST(ForLoop, LaterPairsKeepTheirLastValueAndBadNumbersFault) {
    ProgramRun p;
    for (int i = 0; i < 15; ++i) p.process.variables.set("v" + std::to_string(i), "1");
    p.run("從 i = 1 到 3\n下一個");
    EXPECT_EQ(p.var("i"), "3");
    EXPECT_EQ(p.run("從 q = 1.5 到 3\n下一個"), (Events{"fault: '1.5' is not a valid integer value"}));
}

TEST(ForLoop, StepZeroNeverEnds) {
    ProgramRun p;
    p.run("從 i = 1 到 3 累加 0\n下一個", RunOptions{500});
    EXPECT_EQ(p.result.end, RunEnd::StepLimit);
}

TEST(ForLoop, NestedLoopsOfBothKinds) {
    ProgramRun p;
    EXPECT_EQ(p.run("從 i = 1 到 2\n j = 0\n 當 j < 2\n  j = j + 1\n  顯示 \"\" + (i * 10 + j)\n 結束當\n下一個"),
              (Events{"show: 11", "show: 12", "show: 21", "show: 22"}));
}

TEST(Subroutines, CallAndReturn) {
    ProgramRun p;
    EXPECT_EQ(p.run("執行 Hello World\n執行副程式 Hello World\n結束程式\n副程式 Hello World \n顯示 \"hi\"\n結束副程式"),
              (Events{"show: hi", "show: hi"}));
}

TEST(Subroutines, MessagesForMissingSubroutineAndReturnWithoutCall) {
    ProgramRun p;
    EXPECT_EQ(
        p.run("執行 hello\n顯示 1\n副程式 Hello\n顯示 2\n結束副程式"),
        (Events{"show: 找不到副程式 [hello]", "show: 1", "show: 您的程式發生了錯誤, 使得程式無法回到呼叫副程式的地方",
                "show: 2", "show: 您的程式發生了錯誤, 使得程式無法回到呼叫副程式的地方"}));
}

TEST(Subroutines, RecursionAndQuitInside) {
    ProgramRun p;
    EXPECT_EQ(p.run("數 = 3\n執行 down\n顯示 \"back\"\n結束程式\n副程式 down\n顯示 數\n數 = 數 - 1\n"
                    "如果 數 > 0 就\n執行 down\n結束如果\n結束副程式"),
              (Events{"show: 3", "show: 2", "show: 1", "show: back"}));
    EXPECT_EQ(p.run("執行 stop\n顯示 \"never\"\n副程式 stop\n結束程式"), Events{});
}

TEST(Subroutines, DeepRecursionRunsWithoutGrowingTheCallStack) {
    ProgramRun p;
    EXPECT_EQ(p.run("數 = 5000\n執行 r\n顯示 數\n結束程式\n副程式 r\n數 = 數 - 1\n如果 數 > 0 就\n執行 "
                    "r\n結束如果\n結束副程式"),
              (Events{"show: 0"}));
}

TEST(Subroutines, RunawayRecursionEndsWithAFault) {
    ProgramRun p;
    // 100000 open calls still run; the next one ends the run at the calling line.
    EXPECT_EQ(p.run("數 = 100000\n執行 r\n顯示 數\n結束程式\n副程式 r\n數 = 數 - 1\n如果 數 > 0 就\n執行 "
                    "r\n結束如果\n結束副程式"),
              (Events{"show: 0"}));
    EXPECT_EQ(p.run("執行 r\n顯示 \"never\"\n副程式 r\n執行 r\n結束副程式"),
              (Events{"fault: Subroutine calls nested too deeply"}));
    EXPECT_EQ(p.result.faultLine, 3);
    // The next run starts with no open call.
    EXPECT_EQ(p.run("執行 r\n結束程式\n副程式 r\n顯示 1\n結束副程式"), (Events{"show: 1"}));
}

}  // namespace
}  // namespace tolvik::testing
