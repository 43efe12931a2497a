// The evaluator: evaluate, concatenate, evaluateNumber and splitArguments.
//
// An expression is read token by token: numbers and operators go to a small
// operator machine in single precision; the first text operand (a quoted text, a
// variable or function whose value is not a number) switches to concatenation of
// what follows. Texts that lie in the program being run never change during the
// run, so their tokens are worked out once and kept (see CompiledText); any other
// text is tokenised as it is evaluated, with exactly the same steps. The machine's
// moves depend only on the tokens, so they are worked out with the tokens too
// (NumericPlan) and run on an array of numbers; the step-by-step machine takes
// over only where a variable named like a function changes the moves.
#include "interpreter/expression.h"

#include <algorithm>

#include <cfloat>
#include <cmath>
#include <unordered_map>

#include "interpreter/fault.h"
#include "interpreter/host.h"
#include "interpreter/messages.h"
#include "interpreter/number_conversions.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"
#include "interpreter/variables.h"

namespace tolvik {

namespace {

// The longest text a concatenation may make: a program that doubles a text in a
// loop stops with a clear fault long before it takes the machine's memory.
constexpr size_t kMaxTextBytes = 32u << 20;

constexpr std::string_view kFullPlus = "\xA1\xCF";    // ＋
constexpr std::string_view kFullMinus = "\xA1\xD0";   // －
constexpr std::string_view kFullTimes = "\xA1\xD1";   // ×
constexpr std::string_view kFullDivide = "\xA1\xD2";  // ÷
// First characters that make a token a number or an operator.
constexpr std::string_view kNumberOrOperatorChars = ".0123456789+-*/=<>\xA1\xCF\xA1\xD0\xA1\xD1\xA1\xD2\xA1\xD7";
// Whether a text holds one of "+-*/＋－×÷", searched byte-wise as the language
// has always searched (so the full-width bytes may straddle two characters).
bool hasArithmeticChar(std::string_view t) {
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '+' || c == '-' || c == '*' || c == '/') return true;
        if (c == '\xA1' && i + 1 < t.size()) {
            char d = t[i + 1];
            if (d == '\xCF' || d == '\xD0' || d == '\xD1' || d == '\xD2') return true;
        }
    }
    return false;
}

// A pending operator of the operator text.
enum class Op : char { Plus, Minus, Times, Divide, Other };

bool isMultiplicative(Op op) {
    return op == Op::Times || op == Op::Divide;
}

Op operatorOf(std::string_view t) {
    if (t == "+" || t == kFullPlus) return Op::Plus;
    if (t == "-" || t == kFullMinus) return Op::Minus;
    if (t == "*" || t == kFullTimes) return Op::Times;
    if (t == "/" || t == kFullDivide) return Op::Divide;
    return Op::Other;  // "=", "<", ">", "＝": they subtract in a sum
}

// A value is taken as a number when its first character is one of these.
bool looksNumeric(std::string_view value) {
    if (value.empty()) return false;
    char c = value[0];
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// A function's result is a number when it starts with a digit or "-".
bool isNumericResult(std::string_view value) {
    return !value.empty() && ((value[0] >= '0' && value[0] <= '9') || value[0] == '-');
}

// A small stack kept inside the machine for the usual few entries.
template <class T>
class SmallStack {
public:
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    T& back() { return size_ <= kInline ? inline_[size_ - 1] : spill_.back(); }
    void push(T v) {
        if (size_ < kInline) {
            inline_[size_] = v;
        } else {
            spill_.push_back(v);
        }
        ++size_;
    }
    T pop() {
        T v = back();
        if (size_ > kInline) spill_.pop_back();
        --size_;
        return v;
    }

private:
    static constexpr size_t kInline = 16;
    T inline_[kInline];
    std::vector<T> spill_;
    size_t size_ = 0;
};

}  // namespace

// The operator machine of one evaluation: the pending operators, oldest first,
// and the number stack.
class Evaluator::Machine {
public:
    // The state a plan reached: its pending operators and numbers, oldest first.
    void load(const std::vector<Op>& ops, const float* numbers, size_t count) {
        for (Op op : ops) ops_.push(op);
        for (size_t i = 0; i < count; ++i) numbers_.push(numbers[i]);
    }

    // A number enters the stack; the first one gets an implicit "+".
    void pushNumber(float value) {
        if (ops_.empty()) ops_.push(Op::Plus);
        numbers_.push(value);
    }

    // After the last token: a pending product is reduced by a final "+0".
    void finishTrailingProduct() {
        if (ops_.empty() || !isMultiplicative(ops_.back())) return;
        while (!takeOperator(Op::Plus)) {
        }
        pushNumber(0);
    }

