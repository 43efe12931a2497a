// (being written)
#include "runwindow/run_in_window.h"

namespace tolvik::runwindow {
int runInWindow(const std::vector<std::string>&, const std::string&, const std::string&) { return 0; }
}  // namespace tolvik::runwindow
