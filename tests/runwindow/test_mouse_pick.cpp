// The mouse picking window with real mouse events while it is modal: 滑鼠 over a
// copy of the run window's drawing, the point pick of the editor, the line,
// rectangle and ellipse drags with their rubber band, picks without movement, and
// a window closed without a pick.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <optional>

#include "run_testing.h"
#include "runwindow/surface.h"
#include "runwindow/window/image_view.h"
#include "runwindow/window/mouse_pick_window.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

Q_DECLARE_METATYPE(MousePickWindow::DragShape)

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

// Where the editor's picks show the window in these tests.
const QRect kArea(0, 0, 400, 300);

using Drag = MousePickWindow::DragShape;

// The window's parts, found as a tester finds them.
ImageView* sheet(const MousePickWindow& window) {
    return window.findChild<ImageView*>(QStringLiteral("imgMouse"));
}
QLabel* hint(const MousePickWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("lblHint"));
}
QWidget* outline(const MousePickWindow& window) {
    return window.findChild<QWidget*>(QStringLiteral("shpMouse"));
}

// What the window shows now, pixel by pixel.
QRgb shown(MousePickWindow& window, QPoint at) {
    return window.grab().toImage().pixel(at) | 0xFF000000;
}

void press(MousePickWindow& window, QPoint at) {
    QTest::mousePress(sheet(window), Qt::LeftButton, {}, at);
}
void moveTo(MousePickWindow& window, QPoint at) {
    QTest::mouseMove(sheet(window), at);
}
void release(MousePickWindow& window, QPoint at) {
    QTest::mouseRelease(sheet(window), Qt::LeftButton, {}, at);
}

// `act` does the user's part once the window is up.
void whenPicking(QObject* owner, std::function<void(MousePickWindow&)> act) {
    whenModal<MousePickWindow>(owner, std::move(act));
}

}  // namespace

class TestMousePick : public QObject {
    Q_OBJECT

