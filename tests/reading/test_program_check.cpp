// The warnings: programs with the language's traps and the lines they must mark,
// programs that run as written and must not be marked, and the shipped examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

#include "cli/program_file.h"
#include "reading/program_check.h"
#include "reading_testing.h"

namespace tolvik::reading {
namespace {

using testing::program;
using K = WarningKind;
using Marks = std::vector<std::pair<int, WarningKind>>;  // 1-based line, kind

// Keeps the order and the repeats of the warnings, so comparing two Marks also checks how many
// there are and in which order they come. Warnings count lines from 0, the tables from 1.
Marks marksOf(const std::vector<Warning>& warnings) {
    Marks marks;
    for (const Warning& w : warnings) marks.emplace_back(w.line + 1, w.kind);
    return marks;
}

// Used as the message of failed checks: one warning per row with its 1-based line, turned into
// UTF-8 so that a terminal can show it.
std::string describe(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings) text += std::to_string(w.line + 1) + ": " + big5ToUtf8(w.text) + "\n";
    return text;
}

// The marks are the complete expected result for the program, in the order checkProgram gives
// them, not just a selection.
struct TrapCase {
    const char* what;
    std::vector<std::string> lines;
    Marks marks;
};

class TrapTest : public ::testing::TestWithParam<TrapCase> {};

// The lists must be equal, so a surplus warning fails the test just as a missing one does. When a
// new kind of warning also fires on one of these programs, its mark has to be added to that case.
TEST_P(TrapTest, MarksTheLinesThatReadOtherwise) {
    const TrapCase& c = GetParam();
    std::vector<Warning> warnings = checkProgram(program(c.lines));
    EXPECT_EQ(marksOf(warnings), c.marks) << c.what << "\n" << describe(warnings);
    for (const Warning& w : warnings) EXPECT_FALSE(w.text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Traps, TrapTest,
    ::testing::Values(
        TrapCase{"a name read as the media statement", {"A = 5", "顯示 A"}, {{1, K::NameIsStatement}, {2, K::NoValue}}},
        TrapCase{"names that end keywords",
                 {"顏色 = \"紅色\"", "圓 = 5", "座標 = 0"},
                 {{1, K::NameIsStatement}, {2, K::NameIsStatement}, {3, K::NameIsStatement}}},
        TrapCase{"a statement word as a name, with the full-width equals", {"顯示 ＝ 1"}, {{1, K::NameIsStatement}}},
        TrapCase{"division from the right", {"甲 = 8 / 4 / 2"}, {{1, K::RightToLeft}}},
        TrapCase{"a division before a multiplication", {"甲 = 6 / 2 * 3"}, {{1, K::RightToLeft}}},
        TrapCase{"a then-word the language lacks",
                 {"分數 = 70", "如果 分數 > 60 那麼", "顯示 \"及格\"", "結束如果"},
                 {{2, K::Condition}}},
        TrapCase{"sums on a side of a comparison",
                 {"甲 = 1", "如果 甲 + 1 > 5 就", "結束如果", "當 甲 < -1", "結束當"},
                 {{2, K::Condition}, {4, K::Condition}}},
        TrapCase{"a stray word after the comparison", {"甲 = 1", "條件 甲 = 1 乙"}, {{2, K::Condition}}},
        TrapCase{
            "a word comparison glued to its number", {"甲 = 1", "如果 甲 大於5 就", "結束如果"}, {{2, K::Condition}}},
        TrapCase{"an if line ending in n", {"sun = 1", "如果 1 = sun", "結束如果"}, {{2, K::Condition}}},
        TrapCase{"a glued show", {"顯示\"你好\""}, {{1, K::GluedWord}}},
        TrapCase{"a glued circle", {"畫圓100,100,300,300,\"紅色\",5"}, {{1, K::GluedWord}}},
        TrapCase{"full-width commas from the IME", {"畫線 10，10，90，90，\"黑色\"，2"}, {{1, K::FullWidth}}},
        TrapCase{"full-width brackets and quotes",
                 {"甲 = （1 + 2）＊3", "顯示 「你好」"},
                 {{1, K::FullWidth}, {2, K::FullWidth}}},
        TrapCase{"end words the lists lack",
                 {"甲 = 1", "如果 甲 = 1 就", "EndIf", "當 甲 < 1", "end while", "如果 甲 = 2 就", "結束 如果"},
                 {{2, K::NotClosed},
                  {3, K::EndWord},
                  {4, K::NotClosed},
                  {5, K::EndWord},
                  {6, K::NotClosed},
                  {7, K::EndWord}}},
        TrapCase{"blocks closed twice",
                 {"選擇", "結束選擇", "結束選擇", "下一個"},
                 {{3, K::ClosedTwice}, {4, K::ClosedTwice}}},
        TrapCase{"a for without its next", {"從 i = 1 到 3", "顯示 i"}, {{1, K::NotClosed}}},
        TrapCase{"a comma inside quoted text", {"螢幕輸出 10,10,\"你好,小明\""}, {{1, K::SplitComma}}},
        TrapCase{"a comma inside a function in an argument", {"畫線 次方(2,3),0,10,10"}, {{1, K::SplitComma}}},
        TrapCase{"a comma in a function's quoted argument", {"甲 = 長度(\"a,b\")"}, {{1, K::SplitComma}}},
        TrapCase{"a variable never given a value", {"顯示 你好", "顯示 分數 + 1"}, {{1, K::NoValue}, {2, K::NoValue}}},
        TrapCase{"a call of no subroutine", {"執行 歡呼", "結束程式"}, {{1, K::NoSuchSub}}},
        TrapCase{
            "a subroutine walked into", {"執行 歡呼", "副程式 歡呼", "嗶一聲", "結束副程式"}, {{2, K::WalkedIntoSub}}},
        TrapCase{"an end of a subroutine in the main program", {"嗶一聲", "結束副程式"}, {{2, K::ClosedTwice}}},
        TrapCase{"functions written as statements",
                 {"選擇(\"問題\",2,\"甲\",\"乙\")", "輸入(\"名字?\")"},
                 {{1, K::FunctionAsStatement}, {2, K::FunctionAsStatement}}},
        TrapCase{"a subroutine never closed", {"執行 歡呼", "結束程式", "副程式 歡呼", "嗶一聲"}, {{3, K::NotClosed}}},
        TrapCase{"a condition of one value",
                 {"答對 = 1", "如果 答對 就", "結束如果", "當 1", "結束當"},
                 {{2, K::Condition}, {4, K::Condition}}},
        TrapCase{"a name built with & on the left", {"I = 1", "A&I = 5", "顯示 A1"}, {{2, K::AmpersandName}}},
        TrapCase{"colour names the language lacks",
                 {"背景顏色 \"橘色\"", "畫圓 1,1,9,9,\"紅色\",\"淺紫色\",2"},
                 {{1, K::ColourName}, {2, K::ColourName}}},
        TrapCase{"a sum whose first pass finds nothing",
                 {"從 i = 1 到 3", "  總和 = 總和 + i", "下一個"},
                 {{2, K::NoValueYet}}},
        TrapCase{"a loop's variable read after its loop, twice",
                 {"從 i = 1 到 3", "下一個", "顯示 i", "甲 = i * 2"},
                 {{3, K::LoopVariableGone}, {4, K::LoopVariableGone}}},
        TrapCase{"a name read twice on a line is told once", {"顯示 分數 + 分數"}, {{1, K::NoValue}}},
        TrapCase{"a sum's start stored into a name spelt otherwise",
                 {"總合 = 0", "從 數 = 1 到 9", "  總和 = 總和 + 數", "下一個", "顯示 總和"},
                 {{1, K::NoValueYet}, {3, K::NoValueYet}}},
        TrapCase{"a join on the empty text", {"這層 = \"\"", "這層 = 這層 + \"★\""}, {{2, K::NoValueYet}}}));

class CleanTest : public ::testing::TestWithParam<std::vector<std::string>> {};

// The counterpart of the traps: one warning of any kind fails the case, which keeps the checks
// from growing too eager.
TEST_P(CleanTest, LeavesLinesThatRunAsWrittenAlone) {
    std::vector<Warning> warnings = checkProgram(program(GetParam()));
    EXPECT_TRUE(warnings.empty()) << describe(warnings);
}

// Many of these are near misses of a trap. Brackets make the order of a division plain, and 2 * 3
// * 4 / 5 is 4.8 whichever way it is grouped. A loop's variable may be read after its loop once it
// is stored again, or in a subroutine called from inside the loop. A sum may get its start in a
// subroutine that was called earlier. An end of a subroutine inside an if does not close the
// subroutine that holds it.
INSTANTIATE_TEST_SUITE_P(
    Clean, CleanTest,
    ::testing::Values(
        std::vector<std::string>{"// 一個程式", "", "輸入 \"幾歲?\" 年齡", "如果 年齡 > 9 就", "顯示 \"你好\"",
                                 "要不然", "顯示 \"嗨, \" + 年齡", "結束如果"},
        std::vector<std::string>{"甲 ＝ 8 / (4 / 2)", "乙 = (8 / 4) / 2", "丙 = 2 * 3 * 4 / 5", "顯示 甲 + 乙 + 丙"},
        std::vector<std::string>{"從 i = 1 到 10 累加 2", "  畫圓 i*10,10,i*10+5,15,\"紅色\",\"藍色\",1", "下一個"},
        std::vector<std::string>{"當 鍵 <> \"完\"", "鍵 = 按鍵(0)", "結束當"},
        std::vector<std::string>{"滑鼠(\"XX\",\"YY\")", "螢幕輸出 XX,YY,\"這裡，那裡「好」\"",
                                 "如果 XX > 100 而且 YY < (50) 就", "結束如果"},
        std::vector<std::string>{"執行 歡呼", "結束程式", "", "副程式 歡呼", "嗶一聲", "結束副程式"},
        std::vector<std::string>{"執行 找", "結束程式", "副程式 找", "從 位 = 1 到 5", "  如果 位 = 3 就",
                                 "    結束副程式", "  結束如果", "下一個", "結束副程式"},
        std::vector<std::string>{"選擇", "條件 1 = 1", "顯示 \"一\"", "結束選擇", "If 1 = 1 Then", "Endif"},
        std::vector<std::string>{"背景顏色 \"白色\"", "畫線 0,0,10,10,255,2", "填色 5,5,\"yellow\"",
                                 "設定字型 \"標楷體\",24,\"紅色\",\"粗體\",,,\"刪除線\""},
        std::vector<std::string>{"總和 = 0", "從 i = 1 到 3", "總和 = 總和 + i", "下一個", "顯示 總和"},
        std::vector<std::string>{"從 i = 1 到 3", "下一個", "i = 5", "顯示 i"},
        std::vector<std::string>{"從 i = 1 到 3", "  執行 印", "下一個", "結束程式", "副程式 印", "顯示 i",
                                 "結束副程式"},
        std::vector<std::string>{"執行 設", "總和 = 總和 + 1", "結束程式", "副程式 設", "總和 = 0", "結束副程式"},
        std::vector<std::string>{"這層 = \"★\"", "這層 = 這層 + \"★\"", "星星 = \"\" + 星星 + \"★\""}));

// What a warning on names says: the cause, and the line that caused it.
struct SayingCase {
    // Only the warning on one line is looked at, so the program may draw others elsewhere without
    // failing the case.
    std::vector<std::string> lines;
    int line;            // 1-based
    const char* saying;  // a part of the warning's text (UTF-8)
};

class SayingTest : public ::testing::TestWithParam<SayingCase> {};

// The texts of all warnings on the chosen line are joined before the search, so the saying may
// stand in any of them. If the line has no warning, the joined text is empty and the search fails.
TEST_P(SayingTest, TellsTheCause) {
    const SayingCase& c = GetParam();
    std::vector<Warning> warnings = checkProgram(program(c.lines));
    std::string said;
    for (const Warning& w : warnings)
        if (w.line + 1 == c.line) said += big5ToUtf8(w.text);
    EXPECT_NE(said.find(c.saying), std::string::npos) << describe(warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Sayings, SayingTest,
    ::testing::Values(
        SayingCase{
            {"從 i = 1 到 9", "  從 j = 1 到 9", "    總和 = 總和 + j", "  下一個", "下一個"},
            3,
            "第一次做到這一行時，「總和」裡面還沒有東西，電腦找不到它。請在第 1 行的迴圈前面加一行「總和 = 0」。"},
        SayingCase{
            {"從 號 = 1 到 3", "下一個", "平均 = 10 / 號"},
            3,
            "「號」是第 1 行迴圈的變數，迴圈做完時電腦就把它拿掉了，所以這裡讀不到它。要用它最後的值，請在迴圈裡加"
            "一行「最後的號 = 號」，在這裡改用「最後的號」。"},
        SayingCase{{"// 泡泡", "背景顏色 \"白色\"", "顏色 = \"藍色\"", "畫圓 100,100,50,50,\"黑色\",顏色,2"},
                   4,
                   "第 3 行「顏色 = \"藍色\"」沒有把值放進「顏色」：電腦在指令表裡找到「背景顏色」，把那一行當成了指令"
                   "「背景」。請把「顏色」換成「我的顏色」。"},
        SayingCase{{"我的 分數 = 3", "顯示 我的分數"}, 2, "第 1 行本來要把值放進「我的分數」"},
        SayingCase{{"得分 = 3", "顯示 得份"}, 2, "你是不是要寫「得分」？"},
        SayingCase{{"顯示 開根號 16"}, 1, "請寫成「開根號(16)」"},
        SayingCase{{"總合 = 0", "從 數 = 1 到 9", "  總和 = 總和 + 數", "下一個"},
                   1,
                   "「總合」放進了東西，可是後面都沒有用到它；第 3 "
                   "行用的是「總和」，那時「總和」還是空的。你是不是要寫「總和」？"}));

// A loop's variable is removed at the end only while it is among the first
// pairs of the variable table: after fifteen other names it keeps its value.
TEST(ProgramCheck, LeavesALoopVariableMadeAfterFifteenNamesAlone) {
    std::vector<std::string> lines;
    // Stores 甲1 to 甲15, fifteen different names, so that i comes sixteenth.
    for (int i = 1; i <= 15; ++i) lines.push_back("甲" + std::to_string(i) + " = 1");
    lines.insert(lines.end(), {"從 i = 1 到 3", "下一個", "顯示 i"});
    EXPECT_TRUE(checkProgram(program(lines)).empty()) << describe(checkProgram(program(lines)));
    // One name fewer makes i the fifteenth, and now it is removed when its loop ends. The line
    // that shows i moves up from 18 to 17, which is the line expected below.
    lines.erase(lines.begin());
    EXPECT_EQ(marksOf(checkProgram(program(lines))), (Marks{{17, K::LoopVariableGone}}));
}

// Only files directly in the examples folder are read, not those in subfolders.
// TOLVIK_EXAMPLES_DIR has to be defined by the build.
TEST(ExamplePrograms, ComeOutWithNoWarning) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TOLVIK_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".rtf") continue;
        cli::ProgramFile file = cli::readProgramFile(entry.path().string());
        // A file that cannot be read ends the test at once, since its lines would mean nothing. A
        // warning, by contrast, lets the loop go on, so one run reports all the examples that have
        // them.
        ASSERT_TRUE(file.ok()) << file.error;
        std::vector<Warning> warnings = checkProgram(file.lines);
        EXPECT_TRUE(warnings.empty()) << entry.path().filename() << "\n" << describe(warnings);
        ++checked;
    }
    // Without this, an empty or wrong folder would pass with nothing checked.
    EXPECT_GT(checked, 0);
}

