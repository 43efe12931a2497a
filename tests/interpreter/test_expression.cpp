// Expressions: single-precision arithmetic with its reduction order, number texts,
// concatenation mode, the argument slots, and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "evaluator_testing.h"
#include "interpreter/numbers.h"

namespace tolvik::testing {
namespace {

// Pins down the arithmetic of expressions and the number texts beneath it. An expression goes
// through TestEvaluator and comes back as text, as a fault message or as argument slots, with
// messages to the user collected in host.events. The later tests call the conversions directly and
// compare the quick paths with references over many pseudo-random values. Their generators have
// fixed seeds, so a failing value turns up again on the next run.
TEST(Expression, ArithmeticInSinglePrecision) {
    TestEvaluator e;
    e.set("甲", "-5");
    e.set("七", "7");
    struct Case {
        const char* expr;
        const char* value;
    };
    // A chain of * and / is reduced from the right: 6/2*3 is 6/(2*3) = 1 and 8/4/2 is 8/(4/2) = 4.
    // In 1E-5 the exponent is not taken, so 1 and -5 add up to -4. Singles step by 2 above 2^24,
    // which turns 16777217 into 16777216.
    const Case cases[] = {
        {"", "0"},
        {"   ", "0"},
        {"1.1", "1.10000002384186"},
        {"0.1 + 0.2", "0.300000011920929"},
        {"100/3", "33.3333320617676"},
        {"123456789", "123456792"},
        {"16777217", "16777216"},
        {"0.0001", "9.99999974737875E-5"},
        {"-5 + 3", "-2"},
        {"(2 + 3) * 4", "20"},
        {"7/2", "3.5"},
        {"8/4/2", "4"},
        {"6/2*3", "1"},
        {"1/3*3", "0.111111111938953"},
        {"10 - 2 * 3", "4"},
        {"2 + 3 * 4", "14"},
        {"3 4", "4"},
        {"1E-5", "-4"},
        {"1E5", "100000"},
        {"甲 + 10", "5"},
        {"-甲", "5"},
        {"1e20", "1.00000002004088E20"},
        {"2 ＋ 3 × 4", "14"},
        {"2*3", "6"},
        {"2 * 3 + 1", "7"},
        {"(七 + 1) * 2", "16"},
        {".5 + .", "0.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(e.value(c.expr), c.value) << c.expr;
    EXPECT_TRUE(e.host.events.empty());
}

TEST(Expression, ConcatenationModeDropsWhatCameBefore) {
    TestEvaluator e;
    e.set("A", "7");
    e.set("名字", "小明");
    struct Case {
        const char* expr;
        const char* value;
    };
    // The first text switches to joining: 1 + 2 in front of it is dropped, and so is a bare 5
    // behind it. A bracketed sum still counts, so (A + 1) with A = 7 adds 8.
    const Case cases[] = {
        {"\"abc\"", "abc"},
        {"\"a\" + \"b\"", "ab"},
        {"\"a\" \"b\"", "ab"},
        {"\"a\" + 5", "a"},
        {"1 + 2 + \"元\"", "元"},
        {"\"共\" + (A + 1) + \"元\"", "共8元"},
        {"名字 + \"你好\"", "小明你好"},
        {"\"x\" + 名字", "x小明"},
        {"(\"a\") + \"b\"", "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(e.value(c.expr), c.value) << c.expr;
}

TEST(Expression, UnknownVariableIsReportedAndCountsAsZero) {
    TestEvaluator e;
    EXPECT_EQ(e.value("X + 1"), "1");
    EXPECT_EQ(e.value("2^3"), "3");  // two numbers with one operator: the last one counts
    EXPECT_EQ(e.host.events,
              (Events{"show: 你的程式發生了錯誤, 找不到變數 X", "show: 你的程式發生了錯誤, 找不到變數 ^"}));
    e.host.events.clear();
    EXPECT_EQ(e.value("\"a\" + X"), "a");  // no message inside a concatenation
    EXPECT_TRUE(e.host.events.empty());
}

TEST(Expression, Faults) {
    TestEvaluator e;
    e.set("壞", "12abc");
    e.set("兩", "1 2");
    struct Case {
        const char* expr;
        const char* message;
    };
    // The limit is that of a single, about 3.4E38, so 1E39 faults as a literal and 1E30 * 1E30 as
    // a product.
    const Case cases[] = {
        {"5/0", "Floating point division by zero"},
        {"壞 + 1", "'12abc' is not a valid floating point value"},
        {"兩 * 2", "'1 2' is not a valid floating point value"},
        {"1.2.3", "'1.2.3' is not a valid floating point value"},
        {"1E30 * 1E30", "Floating point overflow"},
        {"1E39", "Floating point overflow"},
    };
    for (const Case& c : cases) EXPECT_EQ(e.faultOf(c.expr), c.message) << c.expr;
}

TEST(Expression, MalformedArithmeticGivesAResult) {
    TestEvaluator e;
    for (const char* expr : {"2 * -3", "2 - -3", "*3", "+", "= = =", "((((", ")", "\"unclosed", "(1"})
        EXPECT_NO_THROW(e.value(expr)) << expr;
    // Four open brackets above still give a result; ten thousand must end in a fault the caller
    // can catch.
    std::string deep(10000, '(');
    EXPECT_EQ(e.faultOf(deep), "Expression nested too deeply");
    // Length is not nesting: 10001 ones add up, and every partial sum is exact in a single.
    std::string longSum = "1";
    for (int i = 0; i < 10000; ++i) longSum += " + 1";
    EXPECT_EQ(e.value(longSum), "10001");
}

TEST(Expression, EvaluateNumberKeepsPlainNumbersAsWritten) {
    TestEvaluator e;
    struct Case {
        const char* text;
        const char* value;
    };
    // 007 and 2.50 keep their zeros and 12abc passes without a fault, while 3+4 is worked out and
    // a quoted text loses its quotes.
    const Case cases[] = {{"007", "007"}, {"2.50", "2.50"},     {"12abc", "12abc"}, {"-5", "-5"},
                          {"3+4", "7"},   {"\"紅色\"", "紅色"}, {"  8", "8"}};
    for (const Case& c : cases) EXPECT_EQ(big5ToUtf8(e.eval.evaluateNumber(utf8ToBig5(c.text))), c.value) << c.text;
}

TEST(Expression, SplitArgumentsFillsSlotsAndKeepsTheRest) {
    TestEvaluator e;
    // Slot 3 is filled first to show that a call with three arguments leaves the slot after them
    // alone.
    e.args.set(3, "old");
    e.eval.splitArguments(utf8ToBig5("5, 10 ,\"紅色\""));
    EXPECT_EQ(e.args[0], "5");
    EXPECT_EQ(e.args[1], "10");
    EXPECT_EQ(big5ToUtf8(e.args[2]), "紅色");
    EXPECT_EQ(e.args[3], "old");
    // An empty argument between commas writes 0; it does not leave the former 10 in slot 1.
    e.eval.splitArguments("1,,3");
    EXPECT_EQ(e.args[1], "0");
    e.eval.splitArguments("\"a,b\"");  // every comma splits, also inside quotes:
    EXPECT_EQ(e.args[1], "0");         // b" is an unknown word
    e.eval.splitArguments("1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(e.args[13], "14");
}

TEST(Expression, SlotsHoldingNumbersReadAsTheirTexts) {
    TestEvaluator e;
    e.set("大", "2147483648");
    // 大 + 0 is 2^31, exact in a single but one more than the largest 32-bit integer.
    e.eval.splitArguments(utf8ToBig5("1 + 1, 大 + 0, 0.1 + 0, -5 + 0"));
    EXPECT_EQ(e.args[0], "2");
    EXPECT_EQ(e.args.integerAt(0), 2);
    EXPECT_THROW(e.args.integerAt(1), RunFault);                                // "2147483648" is beyond 32 bits
    EXPECT_EQ(e.args.numberAt(2), std::strtold("0.100000001490116", nullptr));  // the text's value
    EXPECT_EQ(e.args.integerAt(3), -5);
}

TEST(NumberText, FifteenDigitsWithTiesAwayFromZero) {
    struct Case {
        long double value;
        const char* text;
    };
    // Fifteen digits of 2531.718994140625 end in front of a lone 5, and the tie goes up to ...063,
    // where rounding to even would give ...062. Plain notation ends below 1E15, and
    // 999999999999999.9 reaches that only by its carry.
    const Case cases[] = {
        {2531.718994140625L, "2531.71899414063"},
        {-2531.718994140625L, "-2531.71899414063"},
        {0.5L, "0.5"},
        {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {1.5e-5L, "1.5E-5"},
        {0.001L, "0.001"},
        {-0.0L, "0"},
        {1e20L, "1E20"},
        {999999999999999.9L, "1E15"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << static_cast<double>(c.value);
}

TEST(Numbers, WholeNumberConversion) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A $, X or 0x prefix means hexadecimal, and its 32 bits are taken as they are, so $FFFFFFFF
    // is -1, while decimal 2147483648 is refused. Blanks may lead but not follow.
    const Case cases[] = {
        {"12", 12},
        {"  -7", -7},
        {"+3", 3},
        {"$FF", 255},
        {"0x10", 16},
        {"X1f", 31},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$FFFFFFFF", -1},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"5 ", std::nullopt},
        {"abc", std::nullopt},
        {"0x", std::nullopt},
        {"12345678\xFF", std::nullopt},
        {"\xFF\xFF\xFF", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tolvik::testing

namespace tolvik::testing {
namespace {

TEST(NumberText, EverySingleValueReadsBackAsItself) {
    std::mt19937 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        // Random bits can reach every kind of single, tiny and negative ones included; infinities
        // and NaN are skipped below.
        uint32_t bits = random();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        std::string text = numberText(f);
        auto back = parseNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Nine significant digits identify a single, so fifteen are enough to get it back.
        ASSERT_EQ(static_cast<float>(*back), f) << text;
    }
}

TEST(NumberText, FastDigitsAgreeWithTheDecimalExpansion) {
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> exponent(-8, 17);
    for (int i = 0; i < 200000; ++i) {
        // Single values, and extended ones as the functions produce them.
        long double extended = std::pow(10.0L, exponent(random)) * (1 + (random() % 1000) / 1e3L);
        float single = static_cast<float>(extended);
        ASSERT_EQ(numberText(single), numberTextByExpansion(single)) << static_cast<double>(single);
        ASSERT_EQ(numberText(extended), numberTextByExpansion(extended)) << static_cast<double>(extended);
    }
    for (long double tie : {2531.718994140625L, 0.000123456789012345L, 1.00000000000005L})
        EXPECT_EQ(numberText(tie), numberTextByExpansion(tie));
}

TEST(NumberText, ValueOfTheTextWithoutWritingIt) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 100000; ++i) {
        long double x = std::pow(10.0L, exponent(random)) * (1 + (random() % 100000) / 1e5L);
        if (random() % 2) x = -x;
        // Equality must be exact: the shortcut may not differ from writing and reading the digits
        // by even the last bit.
        ASSERT_EQ(numberTextValue(x), toNumber(numberText(x))) << static_cast<double>(x);
    }
}

TEST(NumberText, SingleOfTheTextAgreesAlsoBesideEveryRoundingMidpoint) {
    // What the fifteen digits read as, rounded to single, against the shortcut:
    // values on and close to the midpoints between singles, where the digits can
    // decide the rounding, and the square roots the functions give.
    auto reference = [](long double v) { return toSingle(numberTextValue(v)); };
    std::mt19937 random(11);
    for (int i = 0; i < 100000; ++i) {
        // The mask clears the sign and the lowest exponent bit, so the exponent field cannot be
        // all ones and f is finite.
        uint32_t bits = random() & 0x7F7FFFFFu;
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        float next = std::nextafter(f, std::numeric_limits<float>::infinity());
        // Widened first, because the midpoint needs one bit more than a single has.
        long double middle = (static_cast<long double>(f) + next) / 2;
        // Rounding to fifteen digits moves a value by at most about 5E-15 of its size, so these
        // offsets lie on both sides of what the digits can still shift.
        for (long double delta : {0.0L, 1e-16L, -1e-16L, 2e-15L, -2e-15L, 6e-15L, -6e-15L, 2e-14L, -2e-14L}) {
            long double v = middle * (1 + delta);
            if (random() % 2) v = -v;
            ASSERT_EQ(singleOfNumberText(v), reference(v)) << static_cast<double>(v);
        }
    }
    for (int n = 1; n < 200000; ++n) {
        long double root = std::sqrt(static_cast<long double>(n));
        ASSERT_EQ(singleOfNumberText(root), reference(root)) << n;
    }
}

TEST(Numbers, PlainDecimalsConvertAsTheGeneralParserDoes) {
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        std::string digits = std::to_string(random()) + std::to_string(random() % 100000);
        size_t point = random() % (digits.size() + 1);
        std::string text = digits.substr(0, point) + "." + digits.substr(point);
        if (random() % 2) text = "-" + text;
        auto value = parseNumber(text);
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(*value, std::strtold(text.c_str(), nullptr)) << text;
    }
}

}  // namespace
}  // namespace tolvik::testing

TEST(Numbers, NearestWholeRoundsAsTheLibraryDoes) {
    // Halves of either sign, the last fractions below 2^63, and values whole
    // already, then values of every size: nearbyint's results, a zero unsigned.
    auto expectLibrary = [](long double x) {
        // nearbyint follows the current rounding mode, by default to even on ties: 0.5 gives 0,
        // while 1.5 and 2.5 both give 2.
        long double want = std::nearbyint(x);
        long double got = tolvik::nearestWhole(x);
        // NaN equals nothing, itself included, so it needs its own test. A failed ASSERT leaves
        // only the lambda, and the loops go on.
        ASSERT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << static_cast<double>(x);
        // 0.0 == -0.0 holds, so the sign needs a check of its own; nearbyint(-0.3) gives -0.
        if (got == 0) ASSERT_FALSE(std::signbit(got)) << static_cast<double>(x);
    };
    for (long double x : {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 0.49999999999999999999L, -0.3L, 0.0L, -0.0L,
                          4503599627370495.5L, 0x1p62L + 0.5L, 0x1p63L - 0.5L, -0x1p63L + 0.5L, 0x1p63L, 1e30L,
                          std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()})
        expectLibrary(x);
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> exponent(-5, 70);
    for (int i = 0; i < 200000; ++i) {
        long double x = std::pow(2.0L, exponent(random)) * (1 + (random() % 1000000) / 1e6L);
        if (random() % 2) x = -x;
        expectLibrary(x);
    }
}
