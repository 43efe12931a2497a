// (being written)
#include "interpreter/functions.h"
namespace tolvik {
std::string Functions::myFunction(std::string_view, std::string_view) { return {}; }
}  // namespace tolvik
