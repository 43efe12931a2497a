// The Run menu's stepping: a stepped run (逐步執行, Shift+F9) starts paused on the
// program's first line that does something, its drawing in the step panel's
// picture beside the text (no window of its own); the learner then goes
// one line (F7), over a 副程式 call (F6), on (F5), in slow motion (Ctrl+F7) or to
// the caret's line (Ctrl+F9), pauses (F4) or stops (Shift+F5). Each of these
// starts a stepped run when none is going. Breakpoints (F12, or a click in the
// margin) hold a run that goes on by itself. While the run is held, its line is
// lit in the program text and the step panel shows the variables and open calls.
#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMainWindow;
class QMenu;

namespace tolvik::runwindow {
class Stepper;
}

namespace tolvik::editor {

class Breakpoints;
class RunCommands;
class StepPanel;
struct Workspace;

class StepCommands : public QObject {
    Q_OBJECT
public:
    // Adds the items to `menu`; the panel docks in `window`.
    StepCommands(Workspace& workspace, RunCommands& run, QMainWindow& window, QMenu& menu);
    ~StepCommands() override;

    Breakpoints& breakpoints() const { return *breakpoints_; }
    runwindow::Stepper& stepper() const { return *stepper_; }
    StepPanel& panel() const { return *panel_; }

    // The breakpoint on the caret's line, set or taken away.
    void toggleBreakpointAtCaret();
    // A stepped run is going (held or not).
    bool isStepping() const;

signals:
    // A stepped run started (true) or ended (false): the rest of the window
    // waits meanwhile.
    void steppingChanged(bool stepping);

private:
    enum class Start { Paused, Step, StepOver, Continue, SlowMotion, ToCaret };
    // Runs the command on the run that is held, or starts a stepped run with it.
    void command(Start what);
    void startRun(Start first);
    // Shows the panel beside the text, wide enough for the picture.
    void showPanel();
    void showHeld(int line);
    void showPassing(int line);
    void showEnded();
    void enableItems();

    Workspace& workspace_;
    RunCommands& run_;
    QMainWindow& window_;
    std::unique_ptr<runwindow::Stepper> stepper_;
    Breakpoints* breakpoints_;
    StepPanel* panel_;
    QAction* start_;
    QAction* step_;
    QAction* stepOver_;
    QAction* continue_;
    QAction* slowMotion_;
    QAction* toCaret_;
    QAction* pause_;
    QAction* stop_;
    QAction* breakpoint_;
    bool stepping_ = false;  // from the start of a stepped run until its end
};

}  // namespace tolvik::editor