    // An operator token; false when it must be read again after a reduction.
    bool takeOperator(Op op) {
        if (isMultiplicative(op) || ops_.empty() || ops_.back() == Op::Plus || ops_.back() == Op::Minus) {
            ops_.push(op);
            return true;
        }
        reduce();
        return false;
    }

    // The terms summed from the last to the first; every operator but a plus
    // subtracts its term.
    float sum() {
        float acc = 0;
        while (!ops_.empty()) {
            float a = numbers_.empty() ? 0.0f : numbers_.pop();
            Op op = ops_.pop();
            long double r = op == Op::Plus ? static_cast<long double>(acc) + a : static_cast<long double>(acc) - a;
            acc = toSingle(r);
        }
        return acc;
    }

private:
    // Reduce the pending multiplicative run from the right. Any operator but a
    // multiplication divides here, as the language has always computed.
    void reduce() {
        do {
            if (numbers_.size() < 2) {
                // Malformed arithmetic ("= = 1"): the operator has no two numbers
                // to work on and is dropped, so the expression still gives a result.
                ops_.pop();
                continue;
            }
            float a = numbers_.pop();
            float b = numbers_.pop();
            Op op = ops_.pop();
            if (op == Op::Times) {
                numbers_.push(toSingle(static_cast<long double>(b) * a));
            } else {
                if (a == 0) throw RunFault(std::string(fault_text::kFloatDivisionByZero));
                numbers_.push(toSingle((1.0L / a) * b));
            }
        } while (!ops_.empty() && isMultiplicative(ops_.back()));
    }

    SmallStack<Op> ops_;
    SmallStack<float> numbers_;
};

namespace {

// One step of the operator machine on numbers. The machine's moves depend only on
// the kinds of the tokens, never on their values: which operator reduces, which is
// dropped, where the trailing "+0" goes and how the terms are summed. A plan
// records those moves once, so that an expression of numbers and variables runs as
// a loop over a small array.
struct PlanStep {
    enum class Kind : char {
        Operand,   // the number or variable of token `token` enters the stack
        Group,     // the value of the group `token` enters the stack
        Function,  // the value of the function word `token` and its group
        Quote,     // the quoted text `token` starts the concatenation
        Zero,      // the trailing "+0"
        Times,     // the top two numbers multiplied
        Divide,    // the top two numbers divided, the top one the divisor
        AddTerm,   // the sum takes a term (or 0 when the stack is empty)
        SubtractTerm,
    };
    Kind kind;
    bool hasNumber = true;  // AddTerm, SubtractTerm: a number is there to take
    uint16_t token = 0;     // Operand, Group, Function, Quote
    uint16_t pending = 0;   // Function: the pending operators before it (NumericPlan::pending)
};

// The steps, and for each function word the machine's pending operators before it:
// a variable of the function's name turns the word into a number followed by a
// group, and the walk goes on from there with the machine as the plan left it.
struct NumericPlan {
    std::vector<PlanStep> steps;
    std::vector<std::vector<Op>> pending;
    // Only operands and arithmetic: no group, function or quoted text.
    bool plain = false;
    // The two usual plain shapes: one operand (Operand, AddTerm), and two operands
    // summed (Operand, Operand, then two terms taken).
    enum class Shape : char { Other, One, TwoTerms } shape = Shape::Other;
};

// The largest stack a plan may use: longer expressions take the walk.
constexpr size_t kPlanStack = 64;

// The machine's moves, worked out as Machine makes them, with the stack of numbers
// counted instead of held. Empty for an empty or very long text.
template <class Token>
NumericPlan planFor(const std::vector<Token>& tokens) {
    using TokenKind = typename Token::KindType;
    NumericPlan result;
    std::vector<PlanStep>& plan = result.steps;
    if (tokens.empty() || tokens.size() >= kPlanStack) return result;
    std::vector<Op> ops;
    size_t numbers = 0;
    auto push = [&](PlanStep step) {
        if (ops.empty()) ops.push_back(Op::Plus);
        plan.push_back(step);
        ++numbers;
    };
    auto reduce = [&] {
        do {
            if (numbers < 2) {
                ops.pop_back();
                continue;
            }
            Op op = ops.back();
            ops.pop_back();
            plan.push_back({op == Op::Times ? PlanStep::Kind::Times : PlanStep::Kind::Divide});
            --numbers;
        } while (!ops.empty() && isMultiplicative(ops.back()));
    };
    auto takeOperator = [&](Op op) {
        if (isMultiplicative(op) || ops.empty() || ops.back() == Op::Plus || ops.back() == Op::Minus) {
            ops.push_back(op);
            return true;
        }
        reduce();
        return false;
    };
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.kind == TokenKind::Operator) {
            while (!takeOperator(t.op)) {
            }
            continue;
        }
        if (t.kind == TokenKind::Quote) {
            plan.push_back({PlanStep::Kind::Quote, true, static_cast<uint16_t>(k)});
            return result;  // what follows is concatenated
        }
        if (t.kind == TokenKind::Word && t.group >= 0) {
            result.pending.push_back(ops);
            push({PlanStep::Kind::Function, true, static_cast<uint16_t>(k),
                  static_cast<uint16_t>(result.pending.size() - 1)});
            k = static_cast<size_t>(t.group);
        } else {
            push({t.kind == TokenKind::Group ? PlanStep::Kind::Group : PlanStep::Kind::Operand, true,
                  static_cast<uint16_t>(k)});
        }
        if (k + 1 == tokens.size() && !ops.empty() && isMultiplicative(ops.back())) {
            while (!takeOperator(Op::Plus)) {
            }
            push({PlanStep::Kind::Zero});
        }
    }
    while (!ops.empty()) {
        Op op = ops.back();
        ops.pop_back();
        plan.push_back({op == Op::Plus ? PlanStep::Kind::AddTerm : PlanStep::Kind::SubtractTerm, numbers > 0});
        if (numbers > 0) --numbers;
    }
    result.plain = !plan.empty() && std::none_of(plan.begin(), plan.end(), [](const PlanStep& step) {
        return step.kind == PlanStep::Kind::Group || step.kind == PlanStep::Kind::Function;
    });
    auto is = [&plan](size_t i, PlanStep::Kind kind) { return plan[i].kind == kind; };
    auto isTerm = [&plan, &is](size_t i) {
        return plan[i].hasNumber && (is(i, PlanStep::Kind::AddTerm) || is(i, PlanStep::Kind::SubtractTerm));
    };
    if (plan.size() == 2 && is(0, PlanStep::Kind::Operand) && is(1, PlanStep::Kind::AddTerm) && plan[1].hasNumber)
        result.shape = NumericPlan::Shape::One;
    if (plan.size() == 4 && is(0, PlanStep::Kind::Operand) && is(1, PlanStep::Kind::Operand) && isTerm(2) && isTerm(3))
        result.shape = NumericPlan::Shape::TwoTerms;
    return result;
}

