// The key wait dialog with real key events: the key names of 按鍵, the time-out,
// the label that 暫停 leaves alone, keys typed ahead during the run, stopping from
// the wait, and F10 answering a wait in a run window.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/key_wait.h"
#include "runwindow/window/run_window.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;

namespace {

std::string big5(const char* utf8) {
    return utf8ToBig5(utf8);
}

// Acts on the key wait dialog once it is up as the modal window; the timer goes
// with `owner`.
void whenWaiting(QObject* owner, std::function<void(TfrmInkey&)> act) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        TfrmInkey& form = frmInkey();
        if (!form.isVisible() || QApplication::activeModalWidget() != &form) return;
        timer->stop();
        act(form);
    });
    timer->start(1);
}

// Presses one key in the dialog once it is up, with `modifiers` already held (as
// when Shift went down before the wait began): one key-down and its release.
void pressWhenWaiting(QObject* owner, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    whenWaiting(owner, [key, modifiers](TfrmInkey& form) {
        QTest::simulateEvent(&form, true, key, modifiers, QString(), false);
        QTest::simulateEvent(&form, false, key, modifiers, QString(), false);
    });
}

QString caption() {
    return frmInkey().lblInkey->text();
}

}  // namespace

class TestKeyWait : public QObject {
    Q_OBJECT

