// The mouse picking window with real mouse events while it is modal: 滑鼠 over a
// copy of the run window's drawing, the point pick of the editor, the line,
// rectangle and ellipse drags with their rubber band, and picks without movement.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "runwindow/buffers.h"
#include "runwindow/surface.h"
#include "runwindow/window/mouse_pick.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

// Calls `act` once the picking window is up and modal; `act` ends the pick.
void whenShown(QObject* owner, std::function<void(TfrmMouse&)> act) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        TfrmMouse& form = frmMouse();
        if (!form.isVisible() || QApplication::activeModalWidget() != &form) return;
        timer->stop();
        timer->deleteLater();
        act(form);
    });
    timer->start(1);
}

// Shows the picking window in an editor mode over 400 x 300 pixels, as the
// editor's snippets do, with `act` doing the user's part.
void editorPick(QObject* owner, const QString& mode, const QString& hint, std::function<void(TfrmMouse&)> act) {
    TfrmMouse& form = frmMouse();
    form.lblKind->setText(mode);
    form.lblHint->setText(hint);
    form.setGeometry(0, 0, 400, 300);
    whenShown(owner, std::move(act));
    form.exec();
}

// What the window shows now, pixel by pixel.
QRgb shown(TfrmMouse& form, QPoint at) {
    return form.grab().toImage().pixel(at) | 0xFF000000;
}

void press(TfrmMouse& form, QPoint at) {
    QTest::mousePress(form.imgMouse, Qt::LeftButton, {}, at);
}
void moveTo(TfrmMouse& form, QPoint at) {
    QTest::mouseMove(form.imgMouse, at);
}
void release(TfrmMouse& form, QPoint at) {
    QTest::mouseRelease(form.imgMouse, Qt::LeftButton, {}, at);
}

QStringList dragLabels(TfrmMouse& form) {
    return {form.lblSX->text(), form.lblSY->text(), form.lblEX->text(), form.lblEY->text()};
}

}  // namespace

