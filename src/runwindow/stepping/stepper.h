// The watcher of a stepped run: it holds the program before a line (paused),
// lets it go one line, over a 副程式 call, on to a breakpoint or to a chosen line,
// or by itself in slow motion, and remembers what the learner needs to see while
// it is paused (the line, the open calls, the variables changed since the last
// pause) and each picture the screen would show. While paused it serves the
// window system in an event loop of its own, on the same thread as the run, so
// the editor stays alive. Steps pass over lines that do nothing at all (blank
// lines and comments): the learner never has to step through them.
#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "interpreter/run_watcher.h"

namespace tolvik {
class VariableTable;
}

class QEventLoop;

namespace tolvik::runwindow {

class Stepper : public QObject, public RunWatcher {
    Q_OBJECT
public:
    static constexpr int kSlowestLinesPerSecond = 1;
    static constexpr int kFastestLinesPerSecond = 20;

    Stepper();
    ~Stepper() override;

    // Whether a line (0-based) holds a breakpoint; asked before every line of a
    // run that is going on by itself.
    void setBreakpoints(std::function<bool(int line)> isBreakpoint) { isBreakpoint_ = std::move(isBreakpoint); }

    // Before a run: it will start held on its first line, unless a command given
    // before it starts (continueRun, slowMotion, runTo) sends it on.
    void prepare();

    // --- The learner's commands.
    // On to the next line that runs, into a 副程式 that is called.
    void step();
    // On to the next line outside the 副程式 that the paused line calls.
    void stepOver();
    // On by itself until a breakpoint, a pause or the end.
    void continueRun();
    // On until the line `line` (0-based) is about to run, or a breakpoint.
    void runTo(int line);
    // On by itself, lighting each line for a moment (see setLinesPerSecond),
    // stopping at breakpoints.
    void slowMotion();
    // Holds the run before its next line.
    void pause();
    // Ends the run before its next line.
    void stop();
    // The pace of slow motion, kept within the slowest and fastest.
    void setLinesPerSecond(int lines);
    int linesPerSecond() const { return linesPerSecond_; }

    // --- What the learner sees.
    bool isPaused() const { return held_; }
    bool isRunning() const { return attached_; }
    // The line about to run (0-based), -1 before the first.
    int currentLine() const { return currentLine_; }
    // The lines of the open 執行 calls, the innermost last.
    const std::vector<int>& openCalls() const { return openCalls_; }
    // The variable table of the run (null outside a run).
    const VariableTable* variables() const { return variables_; }
    // The names that got a new value since the run last paused.
    const std::set<std::string>& changedNames() const { return changed_; }

    // --- For the run window.
    // A run of `lines` (Big5) starts: `requestStop` stops it from any state;
    // `variables` is its table.
    void attach(std::function<void()> requestStop, const VariableTable& variables,
                const std::vector<std::string>& lines);
    // The run has ended (also by a stop or a fault): a pause ends.
    void detach();
    // The learner stopped the run from the run window: a pause ends at once.
    void releasePause();
    // What the screen would show now (at a pause, 更新畫面, a dialog, the end).
    void showPicture(const QImage& picture) { emit pictureShown(picture); }
    // The program waits for a key, or has stopped waiting.
    void showWaitingForKey(bool waiting) { emit waitingForKey(waiting); }

    // RunWatcher.
    void beforeLine(int lineIndex, std::span<const int> openCalls) override;
    void variableSet(std::string_view name, std::string_view value) override;
    void variableRemoved(std::string_view name) override;

signals:
    // A run has started.
    void started();
    // The run is held before `line`: show where it is and what it holds.
    void paused(int line);
    // Slow motion is about to run `line`.
    void passing(int line);
    // The run goes on after a pause.
    void resumed();
    // The run has ended.
    void finished();
    // What the program has drawn, as the screen would show it now.
    void pictureShown(const QImage& picture);
    // The program waits for the learner to press a key (or no longer does).
    void waitingForKey(bool waiting);

private:
    enum class Going { Step, StepOver, Continue, RunTo, SlowMotion };
    bool shouldPause(int line);
    bool isQuiet(int line) const;
    void goOn(Going going);
    // Serves the window system for one slow-motion moment; false when a pause
    // or stop came meanwhile.
    void waitAMoment();
    void waitWhilePaused();

    std::function<bool(int)> isBreakpoint_;
    std::function<void()> requestStop_;
    const VariableTable* variables_ = nullptr;
    Going going_ = Going::Step;
    int target_ = -1;       // runTo's line
    size_t overDepth_ = 0;  // stepOver: pause at a line with at most this many open calls
    bool pauseAsked_ = false;
    bool stopAsked_ = false;
    bool attached_ = false;
    bool held_ = false;  // paused; a command given meanwhile (even while the pause is announced) ends it
    int linesPerSecond_ = 4;
    int currentLine_ = -1;
    std::vector<int> openCalls_;
    std::vector<bool> quiet_;  // per line: blank or a comment
    std::set<std::string> changed_;
    QEventLoop* pauseLoop_ = nullptr;
    QEventLoop* momentLoop_ = nullptr;
};

}  // namespace tolvik::runwindow
