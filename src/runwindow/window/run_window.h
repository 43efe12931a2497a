// The run window, TfrmRun: a borderless white window over the whole screen in which
// one program runs. Its picture area imgRun shows the drawing surface; the yellow
// finish line lblFinish tells how to close the window once the run is over; the
// read-out lblXY follows the mouse after 顯示滑鼠座標. Animated GIFs play in labels
// of their own over imgRun, which show whenever the window is served.
//
// The screen shows the surface only at 更新畫面, while a statement's dialog or wait
// is up, and after the run: imgRun paints a copy of the surface taken at those
// moments (the presented image), never the live surface, so a program that draws in
// a loop without 更新畫面 shows nothing until it ends, even though the window keeps
// being served while it runs.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/interpreter.h"

class QLabel;

namespace tolvik::runwindow {

class AnimatedPictures;
class Surface;
class WindowHost;

class TfrmRun : public QWidget {
public:
    // The window's states: shown and not started, running, ended (the finish line
    // is up). A window runs its program once.
    enum class State { Shown, Running, Ended };

    // `lines` and `workingFolder` are Big5 (the folder ends with "/"); `caption`
    // names the window in the task bar. `process` holds what lives across runs.
    TfrmRun(std::vector<std::string> lines, std::string workingFolder, const QString& caption, ProcessState& process,
            QWidget* parent = nullptr);
    ~TfrmRun() override;

    // Shows the window borderless over the whole screen, modal for the
    // application; the run starts when the window has been shown.
    void showForRun();
    // Called once the window has closed.
    void setClosedHandler(std::function<void()> handler) { onClosed_ = std::move(handler); }

    State state() const { return state_; }
    // How the run ended (valid once ended).
    const RunResult& result() const { return result_; }
    // What the screen shows of the surface (null before anything was presented).
    const QImage& presentedImage() const { return presented_; }
    Surface& surface() { return *surface_; }
    WindowHost& host() { return *host_; }
    // The animated GIFs shown over the surface.
    AnimatedPictures& animatedPictures() { return *animated_; }

    // The controls.
    QWidget* imgRun = nullptr;    // the drawing surface's area; fills the window
    QLabel* lblFinish = nullptr;  // the finish line at the bottom
    QLabel* lblXY = nullptr;      // the coordinate read-out, over imgRun

    // Event handlers.
    // The run: the program runs once, when the window has been shown.
    void FormActivate();
    // F10 released: stop the media and close (once the program has ended).
    void FormKeyUp(int key);
    // A double-click on the surface: as F10 (unless it answers a mouse pick).
    void imgRunDblClick();
    // The coordinate read-out, while it is on.
    void imgRunMouseMove(int x, int y);
    // A click on the surface answers a mouse pick.

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab are keys like any other here, not focus moves.
    bool focusNextPrevChild(bool) override { return false; }

private:
    friend class RunImage;
    // Copies the surface to the presented image and lets imgRun show it.
    void present();
    // At 更新畫面: present and repaint at once.
    void refreshNow();
    void endRun(const RunResult& result);
    // F10 or a double-click: stop the media; close now, or when the run has ended.
    void closeAsked();

    std::vector<std::string> lines_;  // the program memo
    std::string workingFolder_;       // what lblDir carried
    ProcessState& process_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<AnimatedPictures> animated_;  // its labels belong to imgRun
    QImage presented_;
    State state_ = State::Shown;
    RunResult result_;
    bool closeWhenEnded_ = false;
    bool showCoordinates_ = false;  // 顯示滑鼠座標 ran; the read-out shows at the next presentation
    std::function<void()> onClosed_;
};

}  // namespace tolvik::runwindow
