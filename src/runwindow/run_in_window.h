// Runs a program in the real run window: borderless, over the whole screen, white;
// returns when the learner closes the window (F10 or a double-click) after the run.
// The editor's run commands and tolvik-run --window both come here.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

#include "interpreter/interpreter.h"

namespace tolvik::runwindow {

class Stepper;

// How a run shows: over the whole screen and modal (the usual run), or, with a
// stepper, held before its lines with no window of its own: the stepper hands
// its listeners each picture the screen would show, on a surface of
// `surfaceSize`, and the program's dialogs come up over `owner`.
struct RunShowing {
    Stepper* stepper = nullptr;
    QSize surfaceSize;
    QWidget* owner = nullptr;
    // The explanation for a child of a fault's exact message, shown with the
    // message in the fault box, and of the language's own message boxes, shown
    // under their text; told by the line it came from (the program's lines and
    // the 0-based index of the running line). Empty: nothing to say.
    using Explainer =
        std::function<QString(const std::string& message, const std::vector<std::string>& program, int lineIndex)>;
    Explainer explainFault;
    Explainer explainMessage;
};

// The variable table and the argument slots of the runs in this process: emptied
// when each run starts, read by tests after a run.
ProcessState& processState();

// Shows a new run window for one run of `lines` and waits, serving the window
// system, until it has closed; returns how the run ended (the fault message and
// the 0-based line of a fault). A QApplication must exist. `lines` and
// `workingFolder` are Big5 (the folder ends with "/"); `caption` names the window
// in the task bar.
RunResult runInWindow(std::vector<std::string> lines, std::string workingFolder, const QString& caption,
                      const RunShowing& showing = {});

}  // namespace tolvik::runwindow
