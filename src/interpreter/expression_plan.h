// The compiled form of an expression and of an argument list, made once for a text
// of the program and used by every evaluation of it: the tokens, and the steps of
// the language's operator machine over them.
//
// The operator machine: numbers enter a stack; "*" and "/" wait on a stack of
// pending operators and are reduced from the right when a "+", "-" or comparison
// sign follows them (or the expression ends); the terms are then summed from the
// last to the first, every operator but "+" subtracting. Its moves depend only on the
// kinds of the tokens, never on their values, so they are worked out here once. The
// first operand that is a text (a quoted text, or a variable or function whose value
// is not a number) ends the arithmetic: the expression is then the concatenation of
// the tokens from there on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "interpreter/variables.h"

namespace tolvik {

class ExpressionPlan;
struct ArgumentList;

// "=", "<", ">" and "＝" are Other: they subtract in a sum.
enum class Operator : char { Plus, Minus, Times, Divide, Other };

// One token of an expression, with what is learnt about it while the program runs.
struct ExpressionToken {
    enum class Kind : char { Group, Quote, Number, Operator, Word };
    enum class NumberState : char { Ok, Invalid, Overflow };
    Kind kind = Kind::Word;
    Operator op = Operator::Other;        // Operator
    NumberState state = NumberState::Ok;  // Number
    float number = 0;                     // Number, in single precision
    int group = -1;                       // Word: the group written right after it
    std::string_view text;
    std::string_view unquoted;           // Quote: the text it stands for
    mutable VariableTable::Place place;  // Word, Operator: where its variable was found
    // Word with a group: its function's entry and arguments, once known.
    mutable int entry = -1;
    mutable const ArgumentList* arguments = nullptr;
    // Group: the plan of what it holds, once known.
    mutable const ExpressionPlan* inner = nullptr;

    static ExpressionToken classify(std::string_view text);
};

// One move of the operator machine.
struct PlanStep {
    enum class Kind : char {
        Number,        // the number token enters the stack
        BadNumber,     // a number token that does not convert: its fault
        Variable,      // the word's variable: a number enters the stack, a text starts the concatenation
        Group,         // the group's value enters the stack
        Function,      // the function word's value, from its group (or its variable, when one has the name)
        Quote,         // the quoted text starts the concatenation
        Zero,          // the "+0" that reduces a product pending at the end
        Times,         // the top two numbers multiplied
        Divide,        // the top two numbers divided, the top one the divisor
        AddTerm,       // the sum takes a term (0 when !hasNumber)
        SubtractTerm,  // the sum gives a term
    };
    Kind kind;
    bool hasNumber = true;  // AddTerm, SubtractTerm: a number is there to take
    uint32_t token = 0;     // Number .. Quote: the token it reads
    float number = 0;       // Number: the token's number
};

// The machine's moves over the tokens. A function word turns out to be a number
// when a variable has its name: the word is then a number and its group a group of
// its own, which changes the moves after it; those moves are worked out when first
// met, and the moves before the word are the same.
class PlanSteps {
public:
    // The usual shapes, which the evaluator takes in one go when their operands
    // are numbers: one operand (a number or a variable), and two summed.
    enum class Shape : char { Other, One, Two };
    const std::vector<PlanStep>& steps() const { return steps_; }
    Shape shape() const { return shape_; }
    // Only numbers, variables and arithmetic: nothing that nests.
    bool isFlat() const { return flat_; }
    // The moves when the function word of step `at` reads its variable.
    const PlanSteps& withVariableAt(size_t at, const std::vector<ExpressionToken>& tokens) const;

private:
    friend class ExpressionPlan;
    PlanSteps(const std::vector<ExpressionToken>& tokens, std::vector<uint32_t> wordsAsVariables);
    std::vector<PlanStep> steps_;
    Shape shape_ = Shape::Other;
    bool flat_ = false;
    std::vector<uint32_t> wordsAsVariables_;  // token numbers, in order
    mutable std::vector<std::pair<size_t, std::unique_ptr<PlanSteps>>> variants_;
};

// The tokens of an expression (blanks before each token skipped, trailing blanks
// dropped) and the machine's moves over them.
class ExpressionPlan {
public:
    explicit ExpressionPlan(std::string_view text);
    ExpressionPlan(const ExpressionPlan&) = delete;
    ExpressionPlan& operator=(const ExpressionPlan&) = delete;

    const std::vector<ExpressionToken>& tokens() const { return tokens_; }
    const PlanSteps& moves() const { return moves_; }
    // Numbers the machine may hold at once, whatever words turn out to be variables.
    size_t stackRoom() const { return tokens_.size() + 1; }
    // The text from token k to the end.
    std::string_view restFrom(size_t k) const;
    // One token: no operator, group or sum around it.
    bool isLone() const { return tokens_.size() == 1; }

private:
    std::vector<ExpressionToken> tokens_;
    std::string_view end_;  // the text's end, to slice "the rest" from a token
    PlanSteps moves_;
};

// A value arithmetic reads as a number: its first character is a digit, "." or "-".
inline bool looksNumeric(std::string_view value) {
    if (value.empty()) return false;
    char c = value[0];
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// A text that evaluateNumber keeps as written: it starts like a number and holds
// no arithmetic sign.
bool isPlainNumber(std::string_view text);

// A group token's text without its parentheses; an unclosed group keeps all it holds.
std::string_view groupInside(std::string_view group);

// The comma-separated pieces of an argument list, each trimmed, and how each finds
// its value.
struct ArgumentList {
    struct Piece {
        // How a piece of the program finds its value, worked out at its first use.
        enum class Kind : char { Unread, Plain, Word, Quote, Expression };
        std::string_view text;
        bool plain;                // kept as written (isPlainNumber)
        std::optional<int> whole;  // a plain piece read as a whole number
        mutable Kind kind = Kind::Unread;
        mutable const ExpressionPlan* plan = nullptr;  // once looked up
    };
    std::vector<Piece> pieces;

    explicit ArgumentList(std::string_view text);
};

}  // namespace tolvik