// The one-click fixes: applied, the line reads as meant.
struct FixCase {
    // The whole program is given because a fix can depend on other lines; only the line numbered
    // below is mended and compared.
    std::vector<std::string> lines;
    int line;  // 1-based
    const char* fixed;
};

class FixTest : public ::testing::TestWithParam<FixCase> {};

// Takes the first warning on the line that carries a fix, applies it to the Big5 text and checks
// the program again. One fix has to be enough: afterwards the line must equal the expected text
// and draw no warning of any kind.
TEST_P(FixTest, MendsTheLine) {
    const FixCase& c = GetParam();
    std::vector<std::string> lines = program(c.lines);
    std::vector<Warning> warnings = checkProgram(lines);
    auto it =
        std::find_if(warnings.begin(), warnings.end(), [&](const Warning& w) { return w.line + 1 == c.line && w.fix; });
    // Has to be an ASSERT, because the iterator is dereferenced right after it.
    ASSERT_NE(it, warnings.end()) << describe(warnings);
    std::string& line = lines[static_cast<size_t>(c.line - 1)];
    // The start and the length count bytes of the Big5 line, where a Chinese character takes two,
    // not characters.
    line.replace(it->fix->start, it->fix->length, it->fix->replacement);
    EXPECT_EQ(big5ToUtf8(line), c.fixed);
    std::vector<Warning> after = checkProgram(lines);
    // Only the mended line must be free of warnings; what remains on other lines is not judged
    // here.
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [&](const Warning& w) { return w.line + 1 == c.line; }))
        << describe(after);
}

