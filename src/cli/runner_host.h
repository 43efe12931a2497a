// The host of a headless run: dialogs are answered from an answer source, every
// interaction is written as plain output or as a transcript, the system is only
// reported unless starting things is allowed, and the screen is the one it is given.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/answers.h"
#include "cli/launch.h"
#include "interpreter/host.h"

namespace tolvik::cli {

class RunnerHost : public Host {
public:
    // `out` takes the shown messages or the transcript; `err` the reports of plain
    // runs. With `system` null, addresses and programs are only reported.
    RunnerHost(AnswerSource& answers, Screen& screen, System* system, std::ostream& out, std::ostream& err)
        : answers_(answers), screen_(screen), system_(system), out_(out), err_(err) {}

    void setTranscript(bool on) { transcript_ = on; }
    // The program file as the command line names it (UTF-8): every line of a run
    // on the error stream starts with it, "FILE:LINE: …", as compilers write.
    void setProgramFile(std::string name) { programFile_ = std::move(name); }
    // The program being run (Big5) and where to ask for the line that is running:
    // the explanations of its messages and faults read their causes there.
    void setProgram(std::vector<std::string> lines, std::function<int()> runningLine) {
        program_ = std::move(lines);
        runningLine_ = std::move(runningLine);
    }
    // Asked between lines; true stops the run.
    void setStopRequested(std::function<bool()> stopRequested) { stopRequested_ = std::move(stopRequested); }

    // The end of a run: the fault that ended it (Big5, line 0-based; always told on
    // the error stream with its line number), then the end.
    void reportFault(const std::string& message, int lineIndex);
    void reportEnd();
    // A run ended by a limit ("step limit", "time limit"): in the transcript, or on
    // the error stream.
    void reportStopped(const std::string& limit, int lineIndex);

    // Dialogs.
    void showMessage(const std::string& text) override;
    InputAnswer inputBox(const std::string& caption, const std::string& prompt) override;
    bool askYesNo(const std::string& question) override;
    std::string choose(const std::string& question, const std::vector<std::string>& choices,
                       const std::string& initialText) override;
    std::string waitKey(int timeoutMs) override;
    void pause() override;
    Point pickPoint() override;

    // The system.
    void beep() override;
    void openAddress(const std::string& address) override;
    void startProgram(const std::string& commandLine) override;

    Screen& screen() override { return screen_; }
    // The headless screen has no window to refresh or read-out to show.
    void refreshScreen() override {}
    void showMouseCoordinates() override {}
    void playMedia(const std::string& path) override;

    bool stopRequested() const override { return stopRequested_ && stopRequested_(); }
    // The trace of --trace, or nullptr.
    void setRunWatcher(RunWatcher* watcher) { watcher_ = watcher; }
    RunWatcher* runWatcher() override { return watcher_; }

private:
    // A transcript line; nothing in a plain run.
    void record(const std::string& line);
    // A transcript line, or in a plain run the same line on the report stream.
    void report(const std::string& line);

    AnswerSource& answers_;
    Screen& screen_;
    System* system_;
    std::ostream& out_;
    std::ostream& err_;
    bool transcript_ = false;
    std::function<bool()> stopRequested_;
    RunWatcher* watcher_ = nullptr;
    std::vector<std::string> program_;
    std::function<int()> runningLine_;
    std::string programFile_ = "tolvik-run";
    std::string where(int lineIndex) const;
};

}  // namespace tolvik::cli
