// (being written)
#include "interpreter/colors.h"
namespace tolvik {
unsigned myColor(std::string_view, Evaluator&) { return 0; }
}  // namespace tolvik
