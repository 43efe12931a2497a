// The Run menu: running the program (F9, saved first) or the selection (F8), each
// in a run window of its own, a stepped run for the stepping commands
// (editor/stepping), and choosing the working folder (F10). When a run ends with a
// fault or a stop, the editor selects the line where it happened and says so in
// the status bar.
#pragma once

#include <string>
#include <vector>

class QRect;
class QWidget;

namespace tolvik::runwindow {
class Stepper;
}

namespace tolvik::editor {

class ProgramDocument;
struct Workspace;

class RunCommands {
public:
    // `window` is the main window: activated after each run, and closed after
    // the run of a program that ends the editor.
    RunCommands(Workspace& workspace, ProgramDocument& document, QWidget* window);

    // Saves the program, then runs it. A cancelled save as still runs; a save
    // that fails to write does not.
    void run();
    // Runs the selected lines through the clipboard, where they stay; saves nothing.
    void runSelection();
    // Saves the program like run(), then runs it held by `stepper`; the program
    // text cannot change until the run ends.
    void runStepped(runwindow::Stepper& stepper);
    // A run is going (a usual run's window is open until the learner closes it).
    bool isRunning() const { return running_; }
    // Tells the learner, in the status bar, to close the run window first.
    void sayStillRunning();
    // Any file the learner picks names the new working folder.
    void chooseWorkingFolder();

private:
    // `firstLine` is the editor line of the first program line, for pointing at
    // the line where a run ended by a fault or a stop.
    void runLines(std::vector<std::string> lines, int firstLine, runwindow::Stepper* stepper);
    bool selectLine(int line);
    void showFaultLine(int line, const std::string& message);
    void showStopLine(int line);

    Workspace& workspace_;
    ProgramDocument& document_;
    QWidget* window_;
    bool running_ = false;
};

}  // namespace tolvik::editor
