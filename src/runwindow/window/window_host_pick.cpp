// The mouse pick of 滑鼠 in a windowed run: the picking window over the run
// window, showing a copy of the drawing, answered by the first press.
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "runwindow/surface.h"
#include "runwindow/window/mouse_pick.h"
#include "runwindow/window/window_host.h"

namespace tolvik::runwindow {

namespace {

// What the picking window shows: a copy of the run window's drawing, or a white
// sheet when the screen is no drawing surface.
QImage pictureToPick(Screen& screen, QSize size) {
    if (auto* surface = dynamic_cast<Surface*>(&screen)) return surface->image().copy();
    QImage blank(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

}  // namespace

Point WindowHost::pickPoint() {
    if (stop_) return {};
    beforeWait_();
    const QSize size = window_ ? window_->size() : QSize(screen_.width(), screen_.height());
    TfrmMouse& form = frmMouse();
    form.lblKind->setText(TfrmMouse::kModeMouse);
    form.setGeometry(0, 0, size.width(), size.height());
    form.setPicture(pictureToPick(screen_, size));
    execDialog(form);
    sinceServed_.restart();
    return {form.lblX->text().toInt(), form.lblY->text().toInt()};
}

}  // namespace tolvik::runwindow
