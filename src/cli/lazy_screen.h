// The screen of a headless run: it knows the surface's size by itself and loads
// the drawing surface only when a statement first does more than ask that size,
// so that a program that draws nothing starts and ends without Qt.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cli/offscreen_surface.h"
#include "interpreter/host.h"

namespace tolvik::cli {

class LazyScreen : public Screen {
public:
    // `load` makes the surface at its first use; it never gives null (a runner
    // that cannot load it ends there).
    using Load = std::function<std::unique_ptr<OffscreenSurface>()>;
    LazyScreen(int width, int height, Load load) : width_(width), height_(height), load_(std::move(load)) {}

    // The surface, loaded now if it was not yet.
    OffscreenSurface& surface();

    // The size is the one the surface gets: asking it loads nothing.
    int width() override { return loaded_ ? loaded_->screen().width() : width_; }
    int height() override { return loaded_ ? loaded_->screen().height() : height_; }

    void setPenColor(unsigned color) override { drawing().setPenColor(color); }
    void setPenWidth(int width) override { drawing().setPenWidth(width); }
    void setBrushColor(unsigned color) override { drawing().setBrushColor(color); }
    void rectangle(int x1, int y1, int x2, int y2) override { drawing().rectangle(x1, y1, x2, y2); }
    void ellipse(int x1, int y1, int x2, int y2) override { drawing().ellipse(x1, y1, x2, y2); }
    void line(int x1, int y1, int x2, int y2) override { drawing().line(x1, y1, x2, y2); }
    void floodFill(int x, int y) override { drawing().floodFill(x, y); }
    void setFont(const FontSpec& font) override { drawing().setFont(font); }
    void textOut(int x, int y, const std::string& text) override { drawing().textOut(x, y, text); }
    void loadPicture(PictureKind kind, PictureMode mode, const std::string& path) override {
        drawing().loadPicture(kind, mode, path);
    }
    void placePicture(int x, int y) override { drawing().placePicture(x, y); }
    void saveScreen() override { drawing().saveScreen(); }
    void loadScreen() override { drawing().loadScreen(); }
    void saveRectToFile(int x1, int y1, int x2, int y2, const std::string& path) override {
        drawing().saveRectToFile(x1, y1, x2, y2, path);
    }
    void saveBlock(int x1, int y1, int x2, int y2, int slot) override { drawing().saveBlock(x1, y1, x2, y2, slot); }
    void restoreBlock(int x, int y, int slot) override { drawing().restoreBlock(x, y, slot); }

private:
    Screen& drawing() { return surface().screen(); }

    int width_;
    int height_;
    Load load_;
    std::unique_ptr<OffscreenSurface> loaded_;
};

}  // namespace tolvik::cli
