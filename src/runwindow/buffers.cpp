// The off-screen buffers: plain images kept for the whole process. Copies out of
// the surface read white where the rectangle leaves the surface; copies back are
// opaque and clipped to the surface.
#include "runwindow/buffers.h"

#include <algorithm>

#include "encoding/big5.h"
#include "interpreter/fault.h"
#include "runwindow/pixels.h"

namespace tolvik::runwindow {

namespace {

// The screen buffer's size before the first 儲存畫面.
constexpr int kFirstScreenWidth = 460;
constexpr int kFirstScreenHeight = 268;

constexpr QRgb kWhite = 0xFFFFFFFF;

// The part of `rect` that lies on the surface, in surface coordinates.
QRect overlap(const QImage& surface, SavedRect rect) {
    const long long left = std::max<long long>(rect.x1, 0);
    const long long top = std::max<long long>(rect.y1, 0);
    const long long right = std::min<long long>(rect.x2, surface.width() - 1);
    const long long bottom = std::min<long long>(rect.y2, surface.height() - 1);
    if (left > right || top > bottom) return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

}  // namespace

OffscreenBuffers::OffscreenBuffers() : screen_(kFirstScreenWidth, kFirstScreenHeight, QImage::Format_RGB32) {
    screen_.fill(kWhite);
}

// Implicit sharing keeps this cheap: the surface's next drawing detaches from it.
void OffscreenBuffers::saveScreen(const QImage& surface) {
    screen_ = surface;
}

void OffscreenBuffers::loadScreen(QImage& surface) const {
    pixels::blit(surface, 0, 0, screen_);
}

void OffscreenBuffers::saveBlock(const QImage& surface, SavedRect rect, int slot) {
    SavedBlock& block = blocks_[slot - 1];
    block = SavedBlock{};
    block.saved = true;
    if (rect.empty()) return;
    block.width = rect.width();
    block.height = rect.height();
    const QRect part = overlap(surface, rect);
    if (part.isEmpty()) return;
    block.part = surface.copy(part);
    block.partX = part.left() - static_cast<long long>(rect.x1);
    block.partY = part.top() - static_cast<long long>(rect.y1);
}

void OffscreenBuffers::restoreBlock(QImage& surface, int x, int y, int slot) const {
    const SavedBlock& block = blocks_[slot - 1];
    if (!block.saved || block.width == 0) return;
    const bool whole = block.part.width() == block.width && block.part.height() == block.height;
    if (!whole) pixels::fillRect(surface, x, y, x + block.width - 1, y + block.height - 1, kWhite);
    pixels::blit(surface, x + block.partX, y + block.partY, block.part);
}

void OffscreenBuffers::saveRectToFile(const QImage& surface, SavedRect rect, const std::string& path) {
    if (rect.empty()) {
        file_ = QImage();
        return;
    }
    const long long width = rect.width(), height = rect.height();
    if (width > kMaxFileSide || height > kMaxFileSide || width * height > kMaxFilePixels)
        throw RunFault("Cannot create file " + path);
    QImage copy(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    copy.fill(kWhite);
    // The file says the surface's resolution (the screen's 96 dots per inch), also
    // in a run that has no screen.
    copy.setDotsPerMeterX(surface.dotsPerMeterX());
    copy.setDotsPerMeterY(surface.dotsPerMeterY());
    const QRect part = overlap(surface, rect);
    if (!part.isEmpty())
        pixels::blit(copy, part.left() - static_cast<long long>(rect.x1), part.top() - static_cast<long long>(rect.y1),
                     surface.copy(part));
    file_ = copy.convertToFormat(QImage::Format_RGB888);
    if (!file_.save(diskFileName(path), "BMP")) throw RunFault("Cannot create file " + path);
}

OffscreenBuffers& processBuffers() {
    static OffscreenBuffers buffers;
    return buffers;
}

QString diskFileName(const std::string& big5Path) {
    return QString::fromStdString(big5PathToFileName(big5Path));
}

}  // namespace tolvik::runwindow
