// The built-in functions: name lookup, argument slots, results and faults.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "evaluator_testing.h"
#include "interpreter/functions.h"
#include "interpreter/numbers.h"

namespace tolvik {
namespace {

// Runs the built-in functions in two ways. call hands a name and its bracketed group straight to
// Functions and gets the function's own text, while value sends a whole expression through the
// evaluator, which comes back to the same Functions object through the caller set in the fixture's
// constructor. Both ways share the argument slots, the variables and the host, so leftovers from
// one call are visible to the next. The host plays the user: tests queue inputs, answers, keys or
// points first and compare host.events afterwards.
std::string b(const std::string& utf8) {
    return utf8ToBig5(utf8);
}
std::string u(const std::string& big5) {
    return big5ToUtf8(big5);
}

class FunctionsTest : public ::testing::Test, public testing::TestEvaluator {
protected:
    FunctionsTest() {
        eval.setFunctionCaller([this](auto name, auto group) { return functions.callAsText(name, group); });
    }

    // The function's own text, for name(group) written in UTF-8.
    std::string call(const std::string& name, const std::string& group) {
        return u(functions.callAsText(b(name), b(group)));
    }
    // Gives each slot a text of its own, such as old2 in slot 2, so that a test can tell a
    // leftover from a value just written.
    void fillSlots(const std::string& utf8) {
        for (size_t i = 0; i < args.size(); ++i) args.set(i, b(utf8) + std::to_string(i));
    }