[[noreturn, gnu::cold]] void overflow() {
    throw RunFault(std::string(fault_text::kFloatOverflow));
}

// A sum or product of two single values rounded to single precision: exact in
// double before the one rounding, as in extended precision.
inline float singleOf(double value) {
    auto f = static_cast<float>(value);
    if (std::isinf(f)) [[unlikely]]
        overflow();
    return f;
}

}  // namespace

// The tokens of a text, read as evaluate and concatenate read them: blanks before
// each token skipped, trailing blanks dropped.
// One token of a compiled text.
struct Evaluator::CompiledTextToken {
    enum class Kind : char { Group, Quote, Number, Operator, Word };
    enum class NumberState : char { Ok, Invalid, Overflow };
    using KindType = Kind;
    Kind kind = Kind::Word;
    Op op = Op::Other;                    // Operator
    NumberState state = NumberState::Ok;  // Number
    float number = 0;                     // Number, in single precision
    int group = -1;                       // Word: the group written right after it
    std::string_view text;
    std::string_view unquoted;           // Quote: the text it stands for
    mutable VariableTable::Place place;  // Word: where its variable was found
    // Word with a group: its function's entry and argument pieces, once known.
    mutable int entry = -1;
    mutable const ArgumentPieces* pieces = nullptr;
    // Group: the tokens of what it holds, once known.
    mutable const CompiledText* inner = nullptr;
};

struct Evaluator::CompiledText {
    using Token = CompiledTextToken;
    using Kind = Token::Kind;
    using NumberState = Token::NumberState;
    std::vector<Token> tokens;
    std::string_view end;  // the text's last byte, to slice "the rest" from a token
    // What the operator machine does with the tokens, in order (see NumericPlan).
    NumericPlan plan;

    explicit CompiledText(std::string_view text) {
        std::string_view rest = trimRight(text);
        end = rest.substr(rest.size());
        while (!rest.empty()) {
            std::string_view t = takeToken(rest);
            if (t.empty()) break;
            tokens.push_back(classify(t));
            Token& word = tokens.back();
            if (word.kind == Kind::Word && rest.starts_with('(')) word.group = static_cast<int>(tokens.size());
        }
        plan = planFor(tokens);
    }

