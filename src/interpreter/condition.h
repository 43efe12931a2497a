// Conditions: comparisons joined by "or" and "and" words, grouping to the right,
// with parenthesised sub-conditions.
#pragma once

#include <string_view>

namespace tolvik {

class Evaluator;

// 1 for true, -1 for false.
int evaluateCondition(std::string_view text, Evaluator& eval);

// A condition taken apart once.
struct CompiledCondition;
// evaluateCondition of a text whose parts the caller keeps in `slot`: filled on
// first use when the text lies in the program, untouched otherwise.
int evaluateCondition(std::string_view text, Evaluator& eval, const CompiledCondition*& slot);

}  // namespace tolvik