    // Declared before functions, whose constructor receives it; members are initialized in the
    // order they are declared.
    std::string folder = "C:\\work\\";
    Functions functions{eval, folder};
};

struct Case {
    const char* name;
    const char* group;
    const char* result;
};

TEST_F(FunctionsTest, NumericResultsAreExtendedPrecisionNumberTexts) {
    // A remainder takes the sign of the dividend: -7 and 3 give -1, 7 and -3 give 1. The smallest
    // int by -1 would overflow with a plain % in C++, so its 0 is a case of its own. 取整數 sends
    // halves to the even neighbour: 2.5 to 2, 3.5 to 4. 取對數 takes its base first.
    const Case cases[] = {
        {"取餘數", "(14,3)", "2"},
        {"取餘數", "(-7,3)", "-1"},
        {"取餘數", "(7,-3)", "1"},
        {"Mod", "(-7,-3)", "-1"},
        {"mod", "(-2147483648,-1)", "0"},
        {"取亂數", "(1)", "1"},
        {"取亂數", "(0)", "1"},
        {"取亂數", "(-5)", "1"},
        {"正割", "(0)", "0"},
        {"餘弦", "(0)", "1"},
        {"正弦", "(0)", "0"},
        {"餘割", "(1)", "0.642092615934331"},
        {"開根號", "(2)", "1.4142135623731"},
        {"取對數", "(2,8)", "3"},
        {"取對數", "(10,0.001)", "-3"},
        {"取整數", "(2.5)", "2"},
        {"取整數", "(3.5)", "4"},
        {"取整數", "(-2.5)", "-2"},
        {"取整數", "(-3.5)", "-4"},
        {"取整數", "(120/7)", "17"},
        {"Int", "(9E18)", "9000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.name, c.group), c.result) << c.name << c.group;
    // The caller's arithmetic rounds the result to single precision.
    EXPECT_EQ(value("開根號(2)"), "1.41421353816986");
    EXPECT_EQ(value("取餘數(14,3) * 10"), "20");
}

TEST_F(FunctionsTest, PowerForms) {
    // A negative base is fine with a whole exponent, and an exponent of 0 gives 1 even for base 0.
    // 2 to the 1000th exceeds a single but not the extended result.
    const Case cases[] = {
        {"次方", "(2,3)", "8"},
        {"次方", "(2,0.5)", "1.4142135623731"},
        {"次方", "(-2,3)", "-8"},
        {"次方", "(2,-2)", "0.25"},
        {"次方", "(0,5)", "0"},
        {"次方", "(0,0)", "1"},
        {"次方", "(-8,0)", "1"},
        {"次方", "(2,1000)", "1.07150860718627E301"},
        // Whole exponents up to the largest 32-bit number answer at once.
        {"Power", "(1,2147483647)", "1"},
        {"Power", "(-1,2147483647)", "-1"},
        {"Power", "(-1,-16777215)", "-1"},
        {"Power", "(0.5,2147483647)", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.name, c.group), c.result) << c.name << c.group;

    // Compared as a ratio: the result is around 1E93, where a small absolute tolerance would mean
    // nothing, and its text has only fifteen digits.
    long double huge = toNumber(call("次方", "(1.0000001,2147483647)"));
    long double expected = std::pow(toNumber("1.0000001"), 2147483647.0L);
    EXPECT_NEAR(static_cast<double>(huge / expected), 1.0, 1e-9);
}

TEST_F(FunctionsTest, ArithmeticFaults) {
    struct Fault {
        const char* expression;
        const char* message;
    };
    // Base 1 fails because its logarithm, the divisor, is 0, and 餘割(0) because tan 0 is. 1E19 lies
    // beyond 2^63, about 9.22E18, and 取整數 refuses it, although 9E18 above still works.
    const Fault faults[] = {
        {"取餘數(7,0)", "Division by zero"},
        {"取餘數(7.5,2)", "'7.5' is not a valid integer value"},
        {"開根號(\"x\")", "'x' is not a valid floating point value"},
        {"開根號(-1)", "Invalid floating point operation"},
        {"餘割(0)", "Floating point division by zero"},
        {"取對數(1,5)", "Floating point division by zero"},
        {"取對數(2,0)", "Floating point division by zero"},
        {"取對數(2,-1)", "Invalid floating point operation"},
        {"取對數(-2,8)", "Invalid floating point operation"},
        {"取對數(2.5,8)", "'2.5' is not a valid integer value"},
        {"次方(-2,0.5)", "Invalid floating point operation"},
        {"次方(2,2147483647)", "Floating point overflow"},
        {"次方(2,3000000000)", "Floating point overflow"},
        {"次方(10,40)", "Floating point overflow"},  // fits the function, not the single arithmetic
        {"次方(0,-1)", "Floating point division by zero"},
        {"取整數(1E19)", "Invalid floating point operation"},
    };
    for (const Fault& f : faults) EXPECT_EQ(faultOf(f.expression), f.message) << f.expression;
    EXPECT_EQ(call("次方", "(10,40)"), "1E40");
}

TEST_F(FunctionsTest, RandomStaysInRange) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) seen.insert(call("取亂數", "(6)"));
    // The length check matters: as texts, 10 also sorts between 1 and 6.
    for (const std::string& r : seen) EXPECT_TRUE(r >= "1" && r <= "6" && r.size() == 1) << r;
}

TEST_F(FunctionsTest, TextFunctionsCountCharactersButAtCountsBytes) {
    // Characters of two Big5 bytes count once for 左, 右, 取字串 and 長度, but 包含 gives a byte position:
    // 你是張 fills bytes 1 to 6, so 先 starts at 7. A text not found, or an empty one, gives 0. Text
    // results keep their quotes.
    const Case cases[] = {
        {"左", "(\"張先生\",1)", "\"張\""},
        {"左", "(\"abc\",0)", "\"\""},
        {"左", "(\"abc\",9)", "\"abc\""},
        {"右", "(\"張先生\",2)", "\"先生\""},
        {"右", "(\"abc\",9)", "\"abc\""},
        {"Right", "(\"abc\",-1)", "\"\""},
        {"取字串", "(\"你要找張先生嗎?\",4,3)", "\"張先生\""},
        {"包含", "(\"先\",\"你是張先生\")", "7"},
        {"包含", "(\"x\",\"abc\")", "0"},
        {"包含", "(\"\",\"abc\")", "0"},
        {"長度", "(\"您好嗎?\")", "4"},
        {"長度", "(12345)", "5"},
        {"長度", "(\"3.0\")", "3"},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.name, c.group), c.result) << c.name << c.group;
    vars.set("A", "3.0");
    EXPECT_EQ(value("長度(A)"), "1");  // A's value is evaluated to "3" first
    vars.set("A", "hello");
    EXPECT_EQ(value("長度(A)"), "5");
    EXPECT_EQ(value("\"<\" + (長度(\"ab\") + 1) + \">\""), "<3>");
    // The quotes around 左's result mark it as text for the expression and are gone from the final
    // value.
    EXPECT_EQ(value("左(\"張先生\",1) + \"!\""), "張!");
}

TEST_F(FunctionsTest, NamesAreFoundAsPartsOfTheListsInOrder) {
    EXPECT_EQ(call("Co", "(0)"), "1");  // the first list holding "Co" is 餘弦
    EXPECT_EQ(call("Cotan", "(1)"), call("餘割", "(1)"));
    EXPECT_EQ(call("Sq", "(4)"), "2");
    EXPECT_EQ(call("StringCopy", "(\"abc\",2,1)"), "\"b\"");
    EXPECT_EQ(call("input", "(\"?\")"), "");  // no list holds lower-case "input"
    EXPECT_EQ(call("sHow", "(1)"), "");
    EXPECT_TRUE(host.events.empty());

    for (const char* name : {"year", "年", "YEAR"}) {
        std::string y = call(name, "()");
        EXPECT_TRUE(y.size() == 4 && std::isdigit(static_cast<unsigned char>(y[0]))) << y;
    }
    for (const char* name : {"月", "MONTH", "日", "時", "分", "second", "Second"}) {
        std::string f = call(name, "()");
        EXPECT_TRUE(f.size() == 2 && std::isdigit(static_cast<unsigned char>(f[0])) &&
                    std::isdigit(static_cast<unsigned char>(f[1])))
            << name << " " << f;
    }
}

// In the last line the inner call puts 1 in slot 0 and the sum then puts 2 in slot 1, so 左 takes
// up to two characters of "1" and gives 1.
TEST_F(FunctionsTest, ArgumentsAreEvaluatedBeforeTheNameAndSlotsAreReused) {
    fillSlots("old");
    EXPECT_EQ(call("nothing", "(\"abc\", 1+1)"), "");
    EXPECT_EQ(u(args[0]), "abc");
    EXPECT_EQ(u(args[1]), "2");
    EXPECT_EQ(u(args[2]), "old2");
    // An empty group writes no slot: 左 reads what the last call left.
    EXPECT_EQ(call("左", "()"), "\"ab\"");
    // The inner call overwrites slot 0 after the outer call wrote "abc" there.
    EXPECT_EQ(value("左(\"abc\", 取亂數(1) + 1)"), "1");
}

TEST_F(FunctionsTest, InputAndYesNoGiveQuotedTexts) {
    // Only one input is queued, so the second call finds none and counts as cancelled, which still
    // gives a quoted empty text.
    host.inputs.push_back({true, b("小明")});
    EXPECT_EQ(call("輸入", "(\"你叫什麼名字?\")"), "\"小明\"");
    EXPECT_EQ(call("Input", "(\"again\")"), "\"\"");  // cancelled
    host.yesNo = {true, false};
    EXPECT_EQ(call("詢問是否", "(\"再玩一次?\")"), "\"是\"");
    EXPECT_EQ(call("AskYN", "(\"q\")"), "\"否\"");
    const std::vector<std::string> expected = {"input: Tolvik輸入視窗 | 你叫什麼名字? -> 小明",
                                               "input: Tolvik輸入視窗 | again -> <cancel>", "ask: 再玩一次? -> 是",
                                               "ask: q -> 否"};
    EXPECT_EQ(host.events, expected);
}

TEST_F(FunctionsTest, SelectListsOnlyTheSlotsThatExist) {
    EXPECT_EQ(call("選擇", "(\"請問你是?\",2,\"男生\",\"女生\")"), "\"男生\"");
    // Recognisable leftovers show where the list ends: the huge count takes in slots 2 to 11 and
    // no more.
    fillSlots("s");
    EXPECT_EQ(call("選擇", "(\"q\",1000000,\"a\")"), "\"a\"");
    // No choices listed, but the box still starts with slot 2.
    EXPECT_EQ(call("select", "(\"q\",-3,\"a\")"), "\"a\"");
    EXPECT_EQ(faultOf("選擇(\"q\",\"two\",\"a\")"), "'two' is not a valid integer value");
    const std::vector<std::string> expected = {"choose: 請問你是? | 男生 | 女生 -> 男生",
                                               "choose: q | a | s3 | s4 | s5 | s6 | s7 | s8 | s9 | s10 | s11 -> a",
                                               "choose: q -> a"};
    EXPECT_EQ(host.events, expected);
}

TEST_F(FunctionsTest, InkeyTimeOutComesFromSlotZero) {
    host.keys.push_back(b("空白"));
    EXPECT_EQ(call("按鍵", "(500)"), "\"空白\"");
    EXPECT_EQ(call("按鍵", "(0)"), "\"沒有\"");
    EXPECT_EQ(call("inkey", "(-5)"), "\"沒有\"");  // a negative time-out waits for a key
    args.set(0, "250");
    call("按鍵", "()");  // no argument: whatever slot 0 holds
    // An empty slot must read as a time-out of 0, not as a fault.
    args.set(0, "");
    call("按鍵", "()");
    EXPECT_EQ(faultOf("按鍵(\"x\")"), "'x' is not a valid integer value");
    const std::vector<std::string> expected = {"key: 500 -> 空白", "key: 0 -> 沒有", "key: 0 -> 沒有",
                                               "key: 250 -> 沒有", "key: 0 -> 沒有"};
    EXPECT_EQ(host.events, expected);
}

TEST_F(FunctionsTest, MouseStoresThePointUnderTheNamesInItsSlots) {
    // The arguments are names of variables, so 120 goes to the one named in slot 0 and 45 to the
    // one named in slot 1, while the function itself gives an empty text.
    host.points.push_back({120, 45});
    EXPECT_EQ(call("滑鼠", "(\"X\",\"Y\")"), "");
    EXPECT_EQ(vars.get("X"), "120");
    EXPECT_EQ(vars.get("Y"), "45");
}

TEST_F(FunctionsTest, ScreenFunctionsReadWholeNumbersAndBlocksOneToThree) {
    // A bare file name gets the folder in front, and the full path is written back to slot 4; a
    // name with a drive stays as it is.
    call("存成檔案", "(5,5,100,100,\"我的作品.bmp\")");
    EXPECT_EQ(u(args[4]), "C:\\work\\我的作品.bmp");
    call("SaveToFile", "(0,0,9,9,\"c:\\pic.bmp\")");
    call("儲存區塊", "(5,5,100,100,1)");
    // Blocks 4 and 0 are ignored without a fault, so neither leaves an event.
    call("儲存區塊", "(0,0,9,9,4)");
    call("取回區塊", "(200,200,1)");
    call("取回區塊", "(0,0,0)");
    const std::vector<std::string> expected = {"save file 5,5,100,100 C:\\work\\我的作品.bmp",
                                               "save file 0,0,9,9 c:\\pic.bmp", "save block 5,5,100,100 1",
                                               "restore block 200,200 1"};
    EXPECT_EQ(host.events, expected);

    // The coordinates are read before the block number and the file name.
    EXPECT_EQ(faultOf("儲存區塊(\"a\",0,0,0,\"b\")"), "'a' is not a valid integer value");
    EXPECT_EQ(faultOf("取回區塊(0,\"y\",\"n\")"), "'y' is not a valid integer value");
    EXPECT_EQ(faultOf("存成檔案(0,0,0,\"z\",\"f.bmp\")"), "'z' is not a valid integer value");
    // The slot still lacks the folder: the bad coordinate faulted before the name was completed.
    EXPECT_EQ(u(args[4]), "f.bmp");
}

// The run loop calls a function through its table entry, with the argument pieces
// and the entry kept on the expression's tokens; every value, text, message and
// fault is that of the call by name and group.
TEST_F(FunctionsTest, TableEntriesGiveWhatTheCallByNameGives) {
    set("A", "7");
    set("S", "abc");
    set("Left", "5");  // a variable named like a function: a number, then its group
    // Both runs must be able to agree, so nothing random or read from the clock belongs here. The
    // list mixes numbers, texts, nested calls, an unknown name and faults.
    const char* expressions[] = {
        "開根號(2)",         "開根號(2) * 3 + 1",       "取整數(2.5) + 取整數(3.5)",
        "取整數(1E16) + 0",  "取餘數(A, 3) * 2",        "左(S, 2) + 1 + 2",
        "1 + 左(S, 2) + A",  "長度(S) + 左(\"xy\", 1)", "2 * Left(3) + 1",
        "8 / Left(2) / 2",   "次方(開根號(2), 2)",      "Sqrt(取餘數(A, 4)) * 2",
        "右(\"ab\", 1) + S", "左(\"a\"\"b\", 2) + S",   "取餘數(A, 0) + 1",
        "未知(1) + 1",       "(開根號(9)) + 1",         "(左(S, 1)) + 1",
        "開根號(-1)",        "取對數(10, 1000) / 3",
    };
    for (const char* expression : expressions) {
        // One evaluation from empty slots: its value, or its fault.
        auto valueOrFault = [&] {
            // Without this the second run would start with the slots the first one left, and a
            // difference could be hidden or invented.
            for (size_t i = 0; i < args.size(); ++i) args.clearSlot(i);
            std::string result;
            std::string fault = testing::faultOf([&] { result = value(expression); });
            return fault == "<no fault>" ? result : "fault: " + fault;
        };
        host.events.clear();
        std::string byName = valueOrFault();
        std::vector<std::string> byNameEvents = host.events;
        eval.setFunctionTable(&functions);
        host.events.clear();
        std::string byEntry = valueOrFault();
        EXPECT_EQ(byEntry, byName) << expression;
        EXPECT_EQ(host.events, byNameEvents) << expression;
        // Taken out again so that the next expression's first run goes by name.
        eval.setFunctionTable(nullptr);
    }
}

}  // namespace
}  // namespace tolvik
