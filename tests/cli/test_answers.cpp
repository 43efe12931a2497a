// The answers file and what each answer line means for each kind of question.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/answers.h"
#include "encoding/big5.h"

namespace tolvik::cli {
namespace {

using Line = std::optional<std::string>;
// Running out is a state of its own, apart from an empty line: for an input, "" is an accepted
// empty text while this is a cancel.
const Line kRanOut = std::nullopt;

std::string b(const char* utf8) {
    return utf8ToBig5(utf8);
}

// The byte order mark and the CR before a line feed are dropped, but blank lines and surrounding
// spaces are kept, and a last line without a line feed still counts.
TEST(AnswerList, SplitsLinesOfTheFile) {
    AnswerList list("\xEF\xBB\xBF小明\r\n\n  spaced  \nlast");
    EXPECT_EQ(list.next(""), "小明");
    EXPECT_EQ(list.next(""), "");
    EXPECT_EQ(list.next(""), "  spaced  ");
    EXPECT_EQ(list.next(""), "last");
    EXPECT_EQ(list.next(""), kRanOut);
    EXPECT_EQ(AnswerList("one\n").next(""), "one");
}

TEST(AnswerList, FinalLineFeedMakesNoEmptyAnswer) {
    AnswerList list("one\n");
    list.next("");
    EXPECT_EQ(list.next(""), kRanOut);
}

// The end of input has to last: asking again after it gives kRanOut once more.
TEST(TerminalAnswers, AsksAndReadsUntilEndOfInput) {
    std::istringstream in("42\r\nsecond\n");
    std::ostringstream prompts;
    TerminalAnswers terminal(in, prompts);
    EXPECT_EQ(terminal.next("age?"), "42");
    EXPECT_EQ(terminal.next("again?"), "second");
    EXPECT_EQ(terminal.next("more?"), kRanOut);
    EXPECT_EQ(terminal.next("still?"), kRanOut);
    EXPECT_NE(prompts.str().find("age?"), std::string::npos);
}

TEST(Answers, Input) {
    const std::vector<std::pair<Line, InputAnswer>> cases = {
        {"小明", {true, b("小明")}}, {"", {true, ""}},       {" padded ", {true, " padded "}},
        {"<cancel>", {false, ""}},   {kRanOut, {false, ""}},
    };
    for (const auto& [line, want] : cases) {
        InputAnswer got = inputAnswer(line);
        EXPECT_EQ(got.accepted, want.accepted) << line.value_or("(none)");
        EXPECT_EQ(got.text, want.text) << line.value_or("(none)");
    }
}

// Case and surrounding spaces do not matter, but the whole word must match, so "yess" is a no.
TEST(Answers, YesNo) {
    for (const char* yes : {"是", "yes", "YES", "Yes", "y", "Y", " y "}) EXPECT_TRUE(yesAnswer(Line(yes))) << yes;
    for (const char* no : {"否", "no", "n", "", "yess", "true", "1"}) EXPECT_FALSE(yesAnswer(Line(no))) << no;
    EXPECT_FALSE(yesAnswer(kRanOut));
}

// The second argument is the fallback for when the answers run out. An answer is not checked
// against it, so "typed in" comes back as it is.
TEST(Answers, Choice) {
    EXPECT_EQ(choiceAnswer(Line("綠"), b("紅")), b("綠"));
    EXPECT_EQ(choiceAnswer(Line("typed in"), b("紅")), "typed in");
    EXPECT_EQ(choiceAnswer(kRanOut, b("紅")), b("紅"));
    EXPECT_EQ(choiceAnswer(kRanOut, ""), "");
}

// An empty line and running out both press nothing, reported as 沒有.
TEST(Answers, Key) {
    const std::vector<std::pair<Line, std::string>> cases = {
        {"Enter", "Enter"}, {"A", "A"},      {"空白", b("空白")},  {"沒有", b("沒有")},
        {" F1 ", "F1"},     {"", b("沒有")}, {kRanOut, b("沒有")},
    };
    for (const auto& [line, want] : cases) EXPECT_EQ(keyAnswer(line), want) << line.value_or("(none)");
}

// Exactly two whole numbers are needed. Otherwise both coordinates become 0, so "10" does not give
// x = 10.
TEST(Answers, Point) {
    const std::vector<std::pair<Line, std::pair<int, int>>> cases = {
        {"10,20", {10, 20}}, {" 3 , 4 ", {3, 4}}, {"-1,7", {-1, 7}}, {"10", {0, 0}},
        {"a,b", {0, 0}},     {"1,2,3", {0, 0}},   {"", {0, 0}},      {kRanOut, {0, 0}},
    };
    for (const auto& [line, want] : cases) {
        Point p = pointAnswer(line);
        EXPECT_EQ(std::make_pair(p.x, p.y), want) << line.value_or("(none)");
    }
}

}  // namespace
}  // namespace tolvik::cli
