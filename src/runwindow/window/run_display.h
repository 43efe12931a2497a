// What the host of a windowed run asks of the window that shows the run: the
// window itself, parent and measure of the dialogs, and the moments at which the
// screen shows the surface. The run window is one; tests stand in with a plain
// widget.
#pragma once

class QWidget;

namespace tolvik::runwindow {

class RunDisplay {
public:
    virtual ~RunDisplay() = default;

    // The window the run shows in.
    virtual QWidget& runWindow() = 0;
    // Before anything waits for the learner: the screen is to show the surface as
    // it is now, from the next paint.
    virtual void present() = 0;
    // 更新畫面: the screen shows the surface as it is now, repainted at once.
    virtual void refreshNow() = 0;
    // 顯示滑鼠座標: the coordinate read-out follows the mouse from the next time
    // the screen shows the surface.
    virtual void showMouseCoordinates() = 0;
    // The run has shown nothing new for a while: say how to stop it (until the
    // screen next shows the surface).
    virtual void showHowToStop() {}
    // The program waits for a key (按鍵, 暫停), or has stopped waiting.
    virtual void waitingForKey(bool /*waiting*/) {}
};

}  // namespace tolvik::runwindow
