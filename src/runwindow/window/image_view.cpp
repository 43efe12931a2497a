// The image view: painting the image with white around it, and the mouse.
#include "runwindow/window/image_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tolvik::runwindow {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted below
}

void ImageView::setImage(const QImage& image) {
    // QImage shares its pixels until one side writes, so this assignment copies no pixel data.
    image_ = image;
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRegion blank = event->region();
    if (!image_.isNull()) {
        // The image sits at the origin unscaled, so one rectangle serves as both source and
        // target: with a 100-pixel-wide image, an exposed x range of 90 to 109 draws 90 to 99 and
        // leaves 100 to 109 for the white fill.
        const QRect shown = event->rect() & image_.rect();
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image_, shown);
        blank -= image_.rect();
    }
    for (const QRect& rect : blank) painter.fillRect(rect, Qt::white);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->position().toPoint());
}

// Without mouse tracking, Qt delivers moves only while a button is held.
void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->position().toPoint());
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mousePressed(event->position().toPoint());
    emit doubleClicked(event->button());
}

}  // namespace tolvik::runwindow
