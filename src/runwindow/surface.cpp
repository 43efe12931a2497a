// The drawing surface: the image, the canvas state, and the statements' operations
// on it. Figures and the fill follow the pixel rules in pixels.cpp; text is drawn
// from the declared faces' files (text/); pictures go through QPainter, clipped to
// the surface first.
#include "runwindow/surface.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

#include "encoding/big5_qstring.h"
#include "interpreter/fault.h"
#include "runwindow/buffers.h"
#include "runwindow/pixels.h"

namespace tolvik::runwindow {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Text is drawn at the 96 pixels per inch that learners' programs were written for.
constexpr int kPixelsPerInch = 96;
constexpr int kDotsPerMeter = 3780;  // the same, per metre
// The canvas font of a new surface: "MS Sans Serif", 8 points, black.
constexpr const char* kDefaultFontName = "MS Sans Serif";
constexpr int kDefaultPoints = 8;
// Larger type than this is drawn at this size: it already fills a screen.
constexpr int kMaxFontPixels = 2048;
// Text that starts further left than this is not drawn, only its box, as it has
// always been.
constexpr long long kFarLeft = -(1LL << 24);

// A size in points as a pixel height; a negative size is a height in pixels
// already, and 0 is the default size.
int pixelSizeOf(int points) {
    long long pixels;
    if (points > 0)
        pixels = (static_cast<long long>(points) * kPixelsPerInch + 36) / 72;
    else if (points < 0)
        pixels = -static_cast<long long>(points);
    else
        pixels = (kDefaultPoints * kPixelsPerInch + 36) / 72;
    return static_cast<int>(std::clamp<long long>(pixels, 1, kMaxFontPixels));
}

text::FontRequest fontRequestOf(std::string name, int points, unsigned style) {
    auto has = [style](FontStyle bit) { return (style & static_cast<unsigned>(bit)) != 0; };
    text::FontRequest request;
    request.name = std::move(name);
    request.pixelSize = pixelSizeOf(points);
    request.bold = has(FontStyle::Bold);
    request.italic = has(FontStyle::Italic);
    request.underline = has(FontStyle::Underline);
    request.strikeOut = has(FontStyle::StrikeOut);
    return request;
}

// The image's pixels as the text drawing sees them.
text::PixelRows rowsOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine()};
}

// A transparent bitmap: every pixel of the bottom-left pixel's colour lets the
// surface show through.
QImage keyedOnBottomLeft(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        std::replace(row, row + keyed.width(), key, QRgb{0});
    }
    return keyed;
}

}  // namespace

