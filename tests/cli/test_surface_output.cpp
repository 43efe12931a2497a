// tolvik-run --surface: programs draw on the off-screen surface and the runner
// writes it as a PNG file; the pixels of that file are checked here.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);

// A fresh folder for one test's program and files.
struct Folder {
    fs::path path;
    Folder() {
        path = fs::temp_directory_path() / ("tolvik-surface-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

// Runs the program (UTF-8 lines) with `options` in `folder`; gives the exit status
// and the surface it wrote.
int runDrawing(const Folder& folder, const std::string& program, const std::string& options, QImage& surface) {
    const fs::path source = folder.path / "drawing.tlv", png = folder.path / "surface.png";
    std::ofstream(source) << program;
    const std::string command = std::string("'") + TOLVIK_RUN + "' --transcript --surface '" + png.string() + "' " +
                                options + " '" + source.string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    surface = QImage(QString::fromStdString(png.string()));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SurfaceOutput, FiguresAndFillLandOnTheWrittenSurface) {
    Folder folder;
    QImage surface;
    ASSERT_EQ(runDrawing(folder,
                         "背景 \"紅色\"\n"
                         "畫方 50,40,10,10,\"黑色\",\"藍色\"\n"
                         "畫線 0,100,200,100,\"黑色\",1\n"
                         "畫圓 100,20,180,60,\"黑色\",\"白色\"\n"
                         "填色 140,40,\"黃色\"\n",
                         "--size 320x200", surface),
              0);
    ASSERT_EQ(surface.size(), QSize(320, 200));
    EXPECT_EQ(surface.pixel(0, 0), red);
    EXPECT_EQ(surface.pixel(10, 10), black);
    EXPECT_EQ(surface.pixel(49, 39), black);
    EXPECT_EQ(surface.pixel(50, 40), red);
    EXPECT_EQ(surface.pixel(30, 25), blue);
    EXPECT_EQ(surface.pixel(199, 100), black);
    EXPECT_EQ(surface.pixel(200, 100), red);
    EXPECT_EQ(surface.pixel(140, 40), yellow);
    EXPECT_EQ(surface.pixel(319, 199), red);
}

TEST(SurfaceOutput, BlocksAndFilesGoThroughTheBuffers) {
    Folder folder;
    QImage surface;
    ASSERT_EQ(runDrawing(folder,
                         "畫方 10,10,50,50,\"黑色\",\"藍色\"\n"
                         "i = 儲存區塊(10,10,49,49,1)\n"
                         "j = 取回區塊(100,20,1)\n"
                         "k = 存成檔案(5,5,54,44,\"方塊.bmp\")\n",
                         "--size 200x100 --workdir '" + folder.path.string() + "'", surface),
              0);
    EXPECT_EQ(surface.pixel(100, 20), black);
    EXPECT_EQ(surface.pixel(120, 40), blue);
    EXPECT_EQ(surface.pixel(140, 60), white);
    const QImage written(QString::fromStdString((folder.path / "方塊.bmp").string()), "BMP");
    ASSERT_EQ(written.size(), QSize(50, 40));
    EXPECT_EQ(written.pixel(0, 0), white);
    EXPECT_EQ(written.pixel(5, 5), black);
    EXPECT_EQ(written.pixel(20, 20), blue);
    // 96 dots per inch, as the run window writes it, though this run has no screen.
    EXPECT_EQ(written.dotsPerMeterX(), 3780);
    EXPECT_EQ(written.dotsPerMeterY(), 3780);
}

TEST(SurfaceOutput, UnusedSurfaceIsWrittenWhiteAtItsSize) {
    Folder folder;
    QImage surface;
    ASSERT_EQ(runDrawing(folder, "i = 1\n", "--size 64x48", surface), 0);
    ASSERT_EQ(surface.size(), QSize(64, 48));
    EXPECT_EQ(surface.pixel(0, 0), white);
    EXPECT_EQ(surface.pixel(63, 47), white);
    EXPECT_EQ(surface.dotsPerMeterX(), 3780);  // 96 dots per inch, with no screen
}

TEST(SurfaceOutput, FileFaultEndsTheRunAndLeavesTheDrawing) {
    Folder folder;
    QImage surface;
    ASSERT_EQ(runDrawing(folder,
                         "背景 \"藍色\"\n"
                         "k = 存成檔案(0,0,9,9,\"沒有\\這裡.bmp\")\n"
                         "背景 \"紅色\"\n",
                         "--size 40x30", surface),
              1);
    EXPECT_EQ(surface.pixel(0, 0), blue);
}

// An animated GIF lies over the surface, as in the run window: the program's own
// copies of the surface do not hold it, the PNG shows its first frame; a file
// that is no picture ends the run with the file error.
TEST(SurfaceOutput, AnimatedGifsLieOverTheSurfaceAndShowInThePngOnly) {
    Folder folder;
    fs::copy_file(fs::path(TOLVIK_EXAMPLES) / "蝴蝶.gif", folder.path / "蝴蝶.gif");
    const QImage frame =
        QImage(QString::fromStdString((folder.path / "蝴蝶.gif").string())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(frame.isNull());
    QPoint opaque(-1, -1);
    for (int y = 0; y < frame.height() && opaque.x() < 0; ++y)
        for (int x = 0; x < frame.width() && opaque.x() < 0; ++x)
            if (qAlpha(frame.pixel(x, y)) == 255 && frame.pixel(x, y) != red) opaque = QPoint(x, y);
    ASSERT_GE(opaque.x(), 0);
    QImage surface;
    ASSERT_EQ(runDrawing(folder,
                         "背景 \"紅色\"\n"
                         "顯示圖形 10,10,\"蝴蝶.gif\"\n"
                         "k = 存成檔案(0,0,599,399,\"畫面.bmp\")\n",
                         "--size 600x400 --workdir '" + folder.path.string() + "'", surface),
              0);
    const QPoint at = opaque + QPoint(10, 10);
    EXPECT_EQ(surface.pixel(at), frame.pixel(opaque));
    EXPECT_EQ(surface.pixel(5, 5), red);
    const QImage saved(QString::fromStdString((folder.path / "畫面.bmp").string()), "BMP");
    EXPECT_EQ(saved.pixel(at), red);

    // From the twenty-first on, animated pictures are drawn still, as in the window.
    ASSERT_EQ(runDrawing(folder,
                         "背景 \"紅色\"\n"
                         "從 i = 1 到 20\n"
                         "顯示圖形 10,10,\"蝴蝶.gif\"\n"
                         "下一個\n"
                         "顯示圖形 300,200,\"蝴蝶.gif\"\n"
                         "k = 存成檔案(0,0,599,399,\"畫面.bmp\")\n",
                         "--size 600x400 --workdir '" + folder.path.string() + "'", surface),
              0);
    const QImage still(QString::fromStdString((folder.path / "畫面.bmp").string()), "BMP");
    EXPECT_EQ(still.pixel(at), red);
    EXPECT_EQ(still.pixel(opaque + QPoint(300, 200)), frame.pixel(opaque));
    EXPECT_EQ(surface.pixel(opaque + QPoint(300, 200)), frame.pixel(opaque));

    std::ofstream(folder.path / "文字.gif") << "not a picture at all\n";
    ASSERT_EQ(runDrawing(folder, "顯示圖形 0,0,\"文字.gif\"\n背景 \"藍色\"\n",
                         "--size 40x30 --workdir '" + folder.path.string() + "'", surface),
              1);
    EXPECT_EQ(surface.pixel(0, 0), white);
}

}  // namespace
