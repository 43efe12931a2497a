// The built-in functions: the table of 29 keyword lists, searched in order with a
// plain substring test, and the computation of each entry from the argument slots.
//
// Numbers are computed at extended precision (long double) and written as number
// texts; the caller's arithmetic rounds them to single precision afterwards.
#include "interpreter/functions.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <unordered_map>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/expression.h"
#include "interpreter/fault.h"
#include "interpreter/host.h"
#include "interpreter/messages.h"
#include "interpreter/numbers.h"
#include "interpreter/paths.h"
#include "interpreter/text.h"
#include "interpreter/variables.h"

namespace tolvik {

namespace {

// The entries in the order their lists are searched: the first list that holds the
// name wins, so a part of a spelling ("Co") selects the first entry containing it.
enum class Fn {
    Mod,
    Random,
    Year,
    Month,
    Day,
    Hour,
    Sin,
    Cos,
    Tan,
    Cotan,
    Sqrt,
    Log,
    Power,
    Minute,
    Second,
    Left,
    At,
    Length,
    Right,
    StrCopy,
    Input,
    Int,
    AskYN,
    Select,
    Inkey,
    Mouse,
    SaveToFile,
    SaveBlock,
    LoadBlock,
    None  // no list holds the name
};

bool readsTheClock(Fn fn) {
    return fn == Fn::Year || fn == Fn::Month || fn == Fn::Day || fn == Fn::Hour || fn == Fn::Minute || fn == Fn::Second;
}

constexpr size_t kFunctionCount = static_cast<size_t>(Fn::None);

// The spellings of each entry, exactly as the language has always listed them:
// the month list has no final blank, the input list ends in two blanks and has no
// "input", the yes/no list has two double blanks.
const std::array<std::string, kFunctionCount>& functionLists() {
    static const std::array<std::string, kFunctionCount> lists = [] {
        static const char* const kLists[kFunctionCount] = {
            "取餘數 Mod mod MOD ",
            "取亂數 Random random RANDOM ",
            "年 Year year YEAR ",
            "月 Month month MONTH",
            "日 Day day DAY ",
            "時 Hour hour HOUR ",
            "正弦 Sin sin SIN ",
            "餘弦 Cos cos COS ",
            "正割 Tan tan TAN ",
            "餘割 Cotan cotan COTAN ",
            "開根號 Sqrt sqrt SQRT ",
            "取對數 Log log LOG ",
            "次方 Power power POWER ",
            "分 Minute minute MINUTE ",
            "秒 Second second SECOND ",
            "左 Left left LEFT ",
            "包含 At at AT ",
            "長度 Length length LENGTH ",
            "右 Right RIGHT right ",
            "取字串 StrCopy strcopy STRCOPY StringCopy ",
            "輸入 Input INPUT  ",
            "取整數 Int int INT ",
            "詢問是否  AskYN askyn  ASKYN ",
            "選擇 Select select SELECT ",
            "按鍵 Inkey INKEY inkey ",
            "滑鼠 Mouse MOUSE mouse ",
            "存成檔案 SaveToFile savetofile SAVETOFILE ",
            "儲存區塊 SaveBlock saveblock SAVEBLOCK ",
            "取回區塊 LoadBlock loadblock LOADBLOCK ",
        };
        std::array<std::string, kFunctionCount> big5;
        for (size_t i = 0; i < kFunctionCount; ++i) big5[i] = utf8ToBig5(kLists[i]);
        return big5;
    }();
    return lists;
}

// The first entry whose list holds the name as a byte-wise part.
Fn searchLists(std::string_view name) {
    const auto& lists = functionLists();
    for (size_t i = 0; i < kFunctionCount; ++i)
        if (occursIn(name, lists[i])) return static_cast<Fn>(i);
    return Fn::None;
}

// searchLists, remembered: a program calls the same few names over and over.
Fn lookUp(std::string_view name) {
    static std::unordered_map<std::string, Fn> known;
    if (auto it = known.find(std::string(name)); it != known.end()) return it->second;
    if (known.size() >= 4096) known.clear();  // odd programs make up endless names
    Fn fn = searchLists(name);
    known.emplace(name, fn);
    return fn;
}

[[noreturn]] void fail(std::string_view message) {
    throw RunFault(std::string(message));
}

// A numeric result, standing for its number text; the faults when it left the range.
FunctionResult numberResult(long double value) {
    if (std::isnan(value)) fail(fault_text::kInvalidFloatOperation);
    if (std::isinf(value)) fail(fault_text::kFloatOverflow);
    return FunctionResult::ofNumber(value);
}

// A whole-number result (its text is its digits).
FunctionResult wholeResult(long long value) {
    return FunctionResult::ofWhole(value);
}

FunctionResult quoted(std::string_view text) {
    return FunctionResult::ofQuoted(text);
}

// --- The clock.

struct ClockReading {
    std::tm local{};
    int millisecond = 0;
};

// The local date and time now. The interpreter runs on one thread, so the shared
// buffer of localtime is safe here.
ClockReading readClock() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    ClockReading r;
    if (const std::tm* t = std::localtime(&seconds)) r.local = *t;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    r.millisecond = static_cast<int>(((ms % 1000) + 1000) % 1000);
    return r;
}

// A date or time field, zero-padded to its width.
std::string clockField(int value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// --- Arithmetic.

// The remainder of a truncated division: it has the sign of a.
long long truncatedRemainder(int a, int b) {
    if (b == 0) fail(fault_text::kDivisionByZero);
    if (b == -1) return 0;  // also for the most negative a, whose quotient has no int
    return a % b;
}

// A whole number from 1 to n. The generator is seeded at every call, from the
// millisecond of the day (so two calls within one millisecond agree) or from the
// run's own seed. A range of 0 or below holds nothing to draw from and gives 1.
long long randomNumber(int n, std::optional<unsigned>& nextSeed) {
    if (n <= 0) return 1;
    unsigned seed = 0;
    if (nextSeed) {
        seed = (*nextSeed)++;
    } else {
        ClockReading c = readClock();
        seed = static_cast<unsigned>(((c.local.tm_hour * 60 + c.local.tm_min) * 60 + c.local.tm_sec) * 1000 +
                                     c.millisecond);
    }
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> draw(0, n - 1);
    return static_cast<long long>(draw(generator)) + 1;
}

// 1 / tan x, with the division fault where the tangent is 0.
long double cotangent(long double x) {
    long double t = std::tan(x);
    if (t == 0) fail(fault_text::kFloatDivisionByZero);
    return 1.0L / t;
}

long double squareRoot(long double x) {
    if (x < 0) fail(fault_text::kInvalidFloatOperation);
    return std::sqrt(x);
}

// The natural logarithm with the faults of the floating-point unit: invalid for a
// negative number, a division by zero for 0.
long double naturalLog(long double x) {
    if (x < 0) fail(fault_text::kInvalidFloatOperation);
    if (x == 0) fail(fault_text::kFloatDivisionByZero);
    return std::log(x);
}

// ln x / ln base. A base of 1 has the logarithm 0 and divides by zero.
long double logarithm(int base, long double x) {
    long double lnX = naturalLog(x);
    long double lnBase = naturalLog(base);
    if (lnBase == 0) fail(fault_text::kFloatDivisionByZero);
    return lnX / lnBase;
}

// Up to this many factors a whole power is multiplied out one factor at a time;
// longer products square and multiply, so that 次方(1.0000001, 2147483647) answers
// at once. Squaring rounds far fewer times than the long product would, so its
// result is, if anything, the closer one to the true power.
constexpr unsigned kRepeatedProductLimit = 4096;

// base raised to |exponent| by multiplication; inf once it leaves the range.
long double wholePowerMagnitude(long double base, unsigned exponent) {
    long double result = 1;
    if (exponent <= kRepeatedProductLimit) {
        for (unsigned i = 0; i < exponent && !std::isinf(result) && result != 0; ++i) result *= base;
        return result;
    }
    long double square = base;
    while (true) {
        if (exponent & 1u) result *= square;
        exponent >>= 1;
        if (exponent == 0 || std::isinf(result) || result == 0) return result;
        square *= square;
    }
}

// A whole exponent: repeated multiplication, and 1 / product for a negative one.
long double wholePower(long double base, long long exponent) {
    auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    long double product = wholePowerMagnitude(base, magnitude);
    if (std::isinf(product)) fail(fault_text::kFloatOverflow);
    if (exponent >= 0) return product;
    if (product == 0) fail(fault_text::kFloatDivisionByZero);
    return 1.0L / product;
}

// base ^ exponent: 1 for an exponent of 0, 0 for a base of 0 and a positive
// exponent, a product for a whole exponent, e ^ (exponent * ln base) otherwise.
long double power(long double base, long double exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    // A whole exponent within 32 bits is exact as a double (see roundedInteger).
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L)
        return wholePower(base, static_cast<long long>(static_cast<double>(exponent)));
    long double e = std::exp(exponent * naturalLog(base));
    if (std::isinf(e)) fail(fault_text::kFloatOverflow);
    return e;
}

// The nearest whole number, a half to the even neighbour; beyond 64 bits the
// conversion is invalid. Its text is its digits: a number below 1E15 stands for
// them, a larger one is given as the text.
FunctionResult roundedInteger(long double x) {
    long double r = nearestWhole(x);
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) fail(fault_text::kInvalidFloatOperation);
    // Below 2^53 the whole number is exact as a double, whose conversion to an
    // integer needs no switch of the x87 rounding mode.
    if (std::fabs(r) < 1e15L) return wholeResult(static_cast<long long>(static_cast<double>(r)));
    return integerText(static_cast<long long>(r));
}

