// Conditions: comparisons joined by connectors, evaluated left to right with an
// early stop, each connector grouping everything to its right.
#include "interpreter/condition.h"

#include <algorithm>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/expression.h"
#include "interpreter/keywords.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"
#include "interpreter/text_cache.h"

namespace tolvik {

namespace {

enum class Comparison { Greater, Less, NotEqual, NotLess, NotGreater, Equal };

struct ComparisonWords {
    std::string greater, less, notEqual, notLess, notGreater, fullEquals;
};

const ComparisonWords& comparisonWords() {
    static const ComparisonWords w{utf8ToBig5("大於"),   utf8ToBig5("小於"),   utf8ToBig5("不等於"),
                                   utf8ToBig5("不小於"), utf8ToBig5("不大於"), utf8ToBig5("＝")};
    return w;
}

// Every token that is not one of the five numeric comparisons tests equality.
Comparison comparisonOf(std::string_view op) {
    const ComparisonWords& w = comparisonWords();
    if (op == ">" || op == w.greater) return Comparison::Greater;
    if (op == "<" || op == w.less) return Comparison::Less;
    if (op == "<>" || op == w.notEqual) return Comparison::NotEqual;
    if (op == ">=" || op == w.notLess) return Comparison::NotLess;
    if (op == "<=" || op == w.notGreater) return Comparison::NotGreater;
    return Comparison::Equal;
}

// Whether a token written after a parenthesised group makes the group a left
// operand rather than a sub-condition: "(A + 1) > 5".
bool isComparisonOperator(std::string_view token) {
    const ComparisonWords& w = comparisonWords();
    return token == ">" || token == "<" || token == "=" || token == w.fullEquals || token == w.greater ||
           token == w.less || token == w.notEqual || token == w.notLess || token == w.notGreater;
}

template <class Number>
bool compareNumbers(Comparison c, Number a, Number b) {
    switch (c) {
        case Comparison::Greater:
            return a > b;
        case Comparison::Less:
            return a < b;
        case Comparison::NotEqual:
            return a != b;
        case Comparison::NotLess:
            return a >= b;
        case Comparison::NotGreater:
            return a <= b;
        case Comparison::Equal:
            return a == b;
    }
    return false;
}

bool holds(Comparison c, const std::string& left, const std::string& right) {
    // Equality of a left side that is no number compares the texts.
    if (c == Comparison::Equal &&
        (left.empty() || std::string_view(".0123456789-").find(left[0]) == std::string_view::npos))
        return left == right;
    long double a = toNumber(left);  // the left side's fault comes first
    long double b = toNumber(right);
    return compareNumbers(c, a, b);
}

// Two arithmetic results compare as their number texts would: distinct single
// values have distinct texts, in the same order.
bool holdsFor(Comparison c, const Evaluator::Value& left, const Evaluator::Value& right) {
    if (!left.isNumber || !right.isNumber) return holds(c, left.asText(), right.asText());
    return compareNumbers(c, left.number, right.number);
}

// An operand: one token, with a function's argument group when one follows at once
// (the two are adjacent in the text, so the operand is one slice of it).
std::string_view takeOperand(std::string_view first, std::string_view& rest) {
    if (!rest.starts_with('(')) return first;
    std::string_view group = firstToken(rest);
    rest.remove_prefix(group.size());
    return {first.data(), first.size() + group.size()};
}

}  // namespace

// A condition taken apart once: its sub-conditions, connectors and comparisons in
// the order they are met. Taking it apart evaluates nothing.
struct CompiledCondition {
    enum class Kind : char { SubCondition, Or, And, Compare };
    struct Item {
        Kind kind;
        std::string_view left;   // Compare: the left operand; SubCondition: its text
        std::string_view right;  // Compare
        Comparison op = Comparison::Equal;
        // The operands' tokens, or the sub-condition's parts, once looked up.
        mutable const ExpressionPlan* leftPlan = nullptr;
        mutable const ExpressionPlan* rightPlan = nullptr;
        mutable const CompiledCondition* inner = nullptr;
    };
    std::vector<Item> items;

    explicit CompiledCondition(std::string_view text) {
        const Keywords& kw = keywords();
        std::string_view rest = trimRight(text);
        while (!rest.empty()) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            // A one-character word is tested with a blank after it.
            std::string word(token);
            if (charCount(token) == 1) word += ' ';
            if (token[0] == '(' && !isComparisonOperator(firstToken(trimLeft(rest)))) {
                items.push_back({Kind::SubCondition, groupInside(token), {}});
            } else if (token[0] != '(' && occursIn(word, kw.orWords)) {
                items.push_back({Kind::Or, {}, {}});
            } else if (token[0] != '(' && occursIn(word, kw.andWords)) {
                items.push_back({Kind::And, {}, {}});
            } else {
                items.push_back(comparison(token, rest));
            }
        }
    }

private:
    // A comparison whose left token has been taken already.
    static Item comparison(std::string_view leftToken, std::string_view& rest) {
        Item item{Kind::Compare, takeOperand(leftToken, rest), {}};
        rest = trimLeft(rest);
        std::string op(firstToken(rest));
        if ((op == "<" || op == ">") && rest.size() > 1 && (rest[1] == '=' || rest[1] == '<' || rest[1] == '>'))
            op += rest[1];
        rest.remove_prefix(std::min(op.size(), rest.size()));
        std::string_view rightToken = takeToken(rest);
        item.right = takeOperand(rightToken, rest);
        item.op = comparisonOf(op);
        return item;
    }
};

namespace {

int evaluateItems(const CompiledCondition& condition, Evaluator& eval) {
    using Kind = CompiledCondition::Kind;
    int result = 1;
    for (const CompiledCondition::Item& item : condition.items) {
        switch (item.kind) {
            case Kind::SubCondition:
                result = evaluateCondition(item.left, eval, item.inner);  // the group's result replaces the running one
                break;
            case Kind::Or:
                if (result == 1) return result;
                result = 1;
                break;
            case Kind::And:
                if (result == -1) return result;
                break;
            case Kind::Compare: {
                if (float l = 0, r = 0; eval.quickValue(item.leftPlan, l) && eval.quickValue(item.rightPlan, r)) {
                    if (!compareNumbers(item.op, l, r)) result = -result;
                    break;
                }
                Evaluator::Value left = eval.evalValue(item.left, item.leftPlan);
                Evaluator::Value right = eval.evalValue(item.right, item.rightPlan);
                if (!holdsFor(item.op, left, right)) result = -result;
                break;
            }
        }
    }
    return result;
}

}  // namespace

namespace {

// The parts of a condition of the program, kept for the run.
const CompiledCondition& stableCondition(std::string_view text, Evaluator& eval) {
    static StableTextCache<CompiledCondition> cache;
    return cache.get(text, eval.stableGeneration(),
                     [](std::string_view t) { return std::make_unique<CompiledCondition>(t); });
}

}  // namespace

int evaluateCondition(std::string_view text, Evaluator& eval) {
    NestingGuard guard(eval.nestingDepth());
    if (!eval.isStable(text)) return evaluateItems(CompiledCondition(text), eval);
    return evaluateItems(stableCondition(text, eval), eval);
}

int evaluateCondition(std::string_view text, Evaluator& eval, const CompiledCondition*& slot) {
    if (!slot) {
        if (!eval.isStable(text)) return evaluateCondition(text, eval);
        slot = &stableCondition(text, eval);
    }
    NestingGuard guard(eval.nestingDepth());
    return evaluateItems(*slot, eval);
}

}  // namespace tolvik
