// The off-screen buffers and the BMP files of 存成檔案, checked on real pixels and
// real files.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

#include "surface_testing.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

// Saves parts of a surface to the screen buffer, to numbered block slots and to BMP files, then
// checks what comes back. PatternSurface::pattern(x, y) gives the colour expected from source
// pixel (x, y), so a restored pixel shows exactly where it was taken from. Tests usually save,
// clear the surface to a plain colour and restore, so that anything not restored stands out. Block
// and file corners are inclusive, unlike those of a drawn rectangle. The buffers live outside the
// surface, which lets a second surface read what the first one saved.
class SurfaceBuffersTest : public QObject {
    Q_OBJECT

private slots:
    void screenBufferIsWhiteBeforeTheFirstSave() {
        // Larger than the 460 x 268 screen buffer in both directions, so that the surface beyond
        // the buffer can be checked as well.
        PatternSurface t(600, 400);
        t.clear(kRed);
        t.surface.loadScreen();
        QCOMPARE(t.buffers.screenBuffer().size(), QSize(460, 268));
        QCOMPARE(t.at(0, 0), white);
        QCOMPARE(t.at(459, 267), white);
        // Column 460 and row 268 are the first ones outside the buffer and must keep the red.
        QCOMPARE(t.at(460, 100), red);
        QCOMPARE(t.at(100, 268), red);
    }

    void savedScreenComesBackExactlyInALaterRunToo() {
        PatternSurface t;
        const QImage drawing = t.surface.image().copy();
        t.surface.saveScreen();
        t.clear(kBlue);
        // The save gives the screen buffer the surface's size, replacing the 460 x 268 it has
        // before any save.
        QCOMPARE(t.buffers.screenBuffer().size(), QSize(300, 200));
        QCOMPARE(t.buffers.screenBuffer(), drawing);
        // A new surface (the next run) with the same buffers.
        Surface next([] { return QSize(400, 250); }, t.buffers);
        next.loadScreen();
        QCOMPARE(next.image().copy(0, 0, 300, 200), drawing);
        // Lies outside the 300 x 200 saved part, so the new surface keeps its own white there.
        QCOMPARE(next.image().pixel(350, 220), white);
    }

    void blockLandsWhereItIsRestoredAtItsOwnSize() {
        PatternSurface t;
        t.surface.saveBlock(5, 5, 100, 100, 1);
        // Both corners belong to the block: 100 - 5 + 1 = 96.
        QCOMPARE(t.buffers.block(1).width, 96);
        t.clear(kBlue);
        t.surface.restoreBlock(200, 150, 1);
        QCOMPARE(t.at(200, 150), PatternSurface::pattern(5, 5));
        // The surface ends at row 199, so the block's lower part is cut off. This pixel is column
        // 95, row 49 of the block, which came from (100, 54).
        QCOMPARE(t.at(295, 199), PatternSurface::pattern(100, 54));
        QCOMPARE(t.at(199, 150), blue);
        QCOMPARE(t.at(200, 149), blue);
        t.surface.restoreBlock(-50, -60, 1);  // clipped at the top-left
        // The surface's corner shows column 50, row 60 of the block, and adding the source corner
        // (5, 5) gives (55, 65).
        QCOMPARE(t.at(0, 0), PatternSurface::pattern(55, 65));
        QCOMPARE(t.at(45, 35), PatternSurface::pattern(100, 100));
        QCOMPARE(t.at(46, 35), blue);
    }

    void laterSaveResizesTheSlot() {
        PatternSurface t;
        t.surface.saveBlock(0, 0, 49, 49, 2);
        t.surface.saveBlock(10, 20, 209, 119, 2);
        // Replaces the 50 x 50 block saved just before: 209 - 10 + 1 = 200 and 119 - 20 + 1 = 100.
        QCOMPARE(t.buffers.block(2).width, 200);
        QCOMPARE(t.buffers.block(2).height, 100);
        t.clear(kBlue);
        t.surface.restoreBlock(50, 50, 2);
        QCOMPARE(t.at(50, 50), PatternSurface::pattern(10, 20));
        QCOMPARE(t.at(249, 149), PatternSurface::pattern(209, 119));
        QCOMPARE(t.at(250, 149), blue);
        QCOMPARE(t.at(249, 150), blue);
    }

    void unsavedOrEmptyBlocksDrawNothing() {
        PatternSurface t;
        const QImage before = t.surface.image().copy();
        // Slot 3 has not been saved in this test, and restoring it must be harmless.
        t.surface.restoreBlock(10, 10, 3);
        t.surface.saveBlock(50, 50, 40, 60, 1);  // x2 < x1
        t.surface.restoreBlock(10, 10, 1);
        t.surface.saveBlock(50, 50, 60, 49, 2);  // y2 < y1
        t.surface.restoreBlock(10, 10, 2);
        QCOMPARE(t.surface.image(), before);
        // An empty save still marks the slot as saved; there is just nothing in it to draw.
        QVERIFY(t.buffers.block(1).saved);
    }

    void offSurfacePartsOfABlockAreWhite() {
        PatternSurface t;
        t.surface.saveBlock(-10, -10, 19, 19, 1);
        t.clear(kBlue);
        t.surface.restoreBlock(100, 100, 1);
        QCOMPARE(t.at(100, 100), white);
        // Column 9 of the block came from x = -1, the last column off the surface; the next one
        // came from x = 0.
        QCOMPARE(t.at(109, 129), white);
        QCOMPARE(t.at(110, 110), PatternSurface::pattern(0, 0));
        QCOMPARE(t.at(129, 129), PatternSurface::pattern(19, 19));
        QCOMPARE(t.at(130, 130), blue);
    }

