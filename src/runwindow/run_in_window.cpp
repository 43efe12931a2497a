// One run in the real run window, from showing it to its closing.
#include "runwindow/run_in_window.h"

#include <QEventLoop>
#include <QString>

#include "interpreter/interpreter.h"
#include "runwindow/window/run_window.h"

namespace tolvik::runwindow {

ProcessState& processState() {
    static ProcessState process;
    return process;
}

int runInWindow(const std::vector<std::string>& lines, const std::string& workingFolder, const std::string& caption) {
    TfrmRun frmRun(lines, workingFolder, QString::fromStdString(caption), processState());
    QEventLoop loop;
    frmRun.setClosedHandler([&loop] { loop.quit(); });
    frmRun.showForRun();
    loop.exec();
    switch (frmRun.result().end) {
        case RunEnd::Fault:
            return 1;
        case RunEnd::Stopped:
            return 130;
        default:
            return 0;
    }
}

}  // namespace tolvik::runwindow
