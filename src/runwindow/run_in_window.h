// Runs a program in the real run window: borderless, maximised, white; returns
// when the learner closes the window (F10 or a double-click) after the run.
#pragma once

#include <string>
#include <vector>

namespace tolvik {
struct ProcessState;
}

namespace tolvik::runwindow {

// What lives across the runs of one process: the variable table and the argument
// slots. Every run window of the process shares it.
ProcessState& processState();

// A QApplication must exist. `lines` and `workingFolder` are Big5 (the folder
// ends with "/"); `caption` is UTF-8. Returns 0 when the run ended normally, 1
// after a fault, 130 when the learner stopped it.
int runInWindow(const std::vector<std::string>& lines, const std::string& workingFolder, const std::string& caption);

}  // namespace tolvik::runwindow