    void hugeBlockKeepsOnlyWhatLayOnTheSurface() {
        PatternSurface t;
        t.surface.saveBlock(0, 0, 2000000000, 5, 1);
        const SavedBlock& block = t.buffers.block(1);
        // The full width is remembered although only the 300 x 6 pixels that lay on the surface
        // are stored, so memory does not grow with the coordinates.
        QCOMPARE(block.width, 2000000001LL);
        QCOMPARE(block.part.size(), QSize(300, 6));
        t.clear(kBlue);
        t.surface.restoreBlock(10, 50, 1);
        QCOMPARE(t.at(10, 50), PatternSurface::pattern(0, 0));
        // Column 289, row 5 of the block, at the surface's right edge.
        QCOMPARE(t.at(299, 55), PatternSurface::pattern(289, 5));
        QCOMPARE(t.at(299, 56), blue);
        // The block now ends at x = 300, while its stored pixels end far to the left at
        // -1999999401.
        t.surface.restoreBlock(-1999999700, 100, 1);  // only its white tail reaches the surface
        for (int x : {0, 150, 299}) QCOMPARE(t.at(x, 100), white);
        QCOMPARE(t.at(0, 106), blue);
        const QImage before = t.surface.image().copy();
        // This block is 4294967296 pixels wide and high, more than 32 bits can hold.
        t.surface.saveBlock(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);
        QCOMPARE(t.buffers.block(3).part.size(), QSize(300, 200));
        t.clear(kRed);
        t.surface.restoreBlock(INT_MAX, INT_MAX, 3);
        QCOMPARE(t.at(299, 199), red);
        // The stored part lies 2147483648 pixels into the block, so starting at INT_MIN brings it
        // back to (0, 0).
        t.surface.restoreBlock(INT_MIN, INT_MIN, 3);  // puts the surface's part back where it was
        QCOMPARE(t.surface.image(), before);
    }

    void rectangleIsWrittenAsA24BitBmp() {
        QTemporaryDir folder;
        PatternSurface t;
        // The surface takes the path in Big5, while the test opens the file by its Unicode name,
        // so the two must agree.
        const std::string path = big5(folder.path() + "/我的作品.bmp");
        t.surface.saveRectToFile(5, 5, 100, 60, path);
        QFile file(folder.path() + "/我的作品.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Thirty bytes reach just past the two-byte bit count at offset 28.
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(int(uchar(header[28])), 24);  // bits per pixel
        const QImage written(file.fileName());
        QCOMPARE(written.size(), QSize(96, 56));
        QCOMPARE(written.pixel(0, 0), PatternSurface::pattern(5, 5));
        QCOMPARE(written.pixel(95, 55), PatternSurface::pattern(100, 60));
        QCOMPARE(t.buffers.fileBuffer().size(), QSize(96, 56));
    }

    void backslashesSeparateFoldersAndOffSurfacePixelsAreWhite() {
        QTemporaryDir folder;
        // The folder must exist beforehand, as a missing one makes the save fail.
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        PatternSurface t;
        // 功 ends in the byte of "\" in Big5 and is no separator.
        t.surface.saveRectToFile(290, -5, 309, 9, big5(folder.path() + "\\sub\\功課.bmp"));
        const QImage written(folder.path() + "/sub/功課.bmp");
        // Columns 290 to 309 and rows -5 to 9, both ends included, make 20 x 15.
        QCOMPARE(written.size(), QSize(20, 15));
        QCOMPARE(written.pixel(0, 0), white);
        QCOMPARE(written.pixel(0, 5), PatternSurface::pattern(290, 0));
        // Column 10 came from x = 300, the first one past the surface.
        QCOMPARE(written.pixel(10, 5), white);
    }

    void unwritableFilesEndTheRunAndEmptyRectanglesWriteNothing() {
        QTemporaryDir folder;
        PatternSurface t;
        const QString missing = folder.path() + "/沒有這個資料夾/a.bmp";
        QCOMPARE(faultOf([&] { t.surface.saveRectToFile(0, 0, 9, 9, big5(missing)); }),
                 "Cannot create file " + missing);
        // The pixels are copied to the file buffer before the file is created, so the copy remains
        // after the failure.
        QCOMPARE(t.buffers.fileBuffer().size(), QSize(10, 10));  // the copy was made
        const QString huge = folder.path() + "/huge.bmp";
        QCOMPARE(faultOf([&] { t.surface.saveRectToFile(0, 0, 40000, 9, big5(huge)); }), "Cannot create file " + huge);
        // Here the width is 4294967296, which must be refused and not wrap round to a small
        // number.
        QCOMPARE(faultOf([&] { t.surface.saveRectToFile(INT_MIN, 0, INT_MAX, 0, big5(huge)); }),
                 "Cannot create file " + huge);
        // With x2 below x1 there is nothing to write, which is no fault: faultOf() gives an empty
        // string.
        QCOMPARE(faultOf([&] { t.surface.saveRectToFile(50, 50, 40, 60, big5(huge)); }), QString());
        // Neither the refused sizes nor the empty rectangle may leave a file behind.
        QVERIFY(!QFile::exists(huge));
    }
};

QTEST_MAIN(SurfaceBuffersTest)
#include "test_surface_buffers.moc"
