// The drawing surface module of tolvik-run (tolvik-surface.so): the off-screen
// Surface with its pixel rules, fonts and pictures, and the PNG writer. The runner
// loads it when a run first draws, or at the start of a run with --surface.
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
        : surface_([size = QSize(width, height)] { return size; }, tolvik::runwindow::processBuffers()) {}

    tolvik::Screen& screen() override { return surface_; }
    bool writePng(const std::string& fileName) override {
        return surface_.image().save(QString::fromStdString(fileName), "PNG");
    }

private:
    Surface surface_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) OffscreenSurface* tolvik_make_offscreen_surface(int width,
                                                                                                  int height) {
    qInstallMessageHandler(keepQtQuiet);
    return new SurfaceImage(width, height);
}
