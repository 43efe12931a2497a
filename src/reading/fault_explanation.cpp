// One explanation per fault of the catalogue in interpreter/messages.h, recognised
// by its fixed words; the offending text is put into the explanation. A variable
// not found is explained by its cause, read from the line and the program.
#include "reading/fault_explanation.h"

#include <algorithm>
#include <vector>

#include "interpreter/messages.h"
#include "interpreter/text.h"
#include "reading/interface_language.h"
#include "reading/name_causes.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

namespace tx = texts;

// Each Text here gives the Chinese wording first and the English second, so a change of meaning
// has to be made in both. %1 is the text taken from between the fault's quotes: "'abc' is not a
// valid integer value" shows abc.
constexpr tx::Text kInvalidInteger{
    "這裡需要一個整數（像 10），可是拿到的是「%1」。數字之間要用英文的逗號「,」分開，整數不能有小數點，也不能是文字。",
    "A whole number (like 10) is needed here, but it got “%1”. Put English commas “,” between numbers; a whole number "
    "has no point and is not a text."};
// Used when the fault's quotes hold nothing, since the wording above would then show the learner
// an empty pair of quotes.
constexpr tx::Text kInvalidIntegerEmpty{
    "這裡需要一個整數（像 10），可是拿到的是空的，可能是還沒有放進東西的變數，或兩個逗號中間沒有寫數字。",
    "A whole number (like 10) is needed here, but it got nothing: maybe a variable that holds nothing yet, or two "
    "commas with no number between them."};
constexpr tx::Text kInvalidFloat{
    "這裡需要一個數字（像 3.5），可是拿到的是「%1」。文字不能拿來算數或比大小；要比文字，請用 = 並把文字放在等號左邊。",
    "A number (like 3.5) is needed here, but it got “%1”. You cannot do sums with a text or ask which text is bigger; "
    "to compare texts, use = and put the text on the left of it."};
constexpr tx::Text kInvalidFloatEmpty{
    "這裡需要一個數字（像 3.5），可是拿到的是空的，可能是還沒有放進東西的變數。",
    "A number (like 3.5) is needed here, but it got nothing: maybe a variable that holds nothing yet."};
constexpr tx::Text kDivisionByZero{
    "不能除以 0。請看看這一行除號 / 後面的數字或變數，它現在是 0。",
    "You cannot divide by 0. Look at the number or variable after / on this line: it is 0 now."};
// %1 takes a whole sentence here, the cause whyDivisorIsZero found, not a word of the line. With
// no cause, kDivisionByZero is used instead.
constexpr tx::Text kDivisionByZeroBecause{"不能除以 0：除號 / 後面的變數是空的。%1",
                                          "You cannot divide by 0: the variable after / is empty. %1"};
constexpr tx::Text kOverflow{
    "算出來的數字太大了，電腦裝不下。請看看這一行的乘法或次方是不是算得太大。",
    "The number got too big for the computer. Check whether a multiplication or Power on this line makes it too big."};
constexpr tx::Text kInvalidOperation{"這個算式沒有答案，像 0 除以 0，或負數開根號。請看看這一行用到的數字。",
                                     "This sum has no answer, like 0 divided by 0 or the square root of a negative "
                                     "number. Look at the numbers this line uses."};
constexpr tx::Text kCannotOpen{"打不開檔案「%1」。請看看檔名有沒有打錯，檔案是不是和程式放在同一個資料夾。",
                               "The file “%1” cannot be opened. Check the spelling of its name, and that the file is "
                               "in the same folder as the program."};
constexpr tx::Text kCannotCreate{"沒辦法寫出檔案「%1」。請看看檔名和資料夾對不對，或檔案是不是正被別的程式打開。",
                                 "The file “%1” cannot be written. Check the file name and the folder, or whether "
                                 "another program has the file open."};
constexpr tx::Text kOutOfMemory{
    "這個程式用掉太多記憶體了，像一段文字一直接一直變長。請看看迴圈裡是不是一直把文字接起來。",
    "This program uses too much memory, like a text that keeps getting longer. Check whether a loop keeps joining "
    "texts."};
constexpr tx::Text kTooDeep{
    "括號或函數一層包一層，包得太深了。請把這個算式拆成幾行來算。",
    "Brackets or functions are put inside each other too deeply. Work this out over a few lines instead."};
