// myEval, myConcat, myNumber and mySplitArgs.
#include "interpreter/expression.h"

#include <cmath>

#include "interpreter/fault.h"
#include "interpreter/host.h"
#include "interpreter/messages.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"
#include "interpreter/variables.h"

namespace tolvik {

namespace {

// Far below what the stack holds, far above what a learner writes.
constexpr int kMaxNesting = 2000;

constexpr std::string_view kFullPlus = "\xA1\xCF";   // ＋
constexpr std::string_view kFullMinus = "\xA1\xD0";  // －
constexpr std::string_view kFullTimes = "\xA1\xD1";  // ×
constexpr std::string_view kFullDivide = "\xA1\xD2"; // ÷
// First characters that make a token a number or an operator.
constexpr std::string_view kNumberOrOperatorChars =
    ".0123456789+-*/=<>\xA1\xCF\xA1\xD0\xA1\xD1\xA1\xD2\xA1\xD7";
// Characters whose presence makes myNumber evaluate a text.
constexpr std::string_view kArithmeticChars = "+-*/\xA1\xCF\xA1\xD0\xA1\xD1\xA1\xD2";

// A pending operator of the operator text.
enum class Op : char { Plus, Minus, Times, Divide, Other };

bool startsWithAny(std::string_view text, std::string_view chars) {
    return !text.empty() && chars.find(text[0]) != std::string_view::npos;
}

bool isMultiplicative(Op op) { return op == Op::Times || op == Op::Divide; }

}  // namespace

void ArgumentArray::set(size_t i, std::string value) {
    if (i >= slots_.size()) slots_.resize(i + 1);
    slots_[i] = std::move(value);
}

NestingGuard::NestingGuard(int& depth) : depth_(depth) {
    if (++depth_ > kMaxNesting) {
        --depth_;
        throw RunFault("Expression nested too deeply");
    }
}

// The operator machine of one myEval call: the pending operators, oldest first, and
// the number stack.
class Evaluator::Machine {
public:
    // Step 4.1 and the value step: a number enters the stack.
    void pushNumber(std::string_view numberText, std::string_view& rest) {
        if (ops_.empty()) ops_.push_back(Op::Plus);
        numbers_.push_back(toSingle(toNumber(numberText)));
        // A trailing product is reduced by a final "+0".
        if (rest.empty() && isMultiplicative(ops_.back())) rest = "+0";
    }

    // Step 4.2 and 4.3 for an operator token; false when the token must be read
    // again after a reduction.
    bool takeOperator(std::string_view token) {
        Op op = classify(token);
        if (isMultiplicative(op)) {
            ops_.push_back(op);
            return true;
        }
        if (ops_.empty() || ops_.back() == Op::Plus || ops_.back() == Op::Minus) {
            ops_.push_back(op);
            return true;
        }
        reduce();
        return false;
    }

    // Step 5: the terms summed from the last to the first.
    float sum() {
        float acc = 0;
        while (!ops_.empty()) {
            float a = pop();
            Op op = ops_.back();
            ops_.pop_back();
            long double r = op == Op::Plus ? static_cast<long double>(acc) + a
                                           : static_cast<long double>(acc) - a;
            acc = toSingle(r);
        }
        return acc;
    }

private:
    static Op classify(std::string_view t) {
        if (t == "+" || t == kFullPlus) return Op::Plus;
        if (t == "-" || t == kFullMinus) return Op::Minus;
        if (t == "*" || t == kFullTimes) return Op::Times;
        if (t == "/" || t == kFullDivide) return Op::Divide;
        return Op::Other;
    }

    // An empty stack reads as 0: malformed arithmetic such as "*3" gives a result
    // rather than a failure.
    float pop() {
        if (numbers_.empty()) return 0;
        float v = numbers_.back();
        numbers_.pop_back();
        return v;
    }

    // Reduce the pending multiplicative run from the right. Any operator but a
    // multiplication divides here, as the language has always computed.
    void reduce() {
        do {
            if (numbers_.size() < 2) {
                // Malformed arithmetic ("= = 1"): the operator has no two numbers
                // to work on and is dropped, so the expression still gives a result.
                ops_.pop_back();
                continue;
            }
            float a = pop();
            float b = pop();
            Op op = ops_.back();
            ops_.pop_back();
            if (op == Op::Times) {
                numbers_.push_back(toSingle(static_cast<long double>(b) * a));
            } else {
                if (a == 0) throw RunFault(std::string(fault_text::kFloatDivisionByZero));
                numbers_.push_back(toSingle((1.0L / a) * b));
            }
        } while (!ops_.empty() && isMultiplicative(ops_.back()));
    }