    // The text from token k to the end.
    std::string_view restFrom(size_t k) const {
        if (k >= tokens.size()) return {};
        return {tokens[k].text.data(), static_cast<size_t>(end.data() - tokens[k].text.data())};
    }

private:
    static Token classify(std::string_view t) {
        Token token;
        token.text = t;
        if (t[0] == '(') {
            token.kind = Kind::Group;
        } else if (t[0] == '"') {
            token.kind = Kind::Quote;
            token.unquoted = copyChars(t, 2, charCount(t) - 2);
        } else if (occursIn(t.substr(0, charBytes(t, 0)), kNumberOrOperatorChars)) {
            if ((t[0] >= '0' && t[0] <= '9') || t[0] == '.') {
                token.kind = Kind::Number;
                if (auto v = parseNumber(t)) {
                    try {
                        token.number = toSingle(*v);
                    } catch (const RunFault&) {
                        token.state = NumberState::Overflow;
                    }
                } else {
                    token.state = NumberState::Invalid;
                }
            } else {
                token.kind = Kind::Operator;
                token.op = operatorOf(t);
            }
        }
        return token;
    }
};

void ArgumentArray::Slot::makeText() const {
    if (hasNumber)
        value = numberText(number);
    else
        value.assign(borrowed);
    textStale = false;
}

void ArgumentArray::set(size_t i, std::string value) {
    Slot& slot = grownTo(i);
    slot.value = std::move(value);
    slot.hasNumber = slot.textStale = slot.holdsInteger = false;
}

int ArgumentArray::integerFromText(size_t i) const {
    return toInteger(view(i));
}

long double ArgumentArray::numberFromText(size_t i) const {
    // A single value reads as its number text would, without writing it.
    if (i < slots_.size() && slots_[i].hasNumber) return numberTextValue(slots_[i].number);
    return toNumber(view(i));
}

void NestingGuard::tooDeep() {
    --depth_;
    noRoom();
}

void NestingGuard::noRoom() {
    throw RunFault(std::string(fault_text::kNestedTooDeeply));
}

Evaluator::Evaluator(VariableTable& variables, ArgumentArray& args, Host& host)
    : variables_(variables),
      args_(args),
      host_(host),
      cache_(std::make_unique<StableTextCache<CompiledText>>()),
      pieceCache_(std::make_unique<StableTextCache<ArgumentPieces>>()) {}

Evaluator::~Evaluator() = default;

void Evaluator::setStableText(std::string_view text) {
    static uint64_t generations = 0;
    args_.ownTexts();  // what the slots borrowed from the last program
    stable_ = text;
    generation_ = ++generations;
}

const Evaluator::CompiledText& Evaluator::compiled(std::string_view text) {
    if (!isStable(text)) {
        scratch_.push_back(std::make_unique<CompiledText>(text));
        return *scratch_.back();
    }
    return cache_->get(text, generation_, [](std::string_view t) { return std::make_unique<CompiledText>(t); });
}

