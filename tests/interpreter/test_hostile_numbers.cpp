// Hostile values in every argument of every function and statement: numbers beyond
// 32 bits and beyond single precision, texts that are no number, negative zero, tiny
// fractions and the empty text. Each gives the language's defined result: the
// integer or floating-point fault with the argument's text, an arithmetic fault, or
// an ordinary result; never anything undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/number_conversions.h"
#include "run_program.h"

namespace tolvik::testing {
namespace {

// What an argument is read as.
enum class Kind {
    Whole,         // the whole-number conversion
    WholeOrEmpty,  // the same, where the empty text means a default (a pen width, a time-out)
    Number,        // the text-to-number conversion at extended precision
    Color,         // a colour name or a whole number
    Text,          // taken as it is
    Expression,    // evaluated as a whole, in single precision
};

// Any outcome that is the language's own: no fault, or an arithmetic fault of the
// function's computation.
constexpr const char* kAccepted = "accepted";

struct HostileValue {
    const char* written;  // as the program writes it
    const char* asWhole;  // the fault text, or kAccepted
    const char* asNumber;
    const char* asColor;
    const char* asText;
    const char* asExpression;
};

const char* const kOverflow = "Floating point overflow";

// A plain number is passed on as written; anything with a sign or an operator is
// evaluated first, in single precision.
const std::vector<HostileValue>& hostileValues() {
    static const std::vector<HostileValue> values = {
        {"1E39", "'1E39' is not a valid integer value", kAccepted, "'1E39' is not a valid integer value", kAccepted,
         kOverflow},
        {"-3.4E38", "'-3.39999995214436E38' is not a valid integer value", kAccepted,
         "'-3.39999995214436E38' is not a valid integer value", kAccepted, kAccepted},
        {"8888888888888888888888888888888888888888",
         "'8888888888888888888888888888888888888888' is not a valid integer value", kAccepted,
         "'8888888888888888888888888888888888888888' is not a valid integer value", kAccepted, kOverflow},
        {"-8888888888888888888888888888888888888888", kOverflow, kOverflow, kOverflow, kOverflow, kOverflow},
        {"1E38 * 10", kOverflow, kOverflow, kOverflow, kOverflow, kOverflow},
        {"1E5000", "'1E5000' is not a valid integer value", "'1E5000' is not a valid floating point value",
         "'1E5000' is not a valid integer value", kAccepted, "'1E5000' is not a valid floating point value"},
        {"\"INF\"", "'INF' is not a valid integer value", "'INF' is not a valid floating point value", kAccepted,
         kAccepted, kAccepted},
        {"2147483648", "'2147483648' is not a valid integer value", kAccepted,
         "'2147483648' is not a valid integer value", kAccepted, kAccepted},
        {"-2147483648", kAccepted, kAccepted, kAccepted, kAccepted, kAccepted},
        {"-0", kAccepted, kAccepted, kAccepted, kAccepted, kAccepted},
        {"0.0000001", "'0.0000001' is not a valid integer value", kAccepted, "'0.0000001' is not a valid integer value",
         kAccepted, kAccepted},
        {"1 / 3000000000", "'3.33333333157881E-10' is not a valid integer value", kAccepted,
         "'3.33333333157881E-10' is not a valid integer value", kAccepted, kAccepted},
        {"\"\"", "'' is not a valid integer value", "'' is not a valid floating point value", kAccepted, kAccepted,
         kAccepted},
    };
    return values;
}

std::string expectedFor(const HostileValue& v, Kind kind) {
    switch (kind) {
        case Kind::Whole:
            return v.asWhole;
        case Kind::WholeOrEmpty:
            return std::string(v.written) == "\"\"" ? kAccepted : v.asWhole;
        case Kind::Number:
            return v.asNumber;
        case Kind::Color:
            return v.asColor;
        case Kind::Text:
            return v.asText;
        case Kind::Expression:
            return v.asExpression;
    }
    return {};
}

// A line with one argument list: the words before it, the ordinary arguments (one
// of which is replaced), what each is read as, and the words after it.
struct ArgumentLine {
    const char* head;
    std::vector<const char*> arguments;
    std::vector<Kind> kinds;
    const char* tail = "";
    std::string with(size_t replaced, const char* value) const {
        std::string line = head;
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (i > 0) line += ",";
            line += i == replaced ? value : arguments[i];
        }
        return line + tail;
    }
};

using K = Kind;

// Every function, called in an assignment, and every statement that takes values.
const std::vector<ArgumentLine>& argumentLines() {
    static const std::vector<ArgumentLine> lines = {
        {"甲 = 取餘數(", {"7", "3"}, {K::Whole, K::Whole}, ")"},
        {"甲 = 取亂數(", {"6"}, {K::Whole}, ")"},
        {"甲 = 正弦(", {"1"}, {K::Number}, ")"},
        {"甲 = 餘弦(", {"1"}, {K::Number}, ")"},
        {"甲 = 正割(", {"1"}, {K::Number}, ")"},
        {"甲 = 餘割(", {"1"}, {K::Number}, ")"},
        {"甲 = 開根號(", {"2"}, {K::Number}, ")"},
        {"甲 = 取對數(", {"2", "8"}, {K::Whole, K::Number}, ")"},
        {"甲 = 次方(", {"2", "3"}, {K::Number, K::Number}, ")"},
        {"甲 = 左(", {"\"張先生\"", "1"}, {K::Text, K::Whole}, ")"},
        {"甲 = 右(", {"\"張先生\"", "2"}, {K::Text, K::Whole}, ")"},
        {"甲 = 取字串(", {"\"張先生\"", "2", "1"}, {K::Text, K::Whole, K::Whole}, ")"},
        {"甲 = 包含(", {"\"先\"", "\"張先生\""}, {K::Text, K::Text}, ")"},
        {"甲 = 長度(", {"\"張先生\""}, {K::Text}, ")"},
        {"甲 = 取整數(", {"2.5"}, {K::Number}, ")"},
        {"甲 = 輸入(", {"\"名字?\""}, {K::Text}, ")"},
        {"甲 = 詢問是否(", {"\"好嗎?\""}, {K::Text}, ")"},
        {"甲 = 選擇(", {"\"是?\"", "2", "\"男\"", "\"女\""}, {K::Text, K::Whole, K::Text, K::Text}, ")"},
        {"甲 = 按鍵(", {"500"}, {K::WholeOrEmpty}, ")"},
        {"滑鼠(", {"\"X\"", "\"Y\""}, {K::Text, K::Text}, ")"},
        {"存成檔案(", {"0", "0", "9", "9", "\"a.bmp\""}, {K::Whole, K::Whole, K::Whole, K::Whole, K::Text}, ")"},
        {"儲存區塊(", {"0", "0", "9", "9", "1"}, {K::Whole, K::Whole, K::Whole, K::Whole, K::Whole}, ")"},
        {"取回區塊(", {"0", "0", "1"}, {K::Whole, K::Whole, K::Whole}, ")"},
        {"顯示 ", {"1"}, {K::Expression}},
        {"甲 = ", {"1"}, {K::Expression}},
        {"背景顏色 ", {"\"紅色\""}, {K::Color}},
        {"畫線 ",
         {"0", "0", "9", "9", "\"紅色\"", "2"},
         {K::Whole, K::Whole, K::Whole, K::Whole, K::Color, K::WholeOrEmpty}},
        {"畫圓 ",
         {"0", "0", "9", "9", "\"紅色\"", "\"藍色\"", "2"},
         {K::Whole, K::Whole, K::Whole, K::Whole, K::Color, K::Color, K::WholeOrEmpty}},
        {"畫方 ",
         {"0", "0", "9", "9", "\"紅色\"", "\"藍色\"", "2"},
         {K::Whole, K::Whole, K::Whole, K::Whole, K::Color, K::Color, K::WholeOrEmpty}},
        {"填色 ", {"5", "5", "\"紅色\""}, {K::Whole, K::Whole, K::Color}},
        {"設定字型 ", {"\"標楷體\"", "12", "\"紅色\"", "\"粗體\""}, {K::Text, K::Whole, K::Color, K::Text}},
        {"螢幕輸出 ", {"5", "5", "\"你好\""}, {K::Whole, K::Whole, K::Text}},
        {"顯示圖形 ", {"5", "5", "\"a.bmp\""}, {K::Whole, K::Whole, K::Text}},
    };
    return lines;
}

// The fault the line ends the run with, or kAccepted when it ends without one (a
// loop with a step of 0 runs until the step limit).
std::string outcomeOf(const std::string& program) {
    ProgramRun p;
    p.run(program, RunOptions{1000});
    return p.result.end == RunEnd::Fault ? big5ToUtf8(p.result.faultMessage) : kAccepted;
}

bool isArithmeticFault(const std::string& fault) {
    return fault == "Division by zero" || fault == "Floating point division by zero" ||
           fault == "Invalid floating point operation" || fault == "Floating point overflow";
}

TEST(HostileNumbers, EveryArgumentGivesTheDefinedResult) {
    for (const ArgumentLine& line : argumentLines()) {
        for (size_t slot = 0; slot < line.arguments.size(); ++slot) {
            for (const HostileValue& value : hostileValues()) {
                const std::string program = line.with(slot, value.written);
                const std::string expected = expectedFor(value, line.kinds[slot]);
                const std::string outcome = outcomeOf(program);
                if (expected == kAccepted)
                    EXPECT_TRUE(outcome == kAccepted || isArithmeticFault(outcome)) << program << " → " << outcome;
                else
                    EXPECT_EQ(outcome, expected) << program;
            }
        }
    }
}

// The loop's start, end and step are whole numbers, each one token of the line.
TEST(HostileNumbers, LoopBoundsGiveTheDefinedResult) {
    for (const HostileValue& value : hostileValues()) {
        const std::string written = value.written;
        if (written.find(' ') != std::string::npos || written.starts_with('-')) continue;
        for (const char* form : {"從 i = %s 到 3\n下一個", "從 i = 1 到 %s\n下一個", "從 i = 1 到 3 間隔 %s\n下一個"}) {
            std::string program = form;
            program.replace(program.find("%s"), 2, value.written);
            const std::string outcome = outcomeOf(program);
            if (std::string(value.asWhole) == kAccepted)
                EXPECT_TRUE(outcome == kAccepted) << program << " → " << outcome;
            else
                EXPECT_EQ(outcome, value.asWhole) << program;
        }
    }
}

TEST(HostileNumbers, SingleValuesBecomeWholeNumbersOnlyWhenTheyAreOne) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<float, std::optional<int>>> cases = {
        {0.0f, 0},
        {-0.0f, 0},
        {-2147483648.0f, -2147483647 - 1},
        {2147483520.0f, 2147483520},  // the largest single below 2^31
        {2147483648.0f, std::nullopt},
        {-2147483904.0f, std::nullopt},
        {1e30f, std::nullopt},
        {-3.4e38f, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::nanf(""), std::nullopt},
        {0.5f, std::nullopt},
        {1e-45f, std::nullopt},
        {-7.0f, -7},
    };
    for (const auto& [value, whole] : cases) EXPECT_EQ(wholeInt32(value), whole) << value;
}

