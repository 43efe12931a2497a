// Pausing is an event loop run from inside the run's own line loop: the run waits
// on its thread, and the learner's commands end the loop.
#include "runwindow/stepping/stepper.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "interpreter/statements.h"
#include "interpreter/text.h"

namespace tolvik::runwindow {

Stepper::Stepper() = default;

Stepper::~Stepper() {
    // A stepper that goes while a run holds it lets the run end.
    releasePause();
}

namespace {

// A line the run passes without doing anything: blank, or a comment as the run
// loop reads it.
bool doesNothingAtAll(const std::string& line) {
    if (trimLeft(line).empty()) return true;
    return readLine(line).statement == Statement::Comment;
}

}  // namespace

void Stepper::attach(std::function<void()> requestStop, const VariableTable& variables,
                     const std::vector<std::string>& lines) {
    quiet_.assign(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) quiet_[i] = doesNothingAtAll(lines[i]);
    requestStop_ = std::move(requestStop);
    variables_ = &variables;
    attached_ = true;
    stopAsked_ = false;
    currentLine_ = -1;
    openCalls_.clear();
    changed_.clear();
    emit started();
}

void Stepper::prepare() {
    going_ = Going::Step;
    pauseAsked_ = false;
}

void Stepper::detach() {
    releasePause();
    attached_ = false;
    openCalls_.clear();
    changed_.clear();
    emit finished();  // the table is still there to be shown
    requestStop_ = nullptr;
    variables_ = nullptr;
}

void Stepper::releasePause() {
    stopAsked_ = true;
    held_ = false;
    if (momentLoop_) momentLoop_->quit();
    if (pauseLoop_) pauseLoop_->quit();
}

void Stepper::step() {
    goOn(Going::Step);
}

void Stepper::stepOver() {
    overDepth_ = openCalls_.size();
    goOn(Going::StepOver);
}

void Stepper::continueRun() {
    goOn(Going::Continue);
}

void Stepper::runTo(int line) {
    target_ = line;
    goOn(Going::RunTo);
}

void Stepper::slowMotion() {
    goOn(Going::SlowMotion);
}

void Stepper::goOn(Going going) {
    going_ = going;
    pauseAsked_ = false;
    held_ = false;
    if (pauseLoop_) pauseLoop_->quit();
}

void Stepper::pause() {
    if (!attached_ || isPaused()) return;
    pauseAsked_ = true;
    if (momentLoop_) momentLoop_->quit();
}

void Stepper::stop() {
    if (!attached_) return;
    // The run's own stop: its dialogs and waits end too, and it ends before the
    // line it is held at.
    if (requestStop_) requestStop_();
    releasePause();
}

void Stepper::setLinesPerSecond(int lines) {
    linesPerSecond_ = std::clamp(lines, kSlowestLinesPerSecond, kFastestLinesPerSecond);
}

void Stepper::beforeLine(int lineIndex, std::span<const int> openCalls) {
    currentLine_ = lineIndex;
    openCalls_.assign(openCalls.begin(), openCalls.end());
    if (stopAsked_) return;
    if (!shouldPause(lineIndex)) {
        if (going_ != Going::SlowMotion || isQuiet(lineIndex)) return;
        emit passing(lineIndex);
        waitAMoment();
        if (!pauseAsked_ || stopAsked_) {
            changed_.clear();  // slow motion shows each line's own changes
            return;
        }
    }
    waitWhilePaused();
}

bool Stepper::isQuiet(int line) const {
    return line >= 0 && static_cast<size_t>(line) < quiet_.size() && quiet_[static_cast<size_t>(line)];
}

bool Stepper::shouldPause(int line) {
    // A breakpoint or the line run to holds anywhere; the other pauses wait for a
    // line that does something.
    if (isBreakpoint_ && isBreakpoint_(line)) return true;
    if (going_ == Going::RunTo && line == target_) return true;
    if (isQuiet(line)) return false;
    if (pauseAsked_) return true;
    switch (going_) {
        case Going::Step:
            return true;
        case Going::StepOver:
            if (openCalls_.size() <= overDepth_) return true;
            break;
        case Going::RunTo:
        case Going::Continue:
        case Going::SlowMotion:
            break;
    }
    return false;
}

void Stepper::waitAMoment() {
    if (pauseAsked_ || stopAsked_) return;  // asked while the line was being shown
    QEventLoop moment;
    momentLoop_ = &moment;
    QTimer::singleShot(1000 / linesPerSecond_, &moment, &QEventLoop::quit);
    moment.exec();
    momentLoop_ = nullptr;
}

void Stepper::waitWhilePaused() {
    pauseAsked_ = false;
    held_ = true;
    emit paused(currentLine_);
    if (held_) {  // no command came while the pause was being shown
        QEventLoop loop;
        pauseLoop_ = &loop;
        loop.exec();
        pauseLoop_ = nullptr;
    }
    // What changes from here on is the next step's.
    changed_.clear();
    if (!stopAsked_) emit resumed();
}

void Stepper::variableSet(std::string_view name, std::string_view) {
    changed_.emplace(name);
}

void Stepper::variableRemoved(std::string_view name) {
    changed_.erase(std::string(name));
}

}  // namespace tolvik::runwindow
