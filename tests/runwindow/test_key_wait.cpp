// The key wait dialog with real key events: its place, the key names of 按鍵, the
// time-out, 暫停 ending on any key, keys typed ahead during the run, stopping from
// the wait, and F10 answering a wait in a run window.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "encoding/big5.h"
#include "encoding/big5_qstring.h"
#include "interpreter/interpreter.h"
#include "run_testing.h"
#include "runwindow/window/key_names.h"
#include "runwindow/window/key_wait_dialog.h"
#include "runwindow/window/run_window.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

namespace {

// Presses one key in the dialog once it is up, with `modifiers` already held (as
// when Shift went down before the wait began): one key-down and its release.
void pressWhenWaiting(QObject* owner, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    whenModal<KeyWaitDialog>(owner, [key, modifiers](KeyWaitDialog& dialog) {
        QTest::simulateEvent(&dialog, true, key, modifiers, QString(), false);
        QTest::simulateEvent(&dialog, false, key, modifiers, QString(), false);
    });
}

// Whether the time-out of the dialog that is up is counting.
bool timeOutRunning(const KeyWaitDialog& dialog) {
    const auto* timer = dialog.findChild<QTimer*>(QStringLiteral("timInkey"));
    return timer && timer->isActive();
}

}  // namespace

class TestKeyWait : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The dialog is placed just below the run window, white, 120 by 39, "Inkey".
    void placedBelowTheRunWindow() {
        StandInWindow window;
        QRect placed;
        QColor color;
        QString title, name;
        bool modal = false;
        whenModal<KeyWaitDialog>(this, [&](KeyWaitDialog& dialog) {
            placed = QRect(dialog.pos(), dialog.size());  // the window with its frame, and its client size
            color = dialog.palette().color(QPalette::Window);
            title = dialog.windowTitle();
            name = dialog.objectName();
            modal = dialog.isModal();
            QTest::keyClick(&dialog, Qt::Key_Shift);
        });
        window.host->pause();
        QCOMPARE(placed, QRect(5, 485, 120, 39));
        QCOMPARE(color, QColor(Qt::white));
        QCOMPARE(title, QStringLiteral("Inkey"));
        QCOMPARE(name, QStringLiteral("frmInkey"));
        QVERIFY(modal);
        QVERIFY(!modalDialog());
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
        StandInWindow window;
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, name);
        pressWhenWaiting(this, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.host->waitKey(0), toBig5(name));
        QVERIFY(!modalDialog());
        // As the run window names the key for a wait to come.
        const std::optional<std::string> named = keyName(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(named.value_or(big5("沒有")), toBig5(name));
    }

    // Without a key the time-out ends the wait with "沒有"; a key ends it first.
    // Either way no time-out is left, so a 暫停 after it waits for its key.
    void timeOut() {
        StandInWindow window;
        QCOMPARE(window.host->waitKey(50), big5("沒有"));

        bool timerRunning = false;
        whenModal<KeyWaitDialog>(this, [&](KeyWaitDialog& dialog) {
            timerRunning = timeOutRunning(dialog);
            QTest::keyClick(&dialog, Qt::Key_B);
        });
        QCOMPARE(window.host->waitKey(60000), std::string("B"));
        QVERIFY(timerRunning);

        bool pauseTimed = true;
        whenModal<KeyWaitDialog>(this, [&](KeyWaitDialog& dialog) {
            pauseTimed = timeOutRunning(dialog);
            QTest::keyClick(&dialog, Qt::Key_Space);
        });
        window.host->pause();
        QVERIFY(!pauseTimed);
    }

    // 暫停 ends on any key, one without a name too; the next 按鍵 takes its own key.
    void pauseEndsOnAnyKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier);
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier);
    }
    void pauseEndsOnAnyKey() {
        StandInWindow window;
        QFETCH(int, key);
        QFETCH(int, modifiers);
        pressWhenWaiting(this, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        window.host->pause();
        QVERIFY(!modalDialog());
        pressWhenWaiting(this, Qt::Key_Q);
        QCOMPARE(window.host->waitKey(0), std::string("Q"));
    }

    // Only the first key of a wait counts: a second one in the same burst goes to
    // nobody, and the next wait takes its own key.
    void onlyTheFirstKeyCounts() {
        StandInWindow window;
        whenModal<KeyWaitDialog>(this, [](KeyWaitDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_X);
            QTest::keyClick(&dialog, Qt::Key_Y);
        });
        QCOMPARE(window.host->waitKey(0), std::string("X"));
        pressWhenWaiting(this, Qt::Key_Z);
        QCOMPARE(window.host->waitKey(0), std::string("Z"));
    }

    // Keys pressed while the program ran answer the next waits in order, 按鍵 and
    // 暫停 alike, without showing the dialog.
    void keysTypedAhead() {
        StandInWindow window;
        for (const char* name : {"A", "上", "", "Enter", "", "B"})
            window.host->keyPressed(*name ? std::optional(big5(name)) : std::nullopt);
        QObject watch;
        bool shown = false;
        whenModal<KeyWaitDialog>(&watch, [&](KeyWaitDialog& dialog) {
            shown = true;
            dialog.close();
        });
        QCOMPARE(window.host->waitKey(0), std::string("A"));
        window.host->pause();                             // 上
        QCOMPARE(window.host->waitKey(0), big5("沒有"));  // a key without a name
        window.host->pause();                             // Enter
        window.host->pause();                             // a key without a name
        QCOMPARE(window.host->waitKey(1), std::string("B"));
        QCOMPARE(window.host->queuedKeys(), size_t(0));
        QVERIFY(!shown);
    }

    // A key that reaches the run window during a wait answers it all the same.
    void keyThroughTheRunWindow() {
        StandInWindow window;
        whenModal<KeyWaitDialog>(this, [&](KeyWaitDialog&) { window.host->keyPressed(std::string("Esc")); });
        QCOMPARE(window.host->waitKey(0), std::string("Esc"));
    }

    // Ctrl+C in the wait stops the program: the wait ends and nothing waits again.
    void ctrlCStops() {
        StandInWindow window;
        pressWhenWaiting(this, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(window.host->waitKey(0), big5("沒有"));
        QVERIFY(window.host->stopRequested());
        QVERIFY(!modalDialog());
        QCOMPARE(window.host->waitKey(0), big5("沒有"));
        window.host->pause();
    }

    // F10 answers a wait with "沒有" at once; its release reaches the run window,
    // which closes as soon as the program has ended.
    void f10InARunWindow() {
        ProcessState process;
        RunWindow run({utf8ToBig5("k = 按鍵(0)"), utf8ToBig5("暫停")}, "/tmp/", QStringLiteral("run"), process);
        bool closed = false;
        run.setClosedHandler([&] { closed = true; });
        int waits = 0;
        bool closedInSecondWait = true;
        QTimer poll;
        poll.callOnTimeout([&] {
            KeyWaitDialog* dialog = modalDialog<KeyWaitDialog>();
            if (!dialog) return;
            if (++waits == 1) {
                QTest::keyPress(dialog, Qt::Key_F10);
                QTest::keyRelease(&run, Qt::Key_F10);
            } else {
                closedInSecondWait = closed;
                QTest::keyClick(dialog, Qt::Key_Space);
            }
        });
        poll.start(1);
        run.showForRun();
        QVERIFY(QTest::qWaitFor([&] { return run.state() == RunWindow::State::Ended; }, 20000));
        QCOMPARE(big5ToUtf8(process.variables.get("k")), std::string("沒有"));
        QCOMPARE(waits, 2);
        QVERIFY(!closedInSecondWait);
        QVERIFY(closed);
    }
};

QTEST_MAIN(TestKeyWait)
#include "test_key_wait.moc"
