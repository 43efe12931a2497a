// Expression evaluation on texts: single-precision arithmetic on a small operator
// machine until the first text operand, concatenation from there on.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <string>
#include <string_view>
#include <vector>
#include "interpreter/number_conversions.h"
#include "interpreter/stack_room.h"
#include "interpreter/text_cache.h"
#include "interpreter/variables.h"

namespace tolvik {

class Host;
class VariableTable;

// The shared argument slots that every statement and function reads its
// comma-separated arguments from. Twelve as the language has always had; a longer
// list simply grows it. Slots keep their text until overwritten.
//
// A slot may borrow its text from the program being run instead of copying it (a
// number or quoted text as written): the program does not change while it runs, and
// ownTexts() makes the copies before it goes.
class ArgumentArray {
public:
    static constexpr size_t kSlots = 12;
    ArgumentArray() : slots_(kSlots) {}
    const std::string& operator[](size_t i) const { return i < slots_.size() ? slots_[i].text() : empty_; }
    // The slot's text, without copying a borrowed one.
    std::string_view view(size_t i) const {
        if (i >= slots_.size()) return {};
        const Slot& slot = slots_[i];
        return slot.textStale && !slot.hasNumber ? slot.borrowed : std::string_view(slot.text());
    }
    void set(size_t i, std::string value);
    // Stores a text as written, with the whole number it reads as when it is one.
    void setWritten(size_t i, std::string_view text, std::optional<int> whole) {
        Slot& slot = grownTo(i);
        slot.value.assign(text);
        slot.hasNumber = slot.textStale = false;
        slot.holdsInteger = whole.has_value();
        slot.integer = whole.value_or(0);
    }
    // The same for a text that lies in the program being run: borrowed until
    // ownTexts().
    void setBorrowed(size_t i, std::string_view text, std::optional<int> whole) {
        Slot& slot = grownTo(i);
        slot.borrowed = text;
        slot.hasNumber = false;
        slot.textStale = true;
        slot.holdsInteger = whole.has_value();
        slot.integer = whole.value_or(0);
    }
    // Every slot copies the text it borrows: the program it lies in is about to go.
    void ownTexts() {
        for (const Slot& slot : slots_) slot.text();
    }
    // Stores the number text of a single-precision result.
    void setNumber(size_t i, float value) {
        Slot& slot = grownTo(i);
        slot.number = value;
        slot.hasNumber = slot.textStale = true;
        slot.holdsInteger = false;
    }
    void clearSlot(size_t i) {
        if (i < slots_.size()) slots_[i] = Slot{};
    }
    size_t size() const { return slots_.size(); }

