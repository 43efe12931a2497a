// Compiling an expression: its tokens and the operator machine's moves over them,
// and the pieces of an argument list.
#include "interpreter/expression_plan.h"

#include <algorithm>

#include "interpreter/fault.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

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

Operator operatorOf(std::string_view t) {
    if (t == "+" || t == kFullPlus) return Operator::Plus;
    if (t == "-" || t == kFullMinus) return Operator::Minus;
    if (t == "*" || t == kFullTimes) return Operator::Times;
    if (t == "/" || t == kFullDivide) return Operator::Divide;
    return Operator::Other;
}

bool isMultiplicative(Operator op) {
    return op == Operator::Times || op == Operator::Divide;
}

// Works out the machine's moves as it makes them, with the stack of numbers counted
// instead of held.
class MoveRecorder {
public:
    explicit MoveRecorder(std::vector<PlanStep>& steps) : steps_(steps) {}

    // An operand enters the stack; the first one gets an implicit "+".
    void operand(PlanStep step) {
        if (pending_.empty()) pending_.push_back(Operator::Plus);
        steps_.push_back(step);
        ++numbers_;
    }

    // A product or quotient waits; any other operator first reduces what waits
    // before it, unless that is a "+" or "-".
    void takeOperator(Operator op) {
        while (!isMultiplicative(op) && !pending_.empty() && pending_.back() != Operator::Plus &&
               pending_.back() != Operator::Minus)
            reduce();
        pending_.push_back(op);
    }

    // After the last operand: a pending product is reduced by a final "+0".
    void finishTrailingProduct() {
        if (pending_.empty() || !isMultiplicative(pending_.back())) return;
        takeOperator(Operator::Plus);
        operand({PlanStep::Kind::Zero});
    }

    // The terms summed from the last to the first.
    void sum() {
        while (!pending_.empty()) {
            Operator op = pending_.back();
            pending_.pop_back();
            steps_.push_back(
                {op == Operator::Plus ? PlanStep::Kind::AddTerm : PlanStep::Kind::SubtractTerm, numbers_ > 0});
            if (numbers_ > 0) --numbers_;
        }
    }

private:
    // The pending products and quotients from the right. Any operator but a
    // multiplication divides here, as the language has always computed; one without
    // two numbers to work on ("= = 1") is dropped, so the expression still gives a result.
    void reduce() {
        do {
            Operator op = pending_.back();
            pending_.pop_back();
            if (numbers_ < 2) continue;
            steps_.push_back({op == Operator::Times ? PlanStep::Kind::Times : PlanStep::Kind::Divide});
            --numbers_;
        } while (!pending_.empty() && isMultiplicative(pending_.back()));
    }

    std::vector<PlanStep>& steps_;
    std::vector<Operator> pending_;
    size_t numbers_ = 0;
};

PlanStep operandStep(const ExpressionToken& t, uint32_t k) {
    using Kind = PlanStep::Kind;
    if (t.kind == ExpressionToken::Kind::Group) return {Kind::Group, true, k};
    if (t.kind != ExpressionToken::Kind::Number) return {Kind::Variable, true, k};
    if (t.state != ExpressionToken::NumberState::Ok) return {Kind::BadNumber, true, k};
    return {Kind::Number, true, k, t.number};
}

PlanSteps::Shape shapeOf(const std::vector<PlanStep>& steps) {
    auto isOperand = [&steps](size_t i) {
        return steps[i].kind == PlanStep::Kind::Number || steps[i].kind == PlanStep::Kind::Variable;
    };
    auto isTerm = [&steps](size_t i) {
        return steps[i].hasNumber &&
               (steps[i].kind == PlanStep::Kind::AddTerm || steps[i].kind == PlanStep::Kind::SubtractTerm);
    };
    if (steps.size() == 2 && isOperand(0) && isTerm(1)) return PlanSteps::Shape::One;
    if (steps.size() == 4 && isOperand(0) && isOperand(1) && isTerm(2) && isTerm(3)) return PlanSteps::Shape::Two;
    return PlanSteps::Shape::Other;
}

}  // namespace