// A single fix may change several places: all five full-width commas of the drawing line go at
// once. Commas inside quotes go the other way. A half-width one becomes full-width, since it would
// split the argument, and one that is full-width already is left alone. For the misspelt sum, the
// line mended is the one that stores the start value, not the one that reads it.
INSTANTIATE_TEST_SUITE_P(
    Fixes, FixTest,
    ::testing::Values(FixCase{{"顯示\"你好\""}, 1, "顯示 \"你好\""},
                      FixCase{{"畫線 10，10，90，90，\"黑色\"，2"}, 1, "畫線 10,10,90,90,\"黑色\",2"},
                      FixCase{{"顯示 “你好，小明”"}, 1, "顯示 \"你好，小明\""},
                      FixCase{{"甲 = 1", "如果 甲 > 0 那麼", "結束如果"}, 2, "如果 甲 > 0 就"},
                      FixCase{{"甲 = 1", "如果 甲 + 1 > 5 就", "結束如果"}, 2, "如果 (甲 + 1) > 5 就"},
                      FixCase{{"螢幕輸出 10,10,\"你好,小明\""}, 1, "螢幕輸出 10,10,\"你好，小明\""},
                      FixCase{{"如果 1 = 1 就", "EndIf"}, 2, "Endif"},
                      FixCase{{"這層 = \"\"", "這層 = 這層 + \"★\""}, 2, "這層 = \"\" + 這層 + \"★\""},
                      FixCase{
                          {"總合 = 0", "從 數 = 1 到 9", "  總和 = 總和 + 數", "下一個", "顯示 總和"}, 1, "總和 = 0"}));

