// The evaluator: evaluate, concatenate, evaluateNumber and splitArguments.
//
// Every expression runs by its plan (expression_plan.h): the operator machine's
// moves on a small stack of numbers, with the language's arithmetic from
// single_arithmetic.h. Texts that lie in the program being run never change during
// the run, so their plans are made once and kept; any other text (one made while
// running) is planned as it is evaluated, with exactly the same steps.
#include "interpreter/expression.h"

#include "interpreter/fault.h"
#include "interpreter/host.h"
#include "interpreter/messages.h"
#include "interpreter/numbers.h"
#include "interpreter/single_arithmetic.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

// The longest text a concatenation may make: a program that doubles a text in a
// loop stops with a clear fault long before it takes the machine's memory.
constexpr size_t kMaxTextBytes = 32u << 20;

// A function's result is a number when it starts with a digit or "-".
bool isNumericResult(std::string_view value) {
    return !value.empty() && ((value[0] >= '0' && value[0] <= '9') || value[0] == '-');
}

// Drops the plans of the texts planned for one evaluation when it ends, also when
// a fault ends it.
template <class V>
class ScratchMark {
public:
    explicit ScratchMark(V& scratch) : scratch_(scratch), size_(scratch.size()) {}
    ~ScratchMark() { scratch_.resize(size_); }
    ScratchMark(const ScratchMark&) = delete;
    ScratchMark& operator=(const ScratchMark&) = delete;

private:
    V& scratch_;
    size_t size_;
};

}  // namespace

void NestingGuard::tooDeep() {
    --depth_;
    noRoom();
}

void NestingGuard::noRoom() {
    throw RunFault(std::string(fault_text::kNestedTooDeeply));
}

std::string FunctionResult::asText() const {
    if (kind == Kind::Number) return numberText(number);
    if (kind == Kind::Text) return text;
    std::string s;
    s.reserve(text.size() + 2);
    s += '"';
    s += text;
    s += '"';
    return s;
}

std::string Evaluator::Value::asText() const {
    return isNumber ? numberText(number) : text;
}

int Evaluator::Value::toWhole() const {
    // A whole single value in the 32-bit range is written as its digits.
    if (isNumber)
        if (auto whole = wholeInt32(number)) return *whole;
    return toInteger(asText());
}

Evaluator::Evaluator(VariableTable& variables, ArgumentArray& args, Host& host)
    : variables_(variables),
      args_(args),
      host_(host),
      plans_(std::make_unique<StableTextCache<ExpressionPlan>>()),
      argumentLists_(std::make_unique<StableTextCache<ArgumentList>>()) {}

Evaluator::~Evaluator() = default;

void Evaluator::setStableText(std::string_view text) {
    static uint64_t generations = 0;
    args_.ownTexts();  // what the slots borrowed from the last program
    stable_ = text;
    generation_ = ++generations;
}

const ExpressionPlan& Evaluator::plan(std::string_view text) {
    if (!isStable(text)) {
        scratch_.push_back(std::make_unique<ExpressionPlan>(text));
        return *scratch_.back();
    }
    return plans_->get(text, generation_, [](std::string_view t) { return std::make_unique<ExpressionPlan>(t); });
}

// --- Expressions.

Evaluator::Value Evaluator::evalValue(std::string_view text) {
    // Only a text outside the program leaves a plan in the scratch list.
    if (isStable(text)) return valueOf(plan(text));
    ScratchMark mark(scratch_);
    return valueOf(plan(text));
}

Evaluator::Value Evaluator::firstValue(std::string_view text, const ExpressionPlan*& slot) {
    if (!isStable(text)) return evalValue(text);
    slot = &plan(text);
    return valueOf(*slot);
}

std::string Evaluator::evaluate(std::string_view text) {
    return evalValue(text).asText();
}

void Evaluator::assign(std::string_view name, std::string_view text, VariableTable::Place* place,
                       const ExpressionPlan** slot) {
    Value value = slot ? evalValue(text, *slot) : evalValue(text);
    if (value.isNumber)
        variables_.setNumber(name, value.number, place);
    else
        variables_.take(name, std::move(value.text), place);
}

namespace {

// The arithmetic steps, on the stack of numbers and the running sum.
[[gnu::always_inline]] inline void arithmetic(const PlanStep& step, float* stack, size_t& top, float& sum) {
    switch (step.kind) {
        case PlanStep::Kind::Times:
            --top;
            stack[top - 1] = single::multiply(stack[top - 1], stack[top]);
            break;
        case PlanStep::Kind::Divide:
            --top;
            stack[top - 1] = single::divide(stack[top - 1], stack[top]);
            break;
        case PlanStep::Kind::AddTerm:
            sum = single::add(sum, step.hasNumber ? stack[--top] : 0.0f);
            break;
        default:
            sum = single::subtract(sum, step.hasNumber ? stack[--top] : 0.0f);
            break;
    }
}

}  // namespace

