// Colour names: the sixteen colour lists, tried as exact words, then as parts of
// words; numbers and other expressions through the whole-number conversion.
#include "interpreter/colors.h"

#include <array>
#include <string>

#include "encoding/big5.h"
#include "interpreter/expression.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

struct ColorEntry {
    std::string list;  // Big5 keyword list
    unsigned value;    // 0x00BBGGRR
};

constexpr size_t kColorCount = 16;

// The colour lists in the order they are tried.
const std::array<ColorEntry, kColorCount>& colorTable() {
    static const std::array<ColorEntry, kColorCount> table = [] {
        struct Source {
            const char* list;
            unsigned value;
        };
        static const Source kSources[kColorCount] = {
            {"黑色 Black black BLACK ", 0x000000},    {"咖啡色 Maroon maroon MAROON ", 0x000080},
            {"綠色 Green green GREEN ", 0x008000},    {"橄欖色 Olive olive OLIVE ", 0x008080},
            {"深藍色 Navy navy NAVY ", 0x800000},     {"紫色 Purple purple PURPLE ", 0x800080},
            {"淺藍色 Teal teal TEAL ", 0x808000},     {"灰色 Gray gray GRAY ", 0x808080},
            {"銀色 Silver silver SILVER ", 0xC0C0C0}, {"紅色 Red red RED ", 0x0000FF},
            {"淺綠色 Lime lime LIME ", 0x00FF00},     {"黃色 Yellow yellow YELLOW ", 0x00FFFF},
            {"藍色 Blue blue BLUE ", 0xFF0000},       {"粉紅色 Fuchsia fuchsia FUCHSIA ", 0xFF00FF},
            {"天藍色 Aqua aqua AQUA ", 0xFFFF00},     {"白色 White white WHITE ", 0xFFFFFF},
        };
        std::array<ColorEntry, kColorCount> big5;
        for (size_t i = 0; i < kColorCount; ++i) big5[i] = {utf8ToBig5(kSources[i].list), kSources[i].value};
        return big5;
    }();
    return table;
}

// Whether text is one of the blank-separated spellings of the list.
bool isSpellingOf(std::string_view text, std::string_view list) {
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start && list.substr(start, end - start) == text) return true;
        start = end + 1;
    }
    return false;
}

// The platform reads colours as 24 bits: a number outside 0 .. 0xFFFFFF keeps its
// low 24 bits ("-1" is white).
unsigned colorOf(int number) {
    return static_cast<unsigned>(number) & 0xFFFFFFu;
}

}  // namespace

unsigned colorValue(std::string_view text, Evaluator& eval) {
    if (!text.empty() && std::string_view(".0123456789").find(text[0]) != std::string_view::npos)
        return colorOf(toInteger(text));
    const auto& table = colorTable();
    for (const ColorEntry& e : table)
        if (isSpellingOf(text, e.list)) return e.value;
    for (const ColorEntry& e : table)
        if (occursIn(text, e.list)) return e.value;
    return colorOf(toInteger(eval.evaluate(text)));
}

}  // namespace tolvik