QRgb toRgb(unsigned color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Surface::Surface(std::function<QSize()> sizeWhenFirstUsed, OffscreenBuffers& buffers)
    : sizeWhenFirstUsed_(std::move(sizeWhenFirstUsed)),
      buffers_(buffers),
      fontRequest_(fontRequestOf(kDefaultFontName, kDefaultPoints, 0)) {}

// Picture formats need an application object. A run without a window makes one
// (on the off-screen platform) only when it first loads a picture, so that runs
// that only compute or draw start and end at once. It lasts until the process ends.
static void ensureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tolvik";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

text::TextFont& Surface::font() {
    return fonts_.font(fontRequest_);
}

QSize Surface::sizeToCreate() const {
    const QSize size = sizeWhenFirstUsed_ ? sizeWhenFirstUsed_() : QSize();
    return size.expandedTo(QSize(1, 1));
}

QImage& Surface::image() {
    if (image_.isNull()) {
        image_ = QImage(sizeToCreate(), QImage::Format_RGB32);
        image_.fill(kWhite);
        // The screen's 96 dots per inch, also in a run that has no screen (its PNG).
        image_.setDotsPerMeterX(kDotsPerMeter);
        image_.setDotsPerMeterY(kDotsPerMeter);
    }
    return image_;
}

// Asking the size does not create the image: before its first use it is the size
// the image will get.
int Surface::width() {
    return isCreated() ? image_.width() : sizeToCreate().width();
}

int Surface::height() {
    return isCreated() ? image_.height() : sizeToCreate().height();
}

void Surface::setPenColor(unsigned color) {
    penColor_ = toRgb(color);
}

void Surface::setPenWidth(int width) {
    penWidth_ = width;
}

void Surface::setBrushColor(unsigned color) {
    brushColor_ = toRgb(color);
}

void Surface::rectangle(int x1, int y1, int x2, int y2) {
    pixels::rectangle(image(), x1, y1, x2, y2, {penColor_, penWidth_}, brushColor_);
}

void Surface::ellipse(int x1, int y1, int x2, int y2) {
    pixels::ellipse(image(), x1, y1, x2, y2, {penColor_, penWidth_}, brushColor_);
}

void Surface::line(int x1, int y1, int x2, int y2) {
    pixels::line(image(), x1, y1, x2, y2, {penColor_, penWidth_});
}

void Surface::floodFill(int x, int y) {
    pixels::floodFill(image(), x, y, brushColor_);
}

// The faces are found when text is drawn: a program that sets the font in a loop
// opens nothing.
void Surface::setFont(const FontSpec& font) {
    fontRequest_ = fontRequestOf(big5ToUtf8(font.name), font.points, font.style);
    fontColor_ = toRgb(font.color);
}

// One line of text with its top-left corner at (x, y), on a box of the brush
// colour as wide as the text and as high as the font's line.
void Surface::textOut(int x, int y, const std::string& text) {
    QImage& surface = image();
    text::TextFont& canvasFont = font();
    const std::string line = big5ToUtf8(text);
    const long long width = canvasFont.width(line), height = canvasFont.lineHeight();
    if (width <= 0) return;
    pixels::fillRect(surface, x, y, x + width - 1, y + height - 1, brushColor_);
    const bool onSurface = x < surface.width() && x + width > 0 && y < surface.height() && y + height > 0;
    if (!onSurface || x < kFarLeft) return;
    canvasFont.draw(rowsOf(surface), x, y, line, fontColor_);
}

void Surface::loadPicture(PictureKind, PictureMode mode, const std::string& path) {
    ensureApplication();  // the image format plugins
    animatedLoaded_ = false;
    if (mode == PictureMode::AnimatedGif && animatedCount_ < kMaxAnimatedPictures) {
        // Over the surface, never on it: the owner makes the picture first and then
        // loads the file into it.
        ++animatedCount_;
        const QString file = diskFileName(path);
        if (!(onAddAnimated_ ? onAddAnimated_(file) : QImageReader(file).canRead()))
            throw RunFault("Cannot open file " + path);
        animatedLoaded_ = true;
        return;
    }
    const QImage picture(diskFileName(path));
    if (picture.isNull()) throw RunFault("Cannot open file " + path);
    switch (mode) {
        case PictureMode::Opaque:
            picture_ = picture.convertToFormat(QImage::Format_RGB32);
            break;
        case PictureMode::Transparent:
            picture_ = keyedOnBottomLeft(picture);
            break;
        case PictureMode::StillGif:
        case PictureMode::AnimatedGif:  // beyond the run's last animated picture: drawn still
            picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            break;
    }
}

// The last loaded picture at its own size with its top-left corner at (x, y); only
// the part on the surface is handed to the painter.
void Surface::placePicture(int x, int y) {
    if (animatedLoaded_) {
        if (onPlaceAnimated_) onPlaceAnimated_(x, y);
        return;
    }
    if (picture_.isNull()) return;
    QImage& surface = image();
    const long long left = std::max(x, 0), top = std::max(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + picture_.width(), surface.width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + picture_.height(), surface.height());
    if (left >= right || top >= bottom) return;
    const QRect part(static_cast<int>(left - x), static_cast<int>(top - y), static_cast<int>(right - left),
                     static_cast<int>(bottom - top));
    QPainter painter(&surface);
    painter.drawImage(QPoint(static_cast<int>(left), static_cast<int>(top)), picture_, part);
}

void Surface::saveScreen() {
    buffers_.saveScreen(image());
}

void Surface::loadScreen() {
    buffers_.loadScreen(image());
}

void Surface::saveRectToFile(int x1, int y1, int x2, int y2, const std::string& path) {
    buffers_.saveRectToFile(image(), {x1, y1, x2, y2}, path);
}

void Surface::saveBlock(int x1, int y1, int x2, int y2, int slot) {
    buffers_.saveBlock(image(), {x1, y1, x2, y2}, slot);
}

void Surface::restoreBlock(int x, int y, int slot) {
    buffers_.restoreBlock(image(), x, y, slot);
}

}  // namespace tolvik::runwindow
