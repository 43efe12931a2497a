// Conditions: comparisons, text equality, connectors grouping to the right.
#include <gtest/gtest.h>

#include "evaluator_testing.h"
#include "interpreter/condition.h"

namespace tolvik::testing {
namespace {

// Evaluates conditions over one fixed set of variables and expects 1 for true and -1 for false.
// Cond stores the variables when it is built, and calling it converts the text to Big5 and
// evaluates it. The tests go from single comparisons to connectors, bracketed operands and faults.
struct Cond : TestEvaluator {
    Cond() {
        for (auto [n, v] : {std::pair{"A", "7"}, {"名字", "小明"}, {"X", "0"}, {"Y", "0"}, {"Z", "2"}, {"甲", "3"}})
            set(n, v);
    }
    int operator()(const char* text) { return evaluateCondition(utf8ToBig5(text), eval); }
};

TEST(Condition, Comparisons) {
    Cond c;
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"A > 5", 1},
        {"A 小於 5", -1},
        {"A>5", 1},
        {"A 不大於 7", 1},
        {"A <> 7", -1},
        {"A >= 7", 1},
        {"A <= 6", -1},
        {"A 不小於 8", -1},
        {"A 不等於 8", 1},
        {"名字 = \"小明\"", 1},
        {"名字 ＝ \"小華\"", -1},
        {"5 = 5.0", 1},
        {"\"Yes\" = \"yes\"", -1},
        {"", 1},
        {"A 大於5", -1},
    };
    for (const Case& k : cases) EXPECT_EQ(c(k.text), k.result) << k.text;
}

TEST(Condition, ConnectorsGroupToTheRightAndStopEarly) {
    Cond c;
    // X is 0, so the left side fails, and the rest, Y > 1 或 Z > 1, is one group that cannot save
    // it; the brackets in the next line change the result.
    EXPECT_EQ(c("X > 1 且 Y > 1 或 Z > 1"), -1);
    EXPECT_EQ(c("(X > 1 且 Y > 1) 或 Z > 1"), 1);
    EXPECT_EQ(c("A > 1 或 未知 > 1"), 1);
    EXPECT_TRUE(c.host.events.empty());  // what follows a deciding connector is not evaluated
    EXPECT_EQ(c("A > 1 and Z > 1"), 1);
    EXPECT_EQ(c("A > 100 OR Z = 2"), 1);
}

TEST(Condition, GroupBeforeAComparisonIsTheLeftOperand) {
    Cond c;
    EXPECT_EQ(c("(A + 1) > 5"), 1);
    EXPECT_EQ(c("(甲 * 2) 大於 10"), -1);
    EXPECT_EQ(c("(A + 1) = 8 且 Z = 2"), 1);
    EXPECT_EQ(c("(A > 1)"), 1);
}

TEST(Condition, TextInANumericComparisonFaults) {
    Cond c;
    // <> compares numbers, so the text 小明 faults, while = accepts it.
    EXPECT_EQ(faultOf([&] { c("名字 <> \"小華\""); }), "'小明' is not a valid floating point value");
}

}  // namespace
}  // namespace tolvik::testing
