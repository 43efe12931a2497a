// The drawing surface of a headless run: the screen side of the host (canvas,
// pictures, media, off-screen buffers). The runner's host hands every screen
// operation to a Surface, so an offscreen image can take the place of the no-op
// surface without touching the dialogs or the transcript.
#pragma once

#include <string>

#include "interpreter/host.h"

namespace tolvik::cli {

// Texts and paths are Big5, as the interpreter gives them.
class Surface {
public:
    virtual ~Surface() = default;
    virtual int width() = 0;
    virtual int height() = 0;
    virtual void setPenColor(unsigned color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setBrushColor(unsigned color) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void floodFill(int x, int y) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual void loadPicture(PictureKind kind, PictureMode mode, const std::string& path) = 0;
    virtual void placePicture(int x, int y) = 0;
    virtual void refresh() = 0;
    virtual void showMouseCoordinates() = 0;
    virtual void playMedia(const std::string& path) = 0;
    virtual void saveScreen() = 0;
    virtual void loadScreen() = 0;
    virtual void saveRectToFile(int x1, int y1, int x2, int y2, const std::string& path) = 0;
    virtual void saveBlock(int x1, int y1, int x2, int y2, int slot) = 0;
    virtual void restoreBlock(int x, int y, int slot) = 0;
};

// A surface that only knows its size: drawing goes nowhere, pictures load without
// complaint, media stays silent.
class NullSurface : public Surface {
public:
    NullSurface(int width, int height) : width_(width), height_(height) {}
    int width() override { return width_; }
    int height() override { return height_; }
    void setPenColor(unsigned) override {}
    void setPenWidth(int) override {}
    void setBrushColor(unsigned) override {}
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void line(int, int, int, int) override {}
    void floodFill(int, int) override {}
    void setFont(const FontSpec&) override {}
    void textOut(int, int, const std::string&) override {}
    void loadPicture(PictureKind, PictureMode, const std::string&) override {}
    void placePicture(int, int) override {}
    void refresh() override {}
    void showMouseCoordinates() override {}
    void playMedia(const std::string&) override {}
    void saveScreen() override {}
    void loadScreen() override {}
    void saveRectToFile(int, int, int, int, const std::string&) override {}
    void saveBlock(int, int, int, int, int) override {}
    void restoreBlock(int, int, int) override {}

private:
    int width_;
    int height_;
};

// A file name from the interpreter (Big5, "\" or "/" between folders) as a path on
// disk (UTF-8, "/" between folders).
std::string hostPathToFileName(const std::string& big5Path);

}  // namespace tolvik::cli
