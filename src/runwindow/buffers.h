// The off-screen buffers, kept for the whole process: the screen buffer (460 by
// 268, white, until the first save), the file buffer of 存成檔案 and the three
// block slots. A later run finds what an earlier run saved.
#pragma once

#include <QImage>

namespace tolvik::runwindow {

class OffscreenBuffers {
public:
    OffscreenBuffers();
    QImage& screenBuffer() { return screen_; }
    // Block slots 1 to 3 (null before anything was saved into them).
    QImage& block(int slot) { return blocks_[slot - 1]; }
    QImage& fileBuffer() { return file_; }

private:
    QImage screen_;
    QImage file_;
    QImage blocks_[3];
};

// The one set of buffers of this process.
OffscreenBuffers& processBuffers();

}  // namespace tolvik::runwindow
