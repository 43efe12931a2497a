// The shared fonts and colours of the run window and its dialogs.
#include "runwindow/window/window_look.h"

#include <QPalette>
#include <QWidget>

namespace tolvik::runwindow {

// Makes fonts sized in pixels, which stay the same height whatever the screen's DPI, and recolours
// a widget by changing one role in a copy of its palette, so the other roles keep their colours.
QFont pixelFont(const QString& name, int pixels) {
    QFont font(name);
    font.setPixelSize(pixels);
    return font;
}

QFont windowFont() {
    return pixelFont(QStringLiteral("Times New Roman"), 12);
}

void setBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    // Without this a child widget leaves its background unpainted and its parent shows through.
    widget.setAutoFillBackground(true);
}

void setTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

}  // namespace tolvik::runwindow
