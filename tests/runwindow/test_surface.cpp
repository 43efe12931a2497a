// The drawing surface's pixel rules, checked on real pixels: rectangles, ellipses,
// lines and the flood fill, and figures far off the surface or with huge pens.
#include <QGuiApplication>
#include <QtTest>

#include <climits>
#include <vector>

#include "runwindow/buffers.h"
#include "runwindow/surface.h"

using namespace tolvik;
using namespace tolvik::runwindow;

namespace {

// Draws figures on a surface held in memory and compares the pixels with positions worked out by
// hand or by a slow reference walk. A typical test makes its own TestSurface, sets pen and brush,
// draws, then reads single pixels or scans the image for bounds, colour counts and neighbours. A
// count that matches the list of expected pixels, together with a check of each of them, proves
// that a line has those pixels and no others. Figures at the limits of int are checked the same
// way, by what they leave on the visible part.
constexpr unsigned kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
// The raw values above have a zero alpha byte, so they must go through toRgb() before they can
// equal a pixel read from the image.
const QRgb black = toRgb(kBlack), red = toRgb(kRed), blue = toRgb(kBlue), white = toRgb(kWhite);

// A surface of the given size with buffers of its own.
struct TestSurface {
    // Must stay above `surface`: members are built in declaration order, and the surface's
    // constructor is handed this object.
    OffscreenBuffers buffers;
    Surface surface;
    // The callback captures both numbers by value because the surface may ask for its size after
    // this constructor has returned.
    explicit TestSurface(int width = 200, int height = 150)
        : surface([width, height] { return QSize(width, height); }, buffers) {}
    QRgb at(int x, int y) { return surface.image().pixel(x, y); }
    void pen(unsigned color, int width = 1) {
        surface.setPenColor(color);
        surface.setPenWidth(width);
    }
};

// The smallest rectangle holding every pixel that is not `background`.
QRect drawnBounds(const QImage& image, QRgb background = 0xFFFFFFFF) {
    // A null rectangle adds nothing to a union, so an untouched image gives a null result, and (0,
    // 0) is not included by accident.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Matches the exact colour only; each comparison counts as 0 or 1.
int countOf(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color;
    return n;
}

// Whether some pixel of colour `a` has a left, right, upper or lower neighbour of colour `b`.
bool touches(const QImage& image, QRgb a, QRgb b) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != a) continue;
            // Diagonal neighbours are left out because a four-way fill does not pass between them.
            const QPoint around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (QPoint p : around)
                if (image.valid(p) && image.pixel(p) == b) return true;
        }
    return false;
}

