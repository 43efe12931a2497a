// Every fault of the language, and its own message boxes, explained.
#include <gtest/gtest.h>

#include "interpreter/messages.h"
#include "reading/fault_explanation.h"
#include "reading_testing.h"

namespace tolvik::reading {
namespace {

// Checks that a Big5 message from a run is turned into an explanation holding the expected words.
// Two tables drive the parameterised tests: the first passes a fault message without a place, the
// second builds a small program and points at the line the message came from. Results are
// converted to UTF-8 and searched for a fragment, so the wording around it may change. Single
// tests cover unknown text, missing context and line numbering.
struct FaultCase {
    std::string message;  // Big5, exact
    const char* saying;   // a part of the explanation (UTF-8)
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsExplainedWithWhatWentWrong) {
    // With an empty place there is no line to look at, so the message alone must be enough. The
    // result is converted first because the sayings are UTF-8 and find compares bytes.
    std::string explanation = big5ToUtf8(explainFault(GetParam().message, {}));
    EXPECT_NE(explanation.find(GetParam().saying), std::string::npos) << explanation;
}

// An empty value has its own cases because it must be called empty. Integer and float division by
// zero are separate messages that share one saying.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(FaultCase{fault_text::invalidInteger(utf8ToBig5("遠")), "整數（像 10），可是拿到的是「遠」"},
                      FaultCase{fault_text::invalidInteger(""), "空的"},
                      FaultCase{fault_text::invalidFloat("abc"), "「abc」"},
                      FaultCase{fault_text::invalidFloat(""), "空的"},
                      FaultCase{std::string(fault_text::kDivisionByZero), "不能除以 0"},
                      FaultCase{std::string(fault_text::kFloatDivisionByZero), "不能除以 0"},
                      FaultCase{std::string(fault_text::kFloatOverflow), "太大"},
                      FaultCase{std::string(fault_text::kInvalidFloatOperation), "沒有答案"},
                      FaultCase{fault_text::cannotOpenFile("/tmp/a.bmp"), "打不開檔案「/tmp/a.bmp」"},
                      FaultCase{fault_text::cannotCreateFile("/x/b.bmp"), "「/x/b.bmp」"},
                      FaultCase{std::string(fault_text::kOutOfMemory), "記憶體"},
                      FaultCase{std::string(fault_text::kNestedTooDeeply), "太深"},
                      FaultCase{std::string(fault_text::kCallsTooDeep), "結束副程式"}));

// An empty result means there is no explanation; both functions must give it for text they do not
// recognise, not a general sentence.
TEST(FaultExplanation, IsEmptyForAnyOtherText) {
    EXPECT_TRUE(explainFault("something else", {}).empty());
    EXPECT_TRUE(explainMessage("something else", {}).empty());
}

TEST(MessageExplanation, ExplainsTheLanguagesOwnMessageBoxes) {
    const Messages& m = messages();
    EXPECT_NE(big5ToUtf8(explainMessage(m.unknownVariable + utf8ToBig5("分數"), {})).find("「分數」還沒有放進東西"),
              std::string::npos);
    // Here the name stands between two fixed pieces, while the unknown-variable message above ends
    // with it.
    EXPECT_NE(big5ToUtf8(explainMessage(m.subNotFoundOpen + utf8ToBig5("歡呼") + m.subNotFoundClose, {}))
                  .find("「歡呼」的副程式"),
              std::string::npos);
    EXPECT_NE(big5ToUtf8(explainMessage(m.cannotReturn, {})).find("結束程式"), std::string::npos);
}

// A variable not found, explained by the cause its line and the program show.
struct CauseCase {
    const char* what;
    std::vector<std::string> lines;  // UTF-8
    int line;                        // 1-based: where the message came from
    // May carry a stray closing quote, as 小明" does once the comma has split its text.
    const char* name;                // the variable the message names
    const char* saying;              // a part of the explanation (UTF-8)
};

class CauseTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(CauseTest, NamesTheRealCause) {
    const CauseCase& c = GetParam();
    std::vector<std::string> lines = testing::program(c.lines);
    std::string message = messages().unknownVariable + utf8ToBig5(c.name);
    std::string explanation = big5ToUtf8(explainMessage(message, MessagePlace(lines, c.line - 1)));
    EXPECT_NE(explanation.find(c.saying), std::string::npos) << c.what << "\n" << explanation;
}

