// The statement table and how a line is read by its first word: the order of the
// lists, the substring rule and its traps, the call word of the editor's snippet.
#include <gtest/gtest.h>

#include <set>

#include "encoding/big5.h"
#include "interpreter/statements.h"
#include "run_program.h"

namespace tolvik::testing {
namespace {

Statement statementOf(const std::string& utf8Line) {
    return readLine(utf8ToBig5(utf8Line)).statement;
}

TEST(LineReading, FirstWordDecidesByTheFirstListHoldingIt) {
    using S = Statement;
    const std::vector<std::pair<std::string, Statement>> cases = {
        // Every spelling of a list, with its arguments after a delimiter.
        {"顯示 \"你好\"", S::Show},
        {"MsgBox 1", S::Show},
        {"顯示(1+1)", S::Show},
        {"　顯示 1", S::Show},  // a full-width blank before the word is passed over
        {"輸入 a, b", S::Input},
        {"背景顏色 \"紅色\"", S::BackGround},
        {"背景 255", S::BackGround},
        {"顯示圖片 0,0,\"a.bmp\"", S::ShowPicture},
        {"畫面 = 1", S::Refresh},  // the tail of 更新畫面, whose list comes before 儲存畫面's
        {"儲存畫面", S::SaveScreen},
        {"當 i < 3", S::While},
        {"結束當", S::EndWhile},
        {"如果 x > 1 就", S::If},
        {"Endif", S::EndIf},
        {"EndCase", S::EndSelect},
        {"Case x > 1", S::Case},
        {"選擇(\"問題\",2,\"甲\",\"乙\")", S::Select},  // the choice function as a line
        {"結束副程式", S::EndSub},
        {"執行 Hello World", S::Call},
        {"執行副程式 Hello World", S::Call},  // the editor's call snippet, held by no list
        // Comments and blank lines.
        {"", S::Comment},
        {"   ", S::Comment},
        {"// 一個程式", S::Comment},
        {"/ 也是備註", S::Comment},
        {"m = 5", S::Comment},  // "m " occurs in "Rem "
        // A word occurs in a list when it is the tail of a spelling.
        {"A = 5", S::PlayMedia},      // "A " in "PLAYMEDIA "
        {"顏色 = 1", S::BackGround},  // "顏色 " in "背景顏色 "
        {"圓 = 5", S::Circle},        // in "畫圓 "
        {"座標 = 0", S::ShowMousePos},
        {"示 \"示也是顯示\"", S::Show},
        {"t = 3", S::Input},  // "t " in "Input "
        {"e 0, 0, 5, 5", S::Line},
        {"b 短名", S::EndSub},  // "b " in "EndSub "
        {"程式 = 1", S::Quit},  // "程式 " in "結束程式 "
        // No list holds the word: an assignment.
        {"甲 = 5", S::Assignment},
        {"甲 ＝ 5", S::Assignment},
        {"沒有函數(未知)", S::Assignment},
        {"顯示\"你好\"", S::Assignment},  // the quote is part of the word
        {"\t顯示 4", S::Assignment},      // so is a tab
        {"sHow 1", S::Assignment},        // case must match a listed spelling
        {"EndIf", S::Assignment},
        {"執行副程式2 x", S::Assignment},
    };
    for (const auto& [line, statement] : cases)
        EXPECT_EQ(statementEntry(statementOf(line)).name, statementEntry(statement).name) << line;
}

TEST(LineReading, PlacesTheFirstWord) {
    std::string line = utf8ToBig5("　 顯示 \"a\"");
    LineReading reading = readLine(line);
    EXPECT_EQ(line.substr(reading.wordStart, reading.wordLength), utf8ToBig5("顯示"));
    reading = readLine("x(1) = 2");
    EXPECT_EQ(reading.wordStart, 0u);
    EXPECT_EQ(reading.wordLength, 1u);
}

TEST(LineReading, TheRunLoopReadsLinesTheSameWay) {
    // Lines whose reading shows in what the run does.
    ProgramRun p;
    EXPECT_EQ(p.run("顯示\"你好\"\nEndIf\nm = 5\n顯示 1"), (Events{"show: 1"}));
    EXPECT_EQ(p.var("m"), "");
    // 圓 draws as 畫圓: pen and brush are set before its missing corner faults.
    EXPECT_EQ(p.run("圓 = 5"),
              (Events{"pen color 0", "pen width 1", "brush 0", "fault: '' is not a valid integer value"}));
}

TEST(StatementTable, InTheOrderOfTheListsWithTheAssignmentLast) {
    const auto& table = statementTable();
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<size_t>(table[i].kind), i);
    EXPECT_EQ(table.front().name, "Comment");
    EXPECT_EQ(table.back().name, "Assignment");
    EXPECT_EQ(table.back().displayName, "指定");
    EXPECT_TRUE(table.back().keywords.empty());
    EXPECT_EQ(statementEntry(Statement::Show).displayName, "顯示");
    EXPECT_EQ(statementEntry(Statement::Show).keywords, "顯示 Show show SHOW MsgBox MSGBOX msgbox ");
    EXPECT_EQ(statementEntry(Statement::BackGround).displayName, "背景");
    std::set<std::string_view> names;
    for (const StatementEntry& entry : table) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_EQ(entry.keywordsBig5, utf8ToBig5(entry.keywords)) << entry.name;
    }
}

TEST(StatementTable, EachDisplayNameReadsAsItsStatement) {
    // What the editor inserts for a statement must run as that statement.
    for (const StatementEntry& entry : statementTable()) {
        if (entry.kind == Statement::Assignment) continue;
        EXPECT_EQ(statementEntry(statementOf(std::string(entry.displayName) + " x")).name, entry.name);
    }
}

TEST(StatementTable, EverySpellingReadsAsItsStatementOrAnEarlierOne) {
    for (const StatementEntry& entry : statementTable()) {
        std::string_view list = entry.keywords;
        for (size_t at = 0; at < list.size();) {
            size_t end = list.find(' ', at);
            std::string spelling(list.substr(at, end - at));
            EXPECT_LE(statementOf(spelling + " x"), entry.kind) << spelling;
            at = end + 1;
        }
    }
}

}  // namespace
}  // namespace tolvik::testing