// The pixels of the one-pixel line as a walk over every step would give them:
// step i goes round(i * minor / major) along the minor axis, halves rounded up.
std::vector<QPoint> walkedLine(long long x1, long long y1, long long x2, long long y2, QSize onto) {
    std::vector<QPoint> points;
    // The difference INT_MAX - INT_MIN is 4294967295, which needs more than an int.
    const long long dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long major = xMajor ? std::llabs(dx) : std::llabs(dy), minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    // Stopping before step `major` leaves out the end point. A line of no length gives no points
    // and never reaches the division by `major` below.
    for (long long i = 0; i < major; ++i) {
        // Adding `major` before dividing by 2 * major rounds to the nearest whole step. With major
        // 160 and minor 63, step 1 gives 286 / 320 = 0 and step 2 gives 412 / 320 = 1. The 128-bit
        // product leaves room for full int spans, where 2 * i * minor can pass 64 bits.
        const long long q = static_cast<long long>((static_cast<__int128>(2) * i * minor + major) / (2 * major));
        // The signs go on after the rounding, so a half step moves away from the start in either
        // direction.
        const long long along = i * ((xMajor ? dx : dy) < 0 ? -1 : 1), across = q * ((xMajor ? dy : dx) < 0 ? -1 : 1);
        const long long x = x1 + (xMajor ? along : across), y = y1 + (xMajor ? across : along);
        // The bounds test comes before the casts, so only values that fit an int are narrowed.
        if (x >= 0 && y >= 0 && x < onto.width() && y < onto.height())
            points.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
    return points;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table of rows for
// the slot of the same name without that ending. No surface is shared between tests, so they do
// not depend on their order.
class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void createdWhiteOnFirstUseAtTheSizeThen() {
        QSize size(40, 30);
        OffscreenBuffers buffers;
        // Captures by reference, unlike TestSurface, so that the test can change the size between
        // calls and see when it is taken.
        Surface surface([&size] { return size; }, buffers);
        QVERIFY(!surface.isCreated());
        // Before creation the width comes from the callback. Asking for it must not fix the size,
        // since the change to 64 x 48 below still has to count.
        QCOMPARE(surface.width(), 40);
        size = QSize(64, 48);
        surface.line(0, 0, 1, 0);
        QVERIFY(surface.isCreated());
        // Comes after the first drawing call, so the surface must ignore it and stay 64 x 48.
        size = QSize(10, 10);
        QCOMPARE(surface.image().size(), QSize(64, 48));
        QCOMPARE(surface.width(), 64);
        QCOMPARE(surface.height(), 48);
        // The line from (0, 0) to (1, 0) leaves out its end, so exactly one of the 3072 pixels is
        // black.
        QCOMPARE(countOf(surface.image(), white), 64 * 48 - 1);
        QCOMPARE(surface.penColor(), black);
        QCOMPARE(surface.penWidth(), 1);
        QCOMPARE(surface.brushColor(), white);
    }

    void colourValuesHaveRedInTheLowByte() {
        QCOMPARE(toRgb(0x0000FF), qRgb(255, 0, 0));
        QCOMPARE(toRgb(0x00FF00), qRgb(0, 255, 0));
        QCOMPARE(toRgb(0xFF0000), qRgb(0, 0, 255));
        // Three different bytes show the whole swap: 0x56, the low byte, becomes red, 0x34 stays
        // green and 0x12 becomes blue.
        QCOMPARE(toRgb(0x123456), qRgb(0x56, 0x34, 0x12));
    }

    void rectangleCoversUpToTheFarCornerMinusOne_data() {
        QTest::addColumn<QRect>("corners");  // x1, y1 as the top-left, x2, y2 as the bottom-right, any order
        QTest::newRow("top-left first") << QRect(QPoint(10, 10), QPoint(50, 40));
        // QRect keeps the two corners as given without sorting them, so left() is 50 and right()
        // is 10 here, and the surface receives them in that order.
        QTest::newRow("bottom-right first") << QRect(QPoint(50, 40), QPoint(10, 10));
        QTest::newRow("top-right first") << QRect(QPoint(50, 10), QPoint(10, 40));
        QTest::newRow("bottom-left first") << QRect(QPoint(10, 40), QPoint(50, 10));
    }
    void rectangleCoversUpToTheFarCornerMinusOne() {
        QFETCH(QRect, corners);
        TestSurface t;
        t.pen(kBlack);
        t.surface.setBrushColor(kRed);
        t.surface.rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        // The far sides 50 and 40 are exclusive, so the last column is 49 and the last row 39,
        // whichever corner came first.
        QCOMPARE(drawnBounds(t.surface.image()), QRect(QPoint(10, 10), QPoint(49, 39)));
        for (QPoint p :
             {QPoint(10, 10), QPoint(49, 10), QPoint(10, 39), QPoint(49, 39), QPoint(30, 10), QPoint(49, 25)})
            QCOMPARE(t.at(p.x(), p.y()), black);
        for (QPoint p : {QPoint(11, 11), QPoint(48, 38), QPoint(30, 25)}) QCOMPARE(t.at(p.x(), p.y()), red);
        // Inside the one-pixel outline lie columns 11 to 48 and rows 11 to 38, which is 38 x 28 =
        // 1064 pixels.
        QCOMPARE(countOf(t.surface.image(), red), 38 * 28);
    }

    void rectangleWithEqualSidesDrawsNothing() {
        TestSurface t;
        t.surface.setBrushColor(kRed);
        t.surface.rectangle(10, 10, 10, 50);
        t.surface.rectangle(10, 10, 50, 10);
        t.surface.ellipse(10, 10, 10, 50);
        // Not even the outline may appear: with the default black pen a stray line would lower the
        // count of 30000.
        QCOMPARE(countOf(t.surface.image(), white), 200 * 150);
    }

    void widePenIsCentredOnTheOutline() {
        TestSurface t;
        t.pen(kBlack, 5);
        t.surface.setBrushColor(kRed);
        t.surface.rectangle(20, 20, 61, 61);  // outline through columns and rows 20 and 60
        // A width of 5 reaches two pixels to either side of the outline, so the left side covers
        // columns 18 to 22 and the right side 58 to 62.
        for (int x : {18, 20, 22, 58, 60, 62}) QCOMPARE(t.at(x, 40), black);
        for (int y : {18, 22, 58, 62}) QCOMPARE(t.at(40, y), black);
        QCOMPARE(t.at(17, 40), white);
        QCOMPARE(t.at(63, 40), white);
        QCOMPARE(t.at(40, 17), white);
        // The brush starts right after the pen's inner edge, at column 23, and runs to column 57.
        QCOMPARE(t.at(23, 40), red);
        QCOMPARE(t.at(57, 40), red);
        QCOMPARE(t.at(17, 17), white);  // the outer corners are round
    }

    void thinLineLeavesOutItsEndPoint_data() {
        QTest::addColumn<QLine>("line");
        QTest::newRow("right") << QLine(10, 10, 20, 10);
        QTest::newRow("left") << QLine(20, 10, 10, 10);
        QTest::newRow("down") << QLine(5, 5, 5, 60);
        QTest::newRow("up") << QLine(5, 60, 5, 5);
        QTest::newRow("diagonal") << QLine(0, 0, 40, 40);
        QTest::newRow("shallow") << QLine(10, 100, 170, 37);
        QTest::newRow("steep") << QLine(150, 140, 131, 3);
    }
    void thinLineLeavesOutItsEndPoint() {
        QFETCH(QLine, line);
        TestSurface t;
        // A width of 0 must still draw a line one pixel thick, as the count below demands.
        t.pen(kRed, 0);
        t.surface.line(line.x1(), line.y1(), line.x2(), line.y2());
        const QImage& image = t.surface.image();
        QCOMPARE(t.at(line.x1(), line.y1()), red);
        QCOMPARE(t.at(line.x2(), line.y2()), white);
        // Each step along the longer axis gives one pixel: the shallow line has dx 160 and dy -63,
        // so 160 pixels. This holds only because all the rows lie wholly on the surface.
        QCOMPARE(countOf(image, red), std::max(std::abs(line.dx()), std::abs(line.dy())));
        // The walked points are all different, so finding each of them red, with the count already
        // equal, leaves no room for a stray pixel.
        for (QPoint p : walkedLine(line.x1(), line.y1(), line.x2(), line.y2(), image.size()))
            QCOMPARE(image.pixel(p), red);
    }

    void clippedLineHasTheWalkedPixels_data() {
        // The columns are 64-bit so that the test can subtract the extremes without overflow; the
        // values are narrowed to int only for the call.
        QTest::addColumn<qint64>("x1");
        QTest::addColumn<qint64>("y1");
        QTest::addColumn<qint64>("x2");
        QTest::addColumn<qint64>("y2");
        // This line hits an exact half at x = 0: step 100000 gives 100000 * 74011 / 200000 =
        // 37005.5, rounded up to 37006, so y is -37000 + 37006 = 6. Clipping must not lose that
        // rounding.
        QTest::newRow("in from the left") << qint64(-100000) << qint64(-37000) << qint64(100000) << qint64(37011);
        QTest::newRow("steep through") << qint64(60) << qint64(-90001) << qint64(140) << qint64(90007);
        QTest::newRow("backwards") << qint64(123457) << qint64(90001) << qint64(-77777) << qint64(-20000);
        QTest::newRow("extremes") << qint64(INT_MIN) << qint64(-1000) << qint64(INT_MAX) << qint64(1000);
        QTest::newRow("extreme diagonal") << qint64(INT_MIN) << qint64(INT_MIN) << qint64(INT_MAX) << qint64(INT_MAX);
    }
    void clippedLineHasTheWalkedPixels() {
        QFETCH(qint64, x1);
        QFETCH(qint64, y1);
        QFETCH(qint64, x2);
        QFETCH(qint64, y2);
        TestSurface t;
        t.pen(kRed);
        t.surface.line(int(x1), int(y1), int(x2), int(y2));
        const QImage& image = t.surface.image();
        std::vector<QPoint> expected;
        // The reference walk takes one turn per pixel of length: about 200000 for the first and
        // third rows, but over four billion for the extremes.
        if (std::llabs(x2 - x1) < 10'000'000 && std::llabs(y2 - y1) < 10'000'000)
            expected = walkedLine(x1, y1, x2, y2, image.size());
        else  // too long to walk here: both extremes cross the surface as y = x * dy / dx
            for (int x = 0; x < image.width(); ++x) {
                // The diagonal has y = x and leaves the bottom after 150 pixels. The other extreme
                // rises 2000 over 4294967295 columns, so it stays on row 0 across the whole
                // surface.
                const int y = x1 == y1 ? x : 0;
                if (y < image.height()) expected.emplace_back(x, y);
            }
        QCOMPARE(countOf(image, red), int(expected.size()));
        for (QPoint p : expected) QCOMPARE(image.pixel(p), red);
    }

    void wideLineHasRoundCapsAtBothEnds() {
        TestSurface t;
        t.pen(kBlue, 9);
        t.surface.line(50, 50, 150, 50);
        // A width of 9 reaches four pixels to either side of row 50, so rows 46 to 54 are covered.
        for (int y = 46; y <= 54; ++y) QCOMPARE(t.at(100, y), blue);
        QCOMPARE(t.at(100, 45), white);
        QCOMPARE(t.at(100, 55), white);
        QCOMPARE(t.at(46, 50), blue);   // the cap before the start
        QCOMPARE(t.at(154, 50), blue);  // and after the end
        QCOMPARE(t.at(45, 50), white);
        // (46, 46) is about 5.7 pixels from the start at (50, 50), beyond the pen's radius of 4.5.
        QCOMPARE(t.at(46, 46), white);  // round, not square
        QCOMPARE(t.at(154, 54), white);
        QCOMPARE(drawnBounds(t.surface.image()), QRect(QPoint(46, 46), QPoint(154, 54)));
    }

    void evenWidthLineIsThatManyPixelsThick() {
        TestSurface t;
        t.pen(kBlue, 2);
        t.surface.line(20, 30, 120, 30);
        t.surface.line(150, 10, 150, 100);
        // The scans count thickness without fixing which side the extra pixel falls on. Column 70
        // crosses only the horizontal line and row 50 only the vertical one.
        int thick = 0, wide = 0;
        for (int y = 0; y < 150; ++y) thick += t.at(70, y) == blue;
        for (int x = 0; x < 200; ++x) wide += t.at(x, 50) == blue;
        QCOMPARE(thick, 2);
        QCOMPARE(wide, 2);
    }

    void ellipseIsInscribedInItsArea() {
        TestSurface t;
        t.pen(kBlack);
        t.surface.setBrushColor(kRed);
        // The corners come in bottom-right first, and the larger ones are exclusive as for a
        // rectangle, hence the last column 109 and last row 59.
        t.surface.ellipse(110, 60, 10, 10);
        QCOMPARE(drawnBounds(t.surface.image()), QRect(QPoint(10, 10), QPoint(109, 59)));
        QCOMPARE(t.at(60, 35), red);
        QCOMPARE(t.at(10, 35), black);
        QCOMPARE(t.at(109, 35), black);
        QCOMPARE(t.at(60, 10), black);
        QCOMPARE(t.at(60, 59), black);
        QCOMPARE(t.at(11, 11), white);  // the corners of the area stay
        QCOMPARE(t.at(108, 58), white);
    }

    void fillInsideOrOutsideASquare() {
        TestSurface t;
        t.surface.rectangle(10, 10, 50, 50);  // black on white
        t.surface.setBrushColor(kRed);
        t.surface.floodFill(30, 30);
        // The fill takes the 38 x 38 = 1444 white pixels within the outline and leaves the outline
        // itself black.
        QCOMPARE(countOf(t.surface.image(), red), 38 * 38);
        QCOMPARE(t.at(11, 11), red);
        QCOMPARE(t.at(10, 30), black);
        QCOMPARE(t.at(5, 5), white);

        TestSurface u;
        u.surface.rectangle(10, 10, 50, 50);
        u.surface.setBrushColor(kRed);
        u.surface.floodFill(5, 5);
        // All but the 40 x 40 square with its outline turns red: 30000 - 1600 = 28400 pixels.
        QCOMPARE(countOf(u.surface.image(), red), 200 * 150 - 40 * 40);
        QCOMPARE(u.at(30, 30), white);
        QCOMPARE(u.at(199, 149), red);
    }

    void fillTakesOnlyTheExactColourFourWays() {
        TestSurface t;
        t.surface.image().setPixel(30, 30, qRgb(255, 255, 254));  // almost white is a wall
        t.pen(kBlack);
        // The line covers the pixels with x + y = 100, from (0, 100) to (100, 0). It has to aim
        // one step past the edge, because an end at (100, 0) would leave that pixel open and let
        // the fill through.
        t.surface.line(0, 100, 101, -1);  // a diagonal that cuts off the top-left corner
        t.surface.setBrushColor(kBlue);
        t.surface.floodFill(10, 10);
        QCOMPARE(t.at(10, 10), blue);
        QCOMPARE(t.at(150, 100), white);
        QCOMPARE(t.at(30, 30), qRgb(255, 255, 254));
        // A white pixel beside a blue one would mean that the fill stopped without a wall or
        // crossed the diagonal.
        QVERIFY(!touches(t.surface.image(), blue, white));
    }

    void thinDiagonalsCloseATriangle() {
        TestSurface t;
        t.pen(kBlack, 1);
        // Each line leaves out its own end point, which the next one draws as its start, so the
        // three must run head to tail to close the corners.
        t.surface.line(20, 20, 180, 33);
        t.surface.line(180, 33, 37, 140);
        t.surface.line(37, 140, 20, 20);
        t.surface.setBrushColor(kRed);
        t.surface.floodFill(60, 50);
        t.surface.setBrushColor(kBlue);
        t.surface.floodFill(0, 0);
        QCOMPARE(t.at(60, 50), red);
        QCOMPARE(t.at(199, 149), blue);
        // The triangle's area is about 9490 pixels, so this rules out a fill that stops early
        // while leaving room for the outline.
        QVERIFY(countOf(t.surface.image(), red) > 5000);
        QVERIFY(!touches(t.surface.image(), red, blue));
    }

    void ellipseOutlineClosesItsInside() {
        TestSurface t;
        t.surface.ellipse(10, 5, 34, 145);   // tall and thin
        t.surface.ellipse(60, 70, 199, 85);  // long and flat
        t.surface.setBrushColor(kBlue);
        // The fill starts outside both ellipses, so a gap in either outline would let blue reach
        // the centres checked below.
        t.surface.floodFill(0, 0);
        QCOMPARE(t.at(22, 75), white);
        QCOMPARE(t.at(130, 77), white);
        QVERIFY(!touches(t.surface.image(), white, blue));
    }

    void fillFromOffTheSurfaceOrWithItsOwnColourChangesNothing() {
        TestSurface t;
        t.surface.rectangle(10, 10, 50, 50);
        // A deep copy, so that later drawing on the surface cannot change it too.
        const QImage before = t.surface.image().copy();
        t.surface.setBrushColor(kRed);
        // Columns run to 199 and rows to 149, so 200 and 150 are the first values outside.
        for (QPoint p : {QPoint(-1, 5), QPoint(200, 5), QPoint(5, 150), QPoint(5, -1), QPoint(INT_MIN, INT_MAX)})
            t.surface.floodFill(p.x(), p.y());
        // White on white: newly filled pixels would look the same as unfilled ones, so a fill that
        // only compares colours might never finish.
        t.surface.setBrushColor(kWhite);
        t.surface.floodFill(5, 5);
        QCOMPARE(t.surface.image(), before);
    }

    // None of these may hang, crash or allocate more than the surface holds.
    void hugeCoordinatesAndPensStayOnTheSurface_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("box");
        // The one colour that the whole visible surface must have after the figure is drawn.
        QTest::addColumn<QRgb>("everywhere");
        // Its width does not fit an int, so only the corner values of this rectangle may be used,
        // not width() or height().
        const QRect all(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
        const QRect far(QPoint(INT_MIN, INT_MIN), QPoint(INT_MIN + 10, INT_MIN + 10));
        // About 707 million pixels from the surface along the diagonal, within the radius of about
        // 1074 million that a pen of INT_MAX has.
        const QRect reaching(QPoint(-500000000, -500000000), QPoint(-499999990, -499999990));
        QTest::newRow("rectangle round the surface") << "rect" << 1 << all << red;
        // The outline lies about 2147 million pixels away, twice the pen's radius, so only the
        // brush colour shows.
        QTest::newRow("rectangle whose huge pen stays far") << "rect" << INT_MAX << all << red;
        QTest::newRow("rectangle whose huge pen reaches") << "rect" << INT_MAX << reaching << black;
        QTest::newRow("far rectangle") << "rect" << 1000 << far << white;
        QTest::newRow("ellipse round the surface") << "ellipse" << 1 << all << red;
        QTest::newRow("ellipse with a huge pen") << "ellipse" << 100000 << QRect(-50, -50, 300, 250) << black;
        QTest::newRow("ellipse whose huge pen reaches") << "ellipse" << INT_MAX << reaching << black;
        QTest::newRow("far ellipse") << "ellipse" << 3 << far << white;
        QTest::newRow("line far above") << "line" << 1 << QRect(QPoint(INT_MIN, -5), QPoint(INT_MAX, -5)) << white;
        QTest::newRow("wide line over the surface")
            << "line" << 100000 << QRect(QPoint(-1000000000, 75), QPoint(1000000000, 80)) << black;
        QTest::newRow("widest line that reaches") << "line" << INT_MAX << reaching << black;
        // Some 3037 million pixels away along the diagonal, out of reach even for this pen.
        QTest::newRow("widest line from afar") << "line" << INT_MAX << far << white;
    }
    void hugeCoordinatesAndPensStayOnTheSurface() {
        QFETCH(QString, figure);
        QFETCH(int, width);
        QFETCH(QRect, box);
        QFETCH(QRgb, everywhere);
        TestSurface t;
        t.pen(kBlack, width);
        t.surface.setBrushColor(kRed);
        // With a rectangle made from two points, right() and bottom() return exactly the second
        // point, so the extremes arrive unchanged.
        const int x1 = box.left(), y1 = box.top(), x2 = box.right(), y2 = box.bottom();
        if (figure == "rect")
            t.surface.rectangle(x1, y1, x2, y2);
        else if (figure == "ellipse")
            t.surface.ellipse(x1, y1, x2, y2);
        else
            t.surface.line(x1, y1, x2, y2);
        // Counting all 30000 pixels catches a single wrong one anywhere on the surface.
        QCOMPARE(countOf(t.surface.image(), everywhere), 200 * 150);
    }
};

// Supplies main() with the application object. The .moc file has to be included after the class
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SurfaceTest)
#include "test_surface.moc"