// --- Texts.

// The last n characters.
std::string_view rightPart(std::string_view s, int n) {
    if (n <= 0) return {};
    int length = charCount(s);
    return n >= length ? s : copyChars(s, length - n + 1, n);
}

// The byte position of sub in s, counting from 1; 0 when it is not there or empty.
long long bytePosition(std::string_view sub, std::string_view s) {
    if (sub.empty()) return 0;
    size_t at = s.find(sub);
    return at == std::string_view::npos ? 0 : static_cast<long long>(at) + 1;
}

// --- The entries that talk to the user or work on the screen.

// 輸入: the input box's answer, the empty text when it was cancelled.
FunctionResult inputEntry(Evaluator& eval) {
    InputAnswer answer = eval.host().inputBox(messages().inputFunctionCaption, eval.args()[0]);
    return quoted(answer.accepted ? answer.text : std::string());
}

// 選擇: the question in slot 0, the count in slot 1, the choices from slot 2 on. A
// count larger than the slots lists what the slots hold; none for 0 or less.
FunctionResult selectEntry(Evaluator& eval) {
    const ArgumentArray& a = eval.args();
    std::string question = a[0];
    long long last = static_cast<long long>(toInteger(a[1])) + 1;
    std::vector<std::string> choices;
    for (long long i = 2; i <= last && i < static_cast<long long>(a.size()); ++i)
        choices.push_back(a[static_cast<size_t>(i)]);
    return quoted(eval.host().choose(question, choices, a[2]));  // the box starts with slot 2
}

