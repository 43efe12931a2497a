// Colour names: sixteen keyword lists of Chinese and English colour words, numbers
// in decimal or hexadecimal, and expressions that give either.
#pragma once

#include <string_view>

namespace tolvik {

class Evaluator;

// The colour value 0x00BBGGRR of an evaluated colour argument.
unsigned colorValue(std::string_view text, Evaluator& eval);

}  // namespace tolvik