// Some names have no value because an earlier store was read as a statement: x is the end of
// InputBox and 顏色 the end of 背景顏色. A variable used in its own first store is given a start that
// leaves the result unchanged: 0 for a sum, 1 for a product, an empty text for a join. 得份 is one
// character off 得分 and gets a suggestion; 分數 is not, and falls to the plain sentence.
INSTANTIATE_TEST_SUITE_P(
    Causes, CauseTest,
    ::testing::Values(
        CauseCase{"a quoted colour the language lacks",
                  {"畫圓 1,1,9,9,\"黑色\",\"橘色\",2"},
                  1,
                  "橘色",
                  "「橘色」不是這個語言的顏色，電腦把它當成變數來找，找不到。可以用的顏色有：黑色、咖啡色"},
        CauseCase{"an unquoted colour word the language lacks",
                  {"畫圓 1,1,9,9,橘色,\"白色\",2"},
                  1,
                  "橘色",
                  "「橘色」不是這個語言的顏色"},
        CauseCase{"a colour without its quotes", {"背景 紅色"}, 1, "紅色", "要用引號包起來，寫成 \"紅色\""},
        CauseCase{"an if's then-word", {"分數 = 70", "如果 分數 > 60 那麼", "結束如果"}, 2, "那麼", "請改成「就」"},
        CauseCase{"a while's then-word", {"當 1 > 2 then", "結束當"}, 1, "then", "請把它刪掉"},
        CauseCase{"a function's argument without brackets", {"顯示 開根號 16"}, 1, "開根號", "請寫成「開根號(16)」"},
        CauseCase{"a blank before the brackets", {"甲 = 開根號 (16)"}, 1, "開根號", "請寫成「開根號(16)」"},
        CauseCase{"a function with nothing after it", {"甲 = 取亂數"}, 1, "取亂數", "請寫成「取亂數(…)」"},
        CauseCase{"a comma inside quotes cut the text",
                  {"螢幕輸出 10,10,\"你好,小明\""},
                  1,
                  "小明\"",
                  "所以「小明\"」跑到了引號外面"},
        CauseCase{"a text whose opening quote is missing", {"顯示 你好\""}, 1, "你好\"", "引號沒有配好"},
        CauseCase{"an unclosed quote that takes the next one",
                  {"名字 = \"小明\"", "如果 名字 = \"小明 或 名字 = \"小華\" 就", "結束如果"},
                  2,
                  "小華\"",
                  "引號沒有配好"},
        CauseCase{"the store read as the input statement",
                  {"// 放一個數", "x = 5", "顯示 x"},
                  3,
                  "x",
                  "第 2 行「x = 5」沒有把值放進「x」：電腦在指令表裡找到「InputBox」，把那一行當成了指令「輸入」。"
                  "請把「x」換成「我的x」"},
        CauseCase{"the store read as the background, not a colour word",
                  {"顏色 = \"藍色\"", "畫圓 1,1,9,9,\"黑色\",顏色,2"},
                  2,
                  "顏色",
                  "第 1 行「顏色 = \"藍色\"」"},
        CauseCase{"a store written in another language's way",
                  {"分數 += 10", "顯示 分數"},
                  2,
                  "分數",
                  "第 1 行本來要把值放進「分數」"},
        CauseCase{"a loop's variable after its loop",
                  {"從 i = 1 到 3", "下一個", "顯示 i"},
                  3,
                  "i",
                  "「i」是第 1 行迴圈的變數，迴圈做完時電腦就把它拿掉了"},
        CauseCase{"a sum's first pass",
                  {"從 i = 1 到 3", "  總和 = 總和 + i", "下一個"},
                  2,
                  "總和",
                  "請在第 1 行的迴圈前面加一行「總和 = 0」"},
        CauseCase{"a product outside a loop", {"積 = 積 * 2"}, 1, "積", "請在這一行前面加一行「積 = 1」"},
        CauseCase{"a join on the empty text",
                  {"這層 = \"\"", "這層 = 這層 + \"★\""},
                  2,
                  "這層",
                  "請寫成「這層 = \"\" + 這層 + \"★\"」"},
        CauseCase{"one character off a name that has a value",
                  {"得分 = 3", "顯示 得份"},
                  2,
                  "得份",
                  "你是不是要寫「得分」？"},
        CauseCase{"upper and lower case", {"Score = 3", "顯示 score"}, 2, "score", "你是不是要寫「Score」？"},
        CauseCase{"nothing else seen", {"得分 = 3", "顯示 分數"}, 2, "分數", "「分數」還沒有放進東西"}));

TEST(MessageExplanation, TellsTheCausesOfTheLineAloneWithoutTheProgram) {
    std::string message = messages().unknownVariable + utf8ToBig5("那麼");
    std::string line = utf8ToBig5("如果 分數 > 60 那麼");
    // Built from one line's text, the place still shows the wrong then-word, a cause that needs no
    // other line.
    EXPECT_NE(big5ToUtf8(explainMessage(message, MessagePlace(line))).find("請改成「就」"), std::string::npos);
    // A line index outside the program is no line.
    std::vector<std::string> lines = testing::program({"如果 分數 > 60 那麼"});
    // The program has only index 0, so 5 gives the plain sentence, even though the line at index 0
    // holds the same 那麼.
    EXPECT_NE(big5ToUtf8(explainMessage(message, MessagePlace(lines, 5))).find("「那麼」還沒有放進東西"),
              std::string::npos);
}

TEST(MessageExplanation, NamesLinesAsTheyStandInTheTextWhenOnlyAPartRan) {
    std::vector<std::string> lines = testing::program({"從 i = 1 到 3", "下一個", "顯示 i"});
    std::string message = messages().unknownVariable + "i";
    EXPECT_NE(big5ToUtf8(explainMessage(message, MessagePlace(lines, 2, 10))).find("「i」是第 11 行迴圈的變數"),
              std::string::npos);
}

TEST(FaultExplanation, ADivisionByAVariableTheLoopRemovedSaysSo) {
    std::vector<std::string> lines = testing::program({"從 號 = 1 到 3", "下一個", "平均 = 10 / 號"});
    std::string explanation = big5ToUtf8(explainFault(fault_text::kFloatDivisionByZero, MessagePlace(lines, 2)));
    EXPECT_NE(explanation.find("不能除以 0：除號 / 後面的變數是空的。「號」是第 1 行迴圈的變數"), std::string::npos)
        << explanation;
}

}  // namespace
}  // namespace tolvik::reading