// 按鍵: a time-out from slot 0 unless it is empty or "0". A negative time-out waits
// as long as it takes, as it practically always has.
FunctionResult inkeyEntry(Evaluator& eval) {
    const std::string& slot = eval.args()[0];
    int timeout = (slot.empty() || slot == "0") ? 0 : toInteger(slot);
    if (timeout < 0) timeout = 0;
    return quoted(eval.host().waitKey(timeout));
}

// 滑鼠: the picked point stored under the names in slots 0 and 1.
std::string mouseEntry(Evaluator& eval) {
    std::string xName = eval.args()[0], yName = eval.args()[1];
    Point p = eval.host().pickPoint();
    eval.variables().set(xName, integerText(p.x));
    eval.variables().set(yName, integerText(p.y));
    return {};
}

// 存成檔案: the rectangle from slots 0 to 3; the file name in slot 4 is completed
// with the working folder and written back before the file is written.
std::string saveToFileEntry(Evaluator& eval, std::string_view workingFolder) {
    ArgumentArray& a = eval.args();
    int x1 = toInteger(a[0]), y1 = toInteger(a[1]), x2 = toInteger(a[2]), y2 = toInteger(a[3]);
    a.set(4, inWorkingFolder(a[4], workingFolder));
    std::string path = a[4];
    eval.host().screen().saveRectToFile(x1, y1, x2, y2, path);
    return {};
}

