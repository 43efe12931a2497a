// The mouse pick of 滑鼠 in a windowed run.
#include <QWidget>

#include "runwindow/window/window_host.h"

namespace tolvik::runwindow {

Point WindowHost::pickPoint() {
    if (stop_) return {};
    pointAnswer_ = {};
    if (window_) window_->setCursor(Qt::CrossCursor);
    waitFor(Waiting::Point, 0);
    if (window_) window_->unsetCursor();
    return pointAnswer_;
}

}  // namespace tolvik::runwindow
