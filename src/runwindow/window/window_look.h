// The look the run window and its dialogs share: the fonts they are laid out
// with, in pixel sizes, and their flat backgrounds and text colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tolvik::runwindow {

// A font `pixels` pixels high.
QFont pixelFont(const QString& name, int pixels);

// The font the run window and its dialogs are designed with: "Times New Roman",
// 12 pixels high.
QFont windowFont();

// Fills the widget's background with `color`.
void setBackground(QWidget& widget, const QColor& color);

// Draws the widget's text in `color`.
void setTextColor(QWidget& widget, const QColor& color);

}  // namespace tolvik::runwindow
