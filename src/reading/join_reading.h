// How the run joins texts, and where that differs from what a learner reads. An
// expression is arithmetic until its first text: a number worked out before the
// text is dropped; after it, every part is looked up as a variable or worked out
// as a group, so a function is not called and a sum or a product is not made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvik::reading {

enum class JoinTrap {
    NumberFirst,     // "取亂數(6) + \" 點\"": the number before the text is dropped
    NotCalled,       // "\"有 \" + 長度(名字)": the function is not called
    ClockNotCalled,  // "\"現在 \" + 時()": the clock is not read, 0 comes out
    NotComputed,     // "\"每人 \" + 總數 / 4": the values are joined, not worked out
};

struct JoinPart {
    JoinTrap trap;
    std::string_view written;  // the part of the expression, a view into it
    std::string meant;         // what to write in its place (Big5)
    // A NumberFirst whose value is one variable's: a trap only when the variable
    // holds a number, which the rest of the program tells.
    std::string_view variable;
};

// The traps of an expression, in order (none for one that joins no text), and the
// expression mended whole, so that one click mends every part of it.
struct JoinReading {
    std::vector<JoinPart> parts;
    std::string_view written;     // from the first mended part to the last
    std::string mended;           // `written` with every part that surely drops a value mended
    std::string mendedIfNumbers;  // and with the parts that drop a number mended too
    std::vector<std::string_view> workedOut;  // as workedOut() gives them
};
JoinReading readJoin(std::string_view expression);

// Whether an expression with no text in it surely gives a number: it holds a
// number, a function that gives one, or an operator other than +.
bool givesNumber(std::string_view expression);

// The variables an expression works out with -, * or / before any text: a text
// there would stop the run, so in a program that runs they hold numbers.
std::vector<std::string_view> workedOut(std::string_view expression);

}  // namespace tolvik::reading
