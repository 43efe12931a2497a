// Expression evaluation on texts: single-precision arithmetic on the operator
// machine until the first text operand, concatenation from there on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/argument_array.h"
#include "interpreter/expression_plan.h"
#include "interpreter/single_arithmetic.h"
#include "interpreter/stack_room.h"
#include "interpreter/text_cache.h"
#include "interpreter/variables.h"

namespace tolvik {

class Host;
class VariableTable;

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
    // evalValue of a text whose plan the caller keeps in `slot`: filled on first use
    // when the text lies in the program, untouched otherwise.
    Value evalValue(std::string_view text, const ExpressionPlan*& slot) {
        return slot ? valueOf(*slot) : firstValue(text, slot);
    }
    // Evaluates the expression and stores its value in the variable.
    // `place` remembers where the variable is, for a caller that assigns to it often.
    void assign(std::string_view name, std::string_view text, VariableTable::Place* place = nullptr,
                const ExpressionPlan** slot = nullptr);
    // The concatenation of the operands of a text.
    std::string concatenate(std::string_view text);
    // A plain number as written, anything else evaluated.
    std::string evaluateNumber(std::string_view text);
    // The same, an evaluated number kept as its number.
    Value evaluateNumberValue(std::string_view text);
    // Fills slots 0.. with the evaluated comma-separated pieces of the text.
    void splitArguments(std::string_view text);

    // The value of a plan of a usual shape whose operands are numbers held
    // already, as its evaluation gives it; false, having done nothing, for any
    // other (or no) plan.
    bool quickValue(const ExpressionPlan* plan, float& number) const {
        return plan && plan->moves().isFlat() && depth_ < NestingGuard::kMaxDepth && quickNumber(*plan, number);
    }

    ArgumentArray& args() { return args_; }
    VariableTable& variables() { return variables_; }
    Host& host() { return host_; }
    // The current depth of nested evaluation, shared with conditions.
    int& nestingDepth() { return depth_; }

private:
    const ExpressionPlan& plan(std::string_view text);
    // The argument list of a text of the program, kept for the run.
    const ArgumentList& argumentList(std::string_view text);
    Value firstValue(std::string_view text, const ExpressionPlan*& slot);
    // The value of a plan, one level deeper: a usual shape whose operands are
    // numbers held already is taken in one go.
    Value valueOf(const ExpressionPlan& plan) {
        if (float number = 0; quickValue(&plan, number)) return Value{true, number, {}};
        const bool flat =
            plan.moves().isFlat() && depth_ < NestingGuard::kMaxDepth && plan.stackRoom() <= kStackNumbers;
        return flat ? runFlat(plan) : runNested(plan);
    }
    // Numbers a plan holds on the machine stack; a longer expression takes the heap.
    static constexpr size_t kStackNumbers = 64;
    Value runFlat(const ExpressionPlan& plan);
    Value runNested(const ExpressionPlan& plan);
    // The value of a plan: the machine's moves run on a stack of numbers.
    Value runOn(const ExpressionPlan& plan, float* stack);
    bool quickNumber(const ExpressionPlan& plan, float& value) const;
    // The same for a flat plan of any other shape: its moves on a stack of the
    // numbers held.
    bool quickMoves(const ExpressionPlan& plan, float& value) const;
    // The number an operand step (a number or a variable) holds without reading a
    // text: the number as written, or the number the variable's pair holds.
    bool heldOperand(const ExpressionPlan& plan, const PlanStep& step, float& number) const {
        if (step.kind == PlanStep::Kind::Variable)
            return variables_.heldNumber(plan.tokens()[step.token].place, number);
        number = step.number;
        return true;
    }
    // The concatenation from token k on, as the expression's value.
    Value textFrom(const ExpressionPlan& plan, size_t k);
    [[noreturn]] static void numberFault(const ExpressionToken& number);
    Value groupOperand(const ExpressionPlan& plan, size_t k);
    Value functionOperand(const ExpressionPlan& plan, const ExpressionToken& word);
    float unknownOperand(const ExpressionToken& word);
    // The value of a function word and its argument group, by the function table.
    FunctionResult computeFunction(const ExpressionToken& word, std::string_view group);
    void fillSlots(const ArgumentList& list);
    void fillSlot(size_t slot, const ArgumentList::Piece& piece);
    static void readPiece(const ArgumentList::Piece& piece, const ExpressionPlan& plan);

    // Concatenation: the tokens from `from` on, each joined as its text.
    std::string concatenateFrom(const ExpressionPlan& plan, size_t from);
    void appendToken(std::string& result, const ExpressionToken& token);
    // A function's text result joined to the tokens from `from` on, concatenated.
    std::string joinTextResult(std::string result, const ExpressionPlan& plan, size_t from);
    // The same for a quoted text result, given without its quotes.
    std::string joinQuoted(std::string unquoted, const ExpressionPlan& plan, size_t from);

    VariableTable& variables_;
    ArgumentArray& args_;
    Host& host_;
    FunctionCaller callFunction_;
    FunctionTable* functionTable_ = nullptr;
    int depth_ = 0;
    // The "+" that joins a function's text result to the rest: a variable may have its name.
    ExpressionToken plus_ = ExpressionToken::classify("+");
    std::string_view stable_;
    uint64_t generation_ = 0;
    std::unique_ptr<StableTextCache<ExpressionPlan>> plans_;
    std::unique_ptr<StableTextCache<ArgumentList>> argumentLists_;
    // Plans of texts outside the program, for the evaluation in progress.
    std::vector<std::unique_ptr<ExpressionPlan>> scratch_;
};

// The moves of a flat plan taken in one go, when each operand is a number held
// already; false when one is not (the full run then reads it, with its message or
// fault, and makes the same sums). The usual shapes take no loop at all.
inline bool Evaluator::quickNumber(const ExpressionPlan& plan, float& value) const {
    if (plan.moves().shape() == PlanSteps::Shape::Other) return quickMoves(plan, value);
    const std::vector<PlanStep>& steps = plan.moves().steps();
    auto held = [&](const PlanStep& step, float& number) { return heldOperand(plan, step, number); };
    auto term = [](float sum, const PlanStep& step, float number) {
        return step.kind == PlanStep::Kind::AddTerm ? single::add(sum, number) : single::subtract(sum, number);
    };
    float first = 0, second = 0;
    if (!held(steps[0], first)) return false;
    if (plan.moves().shape() == PlanSteps::Shape::One) {
        value = term(0, steps[1], first);
        return true;
    }
    if (!held(steps[1], second)) return false;
    value = term(term(0, steps[2], second), steps[3], first);
    return true;
}

}  // namespace tolvik
