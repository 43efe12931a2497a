// The off-screen buffers, kept for the whole process: the screen buffer (460 by
// 268, white, until the first save), the file buffer of 存成檔案 and the three
// block slots. A later run finds what an earlier run saved.
#pragma once

#include <QImage>

#include <string>

namespace tolvik::runwindow {

// The pixels x1..x2 by y1..y2 of the surface, both ends included.
struct SavedRect {
    int x1, y1, x2, y2;
    long long width() const { return static_cast<long long>(x2) - x1 + 1; }
    long long height() const { return static_cast<long long>(y2) - y1 + 1; }
    bool empty() const { return width() <= 0 || height() <= 0; }
};

// A block slot. A block may be far larger than the surface; only the part that lay
// on the surface is kept, the rest of it is white.
struct SavedBlock {
    bool saved = false;
    long long width = 0;  // the block's size: 0 by 0 for a rectangle with x2 < x1 or y2 < y1
    long long height = 0;
    long long partX = 0;  // where `part` lies in the block
    long long partY = 0;
    QImage part;  // the pixels that came from the surface (RGB32)
};

class OffscreenBuffers {
public:
    OffscreenBuffers();
    QImage& screenBuffer() { return screen_; }
    QImage& fileBuffer() { return file_; }
    // Block slots 1 to 3.
    const SavedBlock& block(int slot) const { return blocks_[slot - 1]; }

    // 儲存畫面 and 載入畫面: the whole surface into the screen buffer, and the
    // screen buffer back onto the surface at (0, 0) at its own size.
    void saveScreen(const QImage& surface);
    void loadScreen(QImage& surface) const;

    // 儲存區塊 and 取回區塊 for slots 1 to 3. Pixels of the rectangle that lie off
    // the surface are white in the copy; a slot never saved draws nothing.
    void saveBlock(const QImage& surface, SavedRect rect, int slot);
    void restoreBlock(QImage& surface, int x, int y, int slot) const;

    // 存成檔案: the rectangle into the file buffer and from there to a 24-bit BMP
    // file (`path` is Big5 and may use "\" between folders). Throws RunFault
    // "Cannot create file PATH" when the file cannot be written or the picture would
    // be too large to write (more than kMaxFileSide pixels on a side or kMaxFilePixels
    // in all). A rectangle with x2 < x1 or y2 < y1 writes nothing.
    void saveRectToFile(const QImage& surface, SavedRect rect, const std::string& path);

    static constexpr long long kMaxFileSide = 32768;
    static constexpr long long kMaxFilePixels = 1LL << 25;  // 96 MB at three bytes a pixel

private:
    QImage screen_;
    QImage file_;
    SavedBlock blocks_[3];
};

// The one set of buffers of this process.
OffscreenBuffers& processBuffers();

// A file name from the interpreter (Big5, "\" or "/" between folders) as a path on
// disk. The name is converted before the separators are read, since in Big5 the
// byte of "\" can be the second half of a character.
QString diskFileName(const std::string& big5Path);

}  // namespace tolvik::runwindow
