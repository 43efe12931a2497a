// Text, fonts and pictures on the surface, checked on real pixels: the text's box
// in the brush colour, the Windows font names drawn with the faces that stand in
// for them, in every style, BMP (opaque and transparent), JPEG and GIF pictures,
// and pictures that are broken or too large ending the run with the file error.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <vector>

#include "runwindow/text/font_table.h"
#include "surface_testing.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

namespace {

// A GIF89a of one frame from colour indices; `transparent` (when >= 0) is the
// index that lets the background through. The LZW data sends a clear code
// before every pixel, so that all codes have the same width.
QByteArray gifOf(int width, int height, const std::vector<QRgb>& palette, const std::vector<int>& pixels,
                 int transparent = -1) {
    QByteArray gif("GIF89a");
    auto le16 = [&gif](int v) { gif.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    le16(width);
    le16(height);
    gif.append(char(0x81)).append('\0').append('\0');  // a table of 4 colours
    for (int i = 0; i < 4; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[i] : 0;
        gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    gif.append("\x21\xF9\x04", 3).append(char(transparent >= 0 ? 1 : 0)).append("\0\0", 2);
    gif.append(char(transparent >= 0 ? transparent : 0)).append('\0');
    gif.append(',').append("\0\0\0\0", 4);
    le16(width);
    le16(height);
    gif.append('\0').append(char(2));  // no local table; codes start at 3 bits
    QByteArray data;
    unsigned bits = 0, count = 0;
    auto code = [&](unsigned c) {
        bits |= c << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8) data.append(char(bits & 0xFF));
    };
    for (int p : pixels) {
        code(4);
        code(unsigned(p));
    }
    code(5);
    if (count) data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

// The header of a 24-bit BMP of the given size, without its pixels.
QByteArray bmpHeaderOnly(int width, int height) {
    QByteArray bmp(54, 0);
    auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + quint32(width) * 3 * quint32(height));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    bmp[26] = 1;
    bmp[28] = 24;
    return bmp;
}

// Writes a file in `folder` and gives its path as the interpreter holds it.
std::string writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return big5(folder.filePath(name));
}

bool near(QRgb a, QRgb b, int tolerance = 8) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

class SurfaceTextAndPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void textStandsOnABoxOfTheBrushColour() {
        PatternSurface t;
        t.clear(kBlue);
        t.surface.setBrushColor(kRed);
        t.surface.textOut(20, 30, big5("你好 Tolvik"));
        QImage& image = t.surface.image();
        QRect box;
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == blue) continue;
                box |= QRect(x, y, 1, 1);
                ink += image.pixel(x, y) == qRgb(0, 0, 0);
            }
        QCOMPARE(box.topLeft(), QPoint(20, 30));
        QCOMPARE(box.height(), t.surface.font().lineHeight());
        QCOMPARE(box.width(), t.surface.font().width("你好 Tolvik"));
        QCOMPARE(box.height(), 12);  // MS Sans Serif, 8 points
        QVERIFY(ink > 20);
        t.surface.textOut(INT_MAX, INT_MIN, big5("far away"));  // draws nothing, and does not fail
    }

    void fontTakesNameSizeColourAndStyle() {
        PatternSurface t;
        QCOMPARE(t.surface.font().request().name, std::string("MS Sans Serif"));
        QCOMPARE(t.surface.font().request().pixelSize, 11);  // 8 points
        FontSpec wanted{big5("標楷體"), 24, kRed, unsigned(FontStyle::Bold) | unsigned(FontStyle::StrikeOut)};
        t.surface.setFont(wanted);
        const text::FontRequest& font = t.surface.font().request();
        QCOMPARE(font.name, std::string("標楷體"));
        QCOMPARE(font.pixelSize, 32);
        QVERIFY(font.bold);
        QVERIFY(font.strikeOut);
        QVERIFY(!font.italic);
        QVERIFY(!font.underline);
        QCOMPARE(t.surface.fontColor(), red);
        t.surface.setFont(FontSpec{big5("標楷體"), -40, kRed, 0});  // a height in pixels
        QCOMPARE(t.surface.font().request().pixelSize, 40);
        t.surface.setFont(FontSpec{big5("標楷體"), 100000, kRed, 0});  // larger than a screen
        QCOMPARE(t.surface.font().request().pixelSize, 2048);
    }

    void picturesAreDrawnAtTheirOwnSize() {
        QTemporaryDir folder;
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(white);
        picture.setPixel(1, 1, qRgb(255, 0, 0));
        picture.setPixel(3, 0, qRgb(0, 128, 0));
        QVERIFY(picture.save(folder.path() + "/圖.bmp", "BMP"));
        const std::string path = big5(folder.path() + "/圖.bmp");

        PatternSurface t;
        t.clear(kBlue);
        t.surface.loadPicture(PictureKind::Bitmap, PictureMode::Opaque, path);
        t.surface.placePicture(10, 20);
        QCOMPARE(t.at(10, 20), white);
        QCOMPARE(t.at(11, 21), red);
        QCOMPARE(t.at(13, 20), toRgb(kGreen));
        QCOMPARE(t.at(14, 20), blue);
        QCOMPARE(t.at(10, 23), blue);

        // Transparent: the bottom-left pixel's colour (white) lets the surface through.
        t.surface.loadPicture(PictureKind::Bitmap, PictureMode::Transparent, path);
        t.surface.placePicture(50, 20);
        QCOMPARE(t.at(50, 20), blue);
        QCOMPARE(t.at(51, 21), red);
        QCOMPARE(t.at(53, 20), toRgb(kGreen));

        t.surface.placePicture(298, -1);  // clipped
        QCOMPARE(t.at(299, 0), red);
        t.surface.placePicture(INT_MIN, INT_MAX);
    }

    void missingPictureEndsTheRunWithItsName() {
        PatternSurface t;
        const std::string path = big5("/沒有/這張圖.jpg");
        QCOMPARE(faultOf([&] { t.surface.loadPicture(PictureKind::Jpeg, PictureMode::Opaque, path); }),
                 QString("Cannot open file /沒有/這張圖.jpg"));
    }

    // Each Windows name is drawn with the face that stands in for it.
    void windowsFontNamesUseTheInstalledFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::newRow("kai") << "標楷體"
                             << "AR PL UKai TW";
        QTest::newRow("new ming") << "新細明體"
                                  << "AR PL UMing TW";
        QTest::newRow("ming") << "細明體"
                              << "AR PL UMing TW";
        QTest::newRow("ms sans serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("arial, any case") << "arial"
                                         << "Liberation Sans";
        QTest::newRow("times new roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("courier new") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("chinese sans") << "微軟正黑體"
                                      << "Liberation Sans";
        QTest::newRow("unknown") << "沒有這種字型"
                                 << "AR PL UMing TW";
    }
    void windowsFontNamesUseTheInstalledFaces() {
        QFETCH(QString, name);
        QFETCH(QString, face);
        PatternSurface t;
        t.surface.setFont(FontSpec{big5(name), 12, 0, 0});
        QCOMPARE(QString::fromStdString(t.surface.font().lineFamily()), face);
    }

    // Every name of the table and one no machine has, Chinese and Latin mixed, in
    // every style: the text's box in the brush colour, the text on it in plain
    // pixels of the font colour, nothing drawn outside the box but a leaning or
    // thickened last glyph.
    void everyFaceWritesOnItsBox_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<unsigned>("style");
        QStringList names{QStringLiteral("沒有這種字型")};
        for (const text::NamedFaces& row : text::knownNames())
            names += QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        const unsigned all = unsigned(FontStyle::Bold) | unsigned(FontStyle::Italic) | unsigned(FontStyle::Underline) |
                             unsigned(FontStyle::StrikeOut);
        for (const QString& name : names)
            for (unsigned style : {0u, unsigned(FontStyle::Bold), unsigned(FontStyle::Italic), all})
                QTest::newRow(qPrintable(name + " " + QString::number(style))) << name << style;
    }
    void everyFaceWritesOnItsBox() {
        QFETCH(QString, name);
        QFETCH(unsigned, style);
        PatternSurface t(400, 100);
        t.clear(kBlue);
        t.surface.setBrushColor(kGreen);
        t.surface.setFont(FontSpec{big5(name), 20, kRed, style});
        t.surface.textOut(10, 20, big5("Tolvik 你好，字！"));
        text::TextFont& font = t.surface.font();
        const QRect box(10, 20, int(font.width("Tolvik 你好，字！")), font.lineHeight());
        QVERIFY(box.width() > 100 && box.height() >= 20);
        int ink = 0, other = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb pixel = t.at(x, y);
                const bool inBox = box.contains(x, y), nearBox = box.adjusted(0, -2, 6, 2).contains(x, y);
                if (pixel == red && nearBox)
                    ++ink;
                else if (pixel != (inBox ? toRgb(kGreen) : blue))
                    ++other;
            }
        QCOMPARE(other, 0);
        QVERIFY2(ink > 150, qPrintable(QString::number(ink)));
    }

    // Bold text has thicker strokes than plain text and reaches further right (in a
    // face whose letters are not all of one width), in a face with a bold of its
    // own and in one whose bold is made.
    void boldIsBolderThanPlain() {
        for (const char* name : {"Arial", "標楷體", "新細明體", "Times New Roman"}) {
            auto inkOf = [&](unsigned style) {
                PatternSurface t(300, 60);
                t.clear(kBlue);
                t.surface.setBrushColor(kBlue);
                t.surface.setFont(FontSpec{big5(QString::fromUtf8(name)), 24, kRed, style});
                t.surface.textOut(5, 5, big5("字 Abc"));
                int ink = 0, right = 0;
                for (int y = 0; y < 60; ++y)
                    for (int x = 0; x < 300; ++x)
                        if (t.at(x, y) == red) ++ink, right = std::max(right, x);
                return std::make_pair(ink, right);
            };
            const auto plain = inkOf(0), bold = inkOf(unsigned(FontStyle::Bold));
            QVERIFY2(bold.first > plain.first * 11 / 10, name);
            QVERIFY2(bold.second > plain.second, name);
        }
    }

    // A name no system has, even a thousand characters long, still writes text.
    void unknownAndAbsurdFontNamesStillWrite() {
        for (const QString& name : {QStringLiteral("沒有這種字型"), QString(1000, QChar(u'字'))}) {
            PatternSurface t;
            t.clear(kBlue);
            t.surface.setBrushColor(kBlue);
            t.surface.setFont(FontSpec{big5(name), 20, kRed, 0});
            t.surface.textOut(5, 5, big5(QStringLiteral("中文 ABC")));
            int ink = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 150; ++x) ink += t.at(x, y) == red;
            QVERIFY2(ink > 30, qPrintable(name.left(10)));
        }
    }

    // A JPEG is drawn opaque at its own size.
    void jpegIsDrawnOpaque() {
        QTemporaryDir folder;
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(qRgb(200, 30, 30));
        QVERIFY(picture.save(folder.filePath("相片.jpg"), "JPG", 100));
        PatternSurface t;
        t.clear(kBlue);
        t.surface.loadPicture(PictureKind::Jpeg, PictureMode::Opaque, big5(folder.filePath("相片.jpg")));
        t.surface.placePicture(100, 50);
        QVERIFY(near(t.at(100, 50), qRgb(200, 30, 30)));
        QVERIFY(near(t.at(115, 57), qRgb(200, 30, 30)));
        QCOMPARE(t.at(116, 57), blue);
        QCOMPARE(t.at(115, 58), blue);
    }

    // A still GIF's own transparent colour lets the surface show through.
    void stillGifKeepsItsTransparentPixels() {
        QTemporaryDir folder;
        const std::string path =
            writeFile(folder, "圖.gif", gifOf(2, 2, {qRgb(0, 0, 0), qRgb(0, 255, 0)}, {0, 1, 1, 0}, 0));
        PatternSurface t;
        t.clear(kBlue);
        t.surface.loadPicture(PictureKind::Gif, PictureMode::StillGif, path);
        t.surface.placePicture(10, 10);
        QCOMPARE(t.at(10, 10), blue);
        QCOMPARE(t.at(11, 10), qRgb(0, 255, 0));
        QCOMPARE(t.at(10, 11), qRgb(0, 255, 0));
        QCOMPARE(t.at(11, 11), blue);
    }

    // A transparent bitmap takes its bottom-left pixel's colour as the see-through one,
    // whatever that colour is.
    void transparentBitmapKeysOnItsBottomLeftPixel() {
        QTemporaryDir folder;
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(qRgb(0, 255, 0));
        picture.setPixel(2, 0, qRgb(255, 255, 0));
        QVERIFY(picture.save(folder.filePath("綠.bmp"), "BMP"));
        PatternSurface t;
        t.clear(kBlue);
        t.surface.loadPicture(PictureKind::Bitmap, PictureMode::Transparent, big5(folder.filePath("綠.bmp")));
        t.surface.placePicture(0, 0);
        QCOMPARE(t.at(0, 0), blue);
        QCOMPARE(t.at(0, 1), blue);
        QCOMPARE(t.at(2, 0), qRgb(255, 255, 0));
    }

    // Files that are no picture, cut short or far too large end the run with the file
    // error and draw nothing; nothing crashes.
    void brokenOrHugePicturesEndTheRun_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        const QByteArray gif = gifOf(2, 2, {qRgb(0, 0, 0), qRgb(0, 255, 0)}, {0, 1, 1, 0});
        QTest::newRow("text as bmp") << QByteArray("not a picture at all\n") << "a.bmp" << int(PictureKind::Bitmap)
                                     << int(PictureMode::Opaque);
        QTest::newRow("text as jpg") << QByteArray("not a picture at all\n") << "a.jpg" << int(PictureKind::Jpeg)
                                     << int(PictureMode::Opaque);
        QTest::newRow("text as animated gif") << QByteArray("not a picture at all\n") << "a.gif"
                                              << int(PictureKind::Gif) << int(PictureMode::AnimatedGif);
        QTest::newRow("gif cut in its header")
            << gif.left(9) << "a.gif" << int(PictureKind::Gif) << int(PictureMode::StillGif);
        QTest::newRow("20000 x 20000 bmp")
            << bmpHeaderOnly(20000, 20000) << "big.bmp" << int(PictureKind::Bitmap) << int(PictureMode::Transparent);
        QByteArray hugeGif = gif;
        for (int at : {6, 8, 0x1D, 0x1F}) {  // screen and frame 20000 x 20000
            hugeGif[at] = char(20000 & 0xFF);
            hugeGif[at + 1] = char(20000 >> 8);
        }
        QTest::newRow("20000 x 20000 gif")
            << hugeGif << "big.gif" << int(PictureKind::Gif) << int(PictureMode::StillGif);
    }
    void brokenOrHugePicturesEndTheRun() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, mode);
        QTemporaryDir folder;
        const std::string path = writeFile(folder, name, bytes);
        PatternSurface t;
        t.clear(kBlue);
        QCOMPARE(faultOf([&] { t.surface.loadPicture(PictureKind(kind), PictureMode(mode), path); }),
                 "Cannot open file " + folder.filePath(name));
        QCOMPARE(t.at(0, 0), blue);
    }

    // A GIF whose pixel data stops early still draws what it has, or ends the run.
    void truncatedGifDrawsWhatItHasOrEndsTheRun() {
        const QByteArray gif = gifOf(2, 2, {qRgb(0, 0, 0), qRgb(0, 255, 0)}, {1, 1, 1, 1});
        QTemporaryDir folder;
        const std::string path = writeFile(folder, "cut.gif", gif.left(gif.size() - 4));
        PatternSurface t;
        t.clear(kBlue);
        const QString fault = faultOf([&] {
            t.surface.loadPicture(PictureKind::Gif, PictureMode::StillGif, path);
            t.surface.placePicture(0, 0);
        });
        QVERIFY(fault.isEmpty() || fault == "Cannot open file " + folder.filePath("cut.gif"));
    }
};

QTEST_MAIN(SurfaceTextAndPicturesTest)
#include "test_surface_text_and_pictures.moc"