// Programs thrown together from the language's words and odd characters: every
// warning and fix stays inside its line, whatever the text.
TEST(ProgramCheck, PlacesEveryWarningInsideItsLine) {
    // The words are converted to Big5 once, here, so the random lines are joined from bytes that
    // are ready to read.
    const std::vector<std::string> words =
        program({"如果", "就",   "那麼",   "顯示",   "\"",     "(",          ")",        ",",  "，",       "（",
                 "=",    "＝",   "*",      "/",      "+",      "-",          " ",        "　", "a",        "A&I",
                 "從",   "到",   "累加",   "下一個", "副程式", "結束副程式", "執行",     "當", "結束當",   "選擇",
                 "條件", "滑鼠", "長度",   "8",      "大於",   "或",         "then",     "n",  "背景顏色", "\"紅色\"",
                 "“",    "」",   "End If", "１",     "＞",     "．",         "\"紅色,5", "『", "輸入",     "畫圓"});
    // The seed is fixed, and the numbers are cut down with % instead of a library distribution,
    // whose results may differ between standard libraries. A failing round therefore comes back on
    // every run.
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> lines(random() % 5 + 1);
        for (std::string& line : lines) {
            // Joins 0 to 9 words with nothing between them, so empty lines, glued words and
            // unclosed quotes or brackets all turn up.
            for (unsigned k = random() % 10; k > 0; --k) line += words[random() % words.size()];
            // On about a quarter of the lines the last byte promises a second one that never
            // comes. A reader that steps two bytes without looking at the length would run past
            // the end.
            if (random() % 4 == 0) line += '\xA1';  // a lead byte at the very end
        }
        for (const Warning& w : checkProgram(lines)) {
            const std::string& line = lines[static_cast<size_t>(w.line)];
            // The end may equal the size of the line, since a warning can reach up to its last
            // byte. ASSERT stops at the first bad place and prints the line that caused it.
            ASSERT_LE(w.start + w.length, line.size()) << big5ToUtf8(line);
            if (w.fix) {
                // A fix has its own start and length, which need not match those of its warning,
                // so they are checked separately.
                ASSERT_LE(w.fix->start + w.fix->length, line.size()) << big5ToUtf8(line);
            }
        }
    }
}

