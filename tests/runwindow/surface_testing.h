// A surface for tests whose every pixel has its own colour, and the fault text a
// statement ends the run with.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>

#include "encoding/big5.h"
#include "interpreter/fault.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"

namespace tolvik::runwindow::testing {

constexpr unsigned kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000;
const QRgb red = toRgb(kRed), blue = toRgb(kBlue), white = qRgb(255, 255, 255);

// A surface whose every pixel has its own colour, so that copies can be traced.
struct PatternSurface {
    OffscreenBuffers buffers;
    Surface surface;
    explicit PatternSurface(int width = 300, int height = 200)
        : surface([width, height] { return QSize(width, height); }, buffers) {
        QImage& image = surface.image();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, pattern(x, y));
    }
    static QRgb pattern(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8)); }
    QRgb at(int x, int y) { return surface.image().pixel(x, y); }
    void clear(unsigned color) {
        surface.setPenColor(color);
        surface.setBrushColor(color);
        surface.rectangle(0, 0, surface.width(), surface.height());
    }
};

// The fault text a statement ends the run with, in UTF-8.
template <typename F>
inline QString faultOf(F&& statement) {
    try {
        statement();
    } catch (const RunFault& fault) {
        return QString::fromStdString(big5ToUtf8(fault.what()));
    }
    return {};
}

inline std::string big5(const QString& text) {
    return utf8ToBig5(text.toStdString());
}

}  // namespace tolvik::runwindow::testing