// A single value beyond 32 bits that reaches a whole-number argument straight from
// arithmetic is read through its number text, as any other value is.
TEST(HostileNumbers, ComputedValuesBeyondThirtyTwoBitsFaultWithTheirText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"顯示 左(\"張先生\", 1E38 * 3)", "'3.00000000549776E38' is not a valid integer value"},
        {"顯示 左(\"張先生\", 1E20 + 0)", "'1.00000002004088E20' is not a valid integer value"},
        {"顯示 右(\"張先生\", 0 - 3000000000)", "'-3000000000' is not a valid integer value"},
        {"甲 = 1E30 * 1\n顯示 左(\"張先生\", 甲)", "'1.00000001504747E30' is not a valid integer value"},
        {"甲 = 1E30 * 1\n從 i = 甲 到 3\n下一個", "'1.00000001504747E30' is not a valid integer value"},
        {"甲 = 1E30 * 1\n從 i = 1 到 甲\n下一個", "'1.00000001504747E30' is not a valid integer value"},
        {"甲 = 1E30 * 1\n從 i = 1 到 3 間隔 甲\n下一個", "'1.00000001504747E30' is not a valid integer value"},
    };
    for (const auto& [program, fault] : cases) EXPECT_EQ(outcomeOf(program), fault) << program;
}

}  // namespace
}  // namespace tolvik::testing