    std::vector<Op> ops_;
    std::vector<float> numbers_;
};

std::string Evaluator::myEval(std::string_view text) {
    NestingGuard guard(depth_);
    Machine m;
    std::string_view rest = myTrimRight(text);

    auto valueStep = [&](const std::string& value) -> bool {
        if (startsWithAny(value, ".0123456789-")) {
            m.pushNumber(value, rest);
            return true;
        }
        return false;
    };

    while (!rest.empty()) {
        rest = myTrimLeft(rest);
        if (rest.empty()) break;
        std::string_view token = myGetToken(rest);
        char c = token[0];
        if (c == '(') {
            rest.remove_prefix(token.size());
            std::string value = evalGroupValue(token);
            if (!valueStep(value)) {
                // A group whose value is a text starts the concatenation with it.
                return value + myConcat(rest);
            }
            continue;
        }
        if (c == '"') return myConcat(rest);
        if (occursIn(token.substr(0, charBytes(token, 0)), kNumberOrOperatorChars)) {
            if (startsWithAny(token, ".0123456789")) {
                rest.remove_prefix(token.size());
                m.pushNumber(token, rest);
            } else if (m.takeOperator(token)) {
                rest.remove_prefix(token.size());
            }
            continue;
        }
        // A word: a variable, a function call, or an unknown name.
        std::string value = variables_.get(token);
        if (!value.empty()) {
            if (!startsWithAny(value, ".0123456789-")) return myConcat(rest);
            rest.remove_prefix(token.size());
            valueStep(value);
            continue;
        }
        rest.remove_prefix(token.size());
        std::string_view group = myGetToken(rest);
        if (!group.empty() && group[0] == '(') {
            rest.remove_prefix(group.size());
            std::string result = callFunction_ ? callFunction_(token, group) : std::string();
            if (startsWithAny(result, "0123456789-")) {
                valueStep(result);
                continue;
            }
            std::string joined = std::move(result);
            joined += '+';
            joined.append(rest);
            return myConcat(joined);
        }
        host_.showMessage(messages().unknownVariable + std::string(token));
        valueStep("0");  // the unknown word counts as 0
    }
    return numberText(m.sum());
}

std::string Evaluator::evalGroupValue(std::string_view group) {
    // The group without its parentheses; an unclosed group keeps all it holds.
    std::string_view inner = group.substr(1);
    if (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
    return myEval(inner);
}

std::string Evaluator::myConcat(std::string_view text) {
    NestingGuard guard(depth_);
    std::string result;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view token = takeToken(rest);
        if (token.empty()) break;
        if (token[0] == '(') {
            result += myEval(token);
        } else if (token[0] == '"') {
            result.append(myCopy(token, 2, myLength(token) - 2));
        } else {
            result += variables_.get(token);
        }
    }
    return result;
}

std::string Evaluator::myNumber(std::string_view text) {
    std::string_view t = myTrimLeft(text);
    if (startsWithAny(t, ".0123456789-")) {
        // Byte-wise, as the language has always searched.
        bool hasOperator = t.find_first_of("+-*/") != std::string_view::npos;
        for (size_t i = 4; i < kArithmeticChars.size() && !hasOperator; i += 2)
            hasOperator = t.find(kArithmeticChars.substr(i, 2)) != std::string_view::npos;
        if (!hasOperator) return std::string(t);
    }
    return myEval(t);
}

void Evaluator::mySplitArgs(std::string_view text) {
    size_t slot = 0;
    while (!text.empty()) {
        text = myTrimLeft(text);
        // The piece runs to the next comma character; a blank after the last comma
        // still makes an (empty) piece.
        size_t at = 0;
        while (at < text.size() && text[at] != ',') at += charBytes(text, at);
        std::string_view piece = text.substr(0, at);
        text = at < text.size() ? text.substr(at + 1) : std::string_view();
        args_.set(slot++, myNumber(myTrimLeft(myTrimRight(piece))));
    }
}

}  // namespace tolvik
