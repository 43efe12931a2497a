// (being written)
#include "interpreter/condition.h"
namespace tolvik {
int myCondition(std::string_view, Evaluator&) { return 1; }
}  // namespace tolvik
