// The run loop: dispatch by first word, comments and blank lines, the end of a run,
// faults, step limits and stopping.
#include <gtest/gtest.h>

#include "run_program.h"

namespace tolvik::testing {
namespace {

TEST(RunLoop, EmptyProgramsAndSkipsPastTheLastLineFinish) {
    // A skipped block without its end runs into the end of the program.
    for (const char* program : {"", "如果 1 = 2 就\n顯示 1\n顯示 2", "當 1 = 2\n顯示 1", "從 i = 5 到 1\n顯示 i",
                                "選擇\n條件 1 = 2\n顯示 1"}) {
        ProgramRun p;
        EXPECT_TRUE(p.run(program).empty()) << program;
        EXPECT_EQ(p.result.end, RunEnd::Finished) << program;
    }
}

TEST(RunLoop, CommentsAndBlankLinesAreSkipped) {
    ProgramRun p;
    EXPECT_EQ(p.run("// 一個程式\n\n   \nRem x\n備註 y\n　 顯示 \"a\"\nm = 5\n顯示 \"b\""),
              (Events{"show: a", "show: b"}));
    // "m" is caught by the comment list (through "Rem"): no assignment happened.
    EXPECT_EQ(p.var("m"), "");
}

TEST(RunLoop, StatementWordNeedsADelimiter) {
    ProgramRun p;
    // A quote right after the word makes one word, which no list holds.
    EXPECT_EQ(p.run("顯示\"x\"\n顯示(1+1)\nShow 3\n\t顯示 4\n嗶一聲"), (Events{"show: 2", "show: 3", "beep"}));
}

TEST(RunLoop, FaultEndsTheRunAtItsLine) {
    ProgramRun p;
    EXPECT_EQ(p.run("顯示 1\n顯示 5/0\n顯示 2"), (Events{"show: 1", "fault: Floating point division by zero"}));
    EXPECT_EQ(p.result.faultLine, 1);
}

TEST(RunLoop, QuitEndsTheRun) {
    ProgramRun p;
    EXPECT_EQ(p.run("顯示 1\n結束程式\n顯示 2"), (Events{"show: 1"}));
    EXPECT_EQ(p.result.end, RunEnd::Finished);
}

TEST(RunLoop, StepLimitAndStopRequest) {
    ProgramRun p;
    p.run("當 1 = 1\n結束當", RunOptions{1000});
    EXPECT_EQ(p.result.end, RunEnd::StepLimit);
    EXPECT_EQ(p.result.steps, 1000);

    ProgramRun q;
    q.host.stopAsked = true;
    q.run("當 1 = 1\n結束當");
    EXPECT_EQ(q.result.end, RunEnd::Stopped);
}

TEST(RunLoop, VariablesOutliveARun) {
    ProgramRun p;
    p.run("甲 = 5");
    EXPECT_EQ(p.run("顯示 甲 + 1"), (Events{"show: 6"}));
    // "A" alone is a media statement: "A " occurs in "PLAYMEDIA ".
    EXPECT_EQ(p.run("A = 5"), (Events{"media: /work/ "}));
}

TEST(RunLoop, ArgumentSlotsOutliveARun) {
    ProgramRun p;
    // Texts as written, quoted or plain, and texts of variables stay in the slots;
    // an empty group writes none, so 左 and 取字串 read what the last run left.
    p.run("甲 = 左(\"abcdef\", 3)");
    EXPECT_EQ(p.run("乙 = 左()\n顯示 乙"), (Events{"show: abc"}));
    p.run("丙 = \"甲乙丙丁\"\n甲 = 取字串(丙, 2, 2)\n丙 = \"xyz\"");
    EXPECT_EQ(p.run("乙 = 取字串()\n顯示 乙"), (Events{"show: 乙丙"}));
}

TEST(RunLoop, LinesSplitAtEveryLineEnd) {
    EXPECT_EQ(splitProgramLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitProgramLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace tolvik::testing
