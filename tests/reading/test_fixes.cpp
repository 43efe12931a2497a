// The one-click fixes, each applied and the line read again: the mended line loses
// its warning, gains none, and runs as the learner meant (checked by running it);
// lines whose right mending is not plain carry no fix; and over a corpus of real
// programs, spoilt one line at a time the ways learners spoil them, no fix leaves
// its warning or brings a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>

#include "cli/program_file.h"
#include "interpreter/run_program.h"
#include "reading/program_check.h"
#include "reading_testing.h"

namespace tolvik::reading {
namespace {

using testing::program;
using K = WarningKind;

std::string describe(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings)
        text += std::to_string(w.line + 1) + ": " + big5ToUtf8(w.text) + (w.fix ? " [fix]" : "") + "\n";
    return text;
}

const Warning* firstFixOn(const std::vector<Warning>& warnings, int line) {
    auto it = std::find_if(warnings.begin(), warnings.end(), [&](const Warning& w) { return w.line == line && w.fix; });
    return it == warnings.end() ? nullptr : &*it;
}

bool hasKind(const std::vector<Warning>& warnings, int line, WarningKind kind) {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const Warning& w) { return w.line == line && w.kind == kind; });
}

// Whether `expected` occur in `events` in this order, others between them.
bool inOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected) {
    auto at = events.begin();
    for (const std::string& want : expected) {
        at = std::find(at, events.end(), want);
        if (at == events.end()) return false;
        ++at;
    }
    return true;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct FixCase {
    const char* what;
    std::vector<std::string> lines;  // UTF-8
    int line;                        // 1-based, the line mended
    WarningKind kind;
    const char* fixed;
    std::vector<std::string> runs;  // what the mended program does, in order
    std::vector<std::string> answers = {};
};

void PrintTo(const FixCase& c, std::ostream* out) {
    *out << c.what;
}

class OneClickFix : public ::testing::TestWithParam<FixCase> {};

// One click: the mended line reads as written for, with no warning left on it or
// elsewhere, and the run does what the learner meant.
TEST_P(OneClickFix, MendsTheLineAsMeant) {
    const FixCase& c = GetParam();
    std::vector<std::string> lines = program(c.lines);
    const int index = c.line - 1;
    std::vector<Warning> before = checkProgram(lines);
    ASSERT_TRUE(hasKind(before, index, c.kind)) << describe(before);
    const Warning* warning = firstFixOn(before, index);
    ASSERT_NE(warning, nullptr) << describe(before);
    EXPECT_EQ(warning->kind, c.kind) << describe(before);
    lines[static_cast<size_t>(index)] = applyFix(lines[static_cast<size_t>(index)], *warning->fix);
    EXPECT_EQ(big5ToUtf8(lines[static_cast<size_t>(index)]), c.fixed);
    std::vector<Warning> after = checkProgram(lines);
    EXPECT_TRUE(after.empty()) << describe(after);

    tolvik::testing::ProgramRun run;
    for (const std::string& answer : c.answers) run.host.inputs.push_back({true, utf8ToBig5(answer)});
    std::vector<std::string> mended = c.lines;
    mended[static_cast<size_t>(index)] = c.fixed;
    std::vector<std::string> events = run.run(joined(mended));
    EXPECT_TRUE(inOrder(events, c.runs)) << ::testing::PrintToString(events);
}

// Spelled out so that what each line means is plain: the colours are 0xBBGGRR
// (紅色 255, 黃色 65535, 黑色 0), the drawing's events as the test host logs them.
const std::vector<FixCase> kFullWidthCases = {
    FixCase{"commas from the IME",
            {"畫線 10，10，90，90，\"黑色\"，2"},
            1,
            K::FullWidth,
            "畫線 10,10,90,90,\"黑色\",2",
            {"pen color 0", "pen width 2", "line 10,10,90,90"}},
    FixCase{"brackets and a star", {"甲 = （1 + 2）＊3", "顯示 甲"}, 1, K::FullWidth, "甲 = (1 + 2)*3", {"show: 9"}},
    FixCase{"corner quotes", {"顯示 「你好」"}, 1, K::FullWidth, "顯示 \"你好\"", {"show: 你好"}},
    FixCase{"curly quotes around a comma of the text",
            {"顯示 “你好，小明”"},
            1,
            K::FullWidth,
            "顯示 \"你好，小明\"",
            {"show: 你好，小明"}},
    FixCase{"a whole line typed full-width",
            {"畫圓 １００，１００，３００，３００，「紅色」，「黃色」，５"},
            1,
            K::FullWidth,
            "畫圓 100,100,300,300,\"紅色\",\"黃色\",5",
            {"pen color 255", "pen width 5", "brush 65535", "ellipse 100,100,300,300"}},
    FixCase{"a full-width greater-than",
            {"分數 = 70", "如果 分數 ＞ 60 就", "顯示 \"及格\"", "結束如果"},
            2,
            K::FullWidth,
            "如果 分數 > 60 就",
            {"show: 及格"}},
    FixCase{"a full-width slash and point",
            {"半 = 10 ／ ４．５", "顯示 半"},
            1,
            K::FullWidth,
            "半 = 10 / 4.5",
            {"show: 2.22222232818604"}},
    FixCase{"English words, Chinese quotes", {"Show 「Hello」"}, 1, K::FullWidth, "Show \"Hello\"", {"show: Hello"}}};
INSTANTIATE_TEST_SUITE_P(FullWidth, OneClickFix, ::testing::ValuesIn(kFullWidthCases));

const std::vector<FixCase> kGluedWordCases = {
    FixCase{"a show glued to its text", {"顯示\"你好\""}, 1, K::GluedWord, "顯示 \"你好\"", {"show: 你好"}},
    FixCase{"English, glued", {"Show\"Hello\""}, 1, K::GluedWord, "Show \"Hello\"", {"show: Hello"}},
    FixCase{"a circle glued to its numbers",
            {"畫圓100,100,300,300,\"紅色\""},
            1,
            K::GluedWord,
            "畫圓 100,100,300,300,\"紅色\"",
            {"pen color 255", "ellipse 100,100,300,300"}},
    FixCase{"an if glued to its variable",
            {"甲 = 7", "如果甲>5就", "顯示 \"大\"", "結束如果"},
            2,
            K::GluedWord,
            "如果 甲>5就",
            {"show: 大"}},
    FixCase{"a show glued to a variable that has a value",
            {"分數 = 90", "顯示分數"},
            2,
            K::GluedWord,
            "顯示 分數",
            {"show: 90"}},
    FixCase{"a background glued to its colour",
            {"背景顏色\"黃色\""},
            1,
            K::GluedWord,
            "背景顏色 \"黃色\"",
            {"brush 65535", "rect 0,0,640,480"}}};
INSTANTIATE_TEST_SUITE_P(GluedWord, OneClickFix, ::testing::ValuesIn(kGluedWordCases));

const std::vector<FixCase> kEndWordCases = {
    FixCase{"EndIf",
            {"甲 = 3", "如果 甲 > 1 就", "顯示 \"大\"", "EndIf", "顯示 \"完\""},
            4,
            K::EndWord,
            "Endif",
            {"show: 大", "show: 完"}},
    FixCase{"end while",
            {"i = 0", "當 i < 2", "i = i + 1", "顯示 i", "end while"},
            5,
            K::EndWord,
            "EndWhile",
            {"show: 1", "show: 2"}},
    FixCase{"endfor", {"從 i = 1 到 2", "顯示 i", "endfor"}, 3, K::EndWord, "Next", {"show: 1", "show: 2"}},
    FixCase{"End Select", {"選擇", "條件 1 = 1", "顯示 \"一\"", "End Select"}, 4, K::EndWord, "EndCase", {"show: 一"}},
    FixCase{"End Sub",
            {"執行 歡呼", "結束程式", "副程式 歡呼", "顯示 \"好\"", "End Sub"},
            5,
            K::EndWord,
            "EndSub",
            {"show: 好"}},
    FixCase{"an end of an if with a blank in it",
            {"甲 = 0", "如果 甲 > 1 就", "顯示 \"大\"", "結束 如果", "顯示 \"完\""},
            4,
            K::EndWord,
            "結束如果",
            {"show: 完"}}};
INSTANTIATE_TEST_SUITE_P(EndWord, OneClickFix, ::testing::ValuesIn(kEndWordCases));

const std::vector<FixCase> kConditionCases = {
    FixCase{"a then-word the language lacks",
            {"分數 = 70", "如果 分數 > 60 那麼", "顯示 \"及格\"", "結束如果"},
            2,
            K::Condition,
            "如果 分數 > 60 就",
            {"show: 及格"}},
    FixCase{"則",
            {"分數 = 70", "如果 分數 > 60 則", "顯示 \"及格\"", "結束如果"},
            2,
            K::Condition,
            "如果 分數 > 60 就",
            {"show: 及格"}},
    FixCase{"a then-word on a while",
            {"i = 0", "當 i < 2 那麼", "i = i + 1", "顯示 i", "結束當"},
            2,
            K::Condition,
            "當 i < 2 ",
            {"show: 1", "show: 2"}},
    FixCase{"a sum on the left",
            {"甲 = 5", "如果 甲 + 1 > 5 就", "顯示 \"大\"", "結束如果"},
            2,
            K::Condition,
            "如果 (甲 + 1) > 5 就",
            {"show: 大"}},
    FixCase{"a difference on the right",
            {"i = 0", "總數 = 3", "當 i < 總數 - 1", "i = i + 1", "顯示 i", "結束當"},
            3,
            K::Condition,
            "當 i < (總數 - 1)",
            {"show: 1", "show: 2"}},
    FixCase{"an if ending in n",
            {"分數 = 70", "min = 60", "如果 分數 > min", "顯示 \"及格\"", "結束如果"},
            3,
            K::Condition,
            "如果 分數 > min 就",
            {"show: 及格"}},
    FixCase{"an English if ending in n",
            {"score = 70", "min = 60", "If score > min", "Show \"pass\"", "Endif"},
            3,
            K::Condition,
            "If score > min Then",
            {"show: pass"}}};
INSTANTIATE_TEST_SUITE_P(Condition, OneClickFix, ::testing::ValuesIn(kConditionCases));

const std::vector<FixCase> kQuotesCases = {
    FixCase{"a comma inside a text",
            {"螢幕輸出 10,10,\"你好,小明\""},
            1,
            K::SplitComma,
            "螢幕輸出 10,10,\"你好，小明\"",
            {"text 10,10 你好，小明"}},
    FixCase{"a comma inside a function's text",
            {"甲 = 長度(\"a,b\")", "顯示 甲"},
            1,
            K::SplitComma,
            "甲 = 長度(\"a，b\")",
            {"show: 3"}},
    FixCase{"a colour's closing quote forgotten before the next argument",
            {"畫圓 100,100,300,300,\"紅色,\"黃色\""},
            1,
            K::QuoteNotClosed,
            "畫圓 100,100,300,300,\"紅色\",\"黃色\"",
            {"pen color 255", "brush 65535", "ellipse 100,100,300,300"}},
    // From the field. Closed before the comma, the line runs as the same line
    // written right does: 5 is the inside colour (as the language reads its sixth
    // argument), the outline red.
    FixCase{"the closing quote of a circle's colour forgotten",
            {"畫圓 100,100,300,300,\"紅色,5"},
            1,
            K::QuoteNotClosed,
            "畫圓 100,100,300,300,\"紅色\",5",
            {"pen color 255", "pen width 1", "brush 5", "ellipse 100,100,300,300"}},
    FixCase{"the closing quote forgotten before a number",
            {"畫線 0,0,50,50,\"紅色,3"},
            1,
            K::QuoteNotClosed,
            "畫線 0,0,50,50,\"紅色\",3",
            {"pen color 255", "pen width 3", "line 0,0,50,50"}},
    FixCase{"a font's name not closed",
            {"設定字型 \"標楷體,24,\"紅色\"", "螢幕輸出 0,0,\"字\""},
            1,
            K::QuoteNotClosed,
            "設定字型 \"標楷體\",24,\"紅色\"",
            {"font 標楷體,24,255,0", "text 0,0 字"}},
    FixCase{"a text not closed, with a comma in it",
            {"螢幕輸出 10,10,\"你好,小明"},
            1,
            K::QuoteNotClosed,
            "螢幕輸出 10,10,\"你好，小明\"",
            {"text 10,10 你好，小明"}},
    FixCase{"a shown text not closed", {"顯示 \"你好"}, 1, K::QuoteNotClosed, "顯示 \"你好\"", {"show: 你好"}},
    FixCase{"English, not closed",
            {"Show \"Hello world"},
            1,
            K::QuoteNotClosed,
            "Show \"Hello world\"",
            {"show: Hello world"}},
    FixCase{"a text given to a variable, not closed",
            {"名字 = \"小明", "顯示 名字"},
            1,
            K::QuoteNotClosed,
            "名字 = \"小明\"",
            {"show: 小明"}},
    FixCase{"an if's text not closed before 就",
            {"名字 = \"小明\"", "如果 名字 = \"小明 就", "顯示 \"是你\"", "結束如果"},
            2,
            K::QuoteNotClosed,
            "如果 名字 = \"小明\" 就",
            {"show: 是你"}},
    // The run takes the last four characters for "then" before it sees the text.
    FixCase{"an if's English name not closed",
            {"名字 = \"Ken\"", "如果 名字 = \"Ken", "顯示 \"是你\"", "結束如果"},
            2,
            K::Condition,
            "如果 名字 = \"Ken\" 就",
            {"show: 是你"}},
    FixCase{"an input's question not closed before its name",
            {"輸入 \"你叫什麼名字? 名字", "顯示 名字"},
            1,
            K::QuoteNotClosed,
            "輸入 \"你叫什麼名字?\" 名字",
            {"input: 輸入資料的對話框 | 你叫什麼名字? -> 小華", "show: 小華"},
            {"小華"}},
    FixCase{"an English input's question not closed",
            {"Input \"What is your name? name", "Show \"Hi \" + name"},
            1,
            K::QuoteNotClosed,
            "Input \"What is your name?\" name",
            {"input: 輸入資料的對話框 | What is your name? -> Sam", "show: Hi Sam"},
            {"Sam"}},
    FixCase{"an English circle, its colour not closed",
            {"Circle 100,100,300,300,\"red,\"yellow\",5"},
            1,
            K::QuoteNotClosed,
            "Circle 100,100,300,300,\"red\",\"yellow\",5",
            {"pen color 255", "pen width 5", "brush 65535", "ellipse 100,100,300,300"}},
    FixCase{"a media file's name not closed",
            {"播放媒體 \"小星星.mid"},
            1,
            K::QuoteNotClosed,
            "播放媒體 \"小星星.mid\"",
            {"media: /work/小星星.mid"}},
    FixCase{"a background colour not closed",
            {"背景顏色 \"黃色"},
            1,
            K::QuoteNotClosed,
            "背景顏色 \"黃色\"",
            {"brush 65535", "rect 0,0,640,480"}}};
INSTANTIATE_TEST_SUITE_P(Quotes, OneClickFix, ::testing::ValuesIn(kQuotesCases));

// Lines that do nothing, in the shapes learners bring from other languages.
const std::vector<FixCase> kDoesNothingCases = {
    FixCase{"a show indented with a Tab", {"\t顯示 \"hi\""}, 1, K::DoesNothing, "  顯示 \"hi\"", {"show: hi"}},
    FixCase{"a sum indented with a Tab",
            {"星星 = \"★\"", "從 i = 1 到 2", "\t星星 = 星星 + \"★\"", "下一個", "顯示 星星"},
            3,
            K::DoesNothing,
            "  星星 = 星星 + \"★\"",
            {"show: ★★★"}},
    FixCase{"a step with ++", {"次數 = 1", "次數++", "顯示 次數"}, 2, K::DoesNothing, "次數 = 次數 + 1", {"show: 2"}},
    FixCase{"a step with -- after a blank", {"命 = 3", "命 --", "顯示 命"}, 2, K::DoesNothing, "命 = 命 - 1", {"show: 2"}},
    FixCase{"a step with +=", {"分數 = 10", "分數 += 5", "顯示 分數"}, 2, K::DoesNothing, "分數 = 分數 + 5", {"show: 15"}},
    FixCase{"a step with *= and a sum",
            {"錢 = 10", "加 = 2", "錢 *= 加 + 1", "顯示 錢"},
            3,
            K::DoesNothing,
            "錢 = 錢 * (加 + 1)",
            {"show: 30"}},
    FixCase{"a blank inside a name", {"我的 分數 = 3", "顯示 我的分數"}, 1, K::DoesNothing, "我的分數 = 3", {"show: 3"}},
    FixCase{"a statement word in another capitalisation",
            {"BACKground \"紅色\"", "顯示 \"好\""},
            1,
            K::DoesNothing,
            "BackGround \"紅色\"",
            {"show: 好"}}};
INSTANTIATE_TEST_SUITE_P(DoesNothing, OneClickFix, ::testing::ValuesIn(kDoesNothingCases));

// A minus after *, / or - is no sign: the number meant is written (0 - n).
const std::vector<FixCase> kNegativeOperandCases = {
    FixCase{"turning round", {"速度 = 5", "速度 = 速度 * -1", "顯示 速度"}, 2, K::NegativeOperand,
            "速度 = 速度 * (0 - 1)", {"show: -5"}},
    FixCase{"halving the other way", {"距離 = 5", "顯示 距離 / -2"}, 2, K::NegativeOperand, "顯示 距離 / (0 - 2)",
            {"show: -2.5"}},
    FixCase{"taking away a debt", {"錢 = 5", "欠 = 3", "顯示 錢 - -欠"}, 3, K::NegativeOperand,
            "顯示 錢 - (0 - 欠)", {"show: 8"}}};
INSTANTIATE_TEST_SUITE_P(NegativeOperand, OneClickFix, ::testing::ValuesIn(kNegativeOperandCases));

// Loop heads as the run reads them: a count down needs its step, an end is one word.
const std::vector<FixCase> kLoopHeadCases = {
    FixCase{"counting down", {"從 倒數 = 3 到 1", "顯示 倒數", "下一個"}, 1, K::LoopHead, "從 倒數 = 3 到 1 累加 -1",
            {"show: 3", "show: 2", "show: 1"}},
    FixCase{"counting down in English", {"For n = 2 To 1", "Show n", "Next"}, 1, K::LoopHead, "For n = 2 To 1 Step -1",
            {"show: 2", "show: 1"}},
    FixCase{"an end worked out", {"寬 = 3", "從 i = 1 到 寬 - 1", "顯示 i", "下一個", "顯示 \"完\""}, 2, K::LoopHead,
            "從 i = 1 到 (寬 - 1)", {"show: 1", "show: 2", "show: 完"}}};
INSTANTIATE_TEST_SUITE_P(LoopHead, OneClickFix, ::testing::ValuesIn(kLoopHeadCases));

// Joins of text as the run makes them: whatever comes before the first text is
// dropped when it is a number; after it, a function is not called and a sum is
// not worked out. The fix starts the join with a text and brackets what is meant.
const std::vector<FixCase> kJoinCases = {
    FixCase{"a score before its unit", {"分數 = 90", "顯示 分數 + \" 分\""}, 2, K::Join, "顯示 \"\" + 分數 + \" 分\"",
            {"show: 90 分"}},
    FixCase{"a function before the text", {"顯示 長度(\"小明\") + \" 個字\""}, 1, K::Join,
            "顯示 \"\" + (長度(\"小明\")) + \" 個字\"", {"show: 2 個字"}},
    FixCase{"a sum before the text", {"總共 = 100", "顯示 總共 / 10 + \" 點\""}, 2, K::Join,
            "顯示 \"\" + (總共 / 10) + \" 點\"", {"show: 10 點"}},
    FixCase{"a function after the text", {"名字 = \"小明\"", "顯示 \"名字有 \" + 長度(名字) + \" 個字\""}, 2,
            K::Join, "顯示 \"名字有 \" + (長度(名字)) + \" 個字\"", {"show: 名字有 2 個字"}},
    FixCase{"one added after the text", {"年齡 = 10", "顯示 \"明年他就 \" + 年齡 + 1 + \" 歲了\""}, 2, K::Join,
            "顯示 \"明年他就 \" + (年齡 + 1) + \" 歲了\"", {"show: 明年他就 11 歲了"}},
    FixCase{"a product at the end, English", {"For i = 3 To 3", "Show \"Double of \" + i + \" is \" + i * 2", "Next"},
            2, K::Join, "Show \"Double of \" + i + \" is \" + (i * 2)", {"show: Double of 3 is 6"}},
    FixCase{"a count written on the screen", {"小時 = 9", "螢幕輸出 10,20,小時 + \" 點\""}, 2, K::Join,
            "螢幕輸出 10,20,\"\" + 小時 + \" 點\"", {"text 10,20 9 點"}},
    FixCase{"a join kept in a variable", {"分數 = 5", "訊息 = 分數 + \" 分\"", "顯示 \"你得了 \" + 訊息"}, 2,
            K::Join, "訊息 = \"\" + 分數 + \" 分\"", {"show: 你得了 5 分"}}};
INSTANTIATE_TEST_SUITE_P(Join, OneClickFix, ::testing::ValuesIn(kJoinCases));

// A case line holding only a value compares it with nothing: it is mended with the
// value its select line names.
const std::vector<FixCase> kBareCaseCases = {
    FixCase{"a day of the week", {"星期 = 6", "選擇 星期", "條件 6", "顯示 \"週末\"", "結束選擇"}, 3, K::BareCase,
            "條件 星期 = 6", {"show: 週末"}},
    FixCase{"a quiz answer", {"答案 = \"B\"", "選擇 答案", "條件 \"B\"", "顯示 \"對了\"", "結束選擇"}, 3, K::BareCase,
            "條件 答案 = \"B\"", {"show: 對了"}},
    FixCase{"English", {"size = 2", "Select size", "Case 2", "Show \"pizza\"", "EndCase"}, 3, K::BareCase,
            "Case size = 2", {"show: pizza"}},
    FixCase{"two values joined by 或", {"答 = \"a\"", "選擇 答", "條件 \"A\" 或 \"a\"", "顯示 \"對\"", "結束選擇"}, 3,
            K::BareCase, "條件 答 = \"A\" 或 答 = \"a\"", {"show: 對"}}};
INSTANTIATE_TEST_SUITE_P(BareCase, OneClickFix, ::testing::ValuesIn(kBareCaseCases));

// Arguments the run reads otherwise: a style word of 設定字型 counts only in its own
// place; the names 滑鼠 fills are given in quotes; a file name of 播放媒體 is quoted.
const std::vector<FixCase> kArgumentsCases = {
    FixCase{"italic in the bold place", {"設定字型 \"標楷體\",40,\"紅色\",\"斜體\""}, 1, K::Arguments,
            "設定字型 \"標楷體\",40,\"紅色\",,\"斜體\"", {"font 標楷體,40,255,2"}},
    FixCase{"underline and bold swapped", {"設定字型 \"Arial\",30,\"綠色\",\"底線\",,\"粗體\""}, 1, K::Arguments,
            "設定字型 \"Arial\",30,\"綠色\",\"粗體\",,\"底線\"", {"font Arial,30,32768,5"}},
    FixCase{"the mouse's names without quotes", {"滑鼠(x, y)", "顯示 \"x 是 \" + x"}, 1, K::Arguments,
            "滑鼠(\"x\", \"y\")", {"mouse: -> 0,0", "show: x 是 0"}},
    FixCase{"a sound's name without quotes", {"播放媒體 叮咚.wav"}, 1, K::Arguments, "播放媒體 \"叮咚.wav\"", {}},
    FixCase{"a colour without quotes", {"畫線 0,0,10,10,紅色,2"}, 1, K::Arguments, "畫線 0,0,10,10,\"紅色\",2",
            {"pen color 255", "pen width 2", "line 0,0,10,10"}},
    FixCase{"a font's name without quotes", {"設定字型 標楷體,20,\"藍色\""}, 1, K::Arguments,
            "設定字型 \"標楷體\",20,\"藍色\"", {"font 標楷體,20,16711680,0"}},
    FixCase{"a part of a colour's name", {"畫線 0,0,10,10,\"藍\",2"}, 1, K::ColourName, "畫線 0,0,10,10,\"藍色\",2",
            {"pen color 16711680", "pen width 2", "line 0,0,10,10"}},
    FixCase{"a picture's name without quotes", {"顯示圖形 10,10,小貓.bmp"}, 1, K::Arguments,
            "顯示圖形 10,10,\"小貓.bmp\"", {}}};
INSTANTIATE_TEST_SUITE_P(Arguments, OneClickFix, ::testing::ValuesIn(kArgumentsCases));

// Comparison signs of other languages, mended to the language's own.
const std::vector<FixCase> kComparisonSignCases = {
    FixCase{"two equals signs", {"分數 = 70", "如果 分數 == 70 就", "顯示 \"剛好\"", "結束如果"}, 2, K::Condition,
            "如果 分數 = 70 就", {"show: 剛好"}},
    FixCase{"at least, written the other way", {"分數 = 60", "如果 分數 => 60 就", "顯示 \"及格\"", "結束如果"}, 2,
            K::Condition, "如果 分數 >= 60 就", {"show: 及格"}},
    FixCase{"at most, written the other way", {"n數 = 3", "當 n數 =< 4", "顯示 n數", "n數 = n數 + 1", "結束當"}, 2,
            K::Condition, "當 n數 <= 4", {"show: 3", "show: 4"}},
    FixCase{"not equal with an exclamation mark", {"答案 = 5", "如果 答案 != 3 就", "顯示 \"不對\"", "結束如果"}, 2,
            K::Condition, "如果 答案 <> 3 就", {"show: 不對"}}};
INSTANTIATE_TEST_SUITE_P(ComparisonSign, OneClickFix, ::testing::ValuesIn(kComparisonSignCases));

// The clock read after a text: 0 comes out; in brackets, this year.
TEST(Fixes, TheClockJoinedAfterATextIsReadInBrackets) {
    std::vector<std::string> lines = program({"顯示 \"今年是 \" + 年()"});
    std::vector<Warning> before = checkProgram(lines);
    const Warning* warning = firstFixOn(before, 0);
    ASSERT_NE(warning, nullptr) << describe(before);
    EXPECT_EQ(warning->kind, K::Join);
    lines[0] = applyFix(lines[0], *warning->fix);
    EXPECT_EQ(big5ToUtf8(lines[0]), "顯示 \"今年是 \" + (年())");
    EXPECT_TRUE(checkProgram(lines).empty());
    std::time_t now = std::time(nullptr);
    const int year = std::localtime(&now)->tm_year + 1900;
    tolvik::testing::ProgramRun run;
    EXPECT_TRUE(inOrder(run.run(big5ToUtf8(lines[0]) + "\n"), {"show: 今年是 " + std::to_string(year)}));
}

// A join that starts with a variable is a trap only when the variable holds a
// number; one that holds a name starts the join itself.
TEST(Fixes, AJoinStartingWithAVariableIsToldOnlyForANumber) {
    struct Case {
        std::vector<std::string> lines;
        int line;  // 1-based, the join
        bool told;
    };
    const Case cases[] = {
        {{"輸入 \"你叫什麼名字?\" 名字", "顯示 名字 + \" 你好\""}, 2, false},
        {{"名字 = \"小明\"", "顯示 名字 + \" 你好\""}, 2, false},
        {{"姓 = \"王\"", "名 = \"小明\"", "顯示 姓 + 名 + \" 你好\""}, 3, false},
        {{"從 i = 1 到 3", "顯示 i + \" 次\"", "下一個"}, 2, true},
        {{"找錢 = 100 - 35", "顯示 找錢 + \" 元\""}, 2, true},
        {{"字數 = 長度(\"小明\")", "顯示 字數 + \" 個字\""}, 2, true},
        // An answer compared by size or worked out is a number in a program that runs.
        {{"輸入 \"你幾歲?\" 年齡", "如果 年齡 > 9 就", "顯示 年齡 + \" 歲\"", "結束如果"}, 3, true},
        {{"輸入 \"你幾歲?\" 年齡", "明年 = 年齡 - 1", "顯示 年齡 + \" 歲\""}, 3, true},
        {{"輸入 \"你是誰?\" 名字", "如果 名字 = \"小明\" 就", "顯示 名字 + \" 你好\"", "結束如果"}, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasKind(checkProgram(program(c.lines)), c.line - 1, K::Join), c.told) << c.lines[c.line - 1];
}

// Where a minus is a sign the language reads: no warning.
TEST(Fixes, AMinusThatIsASignIsNotWarned) {
    for (const char* line : {"顯示 速度 + -1", "顯示 -1 * 速度", "甲 = -3", "顯示 速度 * (0 - 1)"}) {
        std::vector<Warning> warnings = checkProgram(program({"速度 = 5", line}));
        EXPECT_FALSE(hasKind(warnings, 1, K::NegativeOperand)) << line << describe(warnings);
    }
}

// Lines whose warning has no plain mending: the warning is there, with no fix.
struct NoFixCase {
    const char* what;
    std::vector<std::string> lines;
    int line;
    WarningKind kind;
};

void PrintTo(const NoFixCase& c, std::ostream* out) {
    *out << c.what;
}

class NoSafeFix : public ::testing::TestWithParam<NoFixCase> {};

TEST_P(NoSafeFix, OffersNoFix) {
    const NoFixCase& c = GetParam();
    std::vector<Warning> warnings = checkProgram(program(c.lines));
    EXPECT_TRUE(hasKind(warnings, c.line - 1, c.kind)) << describe(warnings);
    EXPECT_EQ(firstFixOn(warnings, c.line - 1), nullptr) << describe(warnings);
}

INSTANTIATE_TEST_SUITE_P(
    NoFix, NoSafeFix,
    ::testing::Values(
        // "f" is the end of "If": the line runs 如果; a new name is the learner's to choose.
        NoFixCase{"a one-letter name read as 如果", {"f = 1", "顯示 f"}, 1, K::NameIsStatement},
        NoFixCase{"a name read as 背景顏色", {"顏色 = \"紅色\""}, 1, K::NameIsStatement},
        NoFixCase{"an end word with no block to end", {"顯示 1", "EndIf"}, 2, K::EndWord},
        NoFixCase{"a show glued to a word that is no variable", {"顯示你好"}, 1, K::GluedWord},
        NoFixCase{"a comparison with nothing on its left", {"如果 > 5 就", "結束如果"}, 1, K::Condition},
        NoFixCase{"a comma inside a function in the list", {"畫線 次方(2,3),0,10,10"}, 1, K::SplitComma},
        NoFixCase{"a text not closed before a join", {"名字 = \"小明\"", "顯示 \"你好 + 名字"}, 2, K::QuoteNotClosed},
        NoFixCase{"an input's question run into its name", {"輸入 \"名字?名字"}, 1, K::QuoteNotClosed},
        NoFixCase{"a quote in the middle of a piece", {"螢幕輸出 10,10,你\"好"}, 1, K::QuoteNotClosed},
        NoFixCase{"a text not closed in a function's argument", {"甲 = 長度(\"abc, 2)"}, 1, K::QuoteNotClosed},
        // A word of another language, or a statement word misspelt: the learner
        // is told the likely word, but the rest of the line may not fit it.
        NoFixCase{"call written as in other languages", {"呼叫 畫花"}, 1, K::DoesNothing},
        NoFixCase{"clearing the screen", {"清除畫面"}, 1, K::DoesNothing},
        NoFixCase{"else written as in other languages", {"否則"}, 1, K::DoesNothing},
        NoFixCase{"a misspelt show", {"顯視 \"hi\""}, 1, K::DoesNothing},
        // Which grouping of 且 and 或 was meant only the learner knows: both are told.
        NoFixCase{"且 and 或 in one chain",
                  {"甲 = 1", "乙 = 1", "丙 = 1", "如果 甲 > 0 或 乙 > 0 且 丙 > 5 就", "結束如果"},
                  4,
                  K::ChainOrder},
        NoFixCase{"a case with no select value to compare", {"選擇", "條件 6", "結束選擇"}, 2, K::BareCase},
        // A call that writes over the first pieces needs a line of its own before it.
        NoFixCase{"two random numbers in a line's list", {"畫線 100,100,取亂數(500),取亂數(400)"}, 1, K::Arguments},
        NoFixCase{"a random number in a function's second place", {"甲 = 取餘數(7, 取亂數(10))"}, 1, K::Arguments},
        NoFixCase{"a name built with & on the left", {"從 i = 1 到 2", "清單&i = i", "下一個", "顯示 清單1"}, 2,
                  K::AmpersandName},
        // An else-if needs a line and an end of its own: told, not mended in one line.
        NoFixCase{"else and if glued", {"甲 = 1", "如果 甲 > 5 就", "要不然如果 甲 > 0 就", "結束如果"}, 3, K::GluedWord},
        NoFixCase{"else and if on one line", {"甲 = 1", "如果 甲 > 5 就", "要不然 如果 甲 > 0 就", "結束如果"}, 3,
                  K::Condition},
        NoFixCase{"else-if in English", {"a = 1", "If a > 5 Then", "ElseIf a > 0 Then", "Endif"}, 3, K::GluedWord},
        NoFixCase{"print as in other languages", {"print \"hi\""}, 1, K::DoesNothing},
        NoFixCase{"a picture no ending of which is drawn", {"顯示圖形 10,10,\"風景.jpeg\""}, 1, K::Arguments},
        NoFixCase{"cases of a select that hold at once, not in a chain",
                  {"分 = 5", "選擇 分", "條件 分 > 3", "顯示 \"a\"", "條件 分 < 9", "顯示 \"b\"", "結束選擇"}, 5,
                  K::CaseOverlap},
        NoFixCase{"a variable for the sound", {"音樂 = \"小星星.mid\"", "播放媒體 音樂"}, 2, K::Arguments}));

// Every case of a select that holds runs: a grade of 95 is told 優 and 甲 until the
// later case leaves out the earlier one's range.
TEST(Fixes, CasesThatHoldAtOnceAreNarrowed) {
    std::vector<std::string> lines = program({"平均 = 95", "選擇 平均", "條件 平均 >= 90", "顯示 \"優\"",
                                              "條件 平均 >= 80", "顯示 \"甲\"", "結束選擇"});
    std::vector<Warning> warnings = checkProgram(lines);
    const Warning* warning = firstFixOn(warnings, 4);
    ASSERT_NE(warning, nullptr) << describe(warnings);
    EXPECT_EQ(warning->kind, K::CaseOverlap);
    lines[4] = applyFix(lines[4], *warning->fix);
    EXPECT_EQ(big5ToUtf8(lines[4]), "條件 平均 >= 80 且 平均 < 90");
    EXPECT_TRUE(checkProgram(lines).empty()) << describe(checkProgram(lines));
    std::string text;
    for (const std::string& line : lines) text += big5ToUtf8(line) + "\n";
    tolvik::testing::ProgramRun run;
    EXPECT_EQ(run.run(text), (std::vector<std::string>{"show: 優"}));
    // Ranges apart, or values one by one, are no overlap.
    for (const std::vector<std::string>& apart :
         {std::vector<std::string>{"分 = 1", "選擇 分", "條件 分 < 60", "條件 分 >= 60", "結束選擇"},
          std::vector<std::string>{"分 = 1", "選擇 分", "條件 分 = 1", "條件 分 = 2", "結束選擇"}})
        EXPECT_TRUE(checkProgram(program(apart)).empty()) << apart[2];
}

// The chain of 且 and 或 is told as the run groups it and as read from the left;
// a chain of one kind, or one with its groups in brackets, is not told.
TEST(Fixes, AChainOfAndAndOrIsToldWithBothReadings) {
    std::vector<Warning> warnings =
        checkProgram(program({"甲 = 1", "乙 = 1", "丙 = 1", "如果 甲 > 0 或 乙 > 0 且 丙 > 5 就", "結束如果"}));
    ASSERT_TRUE(hasKind(warnings, 3, K::ChainOrder)) << describe(warnings);
    std::string text = describe(warnings);
    EXPECT_NE(text.find("「甲 > 0 或 (乙 > 0 且 丙 > 5)」"), std::string::npos) << text;
    EXPECT_NE(text.find("「(甲 > 0 或 乙 > 0) 且 丙 > 5」"), std::string::npos) << text;
    for (const char* plain : {"如果 (甲 > 0 或 乙 > 0) 且 丙 > 5 就", "如果 甲 > 0 且 乙 > 0 且 丙 > 5 就",
                              "如果 甲 > 0 或 乙 > 0 或 丙 > 5 就"}) {
        std::vector<Warning> none = checkProgram(program({"甲 = 1", "乙 = 1", "丙 = 1", plain, "結束如果"}));
        EXPECT_TRUE(none.empty()) << plain << "\n" << describe(none);
    }
}

// "f = 1" reads as 如果 with the condition "= 1": the line is told as a name that
// is a statement word, not as a condition to put in brackets.
TEST(Fixes, ANameReadAsAStatementIsNotJudgedAsThatStatement) {
    std::vector<Warning> warnings = checkProgram(program({"f = 1", "顯示 f"}));
    EXPECT_FALSE(hasKind(warnings, 0, K::Condition)) << describe(warnings);
    for (const Warning& w : warnings) EXPECT_FALSE(w.fix) << describe(warnings);
}

// Names with full-width digits in them are names: nothing to mend.
TEST(Fixes, FullWidthDigitsInsideANameAreLeftAlone) {
    std::vector<Warning> warnings = checkProgram(program({"第１名 = \"小明\"", "顯示 第１名"}));
    EXPECT_TRUE(warnings.empty()) << describe(warnings);
}

// "Rectangle" is an English word, not 畫方 glued to "angle".
TEST(Fixes, AnEnglishWordStartingWithAStatementWordIsNotGlued) {
    std::vector<Warning> warnings = checkProgram(program({"Rectangle 1,1,5,5"}));
    EXPECT_FALSE(hasKind(warnings, 0, K::GluedWord)) << describe(warnings);
}

// Two faults on a line: one click mends them both, as one edit.
TEST(Fixes, OneClickMendsALineWithTwoFaults) {
    struct Case {
        const char* written;
        const char* mended;
    };
    for (const Case& c : {Case{"顯示「你好」", "顯示 \"你好\""},
                          Case{"畫圓100，100，300，300，\"紅色,\"黃色\"", "畫圓 100,100,300,300,\"紅色\",\"黃色\""}}) {
        std::vector<std::string> lines = program({c.written});
        const std::vector<Warning> before = checkProgram(lines);
        const Warning* warning = firstFixOn(before, 0);
        ASSERT_NE(warning, nullptr) << c.written;
        lines[0] = applyFix(lines[0], *warning->fix);
        EXPECT_EQ(big5ToUtf8(lines[0]), c.mended);
        std::vector<Warning> after = checkProgram(lines);
        EXPECT_TRUE(after.empty()) << describe(after);
    }
}

// The fix replaces only what changes, so that the rest of the line keeps its
// place (and in the editor its formatting).
TEST(Fixes, ReplaceOnlyWhatChanges) {
    const std::vector<Warning> warnings = checkProgram(program({"畫線 0,0,50,50,\"紅色,3"}));
    const Warning* warning = firstFixOn(warnings, 0);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->fix->length, 0u);
    EXPECT_EQ(warning->fix->replacement, "\"");
    EXPECT_EQ(warning->fix->start, utf8ToBig5("畫線 0,0,50,50,\"紅色").size());
}

// --- the corpus

// The ways learners spoil a line, each a change of its text (UTF-8).
const std::vector<std::function<std::string(std::string)>>& spoilings() {
    auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    static const std::vector<std::function<std::string(std::string)>> ways = {
        [=](std::string t) { return replaceAll(t, ",", "，"); },
        [=](std::string t) { return replaceAll(replaceAll(t, "(", "（"), ")", "）"); },
        [](std::string t) {  // the blank after the first word left out
            size_t word = t.find_first_not_of(' ');
            size_t blank = word == std::string::npos ? word : t.find(' ', word);
            if (blank != std::string::npos) t.erase(blank, 1);
            return t;
        },
        [](std::string t) {  // the last quote forgotten
            size_t quote = t.rfind('"');
            if (quote != std::string::npos) t.erase(quote, 1);
            return t;
        },
        [=](std::string t) { return replaceAll(replaceAll(t, "結束如果", "EndIf"), "結束當", "end while"); },
        [=](std::string t) { return replaceAll(replaceAll(t, "下一個", "endfor"), " 就", " 那麼"); },
        [=](std::string t) {
            for (char d = '0'; d <= '9'; ++d) {
                const char full[] = {'\xEF', '\xBC', static_cast<char>('\x90' + (d - '0')), 0};
                t = replaceAll(t, std::string(1, d), full);
            }
            return t;
        },
        [=](std::string t) { return replaceAll(replaceAll(t, "\"", "「"), "「 ", "」 "); },
        [=](std::string t) { return replaceAll(t, ">", "＞"); },
        [=](std::string t) { return replaceAll(t, "> ", "> 1 + "); },
        [](std::string t) { return "\t" + t; },
        [=](std::string t) { return replaceAll(replaceAll(t, " = ", " == "), ">", "=>"); },
        [=](std::string t) { return replaceAll(t, "\" + ", "\" + 1 + "); },
    };
    return ways;
}

// The example programs, the end-to-end and replay programs, and the tables above.
std::vector<std::vector<std::string>> corpus() {
    std::vector<std::vector<std::string>> programs;
    auto add = [&](const std::filesystem::path& folder, const std::string& extension, int every) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == extension) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (size_t i = 0; i < files.size(); i += static_cast<size_t>(every)) {
            cli::ProgramFile file = cli::readProgramFile(files[i].string());
            if (file.ok()) programs.push_back(file.lines);
        }
    };
    const std::filesystem::path tests = TOLVIK_TESTS_DIR;
    add(TOLVIK_EXAMPLES_DIR, ".rtf", 1);
    add(tests / "programs", ".tlv", 1);
    add(tests / "replay" / "stress", ".tlv", 1);
    add(tests / "replay" / "generated", ".tlv", 6);
    add(tests / "reading" / "learners", ".tlv", 1);
    programs.push_back(
        program({"甲 = 3", "如果 甲 > 1 就", "顯示 \"大\"", "結束如果", "從 i = 1 到 2", "畫圓 i,i,50,50,\"紅色\",5",
                 "下一個", "螢幕輸出 10,10,\"你好,小明\"", "輸入 \"名字?\" 名字", "顯示 \"你好\" + 名字"}));
    return programs;
}

