// The built-in functions: one table of 29 keyword lists, searched in order, and the
// computation of each entry from the argument slots.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/expression.h"
#include "interpreter/text_cache.h"

namespace tolvik {

class Evaluator;

class Functions {
public:
    // `workingFolder` is the run's folder for file names without a path (Big5).
    Functions(Evaluator& eval, const std::string& workingFolder) : eval_(eval), workingFolder_(workingFolder) {}

    // The value of name(group): group is the argument group with both parentheses.
    // A number text, a whole-number text, a quoted text, or the empty text for a
    // name that no list holds.
    std::string callAsText(std::string_view name, std::string_view group);
    // The same, with a numeric result as its number (the evaluator's way in).
    FunctionResult call(std::string_view name, std::string_view group);

private:
    Evaluator& eval_;
    const std::string& workingFolder_;
    StableTextCache<int> knownNames_;  // the table entry of each name in the program
};

}  // namespace tolvik
