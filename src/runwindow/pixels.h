// The pixel rules of the drawing statements, written out on an RGB32 image: the
// rectangle, the ellipse, the line and the four-way flood fill, and opaque copies
// between images. Every figure is computed row by row in closed form and clipped to
// the image first, so coordinates anywhere in the 32-bit range and pens thousands of
// pixels wide cost no more than the rows they touch.
#pragma once

#include <QImage>

namespace tolvik::runwindow::pixels {

// The pen a figure is outlined with; a width of 0 or 1 is one pixel.
struct Pen {
    QRgb color = 0xFF000000;
    int width = 1;
};

// Rectangle (x1, y1)-(x2, y2), corners in any order: the area covers the columns
// from the smaller x to the larger x minus 1 and the rows likewise; the brush fills
// it and the pen outlines its outermost pixels (a wider pen is centred on them, with
// round outer corners). Equal x or equal y draws nothing.
void rectangle(QImage& image, int x1, int y1, int x2, int y2, Pen pen, QRgb brush);

// The ellipse inscribed in the same area as the rectangle: a closed outline in the
// pen (a border that a four-way fill cannot cross) and the inside in the brush.
void ellipse(QImage& image, int x1, int y1, int x2, int y2, Pen pen, QRgb brush);

// Line from (x1, y1) to (x2, y2). A one-pixel pen sets the eight-connected pixels of
// the line from the start up to, but not including, the end; a wider pen draws a
// band of its width with round caps at both ends.
void line(QImage& image, int x1, int y1, int x2, int y2, Pen pen);

// Four-way flood fill: every pixel that has exactly the colour of (x, y) and is
// connected to it left, right, up or down takes `color`. A start outside the image,
// or one that already has `color`, changes nothing.
void floodFill(QImage& image, int x, int y, QRgb color);

// Fills the rectangle of columns x1..x2 and rows y1..y2 (both inclusive), clipped.
void fillRect(QImage& image, long long x1, long long y1, long long x2, long long y2, QRgb color);

// Copies `source` (RGB32) onto `target` with its top-left corner at (x, y), opaque,
// clipped to the target.
void blit(QImage& target, long long x, long long y, const QImage& source);

}  // namespace tolvik::runwindow::pixels