namespace {

// Drops the tokens of the texts compiled for one evaluation when it ends, also
// when a fault ends it.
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

Evaluator::Value Evaluator::evalValue(std::string_view text) {
    NestingGuard guard(depth_);
    // Only a text outside the program leaves tokens in the scratch list.
    if (isStable(text)) return evaluateTokens(compiled(text));
    ScratchMark mark(scratch_);
    return evaluateTokens(compiled(text));
}

Evaluator::Value Evaluator::evalValue(std::string_view text, const CompiledText*& slot) {
    NestingGuard guard(depth_);
    if (!slot) {
        if (!isStable(text)) {
            ScratchMark mark(scratch_);
            return evaluateTokens(compiled(text));
        }
        slot = &compiled(text);
    }
    return evaluateTokens(*slot);
}

std::string Evaluator::evaluate(std::string_view text) {
    return evalValue(text).asText();
}

void Evaluator::assign(std::string_view name, std::string_view text, VariableTable::Place* place,
                       const CompiledText** slot) {
    if (float number = 0; slot && *slot && (*slot)->plan.plain && knownNumber(*slot, number)) {
        variables_.setNumber(name, number, place);
        return;
    }
    Value value = [&] {
        if (!slot || !*slot) return slot ? evalValue(text, *slot) : evalValue(text);
        NestingGuard guard(depth_);  // evalValue of tokens known already
        const CompiledText& ct = **slot;
        // What evaluateTokens does with more than one token and a plan.
        return ct.tokens.size() > 1 && !ct.plan.steps.empty() ? runPlan(ct) : evaluateTokens(ct);
    }();
    if (value.isNumber)
        variables_.setNumber(name, value.number, place);
    else
        variables_.take(name, std::move(value.text), place);
}

bool Evaluator::knownNumber(const CompiledText* ct, float& value) const {
    if (!ct || !ct->plan.plain || depth_ >= NestingGuard::kMaxDepth) return false;
    // The plan's moves on numbers only, giving up (before any fault or message,
    // which the full evaluation then gives) at the first operand that is not a
    // number held already and at the first fault.
    auto single = [](auto exact, float& out) {
        out = static_cast<float>(exact);
        return !std::isinf(out) && !std::isnan(out);
    };
    auto operand = [this](const CompiledText::Token& t, float& number) {
        if (t.kind != CompiledText::Kind::Number) return variables_.heldNumber(t.place, number);
        number = t.number;
        return t.state == CompiledText::NumberState::Ok;
    };
    const std::vector<PlanStep>& steps = ct->plan.steps;
    if (ct->plan.shape == NumericPlan::Shape::One) {
        float x = 0;
        if (!operand(ct->tokens[steps[0].token], x)) return false;
        value = x + 0.0f;  // 0 + x: a zero of either sign as 0
        return true;
    }
    if (ct->plan.shape == NumericPlan::Shape::TwoTerms) {
        // The terms are summed from the last.
        float a = 0, b = 0, sum = 0;
        if (!operand(ct->tokens[steps[0].token], a) || !operand(ct->tokens[steps[1].token], b)) return false;
        double first = steps[2].kind == PlanStep::Kind::AddTerm ? 0.0 + b : 0.0 - b;
        if (!single(first, sum)) return false;
        double second =
            steps[3].kind == PlanStep::Kind::AddTerm ? static_cast<double>(sum) + a : static_cast<double>(sum) - a;
        return single(second, value);
    }
    float stack[kPlanStack];
    size_t top = 0;
    float sum = 0;
    for (const PlanStep& step : steps) {
        switch (step.kind) {
            case PlanStep::Kind::Operand:
                if (!operand(ct->tokens[step.token], stack[top++])) return false;
                break;
            case PlanStep::Kind::Zero:
                stack[top++] = 0;
                break;
            case PlanStep::Kind::Times: {
                float a = stack[--top];
                if (!single(static_cast<double>(stack[top - 1]) * a, stack[top - 1])) return false;
                break;
            }
            case PlanStep::Kind::Divide: {
                float a = stack[--top];
                if (a == 0 || !single((1.0L / a) * stack[top - 1], stack[top - 1])) return false;
                break;
            }
            case PlanStep::Kind::AddTerm:
                if (!single(static_cast<double>(sum) + (step.hasNumber ? stack[--top] : 0.0f), sum)) return false;
                break;
            case PlanStep::Kind::SubtractTerm:
                if (!single(static_cast<double>(sum) - (step.hasNumber ? stack[--top] : 0.0f), sum)) return false;
                break;
            default:
                return false;  // a quoted text: the concatenation
        }
    }
    value = sum;
    return true;
}

Evaluator::Value Evaluator::evaluateTokens(const CompiledText& ct) {
    using Kind = CompiledText::Kind;
    if (ct.tokens.size() == 1) {
        // A lone number or numeric variable (an argument, a loop bound) is its own
        // value; the sum 0 + a would give the same, a zero of either sign as 0.
        const CompiledText::Token& t = ct.tokens[0];
        if (t.kind == Kind::Number && t.state == CompiledText::NumberState::Ok) return Value{true, t.number + 0.0f, {}};
        if (t.kind == Kind::Word && t.group < 0) {
            VariableTable::Operand operand = variables_.operand(t.text, &t.place);
            if (operand.kind == VariableTable::Operand::Kind::Number) return Value{true, operand.number + 0.0f, {}};
        }
    }
    if (!ct.plan.steps.empty()) return runPlan(ct);
    Machine m;
    return walk(ct, m, 0);
}

Evaluator::Value Evaluator::walk(const CompiledText& ct, Machine& m, size_t k) {
    using Kind = CompiledText::Kind;
    auto text = [](std::string t) { return Value{false, 0, std::move(t)}; };
    const auto& tokens = ct.tokens;
    while (k < tokens.size()) {
        const CompiledText::Token& t = tokens[k];
        switch (t.kind) {
            case Kind::Group: {
                Value value = groupOperand(ct, k++);
                if (!value.isNumber) return value;
                m.pushNumber(value.number);
                break;
            }
            case Kind::Quote:
                return text(concatenateTokens(ct, k));
            case Kind::Number:
                ++k;
                m.pushNumber(numberOperand(t));
                break;
            case Kind::Operator:
                if (m.takeOperator(t.op)) ++k;
                continue;  // a product pending at the end needs no "+0" after an operator
            case Kind::Word: {
                VariableTable::Operand operand = variables_.operand(t.text, &t.place);
                if (operand.kind == VariableTable::Operand::Kind::Text) return text(concatenateTokens(ct, k));
                ++k;
                if (operand.kind == VariableTable::Operand::Kind::Number) {
                    m.pushNumber(operand.number);
                    break;
                }
                if (t.group >= 0) {
                    k = static_cast<size_t>(t.group) + 1;
                    Value value = functionOperand(ct, t);
                    if (!value.isNumber) return value;
                    m.pushNumber(value.number);
                    break;
                }
                m.pushNumber(unknownOperand(t));
                break;
            }
        }
        if (k >= tokens.size()) m.finishTrailingProduct();
    }
    return Value{true, m.sum(), {}};
}

Evaluator::Value Evaluator::runPlan(const CompiledText& ct) {
    using Kind = PlanStep::Kind;
    float stack[kPlanStack];
    size_t top = 0;
    float sum = 0;
    for (const PlanStep& step : ct.plan.steps) {
        switch (step.kind) {
            case Kind::Group: {
                Value value = groupOperand(ct, step.token);
                if (!value.isNumber) return value;
                stack[top++] = value.number;
                break;
            }
            case Kind::Function: {
                const CompiledText::Token& t = ct.tokens[step.token];
                VariableTable::Operand operand = variables_.operand(t.text, &t.place);
                if (operand.kind == VariableTable::Operand::Kind::Text)
                    return Value{false, 0, concatenateTokens(ct, step.token)};
                if (operand.kind == VariableTable::Operand::Kind::Number) {
                    // A variable of that name: a number, then the group read on its own.
                    Machine m;
                    m.load(ct.plan.pending[step.pending], stack, top);
                    m.pushNumber(operand.number);
                    return walk(ct, m, step.token + 1u);
                }
                Value value = functionOperand(ct, t);
                if (!value.isNumber) return value;
                stack[top++] = value.number;
                break;
            }
            case Kind::Quote:
                return Value{false, 0, concatenateTokens(ct, step.token)};
            case Kind::Operand: {
                const CompiledText::Token& t = ct.tokens[step.token];
                if (t.kind == CompiledText::Kind::Number) {
                    if (t.state == CompiledText::NumberState::Invalid) throw RunFault(fault_text::invalidFloat(t.text));
                    if (t.state == CompiledText::NumberState::Overflow)
                        throw RunFault(std::string(fault_text::kFloatOverflow));
                    stack[top++] = t.number;
                    break;
                }
                VariableTable::Operand operand = variables_.operand(t.text, &t.place);
                if (operand.kind == VariableTable::Operand::Kind::Text)
                    return Value{false, 0, concatenateTokens(ct, step.token)};
                if (operand.kind == VariableTable::Operand::Kind::Empty) {
                    host_.showMessage(messages().unknownVariable + std::string(t.text));
                    operand.number = 0;  // the unknown word counts as 0
                }
                stack[top++] = operand.number;
                break;
            }
            case Kind::Zero:
                stack[top++] = 0;
                break;
            case Kind::Times: {
                float a = stack[--top];
                stack[top - 1] = singleOf(static_cast<double>(stack[top - 1]) * a);
                break;
            }
            case Kind::Divide: {
                float a = stack[--top];
                if (a == 0) throw RunFault(std::string(fault_text::kFloatDivisionByZero));
                stack[top - 1] = toSingle((1.0L / a) * stack[top - 1]);
                break;
            }
            case Kind::AddTerm:
                sum = singleOf(static_cast<double>(sum) + (step.hasNumber ? stack[--top] : 0.0f));
                break;
            case Kind::SubtractTerm:
                sum = singleOf(static_cast<double>(sum) - (step.hasNumber ? stack[--top] : 0.0f));
                break;
        }
    }
    return Value{true, sum, {}};
}

// The operands that the walk and the plan read alike. A Value that is no number is
// what the whole expression gives: the concatenation from there on.

float Evaluator::numberOperand(const CompiledTextToken& t) {
    if (t.state == CompiledText::NumberState::Invalid) throw RunFault(fault_text::invalidFloat(t.text));
    if (t.state == CompiledText::NumberState::Overflow) throw RunFault(std::string(fault_text::kFloatOverflow));
    return t.number;
}

float Evaluator::unknownOperand(const CompiledTextToken& t) {
    host_.showMessage(messages().unknownVariable + std::string(t.text));
    return 0;  // the unknown word counts as 0
}

Evaluator::Value Evaluator::groupOperand(const CompiledText& ct, size_t k) {
    Value value = groupValue(ct.tokens[k]);
    // A number as its number text reads back: the same value, a zero of either sign as 0.
    if (value.isNumber) return Value{true, value.number + 0.0f, {}};
    if (!looksNumeric(value.text)) return Value{false, 0, value.text + concatenateTokens(ct, k + 1)};
    return Value{true, toSingle(toNumber(value.text)), {}};
}

// The comma-separated pieces of an argument list, each trimmed, and whether
// evaluateNumber keeps it as written.
struct Evaluator::ArgumentPieces {
    struct Piece {
        // How a piece of the program finds its value, worked out at its first use.
        enum class Kind : char { Unread, Plain, Word, Quote, Expression };
        std::string_view text;
        bool plain;
        std::optional<int> whole;  // a plain piece read as a whole number
        mutable Kind kind = Kind::Unread;
        mutable const CompiledText* compiled = nullptr;  // its tokens, once looked up
    };
    std::vector<Piece> pieces;

