// Colours: the sixteen named colours, numbers in decimal or hexadecimal, and
// expressions that give either.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvik {

class Evaluator;

struct NamedColor {
    std::string_view name;       // the Chinese name (UTF-8), the first spelling: "黑色"
    std::string_view spellings;  // every spelling (UTF-8), each followed by one blank
    std::string nameBig5;
    std::string spellingsBig5;
    unsigned value;  // 0x00BBGGRR
};

inline constexpr size_t kNamedColorCount = 16;

// The named colours in the order a colour argument is tried against them.
const std::array<NamedColor, kNamedColorCount>& namedColors();

// The colour value 0x00BBGGRR of an evaluated colour argument (Big5).
unsigned colorValue(std::string_view text, Evaluator& eval);

}  // namespace tolvik