    // The slot read as a whole number, or as a number at extended precision, with
    // the conversion faults of its text. A slot that holds a whole single value
    // gives it without reading its text.
    int integerAt(size_t i) const {
        if (i < slots_.size()) {
            const Slot& slot = slots_[i];
            if (slot.holdsInteger) return slot.integer;
            // A whole single value's text is its digits, which convert to the same number.
            if (slot.hasNumber)
                if (auto whole = wholeInt32(slot.number)) return *whole;
        }
        return integerFromText(i);
    }
    long double numberAt(size_t i) const {
        // A whole single value below 1E15 is its own number text.
        if (i < slots_.size() && slots_[i].holdsWholeNumber() && std::fabs(slots_[i].number) < 1e15f)
            return slots_[i].number;
        return numberFromText(i);
    }

private:
    struct Slot {
        // While textStale, the text is the number text of `number` when hasNumber,
        // else `borrowed`.
        mutable std::string value;
        std::string_view borrowed;
        float number = 0;  // when hasNumber
        bool hasNumber = false;
        mutable bool textStale = false;
        bool holdsInteger = false;  // the text as written reads as `integer`
        int integer = 0;
        const std::string& text() const {
            if (textStale) makeText();
            return value;
        }
        void makeText() const;
        // Every single value of 2^23 and beyond is whole; below, the integer
        // conversion is exact.
        bool holdsWholeNumber() const {
            return hasNumber &&
                   (!(std::fabs(number) < 8388608.0f) || number == static_cast<float>(static_cast<int>(number)));
        }
    };
    Slot& grownTo(size_t i) {
        if (i >= slots_.size()) slots_.resize(i + 1);
        return slots_[i];
    }
    int integerFromText(size_t i) const;
    long double numberFromText(size_t i) const;
    std::vector<Slot> slots_;
    std::string empty_;
};

// What a built-in function gives: a text (the empty text, or a number text as
// written), a quoted text held without its quotes, or a number standing for its
// number text.
struct FunctionResult {
    enum class Kind : char { Text, Quoted, Number };
    Kind kind = Kind::Text;
    // Number: a whole number below 1E15, whose number text is its digits.
    bool whole = false;
    long double number = 0;                                // Number: stands for numberText(number)
    std::string text;                                      // Text: as written; Quoted: what lies between the quotes
    FunctionResult(std::string t) : text(std::move(t)) {}  // NOLINT: a text result
    FunctionResult() = default;
    static FunctionResult ofNumber(long double value) {
        FunctionResult r;
        r.kind = Kind::Number;
        r.number = value;
        return r;
    }
    static FunctionResult ofWhole(long long value) {
        FunctionResult r = ofNumber(static_cast<long double>(value));
        r.whole = value > -1000000000000000LL && value < 1000000000000000LL;
        return r;
    }
    static FunctionResult ofQuoted(std::string_view unquoted) {
        FunctionResult r;
        r.kind = Kind::Quoted;
        r.text.assign(unquoted);
        return r;
    }
    // The text the result stands for, quotes included.
    std::string asText() const;
};

// The built-in functions as the evaluator calls them: a name's entry is looked up
// once, and computed from the argument slots the call has filled.
class FunctionTable {
public:
    // The entry of a name; what no entry holds has one too (it gives the empty text).
    virtual int entryOf(std::string_view name) = 0;
    virtual FunctionResult compute(int entry) = 0;

protected:
    ~FunctionTable() = default;
};

class Evaluator {
public:
    // Computes a built-in function from its name and its argument group with both
    // parentheses.
    using FunctionCaller = std::function<FunctionResult(std::string_view name, std::string_view group)>;

    Evaluator(VariableTable& variables, ArgumentArray& args, Host& host);
    ~Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    // The text of the program being run: it does not change during the run, so
    // what is worked out from texts that lie in it is kept (StableTextCache).
    void setStableText(std::string_view text);
    bool isStable(std::string_view text) const {
        return !stable_.empty() && text.data() >= stable_.data() &&
               text.data() + text.size() <= stable_.data() + stable_.size();
    }
    // Changes whenever another program text is set, in any evaluator.
    uint64_t stableGeneration() const { return generation_; }

    void setFunctionCaller(FunctionCaller caller) { callFunction_ = std::move(caller); }
    // Calls go to the table's entries instead, with each call's argument pieces and
    // entry kept on its tokens.
    void setFunctionTable(FunctionTable* table) { functionTable_ = table; }

    // The value of an expression.
    std::string evaluate(std::string_view text);
    // The value of an expression, kept as a number when it is one.
    struct Value {
        bool isNumber = false;
        float number = 0;
        std::string text;  // when not a number
        std::string asText() const;
        // toInteger of the value's text, read from the number when that is whole.
        int toWhole() const;
    };
    Value evalValue(std::string_view text);
    // The tokens of an expression, worked out once and kept by the caller of a
    // line that runs again and again.
    struct CompiledText;
    // evalValue of a text whose tokens the caller keeps in `slot`: filled on first
    // use when the text lies in the program, untouched otherwise.
    Value evalValue(std::string_view text, const CompiledText*& slot);
    // The value of compiled tokens when it is a number made of numbers held
    // already, with no fault and no message on the way; false when only the full
    // evaluation can tell (which then does all it would have done).
    bool knownNumber(const CompiledText* tokens, float& value) const;
    // Evaluates the expression and stores its value in the variable.
    // `place` remembers where the variable is, for a caller that assigns to it often.
    void assign(std::string_view name, std::string_view text, VariableTable::Place* place = nullptr,
                const CompiledText** slot = nullptr);
    // The concatenation of the operands of a text.
    std::string concatenate(std::string_view text);
    // A plain number as written, anything else evaluated.
    std::string evaluateNumber(std::string_view text);
    // The same, an evaluated number kept as its number.
    Value evaluateNumberValue(std::string_view text);
    // Fills slots 0.. with the evaluated comma-separated pieces of the text.
    void splitArguments(std::string_view text);