    // The editor's window, kept from one pick to the next as the editor keeps it.
    MousePickWindow picker;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Borderless and modal, a pointing hand over it, the hint hidden until a pick.
    void aBorderlessModalWindow() {
        QCOMPARE(picker.objectName(), QStringLiteral("frmMouse"));
        QVERIFY(picker.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(picker.isModal());
        QCOMPARE(picker.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(hint(picker)->isHidden());
        QCOMPARE(hint(picker)->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(hint(picker)->font().pixelSize(), 24);
    }

    // 滑鼠 shows a copy of the run window's drawing at the run window's place and
    // size, without the hint, and the first press gives the point.
    void mouseFunctionGivesThePressPoint() {
        StandInWindow window(QSize(320, 240));
        Surface& surface = window.surface;
        surface.setPenColor(0x0000FF);  // red: 0x00BBGGRR
        surface.setBrushColor(0x0000FF);
        surface.rectangle(100, 30, 140, 60);

        QRect placed;
        QRgb atPoint = 0, outside = 0, afterDrawing = 0;
        bool hintShown = true, closedOnPress = false;
        whenPicking(this, [&](MousePickWindow& form) {
            placed = form.geometry();
            atPoint = shown(form, {120, 45});
            outside = shown(form, {200, 100});
            hintShown = hint(form)->isVisible();
            // The window shows a copy: drawing on the surface does not reach it.
            surface.setBrushColor(0xFFFFFF);
            surface.rectangle(0, 0, 320, 240);
            afterDrawing = shown(form, {120, 45});
            press(form, {120, 45});
            closedOnPress = !form.isVisible();
        });
        const Point point = window.host->pickPoint();

        QCOMPARE(point.x, 120);
        QCOMPARE(point.y, 45);
        QCOMPARE(placed, QRect(0, 0, 320, 240));
        QCOMPARE(atPoint, kRed);
        QCOMPARE(outside, kWhite);
        QCOMPARE(afterDrawing, kRed);
        QVERIFY(!hintShown);
        QVERIFY(closedOnPress);
    }

    // The picture and text snippets: whatever the sheet showed is cleared to white,
    // the red hint is up, Esc closes nothing, and the press closes the window
    // without waiting for the release.
    void pointPickClosesOnThePress() {
        QImage red(400, 300, QImage::Format_RGB32);
        red.fill(Qt::red);
        whenPicking(this, [](MousePickWindow& form) { press(form, {1, 1}); });
        QVERIFY(picker.pickOnPicture(red, kArea));

        bool hintShown = false, openAfterEsc = false, closedOnPress = false;
        QString hintText;
        QRgb cleared = 0;
        whenPicking(this, [&](MousePickWindow& form) {
            hintShown = hint(form)->isVisible() && hint(form)->pos() == QPoint(16, 8);
            hintText = hint(form)->text();
            cleared = shown(form, {300, 200});
            QTest::keyClick(&form, Qt::Key_Escape);
            openAfterEsc = form.isVisible();
            press(form, {33, 44});
            closedOnPress = !form.isVisible();
            release(form, {33, 44});
        });
        QCOMPARE(picker.pickPoint(kArea, MousePickWindow::kHintPicture), std::optional(QPoint(33, 44)));
        QVERIFY(hintShown);
        QCOMPARE(hintText, QStringLiteral("請在你想出現圖形的地方點一下"));
        QCOMPARE(cleared, kWhite);
        QVERIFY(openAfterEsc);
        QVERIFY(closedOnPress);
        QVERIFY(hint(picker)->isHidden());
    }

    // A line drag shows one black line from the press point to the pointer; the
    // line's earlier positions are wiped out, and the pick gives both ends.
    void lineDragDrawsARubberBand() {
        QRgb firstLine = 0, firstWiped = 0, secondLine = 0, beyond = 0;
        bool hintShown = false;
        QString hintText;
        whenPicking(this, [&](MousePickWindow& form) {
            hintText = hint(form)->text();
            press(form, {20, 60});
            moveTo(form, {200, 60});
            firstLine = shown(form, {110, 60});
            moveTo(form, {20, 250});
            firstWiped = shown(form, {110, 60});
            secondLine = shown(form, {20, 150});
            beyond = shown(form, {20, 270});
            hintShown = hint(form)->isVisible();
            release(form, {20, 250});
        });
        QCOMPARE(picker.drag(Drag::Line, kArea), std::optional(QLine(20, 60, 20, 250)));
        QCOMPARE(hintText, QStringLiteral("請按著滑鼠左鍵不放, 拉出你所要的範圍"));
        QCOMPARE(firstLine, kBlack);
        QCOMPARE(firstWiped, kWhite);
        QCOMPARE(secondLine, kBlack);
        QCOMPARE(beyond, kWhite);
        QVERIFY(hintShown);
        QVERIFY(hint(picker)->isHidden());
        QVERIFY(!picker.isVisible());
    }

    // A rectangle drag from (10, 10) to (60, 40) shows an outline 51 pixels wide
    // and 31 high at (10, 10) while dragging.
    void rectangleDragShowsItsOutline() {
        QRect shape;
        QImage drawn;
        whenPicking(this, [&](MousePickWindow& form) {
            press(form, {10, 10});
            moveTo(form, {35, 70});
            moveTo(form, {60, 40});
            shape = outline(form)->isVisible() ? outline(form)->geometry() : QRect();
            drawn = outline(form)->grab().toImage();
            release(form, {60, 40});
        });
        QCOMPARE(picker.drag(Drag::Rectangle, kArea), std::optional(QLine(10, 10, 60, 40)));
        QCOMPARE(shape, QRect(10, 10, 51, 31));
        for (QPoint edge : {QPoint(0, 0), QPoint(50, 30), QPoint(25, 0), QPoint(0, 15), QPoint(50, 15)})
            QCOMPARE(drawn.pixel(edge) | 0xFF000000, kBlack);
        QCOMPARE(drawn.pixel(25, 15) | 0xFF000000, kWhite);
        QVERIFY(outline(picker)->isHidden());
    }

    // An ellipse drag shows an elliptic outline on the sheet while dragging.
    void ellipseDragShowsItsOutline() {
        QRgb left = 0, top = 0, corner = 0, centre = 0;
        whenPicking(this, [&](MousePickWindow& form) {
            press(form, {100, 100});
            moveTo(form, {200, 160});
            left = shown(form, {100, 130});
            top = shown(form, {150, 100});
            corner = shown(form, {102, 102});
            centre = shown(form, {150, 130});
            release(form, {200, 160});
        });
        QCOMPARE(picker.drag(Drag::Ellipse, kArea), std::optional(QLine(100, 100, 200, 160)));
        QCOMPARE(left, kBlack);
        QCOMPARE(top, kBlack);
        QCOMPARE(corner, kWhite);
        QCOMPARE(centre, kWhite);
    }

    // A press and a release at the same point, without moving, give the press point
    // as both ends.
    void dragWithoutMovement_data() {
        QTest::addColumn<Drag>("shape");
        QTest::newRow("line") << Drag::Line;
        QTest::newRow("rectangle") << Drag::Rectangle;
        QTest::newRow("ellipse") << Drag::Ellipse;
    }
    void dragWithoutMovement() {
        QFETCH(Drag, shape);
        whenPicking(this, [](MousePickWindow& form) {
            press(form, {50, 70});
            release(form, {50, 70});
        });
        QCOMPARE(picker.drag(shape, kArea), std::optional(QLine(50, 70, 50, 70)));
        QVERIFY(!picker.isVisible());
    }

    // Moves before the press draw nothing, and a drag leftwards and upwards gives
    // its points as they are.
    void movesBeforeThePressAndBackwardDrags() {
        bool outlineBeforePress = true;
        whenPicking(this, [&](MousePickWindow& form) {
            moveTo(form, {300, 200});
            outlineBeforePress = outline(form)->isVisible();
            press(form, {300, 200});
            moveTo(form, {250, 150});
            release(form, {250, 150});
        });
        QCOMPARE(picker.drag(Drag::Rectangle, kArea), std::optional(QLine(300, 200, 250, 150)));
        QVERIFY(!outlineBeforePress);
    }

    // Closed by the window system before a pick, the window gives nothing.
    void closedWithoutAPick() {
        whenPicking(this, [](MousePickWindow& form) { form.close(); });
        QCOMPARE(picker.pickPoint(kArea, MousePickWindow::kHintText), std::nullopt);
        whenPicking(this, [](MousePickWindow& form) {
            press(form, {5, 5});
            form.close();
        });
        QCOMPARE(picker.drag(Drag::Line, kArea), std::nullopt);
        QVERIFY(hint(picker)->isHidden());
    }
};

QTEST_MAIN(TestMousePick)
#include "test_mouse_pick.moc"
