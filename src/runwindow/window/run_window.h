// The run window (objectName "frmRun"): a borderless white window over the whole
// screen in which one program runs. Its surface view (objectName "imgRun") shows
// the drawing surface; the yellow finish line ("lblFinish") tells how to close the
// window once the run is over; the coordinate read-out ("lblXY") follows the
// mouse after 顯示滑鼠座標. Animated GIFs play in labels of their own over the
// surface view, which show whenever the window is served.
//
// A stepped run has no window on the screen: a stepper holds the run before its
// lines, and each picture the screen would show goes to the stepper's listeners
// (the editor's picture pane) instead; the program's dialogs come up over the
// editor, and the window closes by itself when the run ends.
//
// A run that has shown nothing new for a while says, small at the window's edge,
// how to stop it: Esc, unless the program reads keys itself (then Esc is one of
// its keys), or Ctrl+C.
//
// The screen shows the surface only at 更新畫面, while a statement's dialog or wait
// is up, and after the run: the surface view paints a copy of the surface taken at
// those moments (the presented image), never the live surface, so a program that
// draws in a loop without 更新畫面 shows nothing until it ends, even though the
// window keeps being served while it runs.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/interpreter.h"
#include "runwindow/window/run_display.h"

class QLabel;

namespace tolvik::runwindow {

class AnimatedPictures;
class ImageView;
class Stepper;
class Surface;
class WindowHost;

class RunWindow : public QWidget, private RunDisplay {
public:
    // The window's states: shown and not started, running, ended (the finish line
    // is up). A window runs its program once.
    enum class State { Shown, Running, Ended };

    // `lines` and `workingFolder` are Big5 (the folder ends with "/"); `caption`
    // names the window in the task bar. `process` holds what lives across runs.
    // `stepper`, when there is one, holds the run before its lines. `owner` is
    // the editor's window: the run window's parent, and for a stepped run the
    // parent of its dialogs.
    RunWindow(std::vector<std::string> lines, std::string workingFolder, const QString& caption, ProcessState& process,
              Stepper* stepper = nullptr, QWidget* owner = nullptr);
    ~RunWindow() override;

    // Shows the window borderless over the whole screen, modal for the
    // application; the run starts when the window has been shown.
    void showForRun();
    // Starts a stepped run without showing the window, on a surface of `size`
    // (the size a run over the whole screen has); the window closes by itself
    // when the run has ended.
    void runHeld(QSize size);
    // Called once the window has closed.
    void setClosedHandler(std::function<void()> handler) { onClosed_ = std::move(handler); }
    // What a fault's exact message, or a message box of the language, means for a
    // child, told by the program's lines and the index of the line it came from.
    // The fault box shows it above the message, a message box under its text.
    using Explainer =
        std::function<QString(const std::string& message, const std::vector<std::string>& program, int lineIndex)>;
    void setExplainers(Explainer fault, Explainer message) {
        explainFault_ = std::move(fault);
        explainMessage_ = std::move(message);
    }

    State state() const { return state_; }
    // How the run ended (valid once ended).
    const RunResult& result() const { return result_; }

    // A key released over the window: F10 stops the media and closes the window,
    // at once after the run, or as soon as the run has ended.
    void keyReleased(int key);

    // The parts of the window.
    ImageView& surfaceView() const { return *surfaceView_; }
    QLabel& finishLine() const { return *finishLine_; }
    QLabel& coordinateReadOut() const { return *coordinateReadOut_; }
    // How to stop a run that has shown nothing new for a while.
    QLabel& howToStop() const { return *howToStop_; }
    // What the screen shows of the surface (null before anything was presented).
    const QImage& presentedImage() const;
    Surface& surface() { return *surface_; }
    WindowHost& host() { return *host_; }
    // The animated GIFs shown over the surface.
    AnimatedPictures& animatedPictures() { return *animated_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab are keys like any other here, not focus moves.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // RunDisplay: what the host asks of the window.
    QWidget& runWindow() override;
    // Copies the surface to the presented image and lets the view show it.
    void present() override;
    // At 更新畫面: present and repaint at once.
    void refreshNow() override;
    void showMouseCoordinates() override { showCoordinates_ = true; }
    void showHowToStop() override;
    void waitingForKey(bool waiting) override;

    // The run: the program runs once, when the window has been shown.
    void runProgram();
    void endRun(const RunResult& result);
    void showFault(const std::string& message);
    // The stop key, or the window closed while the program runs.
    void stopRun();
    // F10 or a double-click: stop the media; close now, or when the run has ended.
    void closeAsked();
    // The coordinate read-out follows the mouse over the surface, while it is on.
    void followMouse(QPoint at);

    std::vector<std::string> lines_;  // the program
    std::string workingFolder_;
    ProcessState& process_;
    Stepper* stepper_;
    QPointer<QWidget> owner_;
    QSize heldSize_;  // a stepped run's surface size
    Explainer explainFault_, explainMessage_;
    ImageView* surfaceView_ = nullptr;
    QLabel* finishLine_ = nullptr;
    QLabel* coordinateReadOut_ = nullptr;  // over the surface view
    QLabel* howToStop_ = nullptr;          // over the surface view, at its bottom right
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<AnimatedPictures> animated_;  // its labels belong to the surface view
    State state_ = State::Shown;
    RunResult result_;
    bool closeWhenEnded_ = false;
    bool showCoordinates_ = false;  // 顯示滑鼠座標 ran; the read-out shows at the next presentation
    std::function<void()> onClosed_;
};

}  // namespace tolvik::runwindow