bool Evaluator::quickMoves(const ExpressionPlan& plan, float& value) const {
    const std::vector<PlanStep>& steps = plan.moves().steps();
    if (plan.stackRoom() > kStackNumbers) return false;
    float stack[kStackNumbers];
    size_t top = 0;
    float sum = 0;
    for (const PlanStep& step : steps) {
        switch (step.kind) {
            case PlanStep::Kind::Number:
            case PlanStep::Kind::Zero:
                stack[top++] = step.number;
                break;
            case PlanStep::Kind::Variable:  // a number the pair holds, as heldOperand reads it
                if (!variables_.heldNumber(plan.tokens()[step.token].place, stack[top])) return false;
                ++top;
                break;
            case PlanStep::Kind::BadNumber:
                return false;
            default:
                arithmetic(step, stack, top, sum);
        }
    }
    value = sum;
    return true;
}

// The steps run on locals: the calls in the loop could change any vector as far
// as the compiler knows, and would have it read their places again at every step.
// Inlined into its two callers, which only set up its stack.
[[gnu::always_inline]] inline Evaluator::Value Evaluator::runOn(const ExpressionPlan& plan, float* stack) {
    using Kind = PlanStep::Kind;
    size_t top = 0;
    float sum = 0;
    const ExpressionToken* tokens = plan.tokens().data();
    const PlanSteps* moves = &plan.moves();
    const PlanStep* steps = moves->steps().data();
    for (size_t i = 0, count = moves->steps().size(); i < count; ++i) {
        const PlanStep& step = steps[i];
        switch (step.kind) {
            case Kind::Number:
            case Kind::Zero:  // its number is 0
                stack[top++] = step.number;
                break;
            case Kind::BadNumber:
                numberFault(tokens[step.token]);
            case Kind::Variable: {
                const ExpressionToken& word = tokens[step.token];
                if (variables_.heldNumber(word.place, stack[top])) {
                    ++top;
                    break;
                }
                VariableTable::Operand operand = variables_.operand(word.text, &word.place);
                if (operand.kind == VariableTable::Operand::Kind::Text) return textFrom(plan, step.token);
                stack[top++] =
                    operand.kind == VariableTable::Operand::Kind::Number ? operand.number : unknownOperand(word);
                break;
            }
            case Kind::Function: {
                const ExpressionToken& word = tokens[step.token];
                VariableTable::Operand named = variables_.operand(word.text, &word.place);
                if (named.kind == VariableTable::Operand::Kind::Number) {
                    // A variable of the function's name: this step is read again with its moves.
                    moves = &moves->withVariableAt(i--, plan.tokens());
                    steps = moves->steps().data();
                    count = moves->steps().size();
                    break;
                }
                if (named.kind == VariableTable::Operand::Kind::Text) return textFrom(plan, step.token);
                Value value = functionOperand(plan, word);
                if (!value.isNumber) return value;
                stack[top++] = value.number;
                break;
            }
            case Kind::Group: {
                Value value = groupOperand(plan, step.token);
                if (!value.isNumber) return value;
                stack[top++] = value.number;
                break;
            }
            case Kind::Quote:
                return textFrom(plan, step.token);
            default:
                arithmetic(step, stack, top, sum);
        }
    }
    return Value{true, sum, {}};
}

// A plan of numbers and variables alone nests nothing and needs no guard.
Evaluator::Value Evaluator::runFlat(const ExpressionPlan& plan) {
    float numbers[kStackNumbers];
    return runOn(plan, numbers);
}

Evaluator::Value Evaluator::runNested(const ExpressionPlan& plan) {
    NestingGuard guard(depth_);
    if (plan.stackRoom() > kStackNumbers) {
        std::vector<float> numbers(plan.stackRoom());
        return runOn(plan, numbers.data());
    }
    float numbers[kStackNumbers];
    return runOn(plan, numbers);
}

Evaluator::Value Evaluator::textFrom(const ExpressionPlan& plan, size_t k) {
    return Value{false, 0, concatenateFrom(plan, k)};
}

void Evaluator::numberFault(const ExpressionToken& number) {
    if (number.state == ExpressionToken::NumberState::Invalid) throw RunFault(fault_text::invalidFloat(number.text));
    single::overflow();
}

