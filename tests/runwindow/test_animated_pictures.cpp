// Animated GIFs in the run window: a label of their own over the surface, playing
// while the program waits, untouched by 背景; a missing file ends the run.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <initializer_list>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "run_testing.h"
#include "runwindow/surface.h"
#include "runwindow/window/animated_pictures.h"
#include "runwindow/window/image_view.h"
#include "runwindow/window/run_window.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

namespace {

// A 2x2 GIF89a of two frames, blue then green, 20 ms each, looping for ever. Each
// frame's LZW data sends a clear code before every pixel, so all codes are 3 bits.
QByteArray twoFrameGif() {
    const unsigned char bytes[] = {
        'G',  'I',  'F', '8', '9', 'a', 2,   0,   2,   0,   0x81, 0,   0,  // screen, 4 colours
        0,    0,    0,   0,   0,   255, 0,   255, 0,   255, 255,  255,     // black blue green white
        0x21, 0xFF, 11,  'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E',  '2', '.',  '0',  3,    1,    0,
        0,    0,                                                                                   // loop for ever
        0x21, 0xF9, 4,   0,   2,   0,   0,   0,                                                    // 20 ms
        0x2C, 0,    0,   0,   0,   2,   0,   2,   0,   0,   2,    4,   0x0C, 0xC3, 0x30, 0x05, 0,  // all blue
        0x21, 0xF9, 4,   0,   2,   0,   0,   0,                                                    // 20 ms
        0x2C, 0,    0,   0,   0,   2,   0,   2,   0,   0,   2,    4,   0x14, 0x45, 0x51, 0x05, 0,  // all green
        0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

class TestAnimatedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder_.isValid());
        QFile gif(folder_.filePath("anim.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(twoFrameGif());
    }

    // The GIF plays over the surface at (x, y) while the program waits and after it;
    // 背景 afterwards paints the surface under it.
    void playsOverTheSurface() {
        FolderRun run(folder_.path(), {"顯示圖形 30,40,\"anim.gif\"", "背景 \"紅色\"", "暫停"});
        int firstFrame = -1;
        whenReady(&run.window, [&] {
            if (!run.window.host().waitingForKey()) return false;
            QMovie* movie = run.window.animatedPictures().at(0)->movie();
            if (firstFrame < 0) firstFrame = movie->currentFrameNumber();
            if (movie->currentFrameNumber() == firstFrame) return false;  // moves during the wait
            QTest::keyClick(&run.window, Qt::Key_Space);
            return true;
        });
        run.window.showForRun();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.window.result().end, RunEnd::Finished);

        QCOMPARE(run.window.animatedPictures().count(), 1);
        QLabel* label = run.window.animatedPictures().at(0);
        QCOMPARE(label->parentWidget(), &run.window.surfaceView());
        QVERIFY(label->isVisible());
        QCOMPARE(label->geometry(), QRect(30, 40, 2, 2));
        QCOMPARE(run.window.surface().image().pixel(30, 40), qRgb(255, 0, 0));
        QCOMPARE(run.window.surface().image().pixel(31, 41), qRgb(255, 0, 0));

        QMovie* movie = label->movie();
        QVERIFY(movie);
        const int frame = movie->currentFrameNumber();
        QTRY_VERIFY(movie->currentFrameNumber() != frame);  // still going after the run
        run.window.close();
    }

    // A run shows twenty animated pictures; later ones are drawn still on the
    // surface (the first frame, blue), so a GIF moved about in a loop stays bounded.
    void afterTwentyAnimatedPicturesTheyAreDrawnStill() {
        FolderRun run(folder_.path(), {"背景 \"紅色\"", "從 i = 0 到 24", "顯示圖形 i * 4, 0, \"anim.gif\"", "下一個"});
        run.window.showForRun();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.window.result().end, RunEnd::Finished);
        QCOMPARE(run.window.animatedPictures().count(), Surface::kMaxAnimatedPictures);
        const QImage& surface = run.window.surface().image();
        QCOMPARE(surface.pixel(19 * 4, 0), qRgb(255, 0, 0));  // the twentieth lies over it
        QCOMPARE(surface.pixel(20 * 4, 0), qRgb(0, 0, 255));  // the twenty-first is on it
        QCOMPARE(surface.pixel(24 * 4 + 1, 1), qRgb(0, 0, 255));
        run.window.close();
    }

    // A missing file ends the run with the file error; its empty label was made.
    void missingFileEndsTheRun() {
        FolderRun run(folder_.path(), {"顯示圖形 0,0,\"none.gif\"", "背景 \"紅色\""});
        run.runAcceptingMessages();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.window.result().end, RunEnd::Fault);
        const std::string path = utf8ToBig5((folder_.path() + "/none.gif").toStdString());
        QCOMPARE(run.window.result().faultMessage, "Cannot open file " + path);
        QCOMPARE(run.window.animatedPictures().count(), 1);
        QVERIFY(!run.window.animatedPictures().at(0)->movie());
        QCOMPARE(run.window.surface().image().pixel(0, 0), qRgb(255, 255, 255));  // 背景 never ran
        run.window.close();
    }

    // A GIF cut short or far too large shows what it can, or nothing, and the run goes on.
    void brokenGifsDoNotStopTheRun_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray gif = twoFrameGif();
        QTest::newRow("cut in the second frame") << gif.left(gif.size() - 6);
        QTest::newRow("cut in the first frame") << gif.left(0x3E);
        QByteArray huge = gif;
        for (int at : {6, 8}) {  // a screen of 20000 x 20000
            huge[at] = char(20000 & 0xFF);
            huge[at + 1] = char(20000 >> 8);
        }
        QTest::newRow("20000 x 20000") << huge;
    }
    void brokenGifsDoNotStopTheRun() {
        QFETCH(QByteArray, bytes);
        QFile gif(folder_.filePath("broken.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(bytes);
        gif.close();
        FolderRun run(folder_.path(), {"顯示圖形 0,0,\"broken.gif\"", "顯示圖形 5,5,\"broken.gif\"", "背景 \"紅色\""});
        run.window.showForRun();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QTest::qWait(100);  // the movies go on after the run
        QCOMPARE(run.window.result().end, RunEnd::Finished);
        QCOMPARE(run.window.surface().image().pixel(0, 0), qRgb(255, 0, 0));
        run.window.close();
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(TestAnimatedPictures)
#include "test_animated_pictures.moc"
