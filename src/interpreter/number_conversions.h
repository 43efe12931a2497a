// The one way a single-precision value becomes a 32-bit whole number. Converting a
// floating value outside the integer range is undefined in C++, so every place that
// takes a shortcut from a number to an int asks here first; a value this gives
// nothing for goes the long way, through its number text and the whole-number
// conversion, which answers with the language's integer fault.
#pragma once

#include <optional>

namespace tolvik {

// The whole number a single value stands for when it is whole and within 32 bits
// (-0 is 0); nothing for a fraction, a value beyond 32 bits, an infinity or NaN.
inline std::optional<int> wholeInt32(float value) {
    // Both bounds are exact in single precision; NaN fails every comparison.
    if (!(value >= -2147483648.0f && value < 2147483648.0f)) return std::nullopt;
    const int whole = static_cast<int>(value);
    if (static_cast<float>(whole) != value) return std::nullopt;
    return whole;
}

}  // namespace tolvik