// 儲存區塊: all five slots are whole numbers, the coordinates read first; only the
// blocks 1 to 3 exist.
std::string saveBlockEntry(Evaluator& eval) {
    const ArgumentArray& a = eval.args();
    int x1 = toInteger(a[0]), y1 = toInteger(a[1]), x2 = toInteger(a[2]), y2 = toInteger(a[3]);
    int block = toInteger(a[4]);
    if (block >= 1 && block <= 3) eval.host().screen().saveBlock(x1, y1, x2, y2, block);
    return {};
}

// 取回區塊: x and y from slots 0 and 1, the block from slot 2.
std::string loadBlockEntry(Evaluator& eval) {
    const ArgumentArray& a = eval.args();
    int x = toInteger(a[0]), y = toInteger(a[1]);
    int block = toInteger(a[2]);
    if (block >= 1 && block <= 3) eval.host().screen().restoreBlock(x, y, block);
    return {};
}

}  // namespace

// The group without its parentheses (an unclosed group keeps all it holds), split
// into the argument slots first, then the name looked up and the entry computed.
std::string Functions::callAsText(std::string_view name, std::string_view group) {
    return call(name, group).asText();
}

FunctionResult Functions::call(std::string_view name, std::string_view group) {
    eval_.splitArguments(trimLeft(groupInside(group)));
    return compute(entryOf(name));
}

bool isMouseFunction(std::string_view name) {
    return searchLists(name) == Fn::Mouse;
}

bool isFunctionSpelling(std::string_view word) {
    if (word.empty() || word.find(' ') != std::string_view::npos) return false;
    for (const std::string& list : functionLists()) {
        for (size_t at = list.find(word); at != std::string::npos; at = list.find(word, at + 1)) {
            size_t end = at + word.size();
            if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
        }
    }
    return false;
}

FunctionValue functionValue(std::string_view name) {
    const Fn fn = searchLists(name);
    if (readsTheClock(fn)) return FunctionValue::Clock;
    switch (fn) {
        case Fn::Mod:
        case Fn::Random:
        case Fn::Sin:
        case Fn::Cos:
        case Fn::Tan:
        case Fn::Cotan:
        case Fn::Sqrt:
        case Fn::Log:
        case Fn::Power:
        case Fn::At:
        case Fn::Length:
        case Fn::Int:
            return FunctionValue::Number;
        case Fn::Left:
        case Fn::Right:
        case Fn::StrCopy:
        case Fn::AskYN:
            return FunctionValue::Text;
        case Fn::None:
            return FunctionValue::None;
        default:
            return FunctionValue::Depends;
    }
}

int Functions::entryOf(std::string_view name) {
    return static_cast<int>(lookUp(name));
}