    ArgumentArray& args() { return args_; }
    VariableTable& variables() { return variables_; }
    Host& host() { return host_; }
    // The current depth of nested evaluation, shared with conditions.
    int& nestingDepth() { return depth_; }

private:
    class Machine;
    struct ArgumentPieces;
    void fillSlots(const ArgumentPieces& list);
    const CompiledText& compiled(std::string_view text);
    Value evaluateTokens(const CompiledText& text);
    // evaluateTokens by the text's plan of the machine's moves.
    Value runPlan(const CompiledText& text);
    // A function's text result joined to the tokens from `from` on, concatenated.
    std::string joinTextResult(std::string result, const CompiledText& text, size_t from);
    // The same for a quoted text result, given without its quotes.
    std::string joinQuoted(std::string unquoted, const CompiledText& text, size_t from);
    // The operator machine from token k on.
    Value walk(const CompiledText& text, Machine& m, size_t k);
    std::string concatenateTokens(const CompiledText& text, size_t from);
    void appendOperand(std::string& result, std::string_view token, VariableTable::Place* place = nullptr);
    struct CompiledTextToken;
    void appendToken(std::string& result, const CompiledTextToken& token);
    // The value of a group token, its parentheses taken off.
    Value groupValue(const CompiledTextToken& group);
    // The value of a function word and its argument group, by the function table.
    FunctionResult computeFunction(const CompiledTextToken& word, std::string_view group);
    static float numberOperand(const CompiledTextToken& number);
    float unknownOperand(const CompiledTextToken& word);
    Value groupOperand(const CompiledText& text, size_t k);
    Value functionOperand(const CompiledText& text, const CompiledTextToken& word);

    VariableTable& variables_;
    ArgumentArray& args_;
    Host& host_;
    FunctionCaller callFunction_;
    FunctionTable* functionTable_ = nullptr;
    int depth_ = 0;
    VariableTable::Place plusPlace_;  // a variable named "+", joining a text result to the rest
    std::string_view stable_;
    uint64_t generation_ = 0;
    std::unique_ptr<StableTextCache<CompiledText>> cache_;
    std::unique_ptr<StableTextCache<ArgumentPieces>> pieceCache_;
    // Tokens of texts outside the program, for the evaluation in progress.
    std::vector<std::unique_ptr<CompiledText>> scratch_;
};

// Deep nesting (of groups, function arguments, conditions) ends the run with a
// clear fault instead of exhausting the stack.
class NestingGuard {
public:
    // Far above what a learner writes; where the machine stack holds fewer levels
    // (a small thread stack, a sanitizer build), the stack check stops earlier.
    static constexpr int kMaxDepth = 2000;
    explicit NestingGuard(int& depth) : depth_(depth) {
        if (++depth_ > kMaxDepth || machineStackNearlyFull()) tooDeep();
    }
    ~NestingGuard() { --depth_; }
    // What a guard checks, for a step that nests nothing further (reading one
    // variable): the same fault where a guard would give it.
    static void checkRoom(int depth) {
        if (depth >= kMaxDepth || machineStackNearlyFull()) noRoom();
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    // Undoes the step and ends the run with the nesting fault.
    [[noreturn]] void tooDeep();
    [[noreturn]] static void noRoom();
    int& depth_;
};

}  // namespace tolvik
