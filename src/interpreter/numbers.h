// Numbers as the language writes them: the text-to-number conversion, the
// whole-number conversion, and the `number text` form of results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvik {

// Text-to-number: blanks around, an optional sign, digits with at most one ".",
// an optional exponent (E or e, optional sign, digits; none means 0). Extended
// precision; nullopt for any other text or a number beyond the range.
std::optional<long double> parseNumber(std::string_view text);

// parseNumber, or the fault "'%s' is not a valid floating point value".
long double toNumber(std::string_view text);

// The number rounded to single precision, as every number entering arithmetic is;
// "Floating point overflow" beyond the single range.
float toSingle(long double value);

// Whole-number conversion: leading blanks, an optional sign, decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X"; 32 bits; nothing may follow.
std::optional<int> parseInteger(std::string_view text);

// The whole number a text that evaluateNumber keeps as written stands for ("10",
// not "-1" or "X"); nothing when it is not one.
std::optional<int> plainWholeNumber(std::string_view text);

// parseInteger, or the fault "'%s' is not a valid integer value".
int toInteger(std::string_view text);

// The `number text` of a value: rounded to 15 significant digits (a tie away from
// zero), trailing zeros dropped, scientific form outside 1E-4 .. 1E15.
std::string numberText(long double value);

// numberText worked out from the printed decimal expansion alone: slower, for any
// value. numberText always agrees with it.
std::string numberTextByExpansion(long double value);

// The value that the number text of `value` reads as (the text-to-number conversion
// of numberText(value)), worked out without writing and reading the text.
long double numberTextValue(long double value);

// toSingle(numberTextValue(value)): the single value that the number text of a
// finite `value` enters arithmetic as.
float singleOfNumberText(long double value);

// The nearest whole number, a half to the even neighbour (nearbyint in the default
// rounding mode, but a zero without its sign).
long double nearestWhole(long double value);

// The decimal text of a whole number.
std::string integerText(long long value);

}  // namespace tolvik
