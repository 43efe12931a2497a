// Input, show, the system statements, and the assignment with the variable table.
#include <gtest/gtest.h>

#include "run_program.h"

namespace tolvik::testing {
namespace {

InputAnswer typed(const char* utf8) {
    return {true, utf8ToBig5(utf8)};
}

TEST(InputStatement, PromptsAndNames) {
    ProgramRun p;
    p.host.inputs = {typed("40"), typed("38"), typed("1"), typed("2"), typed("x")};
    EXPECT_EQ(p.run("輸入 \"請輸入爸爸的年齡\" 爸爸, \"請輸入媽媽的年齡\" 媽媽\n輸入 a, b\n輸入 \"您的身高\" h"),
              (Events{"input: 輸入資料的對話框 | 請輸入爸爸的年齡 -> 40",
                      "input: 輸入資料的對話框 | 請輸入媽媽的年齡 -> 38", "input: 輸入資料的對話框 | 請輸入 a -> 1",
                      "input: 輸入資料的對話框 | 請輸入 a -> 2", "input: 輸入資料的對話框 | 您的身高 -> x"}));
    EXPECT_EQ(p.var("爸爸"), "40");
    EXPECT_EQ(p.var("b"), "2");
    EXPECT_EQ(p.var("h"), "x");
}

TEST(InputStatement, CancelStoresEmptyAndNothingToAskAsksNothing) {
    ProgramRun p;
    p.process.variables.set("k", "old");
    EXPECT_EQ(
        p.run("輸入 k\n輸入\n輸入 \"只有提示\"\n輸入 ="),
        (Events{"input: 輸入資料的對話框 | 請輸入 k -> <cancel>", "input: 輸入資料的對話框 | 請輸入 = -> <cancel>"}));
    EXPECT_EQ(p.var("k"), "");
}

TEST(ShowStatement, EvaluatesOrShowsEmpty) {
    ProgramRun p;
    EXPECT_EQ(p.run("BB = 40 * 100\n顯示 \"爸爸年齡的100倍是 \"+BB+\" 歲\"\n顯示\n顯示   \n顯示 1.1"),
              (Events{"show: 爸爸年齡的100倍是 4000 歲", "show: ", "show: ", "show: 1.10000002384186"}));
}

TEST(SystemStatements, AddressesAndCommandLines) {
    ProgramRun p;
    p.process.variables.set(utf8ToBig5("網址"), "http://example.org/");
    EXPECT_EQ(p.run("上網 \"http://www.example.org\"\n上網 網址\n上網 沒有這個\n執行軟體 \"gedit a.txt\"\n"
                    "執行軟體 \"/opt/my app/run\"\nBeep"),
              (Events{"open: http://www.example.org", "open: http://example.org/", "open: ", "exec: gedit a.txt",
                      "exec: /opt/my app/run", "beep"}));
}

TEST(Assignment, StoresEvaluatesAndIgnores) {
    ProgramRun p;
    p.run("甲 ＝ 5\n乙 = \n丙\n甲=甲+1\n顯視 \"你好\"\nZ&I = 5");
    EXPECT_EQ(p.var("甲"), "6");
    EXPECT_EQ(p.var("乙"), "0");
    EXPECT_EQ(p.var("丙"), "");
    EXPECT_EQ(p.var("顯視"), "");
    EXPECT_TRUE(p.host.events.empty());
    // The name on the left is stored as written; a read resolves "&".
    EXPECT_EQ(p.process.variables.nameAt(2), "Z&I");
}

TEST(Assignment, FunctionWrittenAsAStatementIsEvaluated) {
    ProgramRun p;
    // With no function of that name the call gives nothing, but the arguments are
    // evaluated, so an unknown word in them is reported.
    EXPECT_EQ(p.run("沒有函數(未知)"), (Events{"show: 你的程式發生了錯誤, 找不到變數 未知"}));
}

TEST(VariableTable, PairsAndIndirection) {
    VariableTable t;
    t.set("A", "1");
    t.set("A", "2");
    t.set("a", "3");
    EXPECT_EQ(t.get("A"), "2");
    EXPECT_EQ(t.get("a"), "3");
    EXPECT_EQ(t.nameAt(1), "a");

    t.set("I", "2");
    t.set("A2", "7");
    EXPECT_EQ(t.get("A&I"), "7");
    t.set("J", "1");
    t.set("I1", "2");
    EXPECT_EQ(t.get("A&I&J"), "7");
    t.set("K", "3.5");
    t.set("A3.5", "x");
    EXPECT_EQ(t.get("A&K"), "x");
    EXPECT_EQ(t.get("A&unknown"), "2");  // an unknown suffix reads A itself
    std::string chain = "A";
    for (int i = 0; i < 100000; ++i) chain += "&";
    EXPECT_EQ(t.get(chain), "2");
}

TEST(VariableTable, RememberedPlacesFollowPairsTakenAndFreed) {
    VariableTable t;
    VariableTable::Place a, b;
    t.set("a", "1", &a);
    EXPECT_EQ(t.get("a", &a), "1");
    t.remove("a");
    t.set("b", "2", &b);  // takes the pair "a" had
    EXPECT_EQ(t.get("a", &a), "");
    EXPECT_EQ(t.get("b", &b), "2");
    VariableTable other;  // a place never carries over to another table
    EXPECT_EQ(other.get("b", &b), "");
    t.setNumber("c", 0.5f);
    EXPECT_EQ(t.get("c"), "0.5");
    EXPECT_EQ(t.operand("c").number, 0.5f);
}

TEST(VariableTable, FullTableDropsAndRemoveFreesOnlyEarlyPairs) {
    VariableTable t;
    for (int i = 0; i < VariableTable::kPairs; ++i) t.set("v" + std::to_string(i), "1");
    t.set("new", "1");
    EXPECT_EQ(t.get("new"), "");
    t.remove("v20");  // pair 21: kept
    EXPECT_EQ(t.get("v20"), "1");
    t.remove("v3");  // pair 4: freed, and the next new name takes it
    EXPECT_EQ(t.get("v3"), "");
    t.set("new", "2");
    EXPECT_EQ(t.nameAt(3), "new");
}

}  // namespace
}  // namespace tolvik::testing