// The same edit is made twice, once through replaceLines on the kept reading and once by hand on a
// plain list, and both must lead to the same warnings.
TEST(ProgramReading, ReadsAgainOnlyWhatChangedAndAgreesWithAFreshReading) {
    std::vector<std::string> lines = program({"甲 = 1", "如果 甲 > 0 就", "顯示 甲", "結束如果"});
    ProgramReading reading;
    reading.setLines(lines);
    EXPECT_TRUE(reading.warnings().empty());
    // The end of the if is replaced by a word the lists lack, then a line is added.
    reading.replaceLines(3, 1, program({"EndIf", "顯示 乙"}));
    // Repeats the replacement by hand. Index 3 was the last line, so erasing it and appending the
    // two new lines gives the same order: 4 - 1 + 2 = 5 lines.
    lines.erase(lines.begin() + 3);
    for (const std::string& line : program({"EndIf", "顯示 乙"})) lines.push_back(line);
    EXPECT_EQ(marksOf(reading.warnings()), marksOf(checkProgram(lines)));
    EXPECT_EQ(marksOf(reading.warnings()), (Marks{{2, K::NotClosed}, {4, K::EndWord}, {5, K::NoValue}}));
    EXPECT_EQ(reading.lineCount(), 5);
}

// Groups nested thousands deep, in an expression and in a condition, are read
// without running out of stack (the run stops them with its own message).
TEST(ProgramCheck, GroupsNestedVeryDeepAreReadSafely) {
    // 5000 brackets on each side: a reader that calls itself once per bracket without a limit
    // could use up the stack.
    const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
    std::vector<std::string> lines = {"甲 = " + deep, "如果 " + deep + " > 0 就", "結束如果"};
    for (std::string& line : lines) line = utf8ToBig5(line);
    // The warnings themselves are not compared. Running out of stack would end the whole test
    // program, so reaching the end of this line is what counts.
    EXPECT_NO_FATAL_FAILURE(checkProgram(lines));
}

}  // namespace
}  // namespace tolvik::reading
