// Scaled smoothly: lines a pixel wide stay visible at a third of their size.
#include "editor/stepping/step_picture.h"

#include <QPainter>

namespace tolvik::editor {

// Keeps the last picture and its size, and paints it fitted into the pane. A null picture leaves
// the sheet size as it was, so the white sheet keeps its shape until something is drawn.
StepPicture::StepPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stepPicture"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StepPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    if (!picture_.isNull()) sheet_ = picture_.size();
    update();
}

QRect StepPicture::pictureRect() const {
    const QRect room = rect().adjusted(2, 2, -2, -2);
    if (sheet_.isEmpty() || room.isEmpty()) return {};
    const QSize fitted = sheet_.scaled(room.size(), Qt::KeepAspectRatio);
    // Centred across but held to the top: a 4 by 3 sheet in a 320 by 220 pane becomes 288 by 216
    // at (16, 2).
    return QRect(QPoint(room.x() + (room.width() - fitted.width()) / 2, room.y()), fitted);
}

void StepPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect place = pictureRect();
    if (place.isEmpty()) return;
    painter.fillRect(place, Qt::white);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, picture_);
    }
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws this frame just outside the picture, in the margin pictureRect()
    // leaves.
    painter.drawRect(place.adjusted(-1, -1, 0, 0));
}

}  // namespace tolvik::editor
