// The language's four operations on numbers: single values, each result rounded
// once to single precision, and a result too large for single precision ends the
// run with the overflow fault. Every expression computes with these and nothing else.
#pragma once

#include <cmath>
#include <string>

#include "interpreter/fault.h"
#include "interpreter/messages.h"

namespace tolvik::single {

[[noreturn, gnu::cold]] inline void overflow() {
    throw RunFault(std::string(fault_text::kFloatOverflow));
}

// A result computed in double precision: a sum, difference or product of two single
// values rounds in double and then to single exactly as it would from the exact
// value, as double holds more than twice single's digits.
inline float rounded(double value) {
    auto f = static_cast<float>(value);
    if (std::isinf(f)) [[unlikely]]
        overflow();
    return f;
}

inline float add(float sum, float term) {
    return rounded(static_cast<double>(sum) + term);
}

inline float subtract(float sum, float term) {
    return rounded(static_cast<double>(sum) - term);
}

inline float multiply(float left, float right) {
    return rounded(static_cast<double>(left) * right);
}

// The dividend times the divisor's reciprocal, both in extended precision, as the
// language has always divided.
inline float divide(float dividend, float divisor) {
    if (divisor == 0) throw RunFault(std::string(fault_text::kFloatDivisionByZero));
    long double quotient = (1.0L / divisor) * dividend;
    auto f = static_cast<float>(quotient);
    if (std::isinf(f)) [[unlikely]]
        overflow();
    return f;
}

}  // namespace tolvik::single