float Evaluator::unknownOperand(const ExpressionToken& t) {
    host_.showMessage(messages().unknownVariable + std::string(t.text));
    return 0;  // the unknown word counts as 0
}

Evaluator::Value Evaluator::groupOperand(const ExpressionPlan& plan, size_t k) {
    const ExpressionToken& group = plan.tokens()[k];
    Value value = evalValue(groupInside(group.text), group.inner);
    // A number as its number text reads back: the same value, a zero of either sign as 0.
    if (value.isNumber) return Value{true, value.number + 0.0f, {}};
    if (!looksNumeric(value.text)) return Value{false, 0, value.text + concatenateFrom(plan, k + 1)};
    return Value{true, toSingle(toNumber(value.text)), {}};
}

Evaluator::Value Evaluator::functionOperand(const ExpressionPlan& plan, const ExpressionToken& word) {
    auto group = static_cast<size_t>(word.group);
    FunctionResult called = functionTable_  ? computeFunction(word, plan.tokens()[group].text)
                            : callFunction_ ? callFunction_(word.text, plan.tokens()[group].text)
                                            : FunctionResult(std::string());
    if (called.kind == FunctionResult::Kind::Number)
        return Value{true, called.whole ? static_cast<float>(called.number) : singleOfNumberText(called.number), {}};
    if (called.kind == FunctionResult::Kind::Quoted)
        return Value{false, 0, joinQuoted(std::move(called.text), plan, group + 1)};
    if (isNumericResult(called.text)) return Value{true, toSingle(toNumber(called.text)), {}};
    return Value{false, 0, joinTextResult(std::move(called.text), plan, group + 1)};
}

// --- Argument lists and function calls.

// Inlined into its one caller: a call costs a layer less.
[[gnu::always_inline]] inline FunctionResult Evaluator::computeFunction(const ExpressionToken& word,
                                                                        std::string_view group) {
    // The group's pieces split into the argument slots first, then the entry computed.
    if (!word.arguments) {
        std::string_view inner = trimLeft(groupInside(group));
        if (isStable(inner))
            word.arguments = &argumentList(inner);
        else
            splitArguments(inner);
    }
    if (word.arguments) fillSlots(*word.arguments);
    if (word.entry < 0) word.entry = functionTable_->entryOf(word.text);
    return functionTable_->compute(word.entry);
}

void Evaluator::splitArguments(std::string_view text) {
    if (!isStable(text)) {
        fillSlots(ArgumentList(text));
        return;
    }
    fillSlots(argumentList(text));
}

const ArgumentList& Evaluator::argumentList(std::string_view text) {
    return argumentLists_->get(text, generation_, [](std::string_view t) { return std::make_unique<ArgumentList>(t); });
}

// Inlined into the function call, with fillSlot: a call costs two layers less.
[[gnu::always_inline]] inline void Evaluator::fillSlots(const ArgumentList& list) {
    size_t slot = 0;
    for (const ArgumentList::Piece& piece : list.pieces) fillSlot(slot++, piece);
}

// How a piece of the program finds its value depends on its text alone: a plain
// number stays as written, and a lone variable or quoted text, the usual
// arguments, is its own value.
void Evaluator::readPiece(const ArgumentList::Piece& piece, const ExpressionPlan& plan) {
    using Kind = ArgumentList::Piece::Kind;
    piece.plan = &plan;
    piece.kind = Kind::Expression;
    if (!plan.isLone()) return;
    const ExpressionToken& token = plan.tokens().front();
    if (token.kind == ExpressionToken::Kind::Word && token.group < 0) piece.kind = Kind::Word;
    if (token.kind == ExpressionToken::Kind::Quote) piece.kind = Kind::Quote;
}

// Inlined into the function call, where it runs most.
[[gnu::always_inline]] inline void Evaluator::fillSlot(size_t slot, const ArgumentList::Piece& piece) {
    using Kind = ArgumentList::Piece::Kind;
    if (piece.kind == Kind::Unread) {
        if (piece.plain) {
            // A plain number stays as written; one made during the run is copied.
            if (!isStable(piece.text)) return args_.setWritten(slot, piece.text, piece.whole);
            piece.kind = Kind::Plain;
        } else if (!isStable(piece.text)) {
            Value value = evalValue(piece.text);
            return value.isNumber ? args_.setNumber(slot, value.number) : args_.set(slot, std::move(value.text));
        } else {
            readPiece(piece, plan(piece.text));
        }
    }
    if (piece.kind == Kind::Plain) return args_.setBorrowed(slot, piece.text, piece.whole);
    if (piece.kind == Kind::Quote) return args_.setBorrowed(slot, piece.plan->tokens().front().unquoted, std::nullopt);
    NestingGuard::checkRoom(depth_);
    if (piece.kind == Kind::Word) {
        const ExpressionToken& t = piece.plan->tokens().front();
        VariableTable::Operand operand = variables_.operand(t.text, &t.place);
        if (operand.kind == VariableTable::Operand::Kind::Number) return args_.setNumber(slot, operand.number + 0.0f);
        if (operand.kind == VariableTable::Operand::Kind::Text)
            return args_.setWritten(slot, variables_.text(t.text, &t.place), std::nullopt);
    }
    Value value = valueOf(*piece.plan);
    if (value.isNumber)
        args_.setNumber(slot, value.number);
    else
        args_.set(slot, std::move(value.text));
}