constexpr tx::Text kCallsTooDeep{
    "副程式一直「執行」自己或別的副程式，一直沒有走到「結束副程式」，疊得太深了。請看看什麼時候該停下來。",
    "Subs keep running themselves or each other and never reach EndSub, so they pile up too high. Think about when "
    "they should stop."};

// The fallback of explainMessage when whyNoValue finds no cause. The variable's name fills all
// three places of %1 in either language.
constexpr tx::Text kUnknownVariable{
    "「%1」還沒有放進東西。請先用「%1 = …」或「輸入 %1」給它一個值；如果它是文字，要用 \"引號\" 包起來。",
    "Nothing has been put into “%1” yet. Give it a value first with “%1 = …” or “Input %1”; if it is a text, put it in "
    "\"quotes\"."};
constexpr tx::Text kSubNotFound{
    "找不到叫「%1」的副程式。請看看名字有沒有打錯（大小寫不一樣也不行），或加上一行「副程式 %1」。",
    "There is no Sub called “%1”. Check the spelling (capital letters count too), or add a line “Sub %1”."};
constexpr tx::Text kCannotReturn{
    "程式走到了「結束副程式」或「副程式」這一行，可是沒有用「執行」叫它。主程式的最後要加一行「結束程式」。",
    "The program reached an EndSub or Sub line without a Run calling it. Add a line Quit at the end of the main "
    "program."};

// The text between the quotes of "'%s' rest" when the message is that fault.
bool quotedFault(std::string_view message, std::string_view rest, std::string_view& text) {
    // The closing quote belongs to the ending, so for "'abc' is not a valid integer value" the
    // ending is 30 bytes of 34 and the text is the 34 - 1 - 30 = 3 bytes after the first quote.
    std::string ending = "' " + std::string(rest);
    // The size test keeps one quote from serving as both the opening and the closing one, which
    // would make the length below wrap around. "''" before the fixed words passes, with an empty
    // text.
    if (!message.starts_with('\'') || !message.ends_with(ending) || message.size() < ending.size() + 1) return false;
    text = message.substr(1, message.size() - 1 - ending.size());
    return true;
}

// For messages whose offending text comes last: whatever follows `start` becomes `text`, a view
// into `message`. On false `text` keeps its old value.
bool startsFault(std::string_view message, std::string_view start, std::string_view& text) {
    if (!message.starts_with(start)) return false;
    text = message.substr(start.size());
    return true;
}

// The facts of the program the last explanation read: a run explains its
// messages against one program, often many times over.
const std::vector<LineFacts>& programFacts(std::span<const std::string> program) {
    // A copy of the lines, not a view, because the caller's strings may be gone or changed by the
    // next call on this thread.
    thread_local std::vector<std::string> read;
    thread_local std::vector<LineFacts> facts;
    // The facts hold their warnings' words: read again in another language.
    thread_local InterfaceLanguage readIn = interfaceLanguage();
    // The four-iterator std::equal compares the lengths too, so an added or removed line also
    // causes a new reading. A change of language alone is enough, even when the lines are the
    // same.
    if (readIn != interfaceLanguage() || !std::equal(program.begin(), program.end(), read.begin(), read.end())) {
        readIn = interfaceLanguage();
        read.assign(program.begin(), program.end());
        // Facts are appended one per line, so without this clear their indexes would no longer
        // match the lines of `program`.
        facts.clear();
        for (const std::string& line : program) facts.push_back(readLineFacts(line));
    }
    // The reference holds good only until the next call on this thread with another program or
    // language, which refills the vector.
    return facts;
}

// Why `name` has no value where the message came from; empty when no cause is seen.
std::string whyNoValue(std::string_view name, const MessagePlace& place) {
    // With a valid index the whole program is searched for the cause; `lineIndex` counts within
    // `program`, while `firstLine` is handed on for naming lines by their numbers in the learner's
    // text. Otherwise only the line itself can show a cause.
    if (place.lineIndex >= 0 && static_cast<size_t>(place.lineIndex) < place.program.size()) {
        const std::vector<LineFacts>& facts = programFacts(place.program);
        LinesView lines(facts);
        return NameCauses(lines, place.firstLine).whyNoValue(place.lineIndex, name);
    }
    return place.line.empty() ? std::string() : whyNoValueInLine(place.line, name);
}

