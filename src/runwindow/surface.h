// The drawing surface: a white RGB32 image with a canvas state (pen, brush,
// font), on which the drawing, text and picture statements draw with the pixel
// rules the language has always had. The run window shows copies of it; the
// headless runner writes it to a PNG file.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

#include "interpreter/host.h"
#include "runwindow/text/text_font.h"

namespace tolvik::runwindow {

class OffscreenBuffers;

class Surface : public Screen {
public:
    // `sizeWhenFirstUsed` gives the size of the image when a statement first
    // uses it (the run window's client size then); the size never changes after.
    Surface(std::function<QSize()> sizeWhenFirstUsed, OffscreenBuffers& buffers);

    // The image, created white on first use.
    QImage& image();
    bool isCreated() const { return !image_.isNull(); }

    // Where animated GIFs go: over the surface, never on it (the program does not
    // read them back). `add` makes a new animated picture and loads the file into
    // it (false when the file cannot be read; the picture made stays, empty), and
    // `place` puts the picture added last with its top-left corner at (x, y). The
    // run window shows them moving; the headless runner keeps their first frames
    // for its PNG. Without handlers an animated GIF is only checked. A run has at
    // most kMaxAnimatedPictures of them: later ones are drawn still, their first
    // frame on the surface, so a program that moves a GIF about for ever does not
    // pile up pictures without end.
    static constexpr int kMaxAnimatedPictures = 20;
    void setAnimatedPictureHandlers(std::function<bool(const QString& fileName)> add,
                                    std::function<void(int x, int y)> place) {
        onAddAnimated_ = std::move(add);
        onPlaceAnimated_ = std::move(place);
    }

    // Screen.
    int width() override;
    int height() override;
    void setPenColor(unsigned color) override;
    void setPenWidth(int width) override;
    void setBrushColor(unsigned color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void floodFill(int x, int y) override;
    void setFont(const FontSpec& font) override;
    void textOut(int x, int y, const std::string& text) override;
    void loadPicture(PictureKind kind, PictureMode mode, const std::string& path) override;
    void placePicture(int x, int y) override;
    void saveScreen() override;
    void loadScreen() override;
    void saveRectToFile(int x1, int y1, int x2, int y2, const std::string& path) override;
    void saveBlock(int x1, int y1, int x2, int y2, int slot) override;
    void restoreBlock(int x, int y, int slot) override;

    // The canvas state, for tests and the window.
    QRgb penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    QRgb brushColor() const { return brushColor_; }
    // The canvas font (the default one until setFont), drawn from the declared
    // faces' files.
    text::TextFont& font();
    QRgb fontColor() const { return fontColor_; }

private:
    // The size the image gets when it is created: at least one pixel each way.
    QSize sizeToCreate() const;

    std::function<QSize()> sizeWhenFirstUsed_;
    OffscreenBuffers& buffers_;
    std::function<bool(const QString&)> onAddAnimated_;
    std::function<void(int, int)> onPlaceAnimated_;
    QImage image_;
    QRgb penColor_ = 0xFF000000;  // black
    int penWidth_ = 1;
    QRgb brushColor_ = 0xFFFFFFFF;   // white
    text::FontRequest fontRequest_;  // the canvas font, found in the files when text is drawn with it
    text::RecentFonts fonts_{text::installedFontFiles()};
    QRgb fontColor_ = 0xFF000000;  // black
    QImage picture_;               // the last picture loaded, ready to be drawn by placePicture
    bool animatedLoaded_ = false;  // the last picture went to the animated-picture handlers
    int animatedCount_ = 0;        // the animated pictures of this run so far
};

// A colour value of the language (0x00BBGGRR, red in the low byte) as a pixel.
QRgb toRgb(unsigned color);

}  // namespace tolvik::runwindow
