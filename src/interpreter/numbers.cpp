// Number conversions and the number text.
#include "interpreter/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "interpreter/fault.h"
#include "interpreter/messages.h"

namespace tolvik {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal digits of a scientific-form text "d.ddd...e±XX" into `all`, and its
// exponent.
int splitScientific(const char* text, const char* end, char* all, int& count) {
    count = 0;
    all[count++] = text[0];
    const char* p = text + 2;
    while (p < end && isDigit(*p)) all[count++] = *p++;
    // The exponent, "e+XX" or "e-XX", up to `end` (the text has no terminator).
    ++p;
    bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int exponent = 0;
    while (p < end && isDigit(*p)) exponent = exponent * 10 + (*p++ - '0');
    return negative ? -exponent : exponent;
}

// Whether the remainder after the fifteenth digit rounds up (a tie away from
// zero), from the exact decimal expansion.
bool roundsUpExactly(long double magnitude) {
    char buffer[128];
    int n = std::snprintf(buffer, sizeof buffer, "%.60Le", magnitude);
    char all[64];
    int count = 0;
    splitScientific(buffer, buffer + n, all, count);
    return all[15] >= '5';
}

// Exactly 15 significant digits and the decimal exponent e, for a value written
// 0.d1d2...d15 x 10^e. Ties round away from zero.
void roundTo15Digits(long double magnitude, char digits[16], int& exponent) {
    // A few more correctly rounded digits decide the rounding at the fifteenth,
    // unless they read "5" and zeros: then the exact expansion decides. Values
    // of single precision (nearly all) are doubles too, which format fast.
    char buffer[64];
    const char* end;
    auto asDouble = static_cast<double>(magnitude);
    if (static_cast<long double>(asDouble) == magnitude) {
        end = std::to_chars(buffer, buffer + sizeof buffer, asDouble, std::chars_format::scientific, 16).ptr;
    } else {
        end = buffer + std::snprintf(buffer, sizeof buffer, "%.20Le", magnitude);
    }
    char all[32];
    int count = 0;
    int exp10 = splitScientific(buffer, end, all, count);
    bool tieLike = all[15] == '5';
    for (int i = 16; i < count && tieLike; ++i) tieLike = all[i] == '0';
    bool roundUp = tieLike ? roundsUpExactly(magnitude) : all[15] >= '5';
    for (int i = 0; i < 15; ++i) digits[i] = all[i];
    digits[15] = '\0';
    exponent = exp10 + 1;
    if (roundUp) {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            for (int j = 1; j < 15; ++j) digits[j] = '0';
            ++exponent;
        }
    }
}

}  // namespace

namespace {

// Plain decimals ("-12.375", "3") of up to 19 digits: the digits as a whole number
// divided by a power of ten, both exact in extended precision, give the correctly
// rounded value with one division, as the general parser would.
std::optional<long double> parsePlainDecimal(std::string_view s) {
    if (s.empty() || s.size() > 21) return std::nullopt;
    size_t i = s[0] == '-' ? 1 : 0;
    unsigned long long digits = 0;
    int count = 0, decimals = -1;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (isDigit(c)) {
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            ++count;
            if (decimals >= 0) ++decimals;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || count > 19) return std::nullopt;
    static const long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                               1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                               1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    long double value = static_cast<long double>(digits);
    if (decimals > 0) value /= kPowersOfTen[decimals];
    return s[0] == '-' ? -value : value;
}

}  // namespace

std::optional<long double> parseNumber(std::string_view text) {
    if (auto v = parsePlainDecimal(text)) return v;
    size_t at = 0, end = text.size();
    while (at < end && text[at] == ' ') ++at;
    while (end > at && text[end - 1] == ' ') --end;
    std::string_view s = text.substr(at, end - at);
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    // Mantissa: digits with at most one point; a point without digits reads as 0.
    std::string mantissa;
    bool point = false;
    while (i < s.size() && (isDigit(s[i]) || (s[i] == '.' && !point))) {
        if (s[i] == '.') point = true;
        mantissa += s[i++];
    }
    if (mantissa.empty()) return std::nullopt;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        while (i < s.size() && isDigit(s[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    if (mantissa == ".") mantissa = "0";
    std::string normal = mantissa + "e" + std::to_string(exponent);
    long double value = std::strtold(normal.c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

long double toNumber(std::string_view text) {
    if (auto v = parseNumber(text)) return *v;
    throw RunFault(fault_text::invalidFloat(text));
}

float toSingle(long double value) {
    if (std::isnan(value)) throw RunFault(std::string(fault_text::kInvalidFloatOperation));
    if (std::fabs(value) > static_cast<long double>(FLT_MAX)) {
        // Values that round down to FLT_MAX still fit.
        float f = static_cast<float>(value);
        if (std::isinf(f)) throw RunFault(std::string(fault_text::kFloatOverflow));
        return f;
    }
    return static_cast<float>(value);
}

std::optional<int> parseInteger(std::string_view text) {
    // Plain whole numbers of up to nine digits, the usual case, need no more.
    if (!text.empty() && text.size() <= 9 && text[0] != '-' ) {
        int value = 0;
        bool plain = true;
        for (char c : text) {
            plain = plain && isDigit(c);
            value = value * 10 + (c - '0');
        }
        if (plain) return value;
    }
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16, ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16, i += 2;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16, ++i;
    }
    if (i == text.size()) return std::nullopt;
    unsigned long long value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int d = isDigit(c) ? c - '0'
                : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
        if (d < 0) return std::nullopt;
        value = value * base + d;
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal fills all 32 bits: $FFFFFFFF is -1.
        auto bits = static_cast<unsigned>(value);
        int v = static_cast<int>(bits);
        return negative ? static_cast<int>(0u - bits) : v;
    }
    if (negative) {
        if (value > 2147483648ull) return std::nullopt;
        return static_cast<int>(-static_cast<long long>(value));
    }
    if (value > 2147483647ull) return std::nullopt;
    return static_cast<int>(value);
}

int toInteger(std::string_view text) {
    if (auto v = parseInteger(text)) return *v;
    throw RunFault(fault_text::invalidInteger(text));
}

std::string integerText(long long value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string numberText(long double value) {
    if (value == 0) return "0";
    // Whole numbers of up to 15 digits are their own text: the common case.
    if (std::fabs(value) < 1e15L && value == std::trunc(value))
        return integerText(static_cast<long long>(value));
    bool negative = value < 0;
    char digits[16];
    int e = 0;
    roundTo15Digits(std::fabs(value), digits, e);
    int n = 15;
    while (n > 1 && digits[n - 1] == '0') --n;
    std::string out = negative ? "-" : "";
    if (e > 15 || e < -3) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, n - 1);
        }
        out += 'E';
        out += integerText(e - 1);
    } else if (e <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-e), '0');
        out.append(digits, n);
    } else {
        for (int i = 0; i < e; ++i) out += i < n ? digits[i] : '0';
        if (n > e) {
            out += '.';
            out.append(digits + e, n - e);
        }
    }
    return out;
}

}  // namespace tolvik
