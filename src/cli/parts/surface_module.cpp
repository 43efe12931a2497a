// The drawing surface module of tolvik-run (tolvik-surface.so): the off-screen
// Surface with its pixel rules, fonts and pictures, and the PNG writer. The runner
// loads it when a run first draws, or at the start of a run with --surface.
// Animated GIFs lie over the surface, as in the run window: the program never
// reads them back, and the PNG shows each one's first frame where the screen
// showed it.
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <iostream>

#include "cli/offscreen_surface.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"

namespace {

using tolvik::cli::OffscreenSurface;
using tolvik::runwindow::Surface;

// Qt's own notices (no runtime folder, a font substituted) say nothing about the
// learner's program: a headless run passes on only Qt's critical messages.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// The surface makes its application object when it needs one (fonts, pictures),
// on the off-screen platform the runner asked for, which needs no display.
class SurfaceImage : public OffscreenSurface {
public:
    SurfaceImage(int width, int height)
        : surface_([size = QSize(width, height)] { return size; }, tolvik::runwindow::processBuffers()) {
        surface_.setAnimatedPictureHandlers([this](const QString& fileName) { return loadAnimated(fileName); },
                                            [this](int x, int y) { showAnimated(x, y); });
    }

    tolvik::Screen& screen() override { return surface_; }
    bool writePng(const std::string& fileName) override {
        QImage shown = surface_.image().copy();
        if (!animated_.isNull()) QPainter(&shown).drawImage(0, 0, animated_);
        return shown.save(QString::fromStdString(fileName), "PNG");
    }

private:
    // The run window's rule: a file that cannot be read as a picture is a fault.
    bool loadAnimated(const QString& fileName) {
        loadedFrame_ = QImage();
        QImageReader reader(fileName);
        if (!reader.canRead()) return false;
        loadedFrame_ = reader.read();  // null when the file has no frame to show
        return true;
    }

    // The first frame goes onto a layer of its own over the surface, over the
    // pictures placed before it, as the window stacks them; one layer whatever
    // the count, so that a long run stays flat.
    void showAnimated(int x, int y) {
        if (loadedFrame_.isNull()) return;
        if (animated_.isNull()) {
            animated_ = QImage(surface_.image().size(), QImage::Format_ARGB32_Premultiplied);
            animated_.fill(Qt::transparent);
        }
        QPainter(&animated_).drawImage(QPoint(x, y), loadedFrame_);
        loadedFrame_ = QImage();
    }

    Surface surface_;
    QImage loadedFrame_;  // the first frame of the animated GIF loaded last, until it is placed
    QImage animated_;     // the animated pictures over the surface, made at the first one
};

}  // namespace

extern "C" __attribute__((visibility("default"))) OffscreenSurface* tolvik_make_offscreen_surface(int width,
                                                                                                  int height) {
    qInstallMessageHandler(keepQtQuiet);
    return new SurfaceImage(width, height);
}
