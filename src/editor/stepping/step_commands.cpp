// The stepping commands and what the editor shows of a held run.
#include "editor/stepping/step_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTextBlock>

#include "editor/commands/run_commands.h"
#include "editor/document/program_edit.h"
#include "editor/language/interface_texts.h"
#include "editor/run_window_link.h"
#include "editor/stepping/breakpoints.h"
#include "editor/stepping/current_line.h"
#include "editor/stepping/step_panel.h"
#include "editor/workspace.h"

namespace tolvik::editor {

// Turns the Run menu's stepping items into orders to one Stepper and shows its state in the text
// and the panel. A command either starts a run through startRun, which stays inside runStepped
// until the run is over, or steers the run that is held. Meanwhile the stepper's signals come back
// here to move the lit line, refresh the panel and switch the items. stepping_ spans the whole of
// startRun's run, while the stepper's own isRunning and isPaused tell what the run is doing at the
// moment.
StepCommands::StepCommands(Workspace& workspace, RunCommands& run, QMainWindow& window, QMenu& menu)
    : QObject(&window),
      workspace_(workspace),
      run_(run),
      window_(window),
      stepper_(std::make_unique<Stepper>()),
      breakpoints_(new Breakpoints(*workspace.edit->document())) {
    auto add = [&menu](const char* name, const char* caption, const QKeySequence& key) {
        QAction* action = menu.addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        setInterfaceText(action, TextRole::Text, "tolvik::editor::StepCommands", caption);
        action->setShortcut(key);
        return action;
    };
    // The slot captures `what` by value and uses `add` only while the constructor runs, since
    // `add` is a local that is gone when the item is triggered.
    auto item = [this, &add](const char* name, const char* caption, const QKeySequence& key, Start what) {
        QAction* action = add(name, caption, key);
        connect(action, &QAction::triggered, this, [this, what] { command(what); });
        return action;
    };
    start_ = item("mRunStep", QT_TR_NOOP("逐步執行(&D)"), Qt::SHIFT | Qt::Key_F9, Start::Paused);
    step_ = item("mRunNextLine", QT_TR_NOOP("下一行(&L)"), Qt::Key_F7, Start::Step);
    stepOver_ = item("mRunStepOver", QT_TR_NOOP("跳過副程式(&O)"), Qt::Key_F6, Start::StepOver);
    continue_ = item("mRunContinue", QT_TR_NOOP("繼續執行(&C)"), Qt::Key_F5, Start::Continue);
    slowMotion_ = item("mRunSlow", QT_TR_NOOP("慢動作執行(&W)"), Qt::CTRL | Qt::Key_F7, Start::SlowMotion);
    toCaret_ = item("mRunToCaret", QT_TR_NOOP("執行到游標這一行(&T)"), Qt::CTRL | Qt::Key_F9, Start::ToCaret);
    pause_ = add("mRunPause", QT_TR_NOOP("暫停(&P)"), Qt::Key_F4);
    // Pause and stop go straight to the stepper: command() ignores everything while a run goes on
    // by itself, which is just when these two are needed.
    connect(pause_, &QAction::triggered, stepper_.get(), &Stepper::pause);
    stop_ = add("mRunStop", QT_TR_NOOP("停止執行(&S)"), Qt::SHIFT | Qt::Key_F5);
    connect(stop_, &QAction::triggered, stepper_.get(), &Stepper::stop);
    menu.addSeparator();
    breakpoint_ = add("mRunBreakpoint", QT_TR_NOOP("設定或取消中斷點(&B)"), Qt::Key_F12);
    connect(breakpoint_, &QAction::triggered, this, &StepCommands::toggleBreakpointAtCaret);

    // The panel shows its buttons in this order. The array is local, so the panel may read it only
    // during its construction.
    QAction* const buttons[] = {start_, step_, stepOver_, continue_, slowMotion_, toCaret_, pause_, stop_};
    panel_ = new StepPanel(*stepper_, *workspace.edit->document(), buttons, &window);
    window.addDockWidget(Qt::RightDockWidgetArea, panel_);
    panel_->hide();

    // The stepper asks for each line anew, so a breakpoint set or taken away during a run counts
    // at once.
    stepper_->setBreakpoints([this](int line) { return breakpoints_->has(line); });
    connect(stepper_.get(), &Stepper::started, this, &StepCommands::enableItems);
    connect(stepper_.get(), &Stepper::paused, this, &StepCommands::showHeld);
    connect(stepper_.get(), &Stepper::passing, this, &StepCommands::showPassing);
    connect(stepper_.get(), &Stepper::resumed, this, [this] {
        panel_->showGoingOn();
        enableItems();
    });
    connect(stepper_.get(), &Stepper::finished, this, &StepCommands::showEnded);
    enableItems();
}

// Defined here because the header only declares Stepper, and unique_ptr needs the full type to
// delete it.
StepCommands::~StepCommands() = default;

bool StepCommands::isStepping() const {
    return stepper_->isRunning();
}

void StepCommands::toggleBreakpointAtCaret() {
    breakpoints_->toggle(workspace_.edit->textCursor().blockNumber());
}

void StepCommands::command(Start what) {
    // The stepper can be idle while stepping_ is still true, just before the run begins or just
    // after it ends; a command that comes then is dropped, so no second run starts inside the
    // first.
    if (!stepper_->isRunning()) {
        if (!stepping_ && !run_.isRunning()) startRun(what);
        return;
    }
    if (!stepper_->isPaused()) return;  // a run going on by itself only pauses or stops
    switch (what) {
        case Start::Paused:
        case Start::Step:
            return stepper_->step();
        case Start::StepOver:
            return stepper_->stepOver();
        case Start::Continue:
            return stepper_->continueRun();
        case Start::SlowMotion:
            return stepper_->slowMotion();
        case Start::ToCaret:
            return stepper_->runTo(workspace_.edit->textCursor().blockNumber());
    }
}

void StepCommands::startRun(Start first) {
    // Held on the first line, or going on at once as the command asks.
    stepper_->prepare();
    // The first order is given before the run begins. Step and StepOver add none: F7 with no run
    // going only holds the program at its first line, and the next F7 carries that line out.
    switch (first) {
        case Start::Paused:
        case Start::Step:
        case Start::StepOver:
            break;
        case Start::Continue:
            stepper_->continueRun();
            break;
        case Start::SlowMotion:
            stepper_->slowMotion();
            break;
        case Start::ToCaret:
            stepper_->runTo(workspace_.edit->textCursor().blockNumber());
            break;
    }
    showPanel();
    // Set before enableItems, which then counts the editor as busy although the stepper is not
    // running yet.
    stepping_ = true;
    enableItems();
    emit steppingChanged(true);
    run_.runStepped(*stepper_);
    stepping_ = false;
    lightLine(*workspace_.edit, -1);
    // Needed again after showEnded: at that time stepping_ was still true, so the items that start
    // a run stayed disabled.
    enableItems();
    emit steppingChanged(false);
}

// isHidden tells whether the panel itself was put away, not whether it can be seen now. A window
// 1500 wide gives it 600.
void StepCommands::showPanel() {
    if (!panel_->isHidden()) return;  // as wide as the learner left it
    panel_->show();
    // About two fifths of the window: the program text keeps the rest.
    window_.resizeDocks({panel_}, {window_.width() * 2 / 5}, Qt::Horizontal);
}

void StepCommands::showHeld(int line) {
    lightLine(*workspace_.edit, line);
    panel_->showRun();
    enableItems();
}

// Leaves the items alone, as passing a line does not change whether the run is held; resumed has
// already set them.
void StepCommands::showPassing(int line) {
    lightLine(*workspace_.edit, line);
    panel_->showRun();
}

void StepCommands::showEnded() {
    lightLine(*workspace_.edit, -1);
    panel_->showRun();
    enableItems();
}

// Idle, the start item and the five onward items are on, since each can start a run. Held, the
// onward items and stop are on; going by itself, only pause and stop. During an ordinary run, with
// the stepper idle, all eight are off.
void StepCommands::enableItems() {
    const bool going = stepper_->isRunning();
    const bool held = stepper_->isPaused();
    const bool idle = !stepping_ && !run_.isRunning();
    start_->setEnabled(idle);
    for (QAction* onward : {step_, stepOver_, continue_, slowMotion_, toCaret_}) onward->setEnabled(idle || held);
    pause_->setEnabled(going && !held);
    stop_->setEnabled(going);
}

}  // namespace tolvik::editor