class TestMousePick : public QObject {
    Q_OBJECT

private slots:
    // The one window of the process, borderless and modal, with the design captions
    // until the first pick.
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        TfrmMouse& form = frmMouse();
        QCOMPARE(&frmMouse(), &form);
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.isModal());
        QCOMPARE(form.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form.lblX->text(), QStringLiteral("lblX"));
        QCOMPARE(form.lblEY->text(), QStringLiteral("lblEY"));
        QCOMPARE(form.lblHint->text(), TfrmMouse::kHintDrag);
        QVERIFY(form.lblHint->isHidden());
    }

    // 滑鼠 shows a copy of the run window's drawing at the run window's place and
    // size, without the hint, and the first press gives the point.
    void mouseFunctionGivesThePressPoint() {
        OffscreenBuffers buffers;
        Surface surface([] { return QSize(320, 240); }, buffers);
        surface.setPenColor(0x0000FF);  // red: 0x00BBGGRR
        surface.setBrushColor(0x0000FF);
        surface.rectangle(100, 30, 140, 60);
        QWidget runWindow;
        runWindow.resize(320, 240);
        WindowHost host(&runWindow, surface, [] {});

        QRect placed;
        QRgb atPoint = 0, outside = 0;
        bool hintShown = true, closedOnPress = false;
        whenShown(this, [&](TfrmMouse& form) {
            placed = form.geometry();
            atPoint = shown(form, {120, 45});
            outside = shown(form, {200, 100});
            hintShown = form.lblHint->isVisible();
            press(form, {120, 45});
            closedOnPress = !form.isVisible();
        });
        Point point = host.pickPoint();

        QCOMPARE(point.x, 120);
        QCOMPARE(point.y, 45);
        TfrmMouse& form = frmMouse();
        QCOMPARE(form.lblX->text(), QStringLiteral("120"));
        QCOMPARE(form.lblY->text(), QStringLiteral("45"));
        QCOMPARE(form.lblKind->text(), QStringLiteral("滑鼠"));
        QCOMPARE(placed, QRect(0, 0, 320, 240));
        QCOMPARE(atPoint, kRed);
        QCOMPARE(outside, kWhite);
        QVERIFY(!hintShown);
        QVERIFY(closedOnPress);
        // The window shows a copy: drawing on afterwards does not reach it.
        surface.rectangle(0, 0, 320, 240);
        QCOMPARE(form.picture().pixel(200, 100) | 0xFF000000, kWhite);
    }

    // The picture and text snippets: whatever the sheet showed is cleared to white,
    // the red hint is up, and the press closes the window without waiting for the
    // release.
    void pointPickClosesOnThePress() {
        QImage red(400, 300, QImage::Format_RGB32);
        red.fill(Qt::red);
        frmMouse().setPicture(red);
        bool hintShown = false, closedOnPress = false;
        QRgb sheet = 0;
        editorPick(this, TfrmMouse::kModePoint, TfrmMouse::kHintPicture, [&](TfrmMouse& form) {
            hintShown = form.lblHint->isVisible() && form.lblHint->pos() == QPoint(16, 8);
            sheet = shown(form, {300, 200});
            press(form, {33, 44});
            closedOnPress = !form.isVisible();
            release(form, {33, 44});
        });
        TfrmMouse& form = frmMouse();
        QVERIFY(hintShown);
        QCOMPARE(sheet, kWhite);
        QVERIFY(closedOnPress);
        QCOMPARE(form.lblX->text(), QStringLiteral("33"));
        QCOMPARE(form.lblY->text(), QStringLiteral("44"));
        QCOMPARE(form.lblSX->text(), QStringLiteral("33"));
        QCOMPARE(form.lblSY->text(), QStringLiteral("44"));
        QCOMPARE(form.lblHint->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(form.lblHint->font().pixelSize(), 24);
    }

    // A line drag shows one black line from the press point to the pointer; the
    // line's earlier positions are wiped out, and the labels give both ends.
    void lineDragDrawsARubberBand() {
        QRgb firstLine = 0, firstWiped = 0, secondLine = 0, beyond = 0;
        bool hintShown = false;
        editorPick(this, TfrmMouse::kModeLine, TfrmMouse::kHintDrag, [&](TfrmMouse& form) {
            press(form, {20, 60});
            moveTo(form, {200, 60});
            firstLine = shown(form, {110, 60});
            moveTo(form, {20, 250});
            firstWiped = shown(form, {110, 60});
            secondLine = shown(form, {20, 150});
            beyond = shown(form, {20, 270});
            hintShown = form.lblHint->isVisible();
            release(form, {20, 250});
        });
        TfrmMouse& form = frmMouse();
        QCOMPARE(firstLine, kBlack);
        QCOMPARE(firstWiped, kWhite);
        QCOMPARE(secondLine, kBlack);
        QCOMPARE(beyond, kWhite);
        QVERIFY(hintShown);
        QVERIFY(form.lblHint->isHidden());
        QVERIFY(!form.isVisible());
        QCOMPARE(dragLabels(form), QStringList({"20", "60", "20", "250"}));
        // The sheet keeps the last line after the window has closed.
        QCOMPARE(form.picture().pixel(20, 150) | 0xFF000000, kBlack);
    }

    // A rectangle drag from (10, 10) to (60, 40) shows an outline 51 pixels wide
    // and 31 high at (10, 10) while dragging.
    void rectangleDragShowsItsOutline() {
        QRect outline;
        QImage drawn;
        editorPick(this, TfrmMouse::kModeRectangle, TfrmMouse::kHintDrag, [&](TfrmMouse& form) {
            press(form, {10, 10});
            moveTo(form, {35, 70});
            moveTo(form, {60, 40});
            outline = form.shpMouse->isVisible() ? form.shpMouse->geometry() : QRect();
            drawn = form.shpMouse->grab().toImage();
            release(form, {60, 40});
        });
        TfrmMouse& form = frmMouse();
        QCOMPARE(outline, QRect(10, 10, 51, 31));
        for (QPoint edge : {QPoint(0, 0), QPoint(50, 30), QPoint(25, 0), QPoint(0, 15), QPoint(50, 15)})
            QCOMPARE(drawn.pixel(edge) | 0xFF000000, kBlack);
        QCOMPARE(drawn.pixel(25, 15) | 0xFF000000, kWhite);
        QVERIFY(form.shpMouse->isHidden());
        QCOMPARE(dragLabels(form), QStringList({"10", "10", "60", "40"}));
    }

    // An ellipse drag shows an elliptic outline on the sheet while dragging.
    void ellipseDragShowsItsOutline() {
        QRgb left = 0, top = 0, corner = 0, centre = 0;
        editorPick(this, TfrmMouse::kModeEllipse, TfrmMouse::kHintDrag, [&](TfrmMouse& form) {
            press(form, {100, 100});
            moveTo(form, {200, 160});
            left = shown(form, {100, 130});
            top = shown(form, {150, 100});
            corner = shown(form, {102, 102});
            centre = shown(form, {150, 130});
            release(form, {200, 160});
        });
        QCOMPARE(left, kBlack);
        QCOMPARE(top, kBlack);
        QCOMPARE(corner, kWhite);
        QCOMPARE(centre, kWhite);
        QCOMPARE(dragLabels(frmMouse()), QStringList({"100", "100", "200", "160"}));
    }

    // A press and a release at the same point, without moving, give the press point
    // as both ends.
    void dragWithoutMovement_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("line") << TfrmMouse::kModeLine;
        QTest::newRow("rectangle") << TfrmMouse::kModeRectangle;
        QTest::newRow("ellipse") << TfrmMouse::kModeEllipse;
    }
    void dragWithoutMovement() {
        QFETCH(QString, mode);
        editorPick(this, mode, TfrmMouse::kHintDrag, [](TfrmMouse& form) {
            press(form, {50, 70});
            release(form, {50, 70});
        });
        TfrmMouse& form = frmMouse();
        QVERIFY(!form.isVisible());
        QCOMPARE(dragLabels(form), QStringList({"50", "70", "50", "70"}));
    }

    // Moves before the press draw nothing, and a drag leftwards and upwards gives
    // its points as they are.
    void movesBeforeThePressAndBackwardDrags() {
        QRgb untouched = 0;
        editorPick(this, TfrmMouse::kModeRectangle, TfrmMouse::kHintDrag, [&](TfrmMouse& form) {
            moveTo(form, {300, 200});
            untouched = form.shpMouse->isVisible() ? kBlack : kWhite;
            press(form, {300, 200});
            moveTo(form, {250, 150});
            release(form, {250, 150});
        });
        QCOMPARE(untouched, kWhite);
        QCOMPARE(dragLabels(frmMouse()), QStringList({"300", "200", "250", "150"}));
    }
};

QTEST_MAIN(TestMousePick)
#include "test_mouse_pick.moc"