    QWidget window;
    Surface screen{[] { return QSize(640, 480); }, processBuffers()};
    std::unique_ptr<WindowHost> host;

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        window.resize(640, 480);
    }
    void init() {
        host = std::make_unique<WindowHost>(&window, screen, [] {});
    }
    void cleanup() { host.reset(); }

    // The dialog starts with "nil", which a 暫停 answered by a key without a name
    // leaves; it is placed just below the run window, white, 120 by 39, "Inkey".
    void startsWithNilBelowTheRunWindow() {
        QCOMPARE(caption(), QStringLiteral("nil"));
        QVERIFY(frmInkey().lblInkey->isHidden());
        QRect placed;
        QColor color;
        whenWaiting(this, [&](TfrmInkey& form) {
            placed = QRect(form.pos(), form.size());  // the window with its frame, and its client size
            color = form.palette().color(QPalette::Window);
            QTest::keyClick(&form, Qt::Key_Shift);
        });
        host->pause();
        QCOMPARE(caption(), QStringLiteral("nil"));
        QCOMPARE(placed, QRect(5, 485, 120, 39));
        QCOMPARE(color, QColor(Qt::white));
        QCOMPARE(frmInkey().windowTitle(), QStringLiteral("Inkey"));
        QVERIFY(frmInkey().isModal());
    }

    // What 按鍵 gives for a key pressed in the dialog.
    void keyNames_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("name");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
        QTest::newRow("A") << int(Qt::Key_A) << none << "A";
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A";
        QTest::newRow("Z") << int(Qt::Key_Z) << none << "Z";
        QTest::newRow("main-row 7") << int(Qt::Key_7) << none << "7";
        QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << "沒有";
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "Enter";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "Enter";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "Esc";
        QTest::newRow("space") << int(Qt::Key_Space) << none << "空白";
        QTest::newRow("left") << int(Qt::Key_Left) << none << "左";
        QTest::newRow("up") << int(Qt::Key_Up) << none << "上";
        QTest::newRow("right") << int(Qt::Key_Right) << none << "右";
        QTest::newRow("down") << int(Qt::Key_Down) << none << "下";
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "F1";
        QTest::newRow("F9") << int(Qt::Key_F9) << none << "F9";
        QTest::newRow("F10") << int(Qt::Key_F10) << none << "沒有";
        QTest::newRow(":") << int(Qt::Key_Colon) << shift << ":";
        QTest::newRow("@") << int(Qt::Key_At) << shift << "@";
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << "沒有";
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "沒有";
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "沒有";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "沒有";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "沒有";
    }
    void keyNames() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, name);
        pressWhenWaiting(this, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(host->waitKey(0), toBig5(name));
        QVERIFY(!frmInkey().isVisible());
        QCOMPARE(keyName(key, Qt::KeyboardModifiers(modifiers)), toBig5(name));  // as the run window names it
    }

    // Without a key the time-out ends the wait with "沒有"; a key ends it first.
    // Either way no time-out is left, so a 暫停 after it waits for its key.
    void timeOut() {
        QCOMPARE(host->waitKey(50), big5("沒有"));
        QCOMPARE(frmInkey().timInkey->interval(), 0);
        QVERIFY(!frmInkey().timInkey->isActive());

        bool timerRunning = false;
        whenWaiting(this, [&](TfrmInkey& form) {
            timerRunning = form.timInkey->isActive();
            QTest::keyClick(&form, Qt::Key_B);
        });
        QCOMPARE(host->waitKey(60000), std::string("B"));
        QVERIFY(timerRunning);
        QCOMPARE(frmInkey().timInkey->interval(), 0);
        QVERIFY(!frmInkey().timInkey->isActive());

        bool pauseTimed = true;
        whenWaiting(this, [&](TfrmInkey& form) {
            pauseTimed = form.timInkey->isActive();
            QTest::keyClick(&form, Qt::Key_Space);
        });
        host->pause();
        QVERIFY(!pauseTimed);
    }

    // 暫停 names a key with a name and leaves the label alone for one without.
    void pauseKeepsTheLabel() {
        pressWhenWaiting(this, Qt::Key_Q);
        QCOMPARE(host->waitKey(0), std::string("Q"));
        pressWhenWaiting(this, Qt::Key_Control, Qt::ControlModifier);
        host->pause();
        QCOMPARE(caption(), QStringLiteral("Q"));
        pressWhenWaiting(this, Qt::Key_F5);
        host->pause();
        QCOMPARE(caption(), QStringLiteral("F5"));
    }

    // Only the first key of a wait counts: a second one in the same burst goes to
    // nobody, and the next wait takes its own key.
    void onlyTheFirstKeyCounts() {
        whenWaiting(this, [](TfrmInkey& form) {
            QTest::keyClick(&form, Qt::Key_X);
            QTest::keyClick(&form, Qt::Key_Y);
        });
        QCOMPARE(host->waitKey(0), std::string("X"));
        pressWhenWaiting(this, Qt::Key_Z);
        QCOMPARE(host->waitKey(0), std::string("Z"));
    }

    // Keys pressed while the program ran answer the next waits in order, without
    // showing the dialog, named as the dialog names keys.
    void keysTypedAhead() {
        for (const char* name : {"A", "上", "沒有", "Enter", "沒有", "沒有"}) host->keyPressed(big5(name));
        QObject watch;
        bool shown = false;
        whenWaiting(&watch, [&](TfrmInkey& form) {
            shown = true;
            form.close();
        });
        QCOMPARE(host->waitKey(0), std::string("A"));
        host->pause();
        QCOMPARE(caption(), QStringLiteral("上"));
        QCOMPARE(host->waitKey(0), big5("沒有"));
        host->pause();
        QCOMPARE(caption(), QStringLiteral("Enter"));
        host->pause();
        QCOMPARE(caption(), QStringLiteral("Enter"));
        QCOMPARE(host->waitKey(1), big5("沒有"));  // the last one, typed ahead
        QCOMPARE(host->queuedKeys(), size_t(0));
        QVERIFY(!shown);
    }

    // A key that reaches the run window during a wait answers it all the same.
    void keyThroughTheRunWindow() {
        whenWaiting(this, [this](TfrmInkey&) { host->keyPressed("Esc"); });
        QCOMPARE(host->waitKey(0), std::string("Esc"));
    }

    // Ctrl+C in the wait stops the program: the wait ends and nothing waits again.
    void ctrlCStops() {
        pressWhenWaiting(this, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(host->waitKey(0), big5("沒有"));
        QVERIFY(host->stopRequested());
        QVERIFY(!frmInkey().isVisible());
        QCOMPARE(host->waitKey(0), big5("沒有"));
        host->pause();
    }

    // F10 answers a wait with "沒有" at once; its release reaches the run window,
    // which closes as soon as the program has ended.
    void f10InARunWindow() {
        ProcessState process;
        TfrmRun run({utf8ToBig5("k = 按鍵(0)"), utf8ToBig5("暫停")}, "/tmp/", QStringLiteral("run"), process);
        bool closed = false;
        run.setClosedHandler([&] { closed = true; });
        int waits = 0;
        bool closedInSecondWait = true;
        QTimer poll;
        poll.callOnTimeout([&] {
            TfrmInkey& form = frmInkey();
            if (!form.isVisible() || QApplication::activeModalWidget() != &form) return;
            if (++waits == 1) {
                QTest::keyPress(&form, Qt::Key_F10);
                QTest::keyRelease(&run, Qt::Key_F10);
            } else {
                closedInSecondWait = closed;
                QTest::keyClick(&form, Qt::Key_Space);
            }
        });
        poll.start(1);
        run.showForRun();
        QVERIFY(QTest::qWaitFor([&] { return run.state() == TfrmRun::State::Ended; }, 20000));
        QCOMPARE(big5ToUtf8(process.variables.get("k")), std::string("沒有"));
        QCOMPARE(waits, 2);
        QVERIFY(!closedInSecondWait);
        QVERIFY(closed);
    }
};

QTEST_MAIN(TestKeyWait)
#include "test_key_wait.moc"