namespace {

// The clock's fields as texts of fixed width.
[[gnu::always_inline]] inline FunctionResult clockEntry(Fn fn) {
    const std::tm now = readClock().local;
    switch (fn) {
        case Fn::Year:
            return clockField(now.tm_year + 1900, 4);
        case Fn::Month:
            return clockField(now.tm_mon + 1, 2);
        case Fn::Day:
            return clockField(now.tm_mday, 2);
        case Fn::Hour:
            return clockField(now.tm_hour, 2);
        case Fn::Minute:
            return clockField(now.tm_min, 2);
        default:
            return clockField(now.tm_sec, 2);
    }
}

// The functions of texts: parts, positions and lengths counted in characters.
[[gnu::always_inline]] inline FunctionResult textEntry(Fn fn, const ArgumentArray& a) {
    switch (fn) {
        case Fn::Left:
            return quoted(copyChars(a.view(0), 1, a.integerAt(1)));
        case Fn::Right:
            return quoted(rightPart(a.view(0), a.integerAt(1)));
        case Fn::StrCopy: {
            int start = a.integerAt(1);
            return quoted(copyChars(a.view(0), start, a.integerAt(2)));
        }
        case Fn::At:
            return wholeResult(bytePosition(a.view(0), a.view(1)));
        default:
            return wholeResult(charCount(a.view(0)));
    }
}

}  // namespace

// The functions of numbers.
[[gnu::always_inline]] inline FunctionResult Functions::numberEntry(int entry, const ArgumentArray& a) {
    const auto fn = static_cast<Fn>(entry);
    auto whole = [&](size_t slot) { return a.integerAt(slot); };
    auto number = [&](size_t slot) { return a.numberAt(slot); };
    switch (fn) {
        case Fn::Mod: {
            int x = whole(0);
            return wholeResult(truncatedRemainder(x, whole(1)));
        }
        case Fn::Random:
            return wholeResult(randomNumber(whole(0), nextSeed_));
        case Fn::Sin:
            return numberResult(std::sin(number(0)));
        case Fn::Cos:
            return numberResult(std::cos(number(0)));
        case Fn::Tan:
            return numberResult(std::tan(number(0)));
        case Fn::Cotan:
            return numberResult(cotangent(number(0)));
        case Fn::Sqrt:
            return numberResult(squareRoot(number(0)));
        case Fn::Log: {
            int base = whole(0);
            return numberResult(logarithm(base, number(1)));
        }
        case Fn::Power: {
            long double base = number(0);
            return numberResult(power(base, number(1)));
        }
        default:
            return roundedInteger(number(0));
    }
}

// The functions that ask the learner or the screen.
FunctionResult Functions::screenEntry(int entry) {
    const auto fn = static_cast<Fn>(entry);
    switch (fn) {
        case Fn::Input:
            return inputEntry(eval_);
        case Fn::AskYN:
            return quoted(eval_.host().askYesNo(eval_.args()[0]) ? messages().yes : messages().no);
        case Fn::Select:
            return selectEntry(eval_);
        case Fn::Inkey:
            return inkeyEntry(eval_);
        case Fn::Mouse:
            return mouseEntry(eval_);
        case Fn::SaveToFile:
            return saveToFileEntry(eval_, workingFolder_);
        case Fn::SaveBlock:
            return saveBlockEntry(eval_);
        default:
            return loadBlockEntry(eval_);
    }
}

FunctionResult Functions::compute(int entry) {
    const auto fn = static_cast<Fn>(entry);
    switch (fn) {
        case Fn::Year:
        case Fn::Month:
        case Fn::Day:
        case Fn::Hour:
        case Fn::Minute:
        case Fn::Second:
            return clockEntry(fn);
        case Fn::Left:
        case Fn::Right:
        case Fn::StrCopy:
        case Fn::At:
        case Fn::Length:
            return textEntry(fn, eval_.args());
        case Fn::Input:
        case Fn::AskYN:
        case Fn::Select:
        case Fn::Inkey:
        case Fn::Mouse:
        case Fn::SaveToFile:
        case Fn::SaveBlock:
        case Fn::LoadBlock:
            return screenEntry(entry);
        case Fn::None:
            return FunctionResult(std::string());  // no list holds the name
        default:
            return numberEntry(entry, eval_.args());
    }
}

}  // namespace tolvik