// Every fix over the corpus: the mended line keeps no warning of the fixed kind and
// gains no kind it did not have, and the other lines gain nothing.
TEST(Fixes, NoFixOverTheCorpusLeavesItsWarningOrBringsANewOne) {
    int fixes = 0;
    for (const std::vector<std::string>& clean : corpus()) {
        // The program as it is, then with each line spoilt in turn.
        for (size_t line = 0; line <= clean.size(); ++line) {
            std::vector<std::string> lines = clean;
            if (line < clean.size())
                lines[line] = utf8ToBig5(spoilings()[line % spoilings().size()](big5ToUtf8(clean[line])));
            std::vector<Warning> before = checkProgram(lines);
            for (const Warning& warning : before) {
                if (!warning.fix) continue;
                ++fixes;
                std::vector<std::string> mended = lines;
                std::string& target = mended[static_cast<size_t>(warning.line)];
                target = applyFix(target, *warning.fix);
                std::vector<Warning> after = checkProgram(mended);
                const std::string told = big5ToUtf8(lines[static_cast<size_t>(warning.line)]) + " -> " +
                                         big5ToUtf8(target) + "\n" + describe(after);
                EXPECT_FALSE(hasKind(after, warning.line, warning.kind)) << told;
                for (const Warning& w : after) {
                    if (w.line == warning.line) {
                        EXPECT_TRUE(hasKind(before, w.line, w.kind)) << told;
                    } else {
                        EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const Warning& b) {
                            return b.line == w.line && b.kind == w.kind && b.start == w.start;
                        })) << told;
                    }
                }
            }
        }
    }
    EXPECT_GT(fixes, 500);  // the spoilings did make lines to mend
}

// The margin and the warnings agree: a line the margin calls 不會做任何事 has a
// warning that says why, over the corpus and its spoilt lines.
TEST(Fixes, ALineThatDoesNothingIsAlwaysToldWhy) {
    for (const std::vector<std::string>& clean : corpus()) {
        for (size_t line = 0; line <= clean.size(); ++line) {
            std::vector<std::string> lines = clean;
            if (line < clean.size())
                lines[line] = utf8ToBig5(spoilings()[line % spoilings().size()](big5ToUtf8(clean[line])));
            ProgramReading reading;
            reading.setLines(lines);
            const std::vector<Warning>& warnings = reading.warnings();
            for (int i = 0; i < reading.lineCount(); ++i) {
                if (reading.line(i).meaning.role != LineRole::DoesNothing) continue;
                EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const Warning& w) { return w.line == i; }))
                    << big5ToUtf8(lines[static_cast<size_t>(i)]);
            }
        }
    }
}

}  // namespace
}  // namespace tolvik::reading
