// Conditions: comparisons joined by "or" and "and" words, grouping to the right,
// with parenthesised sub-conditions.
#pragma once

#include <string_view>

namespace tolvik {

class Evaluator;

// 1 for true, -1 for false.
int evaluateCondition(std::string_view text, Evaluator& eval);

}  // namespace tolvik
