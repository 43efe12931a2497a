// Colour names: exact words, parts of words, numbers and expressions.
#include <gtest/gtest.h>

#include <string>

#include "evaluator_testing.h"
#include "interpreter/colors.h"

namespace tolvik {
namespace {

// Checks how a text becomes a 24-bit colour number. Each text is turned from UTF-8 into Big5 and
// given to colorValue together with the evaluator the fixture inherits, so variables set through
// vars and messages kept in host.events belong to the same evaluation. The tests compare either
// the number or the text of the fault.
class ColorsTest : public ::testing::Test, public testing::TestEvaluator {
protected:
    unsigned color(const std::string& utf8) { return colorValue(utf8ToBig5(utf8), eval); }
    std::string faultOf(const std::string& utf8) {
        return testing::faultOf([&] { color(utf8); });
    }
};

struct Case {
    const char* text;
    unsigned value;
};

TEST_F(ColorsTest, WordsAndPartsOfWords) {
    // Red is the low byte and blue the high one: 255 is 0x0000FF, 16711680 is 0xFF0000. 藍 alone
    // gives 8388608, the value of 深藍色, while the exact word 藍色 keeps its own.
    const Case cases[] = {
        {"紅色", 255},
        {"Red", 255},
        {"red", 255},
        {"RED", 255},
        {"藍色", 16711680},
        {"Blue", 16711680},
        {"深藍色", 8388608},
        {"白色", 16777215},
        {"淺藍色", 0x808000},
        {"天藍色", 0xFFFF00},
        {"咖啡色", 128},
        {"silver", 0xC0C0C0},
        // A part selects the first list that holds it.
        {"粉紅", 16711935},
        {"紅", 255},
        {"藍", 8388608},
        {"色", 0},
        {"e", 32768},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(color(c.text), c.value) << c.text;
    EXPECT_TRUE(host.events.empty());
}

TEST_F(ColorsTest, NumbersKeepTheirLow24Bits) {
    // 16777216 is 2^24, so its low 24 bits are 0.
    const Case cases[] = {
        {"255", 255}, {"0x00FF00", 65280}, {"65535", 65535}, {"0", 0}, {"0xFFFFFFFF", 0xFFFFFF}, {"16777216", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(color(c.text), c.value) << c.text;
    EXPECT_EQ(faultOf("12.5"), "'12.5' is not a valid integer value");
    EXPECT_EQ(faultOf(".5"), "'.5' is not a valid integer value");
}

TEST_F(ColorsTest, OtherTextsAreEvaluated) {
    // -1 has all bits set, and the low 24 of them make 0xFFFFFF.
    EXPECT_EQ(color("-1"), 0xFFFFFFu);
    vars.set("Z", "255");
    EXPECT_EQ(color("Z"), 255u);
    EXPECT_EQ(color("Z*2"), 510u);
    vars.set("Z", "abc");
    EXPECT_EQ(faultOf("Z"), "'abc' is not a valid integer value");
    // Only the three listed case forms are colour words.
    EXPECT_EQ(color("rEd"), 0u);
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0], "show: 你的程式發生了錯誤, 找不到變數 rEd");
}

TEST_F(ColorsTest, TheNamedColorsTableGivesEachNameItsValue) {
    const auto& table = namedColors();
    EXPECT_EQ(table.front().name, "黑色");
    EXPECT_EQ(table.back().name, "白色");
    for (const NamedColor& named : table) {
        EXPECT_EQ(named.nameBig5, utf8ToBig5(named.name));
        EXPECT_EQ(named.spellingsBig5, utf8ToBig5(named.spellings));
        EXPECT_TRUE(named.spellings.starts_with(std::string(named.name) + " ")) << named.name;
        // An exact name must win over a part match, since 藍色 also lies inside 深藍色.
        EXPECT_EQ(color(std::string(named.name)), named.value) << named.name;
    }
}

}  // namespace
}  // namespace tolvik
