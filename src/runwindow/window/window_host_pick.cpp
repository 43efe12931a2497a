// The mouse pick of 滑鼠 in a windowed run: the picking window over the run
// window, showing a copy of the drawing, answered by the first press.
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "runwindow/surface.h"
#include "runwindow/window/mouse_pick.h"
#include "runwindow/window/window_host.h"

namespace tolvik::runwindow {

Point WindowHost::pickPoint() {
    if (stop_) return {};
    beforeWait_();
    const QSize size = window_ ? window_->size() : QSize(surface_.width(), surface_.height());
    TfrmMouse& form = frmMouse();
    form.lblKind->setText(TfrmMouse::kModeMouse);
    form.setGeometry(0, 0, size.width(), size.height());
    form.setPicture(surface_.image().copy());
    execDialog(form);
    sinceServed_.restart();
    return {form.lblX->text().toInt(), form.lblY->text().toInt()};
}

}  // namespace tolvik::runwindow