// --- Concatenation.

std::string Evaluator::concatenate(std::string_view text) {
    NestingGuard guard(depth_);
    if (isStable(text)) return concatenateFrom(plan(text), 0);
    // A text made during the run (a function's text result joined to the rest of
    // its expression) is read once, token by token.
    std::string result;
    while (!text.empty()) {
        std::string_view t = takeToken(text);
        if (t.empty()) break;
        appendToken(result, ExpressionToken::classify(t));
    }
    return result;
}

std::string Evaluator::concatenateFrom(const ExpressionPlan& plan, size_t from) {
    std::string result;
    for (size_t k = from; k < plan.tokens().size(); ++k) appendToken(result, plan.tokens()[k]);
    return result;
}

// One operand of a concatenation: a group's arithmetic value, a quoted text
// without its quotes, or the value of the variable the token names (a number or
// an operator names one only when a variable has that name).
void Evaluator::appendToken(std::string& result, const ExpressionToken& token) {
    if (token.kind == ExpressionToken::Kind::Quote)
        result.append(token.unquoted);
    else if (token.kind == ExpressionToken::Kind::Group)
        result += evaluate(token.text);
    else if (const std::string& value = variables_.text(token.text, &token.place); !value.empty())
        result += value;
    if (result.size() > kMaxTextBytes) throw RunFault(std::string(fault_text::kOutOfMemory));
}

namespace {

// Whether a function's text result reads as one quoted text, closed by its last
// byte, also with more text after it.
bool isOneQuotedText(std::string_view result) {
    if (result.size() < 2 || result[0] != '"') return false;
    size_t at = 1;
    while (at < result.size()) {
        char c = result[at];
        at += charBytes(result, at);
        if (c == '"') return at == result.size();
    }
    return false;
}

// Whether a text between quotes reads as one quoted text closed by the last quote:
// no quote within it, and no lead byte at its end that would take the closing quote.
bool quotesAsOne(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"') return false;
        at += static_cast<unsigned char>(text[at]) >= 0x7F ? 2 : 1;
    }
    return at == text.size();
}

}  // namespace

std::string Evaluator::joinQuoted(std::string unquoted, const ExpressionPlan& plan, size_t from) {
    if (!quotesAsOne(unquoted)) return joinTextResult(FunctionResult::ofQuoted(unquoted).asText(), plan, from);
    // What joinTextResult makes of the quoted text, without the quotes put on and
    // taken off again.
    NestingGuard guard(depth_);
    appendToken(unquoted, plus_);
    for (size_t k = from; k < plan.tokens().size(); ++k) appendToken(unquoted, plan.tokens()[k]);
    return unquoted;
}

std::string Evaluator::joinTextResult(std::string result, const ExpressionPlan& plan, size_t from) {
    // The result joined to the rest with a "+", the whole concatenated. A result
    // that is one quoted text gives its own tokens: the text, the "+", then the
    // rest's tokens as planned.
    if (!isOneQuotedText(result)) {
        result += '+';
        result.append(plan.restFrom(from));
        return concatenate(result);
    }
    NestingGuard guard(depth_);
    // One quoted text: all between its first byte and its closing quote.
    std::string joined(result, 1, result.size() - 2);
    appendToken(joined, plus_);
    for (size_t k = from; k < plan.tokens().size(); ++k) appendToken(joined, plan.tokens()[k]);
    return joined;
}

std::string Evaluator::evaluateNumber(std::string_view text) {
    return evaluateNumberValue(text).asText();
}

Evaluator::Value Evaluator::evaluateNumberValue(std::string_view text) {
    std::string_view t = trimLeft(text);
    if (isPlainNumber(t)) return Value{false, 0, std::string(t)};
    return evalValue(t);
}

}  // namespace tolvik