    explicit ArgumentPieces(std::string_view text) {
        while (!text.empty()) {
            text = trimLeft(text);
            // The piece runs to the next comma character; a blank after the last
            // comma still makes an (empty) piece.
            size_t at = 0;
            while (at < text.size() && text[at] != ',') at += charBytes(text, at);
            std::string_view piece = trimLeft(trimRight(text.substr(0, at)));
            text = at < text.size() ? text.substr(at + 1) : std::string_view();
            bool plain = looksNumeric(piece) && !hasArithmeticChar(piece);
            pieces.push_back({piece, plain, plain ? parseInteger(piece) : std::nullopt});
        }
    }
};

// Inlined into the function call, where it runs most.
[[gnu::always_inline]] inline void Evaluator::fillSlots(const ArgumentPieces& list) {
    using Kind = ArgumentPieces::Piece::Kind;
    size_t slot = 0;
    for (const ArgumentPieces::Piece& piece : list.pieces) {
        if (piece.kind == Kind::Unread) {
            if (!isStable(piece.text)) {
                // A text made during the run, read once.
                if (piece.plain) {
                    args_.setWritten(slot++, piece.text, piece.whole);  // a plain number stays as written
                    continue;
                }
                Value value = evalValue(piece.text);
                if (value.isNumber)
                    args_.setNumber(slot++, value.number);
                else
                    args_.set(slot++, std::move(value.text));
                continue;
            }
            // How the piece finds its value depends on its text alone.
            if (piece.plain) {
                piece.kind = Kind::Plain;
            } else {
                piece.compiled = &compiled(piece.text);
                piece.kind = Kind::Expression;
                // A lone variable or quoted text, the usual arguments, is its own value.
                if (const auto& tokens = piece.compiled->tokens; tokens.size() == 1) {
                    if (tokens[0].kind == CompiledText::Kind::Word && tokens[0].group < 0) piece.kind = Kind::Word;
                    if (tokens[0].kind == CompiledText::Kind::Quote) piece.kind = Kind::Quote;
                }
            }
        }
        if (piece.kind == Kind::Plain) {
            args_.setBorrowed(slot++, piece.text, piece.whole);  // a plain number stays as written
            continue;
        }
        NestingGuard::checkRoom(depth_);
        const CompiledText& tokens = *piece.compiled;
        if (piece.kind == Kind::Word) {
            const CompiledText::Token& t = tokens.tokens.front();
            VariableTable::Operand operand = variables_.operand(t.text, &t.place);
            if (operand.kind == VariableTable::Operand::Kind::Number) {
                args_.setNumber(slot++, operand.number + 0.0f);
                continue;
            }
            if (operand.kind == VariableTable::Operand::Kind::Text) {
                args_.setWritten(slot++, variables_.text(t.text, &t.place), std::nullopt);
                continue;
            }
        } else if (piece.kind == Kind::Quote) {
            args_.setBorrowed(slot++, tokens.tokens.front().unquoted, std::nullopt);
            continue;
        }
        NestingGuard guard(depth_);
        Value value = evaluateTokens(tokens);
        if (value.isNumber)
            args_.setNumber(slot++, value.number);
        else
            args_.set(slot++, std::move(value.text));
    }
}

// Inlined into its one caller: a call costs a layer less.
[[gnu::always_inline]] inline FunctionResult Evaluator::computeFunction(const CompiledTextToken& word,
                                                                        std::string_view group) {
    // The group without its parentheses (an unclosed group keeps all it holds),
    // split into the argument slots first, then the entry computed.
    if (!word.pieces) {
        std::string_view inner = group.substr(1);
        if (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
        inner = trimLeft(inner);
        if (isStable(inner))
            word.pieces = &pieceCache_->get(inner, generation_,
                                            [](std::string_view t) { return std::make_unique<ArgumentPieces>(t); });
        else
            splitArguments(inner);
    }
    if (word.pieces) fillSlots(*word.pieces);
    if (word.entry < 0) word.entry = functionTable_->entryOf(word.text);
    return functionTable_->compute(word.entry);
}

Evaluator::Value Evaluator::functionOperand(const CompiledText& ct, const CompiledTextToken& word) {
    auto group = static_cast<size_t>(word.group);
    FunctionResult called = functionTable_  ? computeFunction(word, ct.tokens[group].text)
                            : callFunction_ ? callFunction_(word.text, ct.tokens[group].text)
                                            : FunctionResult(std::string());
    if (called.kind == FunctionResult::Kind::Number)
        return Value{true, called.whole ? static_cast<float>(called.number) : singleOfNumberText(called.number), {}};
    if (called.kind == FunctionResult::Kind::Quoted)
        return Value{false, 0, joinQuoted(std::move(called.text), ct, group + 1)};
    if (isNumericResult(called.text)) return Value{true, toSingle(toNumber(called.text)), {}};
    return Value{false, 0, joinTextResult(std::move(called.text), ct, group + 1)};
}

Evaluator::Value Evaluator::groupValue(const CompiledTextToken& group) {
    // The group without its parentheses; an unclosed group keeps all it holds.
    std::string_view inner = group.text.substr(1);
    if (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
    return evalValue(inner, group.inner);
}

std::string Evaluator::concatenateTokens(const CompiledText& ct, size_t from) {
    std::string result;
    for (size_t k = from; k < ct.tokens.size(); ++k) appendToken(result, ct.tokens[k]);
    return result;
}

// appendOperand for a compiled token, with what it knows already.
void Evaluator::appendToken(std::string& result, const CompiledTextToken& token) {
    if (token.kind == CompiledText::Kind::Quote)
        result.append(token.unquoted);
    else if (token.kind == CompiledText::Kind::Group)
        result += evaluate(token.text);
    else if (const std::string& value = variables_.text(token.text, &token.place); !value.empty())
        result += value;  // an operator names no variable, and joins nothing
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

std::string Evaluator::joinQuoted(std::string unquoted, const CompiledText& ct, size_t from) {
    if (!quotesAsOne(unquoted)) return joinTextResult(FunctionResult::ofQuoted(unquoted).asText(), ct, from);
    // What joinTextResult makes of the quoted text, without the quotes put on and
    // taken off again.
    NestingGuard guard(depth_);
    appendOperand(unquoted, "+", &plusPlace_);
    for (size_t k = from; k < ct.tokens.size(); ++k) appendToken(unquoted, ct.tokens[k]);
    return unquoted;
}

std::string Evaluator::joinTextResult(std::string result, const CompiledText& ct, size_t from) {
    // The result joined to the rest with a "+", the whole concatenated. A result
    // that is one quoted text gives its own tokens: the text, the "+", then the
    // rest's tokens as compiled.
    if (!isOneQuotedText(result)) {
        result += '+';
        result.append(ct.restFrom(from));
        return concatenate(result);
    }
    NestingGuard guard(depth_);
    // One quoted text: all between its first byte and its closing quote.
    std::string joined(result, 1, result.size() - 2);
    appendOperand(joined, "+", &plusPlace_);
    for (size_t k = from; k < ct.tokens.size(); ++k) appendToken(joined, ct.tokens[k]);
    return joined;
}

std::string Evaluator::concatenate(std::string_view text) {
    NestingGuard guard(depth_);
    if (isStable(text)) return concatenateTokens(compiled(text), 0);
    // A text made during the run (a function's text result joined to the rest of
    // its expression) is read once: walk it without keeping its tokens.
    std::string result;
    while (!text.empty()) {
        std::string_view t = takeToken(text);
        if (t.empty()) break;
        appendOperand(result, t);
    }
    return result;
}

// One operand of a concatenation: a group's arithmetic value, a quoted text
// without its quotes, or a variable's value (numbers and operators name none).
void Evaluator::appendOperand(std::string& result, std::string_view token, VariableTable::Place* place) {
    if (token[0] == '(')
        result += evaluate(token);
    else if (token[0] == '"')
        result.append(copyChars(token, 2, charCount(token) - 2));
    else if (const std::string& value = variables_.text(token, place); !value.empty())
        result += value;
    if (result.size() > kMaxTextBytes) throw RunFault(std::string(fault_text::kOutOfMemory));
}

std::string Evaluator::evaluateNumber(std::string_view text) {
    return evaluateNumberValue(text).asText();
}

Evaluator::Value Evaluator::evaluateNumberValue(std::string_view text) {
    std::string_view t = trimLeft(text);
    if (looksNumeric(t) && !hasArithmeticChar(t)) return Value{false, 0, std::string(t)};
    return evalValue(t);
}

void Evaluator::splitArguments(std::string_view text) {
    if (!isStable(text)) {
        fillSlots(ArgumentPieces(text));
        return;
    }
    fillSlots(
        pieceCache_->get(text, generation_, [](std::string_view t) { return std::make_unique<ArgumentPieces>(t); }));
}

}  // namespace tolvik
