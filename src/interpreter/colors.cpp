// The named colours, tried as exact words, then as parts of words; numbers and
// other expressions through the whole-number conversion.
#include "interpreter/colors.h"

#include "encoding/big5.h"
#include "interpreter/expression.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

NamedColor namedColor(std::string_view spellings, unsigned value) {
    std::string_view name = spellings.substr(0, spellings.find(' '));
    return {name, spellings, utf8ToBig5(name), utf8ToBig5(spellings), value};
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
unsigned colorOfNumber(int number) {
    return static_cast<unsigned>(number) & 0xFFFFFFu;
}

}  // namespace

const std::array<NamedColor, kNamedColorCount>& namedColors() {
    static const std::array<NamedColor, kNamedColorCount> table = {
        namedColor("黑色 Black black BLACK ", 0x000000),    namedColor("咖啡色 Maroon maroon MAROON ", 0x000080),
        namedColor("綠色 Green green GREEN ", 0x008000),    namedColor("橄欖色 Olive olive OLIVE ", 0x008080),
        namedColor("深藍色 Navy navy NAVY ", 0x800000),     namedColor("紫色 Purple purple PURPLE ", 0x800080),
        namedColor("淺藍色 Teal teal TEAL ", 0x808000),     namedColor("灰色 Gray gray GRAY ", 0x808080),
        namedColor("銀色 Silver silver SILVER ", 0xC0C0C0), namedColor("紅色 Red red RED ", 0x0000FF),
        namedColor("淺綠色 Lime lime LIME ", 0x00FF00),     namedColor("黃色 Yellow yellow YELLOW ", 0x00FFFF),
        namedColor("藍色 Blue blue BLUE ", 0xFF0000),       namedColor("粉紅色 Fuchsia fuchsia FUCHSIA ", 0xFF00FF),
        namedColor("天藍色 Aqua aqua AQUA ", 0xFFFF00),     namedColor("白色 White white WHITE ", 0xFFFFFF),
    };
    return table;
}

unsigned colorValue(std::string_view text, Evaluator& eval) {
    if (!text.empty() && std::string_view(".0123456789").find(text[0]) != std::string_view::npos)
        return colorOfNumber(toInteger(text));
    const auto& table = namedColors();
    for (const NamedColor& color : table)
        if (isSpellingOf(text, color.spellingsBig5)) return color.value;
    for (const NamedColor& color : table)
        if (occursIn(text, color.spellingsBig5)) return color.value;
    return colorOfNumber(toInteger(eval.evaluate(text)));
}

}  // namespace tolvik
