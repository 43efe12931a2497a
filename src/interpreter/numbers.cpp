// Number conversions and the number text.
#include "interpreter/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "interpreter/fault.h"
#include "interpreter/messages.h"

namespace tolvik {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Powers of ten up to 10^19, all exact in extended precision.
const long double kPowersOfTenLong[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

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

// The fifteen digits of a value written 0.d1d2...d15 x 10^e, rounded with ties
// away from zero, and e.
struct Digits {
    char digits[16];
    int exponent;
};

// From the exact decimal expansion that printf gives; for any finite value.
Digits digitsFromExpansion(long double magnitude) {
    char buffer[128];
    int n = std::snprintf(buffer, sizeof buffer, "%.60Le", magnitude);
    char all[64];
    int count = 0;
    int exp10 = splitScientific(buffer, buffer + n, all, count);
    Digits d{};
    for (int i = 0; i < 15; ++i) d.digits[i] = all[i];
    d.exponent = exp10 + 1;
    if (all[15] >= '5') {
        int i = 14;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    return d;
}

// The extended format holds a 64-bit mantissa with its leading one and a 15-bit
// biased exponent: magnitude = mantissa x 2^(exponent - 63).
struct ExtendedBits {
    uint64_t mantissa;
    int exponent;
};

ExtendedBits bitsOf(long double value) {
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
    uint64_t mantissa = 0;
    uint16_t biased = 0;
    std::memcpy(&mantissa, &value, sizeof mantissa);
    std::memcpy(&biased, reinterpret_cast<const char*>(&value) + sizeof mantissa, sizeof biased);
    return {mantissa, (biased & 0x7FFF) - 16383};
}

// A nonzero value below 1E15 in magnitude as the whole number it is, read from its
// bits: trunc and the integer conversion switch the x87 rounding mode, which costs
// more than the rest of a function call.
std::optional<long long> wholeBelow1e15(long double value) {
    ExtendedBits bits = bitsOf(value);
    if (bits.exponent < 0 || bits.exponent >= 50) return std::nullopt;  // 2^50 > 1E15
    int fraction = 63 - bits.exponent;
    if (bits.mantissa << (64 - fraction)) return std::nullopt;
    if (!(std::fabs(value) < 1e15L)) return std::nullopt;
    auto whole = static_cast<long long>(bits.mantissa >> fraction);
    return std::signbit(value) ? -whole : whole;
}

// The same with whole-number arithmetic, for values from 1E-5 up to 1E15 (all
// but a few): the value is M x 2^E with a 64-bit M, so q = M x 10^k / 2^-E,
// with the remainder deciding the rounding, needs at most 128 bits. Gives the
// fifteen digits as one whole number.
bool wholeDigits(long double magnitude, uint64_t& digits, int& exponent) {
    static const uint64_t kPowersOfTen[20] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull,
                                              10000000000000000ull,
                                              100000000000000000ull,
                                              1000000000000000000ull,
                                              10000000000000000000ull};
    constexpr uint64_t kLow = 100000000000000ull, kHigh = 1000000000000000ull;  // 15 digits
    if (!(magnitude >= 1e-5L && magnitude < 1e15L)) return false;
    ExtendedBits bits = bitsOf(magnitude);
    uint64_t mantissa = bits.mantissa;
    int e2 = bits.exponent + 1;  // magnitude = (mantissa / 2^64) x 2^e2
    int shift = 64 - e2;         // magnitude = mantissa / 2^shift
    if (shift < 1 || shift > 127) return false;
    // 78913 / 2^18 is log10(2) to six places: a first guess at the decimal exponent
    // (the shift floors, also below zero), which the loop below corrects.
    int k = 14 - (((e2 - 1) * 78913) >> 18);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (k < 0 || k > 19) return false;
        unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPowersOfTen[k];
        unsigned __int128 q = scaled >> shift;
        unsigned __int128 rest = scaled - (q << shift);
        if (q < kLow) {
            ++k;
            continue;
        }
        if (q >= kHigh) {
            --k;
            continue;
        }
        if (rest >= (static_cast<unsigned __int128>(1) << (shift - 1))) ++q;  // a tie goes up
        exponent = 15 - k;
        if (q == kHigh) q = kLow, ++exponent;
        digits = static_cast<uint64_t>(q);
        return true;
    }
    return false;
}

bool digitsExactly(long double magnitude, Digits& d) {
    uint64_t whole = 0;
    if (!wholeDigits(magnitude, whole, d.exponent)) return false;
    for (int i = 14; i >= 0; --i, whole /= 10) d.digits[i] = static_cast<char>('0' + whole % 10);
    d.digits[15] = '\0';
    return true;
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
    long double value = static_cast<long double>(digits);
    if (decimals > 0) value /= kPowersOfTenLong[decimals];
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
    if (!text.empty() && text.size() <= 9 && text[0] != '-') {
        int value = 0;
        size_t i = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
        if (i == text.size()) return value;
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
        int d = isDigit(c)                             ? c - '0'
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

std::optional<int> plainWholeNumber(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    return parseInteger(text);
}

int toInteger(std::string_view text) {
    if (auto v = parseInteger(text)) return *v;
    throw RunFault(fault_text::invalidInteger(text));
}

std::string integerText(long long value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

namespace {

// The text of nonzero fifteen digits: fixed form, or scientific outside 1E-4 ..
// 1E15, trailing zeros dropped.
std::string formatDigits(bool negative, const Digits& d) {
    const char* digits = d.digits;
    int e = d.exponent;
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

}  // namespace

std::string numberText(long double value) {
    if (value == 0) return "0";
    // Whole numbers of up to 15 digits are their own text: the common case.
    if (auto whole = wholeBelow1e15(value)) return integerText(*whole);
    Digits d{};
    if (!digitsExactly(std::fabs(value), d)) d = digitsFromExpansion(std::fabs(value));
    return formatDigits(value < 0, d);
}

long double numberTextValue(long double value) {
    if (value == 0) return 0;
    if (wholeBelow1e15(value)) return value;
    uint64_t q = 0;
    int exponent = 0, k = 0;
    if (wholeDigits(std::fabs(value), q, exponent) && (k = 15 - exponent) >= 0 && k <= 19) {
        // The fifteen digits over a power of ten: both exact, so the one division
        // rounds as the conversion of the text does.
        long double magnitude = static_cast<long double>(q) / kPowersOfTenLong[k];
        return value < 0 ? -magnitude : magnitude;
    }
    return toNumber(numberText(value));
}

// The nearest whole number, a half to the even neighbour, as nearbyint gives it
// in the default rounding mode: below 2^63 in magnitude, adding 2^63 leaves no
// fraction bits, so the one rounding of the sum is the rounding to whole. (The
// library's nearbyint saves and restores the x87 state, which costs more than the
// rest of a call.) A zero comes out without its sign.
long double nearestWhole(long double x) {
    if (!(std::fabs(x) < 0x1p63L)) return x;  // whole already, or not a number
    const long double shift = std::copysign(0x1p63L, x);
    return (x + shift) - shift;
}

float singleOfNumberText(long double value) {
    // The fifteen digits lie within 5E-15 of the value, relatively: when the
    // single rounding of both ends of a wider interval agrees, the digits round to
    // that single too, and need not be worked out.
    long double magnitude = std::fabs(value);
    if (magnitude >= 1e-37L && magnitude <= 1e38L) {
        auto low = static_cast<float>(value * (1 - 1e-14L));
        if (low == static_cast<float>(value * (1 + 1e-14L))) return low;
    }
    return toSingle(numberTextValue(value));
}

std::string numberTextByExpansion(long double value) {
    if (value == 0) return "0";
    return formatDigits(value < 0, digitsFromExpansion(std::fabs(value)));
}

}  // namespace tolvik