// "平均 = 總分 / 號" with 號 gone: the divisor's cause, when its line shows one.
std::string whyDivisorIsZero(const MessagePlace& place) {
    // Walks the line token by token; after a division sign `rest` begins at the divisor, which is
    // looked at but not taken. A later division replaces an earlier one: "a / b / c" gives c. A
    // group is one token, so a division inside brackets is not seen.
    std::string_view rest = place.line;
    std::string_view divisor;
    for (std::string_view token = takeToken(rest); !token.empty(); token = takeToken(rest))
        if (token == "/" || token == "\xA1\xD2") divisor = firstToken(trimLeft(rest));  // ÷
    // A number, a group or a quoted text is no variable whose missing value could be explained, so
    // "總分 / 0" gets the general explanation.
    if (divisor.empty() || std::string_view(".0123456789(\"").find(divisor[0]) != std::string_view::npos) return {};
    return whyNoValue(divisor, place);
}

}  // namespace

// `line` and `program` are views, so the caller's strings must outlive this object. An index
// outside the lines, such as 3 of three lines, becomes -1 with an empty `line`, and whyNoValue
// then gives no cause.
MessagePlace::MessagePlace(std::span<const std::string> lines, int index, int first)
    : program(lines), lineIndex(index), firstLine(first) {
    if (index >= 0 && static_cast<size_t>(index) < lines.size())
        line = lines[static_cast<size_t>(index)];
    else
        lineIndex = -1;
}

// Tries the catalogue's faults one after another and returns at the first match. Messages with a
// variable part are matched by their fixed words, the others must be equal to the last byte.
std::string explainFault(std::string_view message, const MessagePlace& place) {
    std::string_view text;
    if (quotedFault(message, "is not a valid integer value", text))
        return text.empty() ? tx::format(kInvalidIntegerEmpty) : tx::format(kInvalidInteger, {text});
    if (quotedFault(message, "is not a valid floating point value", text))
        return text.empty() ? tx::format(kInvalidFloatEmpty) : tx::format(kInvalidFloat, {text});
    // Whole-number and floating point division by zero share one explanation, as the learner's
    // remedy is the same.
    if (message == fault_text::kDivisionByZero || message == fault_text::kFloatDivisionByZero) {
        std::string cause = whyDivisorIsZero(place);
        return cause.empty() ? tx::format(kDivisionByZero) : tx::format(kDivisionByZeroBecause, {cause});
    }
    if (message == fault_text::kFloatOverflow) return tx::format(kOverflow);
    if (message == fault_text::kInvalidFloatOperation) return tx::format(kInvalidOperation);
    if (message == fault_text::kOutOfMemory) return tx::format(kOutOfMemory);
    // Called with an empty name, the catalogue's function gives just the fixed words before the
    // name, so what is left of the message is the file name.
    if (startsFault(message, fault_text::cannotOpenFile(""), text)) return tx::format(kCannotOpen, {text});
    if (startsFault(message, fault_text::cannotCreateFile(""), text)) return tx::format(kCannotCreate, {text});
    if (message == fault_text::kNestedTooDeeply) return tx::format(kTooDeep);
    if (message == fault_text::kCallsTooDeep) return tx::format(kCallsTooDeep);
    return {};
}

// The fixed words come from messages(), the catalogue, so a message is recognised by the words it
// holds.
std::string explainMessage(std::string_view message, const MessagePlace& place) {
    const Messages& m = messages();
    std::string_view text;
    if (startsFault(message, m.unknownVariable, text)) {
        // A cause found here is the whole explanation, unlike the division's, which is put into a
        // sentence.
        std::string cause = whyNoValue(text, place);
        return cause.empty() ? tx::format(kUnknownVariable, {text}) : cause;
    }
    // The name stands between two fixed parts: the first is cut by startsFault, the second by
    // remove_suffix, which needs the ends_with test before it.
    if (startsFault(message, m.subNotFoundOpen, text) && text.ends_with(m.subNotFoundClose)) {
        text.remove_suffix(m.subNotFoundClose.size());
        return tx::format(kSubNotFound, {text});
    }
    if (message == m.cannotReturn) return tx::format(kCannotReturn);
    return {};
}

}  // namespace tolvik::reading
