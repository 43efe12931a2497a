// myCondition: comparisons joined by connectors, evaluated left to right with an
// early stop, each connector grouping everything to its right.
#include "interpreter/condition.h"

#include "encoding/big5.h"
#include "interpreter/expression.h"
#include "interpreter/keywords.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

enum class Comparison { Greater, Less, NotEqual, NotLess, NotGreater, Equal };

struct ComparisonWords {
    std::string greater, less, notEqual, notLess, notGreater, fullEquals;
};

const ComparisonWords& comparisonWords() {
    static const ComparisonWords w{utf8ToBig5("大於"), utf8ToBig5("小於"), utf8ToBig5("不等於"),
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

bool holds(Comparison c, const std::string& left, const std::string& right) {
    if (c == Comparison::Equal) {
        if (!left.empty() && std::string_view(".0123456789-").find(left[0]) != std::string_view::npos)
            return toNumber(left) == toNumber(right);
        return left == right;
    }
    long double a = toNumber(left);
    long double b = toNumber(right);
    switch (c) {
        case Comparison::Greater: return a > b;
        case Comparison::Less: return a < b;
        case Comparison::NotEqual: return a != b;
        case Comparison::NotLess: return a >= b;
        case Comparison::NotGreater: return a <= b;
        case Comparison::Equal: break;
    }
    return false;
}

// An operand: one token, with a function's argument group when one follows at once
// (the two are adjacent in the text, so the operand is one slice of it).
std::string_view takeOperand(std::string_view first, std::string_view& rest) {
    if (!rest.starts_with('(')) return first;
    std::string_view group = myGetToken(rest);
    rest.remove_prefix(group.size());
    return {first.data(), first.size() + group.size()};
}

// One comparison whose left token has been taken already: true when it holds.
bool compare(std::string_view leftToken, std::string_view& rest, Evaluator& eval) {
    std::string left = eval.myEval(takeOperand(leftToken, rest));
    rest = myTrimLeft(rest);
    std::string op(myGetToken(rest));
    if ((op == "<" || op == ">") && rest.size() > 1 && (rest[1] == '=' || rest[1] == '<' || rest[1] == '>'))
        op += rest[1];
    rest.remove_prefix(std::min(op.size(), rest.size()));
    std::string_view rightToken = takeToken(rest);
    std::string right = eval.myEval(takeOperand(rightToken, rest));
    return holds(comparisonOf(op), left, right);
}

}  // namespace

int myCondition(std::string_view text, Evaluator& eval) {
    NestingGuard guard(eval.nestingDepth());
    const Keywords& kw = keywords();
    int result = 1;
    std::string_view rest = myTrimRight(text);
    while (!rest.empty()) {
        std::string_view token = takeToken(rest);
        if (token.empty()) break;
        // A one-character word is tested with a blank after it.
        std::string word(token);
        if (myLength(token) == 1) word += ' ';
        if (token[0] == '(') {
            if (isComparisonOperator(myGetToken(myTrimLeft(rest)))) {
                if (!compare(token, rest, eval)) result = -result;
            } else {
                std::string_view inner = token.substr(1);
                if (!inner.empty() && inner.back() == ')') inner.remove_suffix(1);
                result = myCondition(inner, eval);
            }
        } else if (occursIn(word, kw.orWords)) {
            if (result == 1) return result;
            result = 1;
        } else if (occursIn(word, kw.andWords)) {
            if (result == -1) return result;
        } else if (!compare(token, rest, eval)) {
            result = -result;
        }
    }
    return result;
}

}  // namespace tolvik
