// The host of a run in the run window: the statements' dialogs as modal Qt dialogs
// over the run window, the run's own dialogs (the key wait, the choice, the mouse
// pick), the system services, and the stop the learner asks for.
//
// The run loop holds the user-interface thread, so the window system is served
// from serveEvents, which the interpreter calls every few hundred lines: pending
// events are handled there at most every kServeEveryMs milliseconds. Keys pressed
// meanwhile wait in a queue and answer the next key waits, in order, as they
// always have.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "interpreter/host.h"
#include "runwindow/window/run_dialogs.h"

class QDialog;

namespace tolvik::runwindow {

class MediaPlayer;
class RunDisplay;
class Surface;

class WindowHost : public Host {
public:
    // How often a running program lets the window system in, in milliseconds:
    // often enough to look alive, rarely enough to cost nothing.
    static constexpr int kServeEveryMs = 15;
    // Keys typed ahead beyond this many are dropped, like a full keyboard buffer.
    static constexpr size_t kMaxQueuedKeys = 32;
    // A run that has shown nothing new (no 更新畫面, no dialog or wait) for this
    // long looks hung: the window then says how to stop it.
    static constexpr int kQuietBeforeHintMs = 2000;

    // `display` is the run window: parent of every dialog, asked to bring the
    // screen up to date before anything waits for the learner, at 更新畫面 and at
    // 顯示滑鼠座標. `surface` is what the statements draw on.
    WindowHost(RunDisplay& display, Surface& surface);
    ~WindowHost() override;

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
    void playMedia(const std::string& path) override;

    Screen& screen() override;
    void refreshScreen() override;
    void showMouseCoordinates() override;
    void serveEvents() override;
    bool stopRequested() const override { return stop_; }
    RunWatcher* runWatcher() override { return watcher_; }
    // Who watches the run's lines (a stepped run's stepper); nullptr: nobody.
    void setRunWatcher(RunWatcher* watcher) { watcher_ = watcher; }
    // What a message box of the language means for a child (empty: nothing to
    // say), shown under the message's own text; nullptr: nothing is explained.
    void setMessageExplainer(std::function<QString(const std::string& message)> explain) {
        explainMessage_ = std::move(explain);
    }

    // --- Input from the run window.
    // A key pressed in the run window, by its name (Big5, none for a key without
    // one): the answer of the key wait that is on, or queued for the next one.
    void keyPressed(std::optional<std::string> name);
    // The learner asked to stop: the wait that is on ends, every later dialog
    // and wait returns at once, and stopRequested says yes.
    void requestStop();

    // What is waiting, for the window and for tests.
    bool waitingForKey() const { return waiting_ == Waiting::Key; }
    // The program has waited for a key in this run: Esc may be one of its keys.
    bool readsKeys() const { return readsKeys_; }
    size_t queuedKeys() const { return keys_.size(); }

    // Stops and releases the media the program plays (F10, a double-click).
    void closeMedia();
    // The media player, once the program has played something.
    MediaPlayer* media() const { return media_.get(); }

private:
    enum class Waiting { Nothing, Key };
    // Before anything waits for the learner: the screen shows the surface.
    void presentSurface();
    // Shows a Qt dialog modally; Ctrl+Break in it stops the program.
    int execDialog(QDialog& dialog);
    // The key wait of 按鍵 and 暫停 with a time-out (0: none): a key typed ahead
    // answers at once, else the key wait dialog. Returns the key's name (Big5).
    std::optional<std::string> waitForKey(int timeoutMs);
    // A message box of the run, its text shown as it is; an explanation goes under it.
    int messageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                   const QString& explanation = QString());

    RunDisplay& display_;
    Surface& surface_;
    std::function<QString(const std::string&)> explainMessage_;
    RunDialogs dialogs_;  // the key wait, the choice and the mouse pick of this run
    std::deque<std::optional<std::string>> keys_;
    Waiting waiting_ = Waiting::Nothing;
    bool stop_ = false;
    bool readsKeys_ = false;
    RunWatcher* watcher_ = nullptr;
    QElapsedTimer sinceServed_;
    QElapsedTimer sinceShown_;  // since the screen last showed something new to the learner
    std::unique_ptr<MediaPlayer> media_;
};

// What 上網 opens: an address with a scheme as it is, one that begins with "www."
// as a web address, anything else as a local file (relative to the current folder).
QUrl addressUrl(const QString& address);

}  // namespace tolvik::runwindow