ExpressionToken ExpressionToken::classify(std::string_view t) {
    ExpressionToken token;
    token.text = t;
    if (t[0] == '(') {
        token.kind = Kind::Group;
    } else if (t[0] == '"') {
        token.kind = Kind::Quote;
        token.unquoted = copyChars(t, 2, charCount(t) - 2);
    } else if (!occursIn(t.substr(0, charBytes(t, 0)), kNumberOrOperatorChars)) {
        token.kind = Kind::Word;
    } else if ((t[0] >= '0' && t[0] <= '9') || t[0] == '.') {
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
    return token;
}

PlanSteps::PlanSteps(const std::vector<ExpressionToken>& tokens, std::vector<uint32_t> wordsAsVariables)
    : wordsAsVariables_(std::move(wordsAsVariables)) {
    MoveRecorder machine(steps_);
    for (size_t k = 0; k < tokens.size(); ++k) {
        const ExpressionToken& t = tokens[k];
        const auto at = static_cast<uint32_t>(k);
        if (t.kind == ExpressionToken::Kind::Operator) {
            machine.takeOperator(t.op);
            continue;  // a product pending at the end needs no "+0" after an operator
        }
        if (t.kind == ExpressionToken::Kind::Quote) {
            steps_.push_back({PlanStep::Kind::Quote, true, at});
            return;  // what follows is concatenated
        }
        const bool call = t.kind == ExpressionToken::Kind::Word && t.group >= 0 &&
                          !std::binary_search(wordsAsVariables_.begin(), wordsAsVariables_.end(), at);
        if (call) {
            machine.operand({PlanStep::Kind::Function, true, at});
            k = static_cast<size_t>(t.group);
        } else {
            machine.operand(operandStep(t, at));
        }
        if (k + 1 == tokens.size()) machine.finishTrailingProduct();
    }
    machine.sum();
    shape_ = shapeOf(steps_);
    // A text variable's concatenation reads every token: a group among them nests.
    flat_ = std::none_of(tokens.begin(), tokens.end(), [](const ExpressionToken& t) {
        return t.kind == ExpressionToken::Kind::Group || t.kind == ExpressionToken::Kind::Quote;
    });
}

const PlanSteps& PlanSteps::withVariableAt(size_t at, const std::vector<ExpressionToken>& tokens) const {
    for (const auto& [step, variant] : variants_)
        if (step == at) return *variant;
    std::vector<uint32_t> words = wordsAsVariables_;
    words.insert(std::upper_bound(words.begin(), words.end(), steps_[at].token), steps_[at].token);
    variants_.emplace_back(at, std::unique_ptr<PlanSteps>(new PlanSteps(tokens, std::move(words))));
    return *variants_.back().second;
}

ExpressionPlan::ExpressionPlan(std::string_view text) : moves_({}, {}) {
    std::string_view rest = trimRight(text);
    end_ = rest.substr(rest.size());
    while (!rest.empty()) {
        std::string_view t = takeToken(rest);
        if (t.empty()) break;
        tokens_.push_back(ExpressionToken::classify(t));
        ExpressionToken& word = tokens_.back();
        if (word.kind == ExpressionToken::Kind::Word && rest.starts_with('('))
            word.group = static_cast<int>(tokens_.size());
    }
    moves_ = PlanSteps(tokens_, {});
}

std::string_view ExpressionPlan::restFrom(size_t k) const {
    if (k >= tokens_.size()) return {};
    return {tokens_[k].text.data(), static_cast<size_t>(end_.data() - tokens_[k].text.data())};
}

bool isPlainNumber(std::string_view text) {
    return looksNumeric(text) && !hasArithmeticChar(text);
}

std::string_view groupInside(std::string_view group) {
    if (group.empty()) return group;
    std::string_view inner = group.substr(1);
    if (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
    return inner;
}

ArgumentList::ArgumentList(std::string_view text) {
    while (!text.empty()) {
        text = trimLeft(text);
        // The piece runs to the next comma character; a blank after the last comma
        // still makes an (empty) piece.
        size_t at = 0;
        while (at < text.size() && text[at] != ',') at += charBytes(text, at);
        std::string_view piece = trim(text.substr(0, at));
        text = at < text.size() ? text.substr(at + 1) : std::string_view();
        bool plain = isPlainNumber(piece);
        pieces.push_back({piece, plain, plain ? parseInteger(piece) : std::nullopt});
    }
}

}  // namespace tolvik
