// One run in the real run window, from showing it to its closing.
#include "runwindow/run_in_window.h"

#include <QEventLoop>

#include "runwindow/window/run_window.h"

namespace tolvik::runwindow {

ProcessState& processState() {
    static ProcessState process;
    return process;
}

RunResult runInWindow(std::vector<std::string> lines, std::string workingFolder, const QString& caption,
                      const RunShowing& showing) {
    // Every run starts clean: a program never sees the variables or the argument
    // slots an earlier run left. (The saved screens and blocks stay for the process.)
    ProcessState& process = processState();
    process.variables.clear();
    process.args = ArgumentArray();
    // The window lives for this one run.
    RunWindow window(std::move(lines), std::move(workingFolder), caption, process, showing.stepper, showing.owner);
    window.setExplainers(showing.explainFault, showing.explainMessage);
    QEventLoop loop;
    window.setClosedHandler([&loop] { loop.quit(); });
    if (showing.stepper)
        window.runHeld(showing.surfaceSize);
    else
        window.showForRun();
    loop.exec();
    return window.result();
}

}  // namespace tolvik::runwindow
