// The built-in functions: one table of 29 keyword lists, searched in order, and the
// computation of each entry from the argument slots.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interpreter/expression.h"

namespace tolvik {

class Evaluator;

class Functions : public FunctionTable {
public:
    // `workingFolder` is the run's folder for file names without a path (Big5).
    Functions(Evaluator& eval, const std::string& workingFolder) : eval_(eval), workingFolder_(workingFolder) {}

    // The value of name(group): group is the argument group with both parentheses.
    // A number text, a whole-number text, a quoted text, or the empty text for a
    // name that no list holds.
    std::string callAsText(std::string_view name, std::string_view group);
    // The same, with a numeric result as its number (the evaluator's way in).
    FunctionResult call(std::string_view name, std::string_view group);

    // The evaluator's way in: the entry of a name, and its value from the slots.
    int entryOf(std::string_view name) override;
    FunctionResult compute(int entry) override;

    // 取亂數 seeded from `seed`, one more at each draw, instead of the clock; none
    // for the clock.
    void seedRandom(std::optional<unsigned> seed) { nextSeed_ = seed; }

private:
    FunctionResult numberEntry(int entry, const ArgumentArray& args);
    FunctionResult screenEntry(int entry);
    Evaluator& eval_;
    const std::string& workingFolder_;
    std::optional<unsigned> nextSeed_;
};

// Whether a call of `name` is 滑鼠, the function that gives the variables named by
// its arguments a value.
bool isMouseFunction(std::string_view name);

// Whether `word` is one of the functions' spellings, whole ("開根號", "Sqrt"), not
// only a part of one: how the line reading tells a function written without its
// brackets.
bool isFunctionSpelling(std::string_view word);

// What a call of `name` gives, for the line reading: always a number, a field of
// the clock (a number too), always a quoted text, something that depends on the
// learner's answer or the files, or nothing (no list holds the name).
enum class FunctionValue { Number, Clock, Text, Depends, None };
FunctionValue functionValue(std::string_view name);

}  // namespace tolvik
