// The run window with real key and mouse events: the run and its finish line, the
// error box of a fault, closing with F10 and a double-click, the coordinate
// read-out, the repaint rule, stopping a runaway program, keys typed ahead, and
// the mouse pick of 滑鼠.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <initializer_list>

#include "encoding/big5.h"
#include "encoding/big5_qstring.h"
#include "interpreter/interpreter.h"
#include "run_testing.h"
#include "runwindow/run_in_window.h"
#include "runwindow/surface.h"
#include "runwindow/window/image_view.h"
#include "runwindow/window/mouse_pick_window.h"
#include "runwindow/window/run_window.h"
#include "runwindow/window/window_host.h"

using namespace tolvik;
using namespace tolvik::runwindow;
using namespace tolvik::runwindow::testing;

namespace {

const QString kFinishCaption = QStringLiteral("  請按F10 或用滑鼠按兩下(Double Click)關閉執行畫面  ");
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// A run window for one test, with its own variables.
struct Run {
    ProcessState process;
    RunWindow window;
    bool closed = false;

    explicit Run(std::initializer_list<const char*> lines)
        : window(big5Lines(lines), "/tmp/", QStringLiteral("執行視窗"), process) {
        window.setClosedHandler([this] { closed = true; });
    }
    std::string variable(const char* name) { return big5ToUtf8(process.variables.get(utf8ToBig5(name))); }
    void setVariable(const char* name, const char* value) { process.variables.set(name, value); }
    bool running() const { return window.state() == RunWindow::State::Running; }
    bool ended() const { return window.state() == RunWindow::State::Ended; }
};

// Answers every message box that comes up with OK, keeping its title and text.
struct BoxWatcher {
    QStringList seen;
    QList<QMessageBox::Icon> icons;
    QList<bool> finishLineUp;

    BoxWatcher(QObject* owner, QWidget* finishLine) {
        whenReady(owner, [this, finishLine] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible()) continue;
                seen << box->windowTitle() + "|" + box->text();
                icons << box->icon();
                finishLineUp << finishLine->isVisible();
                box->accept();
            }
            return false;
        });
    }
};

// Moves the mouse over the surface view through the window system, buttons up.
void moveMouse(RunWindow& window, QPoint onSurface) {
    QTest::mouseMove(window.windowHandle(), window.surfaceView().mapTo(&window, onSurface));
}

bool waitForEnd(const Run& run) {
    return QTest::qWaitFor([&run] { return run.ended(); }, 20000);
}

}  // namespace

class TestRunWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The window covers the screen, white and borderless; the finish line stays
    // hidden while the program waits and shows with its caption at the end,
    // docked at the bottom over the full width.
    void finishLineAfterTheRun() {
        Run run({"畫方 10,10,50,50,\"紅色\",\"紅色\",1", "暫停"});
        bool finishUpInWait = true;
        QRgb shownInWait = 0;
        whenReady(&run.window, [&] {
            if (!run.window.host().waitingForKey()) return false;
            finishUpInWait = run.window.finishLine().isVisible();
            shownInWait = run.window.presentedImage().pixel(20, 20);
            QTest::keyClick(&run.window, Qt::Key_Space);
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));

        QVERIFY(run.window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(run.window.windowTitle(), QStringLiteral("執行視窗"));
        QCOMPARE(run.window.geometry(), run.window.screen()->geometry());
        QCOMPARE(run.window.surface().image().size(), run.window.size());
        QVERIFY(!finishUpInWait);
        QCOMPARE(shownInWait, kRed);  // a wait shows the drawing
        QCOMPARE(run.window.result().end, RunEnd::Finished);
        QVERIFY(run.window.finishLine().isVisible());
        QCOMPARE(run.window.finishLine().text(), kFinishCaption);
        QCOMPARE(run.window.finishLine().palette().color(QPalette::Window), QColor(Qt::yellow));
        QTRY_COMPARE(run.window.finishLine().geometry().bottom(), run.window.height() - 1);
        QCOMPARE(run.window.finishLine().width(), run.window.width());
        QCOMPARE(run.window.surfaceView().height(), run.window.height() - run.window.finishLine().height());
        QVERIFY(!run.closed);
        // The parts keep the names testers know them by.
        QCOMPARE(run.window.objectName(), QStringLiteral("frmRun"));
        QCOMPARE(run.window.findChild<QWidget*>(QStringLiteral("imgRun")),
                 static_cast<QWidget*>(&run.window.surfaceView()));
        QCOMPARE(run.window.findChild<QLabel*>(QStringLiteral("lblFinish")), &run.window.finishLine());
        QCOMPARE(run.window.findChild<QLabel*>(QStringLiteral("lblXY")), &run.window.coordinateReadOut());
    }

    // runInWindow shows a run window for the run, waits until the learner closes
    // it and gives how the run ended; the window goes with the run.
    void runInWindowGivesTheResult() {
        QStringList boxes;
        int closedWithF10 = 0;
        QObject watch;
        whenReady(&watch, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    boxes << box->text();
                    box->accept();
                } else if (auto* run = dynamic_cast<RunWindow*>(widget);
                           run && run->isVisible() && run->state() == RunWindow::State::Ended) {
                    ++closedWithF10;
                    run->keyReleased(Qt::Key_F10);
                }
            }
            return false;
        });
        const RunResult result = runInWindow(big5Lines({"結果 = 1", "顯示 5/0"}), "/tmp/", QStringLiteral("Tolvik--p"));
        QCOMPARE(result.end, RunEnd::Fault);
        QCOMPARE(QString::fromStdString(result.faultMessage), QStringLiteral("Floating point division by zero"));
        QCOMPARE(result.faultLine, 1);
        QCOMPARE(boxes, QStringList{"Floating point division by zero"});
        QCOMPARE(closedWithF10, 1);
        for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!dynamic_cast<RunWindow*>(widget));
    }

    // A fault ends the run with an error box titled "Tolvik4.0", then the finish line.
    void faultShowsErrorBox() {
        Run run({"顯示 5/0", "顯示 \"不該出現\""});
        BoxWatcher boxes(&run.window, &run.window.finishLine());
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(boxes.seen, QStringList{"Tolvik4.0|Floating point division by zero"});
        QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
        QCOMPARE(boxes.finishLineUp.value(0), false);
        QCOMPARE(run.window.result().end, RunEnd::Fault);
        QVERIFY(run.window.finishLine().isVisible());
    }

    // With an explanation for the fault, the box says it first, then the exact
    // message, which the result keeps unchanged. The explanation is asked with
    // the program and the fault's line.
    void faultBoxExplainsTheFault() {
        Run run({"甲 = 1", "顯示 5/0"});
        run.window.setExplainers(
            [](const std::string& message, const std::vector<std::string>& program, int line) {
                return QStringLiteral("不能除以 0。") + QString::fromStdString(message).left(8) +
                       QString::number(line) + fromBig5(program.at(static_cast<size_t>(line)));
            },
            nullptr);
        QStringList informative;
        whenReady(&run.window, [&] {
            auto* box = run.window.findChild<QMessageBox*>(QStringLiteral("faultBox"));
            if (!box || !box->isVisible()) return false;
            informative << box->windowTitle() << box->text() << box->informativeText();
            box->accept();
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(informative,
                 (QStringList{"Tolvik4.0", "不能除以 0。Floating1顯示 5/0", "Floating point division by zero"}));
        QCOMPARE(run.window.result().faultMessage, std::string("Floating point division by zero"));
    }

    // A message box of the language keeps its own text and says under it what
    // the explanation, asked with the running line, tells; the run goes on.
    void messageBoxExplainsTheLanguagesMessage() {
        Run run({"甲 = 1", "丙 = 乙 + 1", "顯示 \"完\""});
        run.window.setExplainers(
            nullptr, [](const std::string& message, const std::vector<std::string>& program, int line) {
                if (fromBig5(message).startsWith(QStringLiteral("完"))) return QString();
                return QStringLiteral("第 %1 行：").arg(line + 1) + fromBig5(program.at(static_cast<size_t>(line)));
            });
        QStringList seen;
        whenReady(&run.window, [&] {
            auto* box = run.window.findChild<QMessageBox*>();
            if (!box || !box->isVisible()) return false;
            seen << box->text() << box->informativeText();
            box->accept();
            return seen.size() == 4;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(seen, (QStringList{"你的程式發生了錯誤, 找不到變數 乙", "第 2 行：丙 = 乙 + 1", "完", ""}));
    }

    // A run that shows nothing new for a while says at the window's edge how to
    // stop it, and Esc stops it; Esc then closes the ended window. A program that
    // reads keys gets Esc as its own key, and the window names Ctrl+C instead.
    void aQuietRunSaysHowToStopIt() {
        {
            Run run({"當 1 = 1", "結束當"});
            QString said;
            bool atTheEdge = false;
            whenReady(&run.window, [&] {
                QLabel& hint = run.window.howToStop();
                if (!run.running() || !hint.isVisible()) return false;
                said = hint.text();
                const QRect view = run.window.surfaceView().rect();
                atTheEdge = hint.geometry().bottomRight() == view.bottomRight() && hint.width() < view.width() / 2;
                QTest::keyClick(&run.window, Qt::Key_Escape);
                return true;
            });
            run.window.showForRun();
            QVERIFY(waitForEnd(run));
            QCOMPARE(said, QStringLiteral("程式還在執行。要停下來，請按 Esc。"));
            QVERIFY(atTheEdge);
            QCOMPARE(run.window.result().end, RunEnd::Stopped);
            QVERIFY(!run.window.howToStop().isVisible());
            QTest::keyClick(&run.window, Qt::Key_Escape);
            QVERIFY(run.closed);
        }
        {
            Run run({"鍵 = 按鍵(1)", "當 1 = 1", "結束當"});
            QString said;
            size_t queued = 0;
            bool runningAfterEsc = false;
            whenReady(&run.window, [&] {
                QLabel& hint = run.window.howToStop();
                if (!run.running() || !hint.isVisible()) return false;
                said = hint.text();
                QTest::keyClick(&run.window, Qt::Key_Escape);  // the program's key: queued, no stop
                queued = run.window.host().queuedKeys();
                runningAfterEsc = !run.window.host().stopRequested();
                QTest::keyClick(&run.window, Qt::Key_C, Qt::ControlModifier);
                return true;
            });
            run.window.showForRun();
            QVERIFY(waitForEnd(run));
            QCOMPARE(said, QStringLiteral("程式還在執行。要停下來，請按 Ctrl+C。"));
            QCOMPARE(queued, size_t{1});
            QVERIFY(runningAfterEsc);
            QCOMPARE(run.window.result().end, RunEnd::Stopped);
        }
    }

    // Pressing F10 does nothing; releasing it closes the window.
    void f10ReleaseCloses() {
        Run run({});
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QTest::keyPress(&run.window, Qt::Key_F10);
        QVERIFY(!run.closed);
        QVERIFY(run.window.isVisible());
        QTest::keyRelease(&run.window, Qt::Key_F10);
        QVERIFY(run.closed);
        QVERIFY(!run.window.isVisible());
    }

    // A double-click on the surface closes the window; one on the finish line does not.
    void doubleClickCloses() {
        Run run({});
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QTest::mouseDClick(&run.window.finishLine(), Qt::LeftButton);
        QVERIFY(!run.closed);
        QTest::mouseDClick(&run.window.surfaceView(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(run.closed);
        QVERIFY(!run.window.isVisible());
    }

    // F10 released while the program runs closes the window only when it has ended.
    void f10DuringTheRunClosesAtTheEnd() {
        Run run({"goOn = 0", "當 goOn = 0", "結束當"});
        bool closedWhileRunning = true;
        whenReady(&run.window, [&] {
            if (run.variable("goOn") != "0") return false;
            QTest::keyClick(&run.window, Qt::Key_F10);
            closedWhileRunning = run.closed || !run.running();
            run.setVariable("goOn", "1");
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QVERIFY(!closedWhileRunning);
        QCOMPARE(run.window.result().end, RunEnd::Finished);
        QVERIFY(run.closed);
    }

    // The read-out: hidden while the program runs, then (12,34) shown 10 to the
    // right of and 5 below the pointer; near the right edge left of the pointer.
    void coordinateReadOut() {
        Run run({"顯示滑鼠座標", "goOn = 0", "當 goOn = 0", "結束當"});
        bool hiddenWhileRunning = false;
        whenReady(&run.window, [&] {
            if (run.variable("goOn") != "0") return false;
            hiddenWhileRunning = run.window.coordinateReadOut().isHidden();
            run.setVariable("goOn", "1");
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QVERIFY(hiddenWhileRunning);
        QLabel& readOut = run.window.coordinateReadOut();
        QVERIFY(readOut.isVisible());
        QCOMPARE(readOut.text(), QStringLiteral("x"));

        moveMouse(run.window, QPoint(300, 200));
        moveMouse(run.window, QPoint(12, 34));
        QCOMPARE(readOut.text(), QStringLiteral("(12,34)"));
        QCOMPARE(readOut.pos(), QPoint(22, 39));
        QCOMPARE(readOut.size(), readOut.sizeHint());

        int x = run.window.surfaceView().width() - 4;
        moveMouse(run.window, QPoint(x, 34));
        QCOMPARE(readOut.text(), QStringLiteral("(%1,34)").arg(x));
        QCOMPARE(readOut.pos(), QPoint(x - readOut.width(), 39));
    }

    // Without 顯示滑鼠座標 the read-out never shows.
    void noReadOutUnlessAsked() {
        Run run({"畫線 0,0,10,10"});
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        moveMouse(run.window, QPoint(40, 50));
        QVERIFY(run.window.coordinateReadOut().isHidden());
        QCOMPARE(run.window.coordinateReadOut().text(), QStringLiteral("x"));
    }

    // A drawing loop without 更新畫面 shows nothing while it runs, though the window
    // is served; Ctrl+C stops it at once, without an error box, the finish line
    // comes up and the drawing shows.
    void ctrlCStopsARunawayLoop() {
        Run run({"當 1 = 1", "  畫方 10,10,50,50,\"紅色\",\"紅色\",1", "結束當"});
        BoxWatcher boxes(&run.window, &run.window.finishLine());
        QRgb presented = 0, painted = 0, drawn = 0;
        whenReady(&run.window, [&] {
            if (!run.running() || !run.window.surface().isCreated()) return false;
            const QImage& shown = run.window.presentedImage();
            presented = shown.isNull() ? kWhite : shown.pixel(20, 20);
            painted = run.window.surfaceView().grab().toImage().pixel(20, 20);
            drawn = run.window.surface().image().pixel(20, 20);
            QTest::keyClick(&run.window, Qt::Key_C, Qt::ControlModifier);
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(drawn, kRed);
        QCOMPARE(presented, kWhite);
        QCOMPARE(painted, kWhite);
        QCOMPARE(run.window.result().end, RunEnd::Stopped);
        QVERIFY(boxes.seen.isEmpty());
        QVERIFY(run.window.finishLine().isVisible());
        QCOMPARE(run.window.presentedImage().pixel(20, 20), kRed);
        QCOMPARE(run.window.surfaceView().grab().toImage().pixel(20, 20), kRed);
    }

    // 更新畫面 shows what was drawn before it at once, and nothing drawn after it;
    // Ctrl+Break stops the loop.
    void refreshShowsTheSurface() {
        Run run({"畫方 10,10,50,50,\"紅色\",\"紅色\",1", "更新畫面", "畫方 60,10,100,50,\"藍色\",\"藍色\",1",
                 "當 1 = 1", "結束當"});
        QRgb before = 0, after = 0, painted = 0;
        whenReady(&run.window, [&] {
            if (!run.running() || !run.window.surface().isCreated()) return false;
            before = run.window.presentedImage().pixel(20, 20);
            after = run.window.presentedImage().pixel(80, 20);
            painted = run.window.surfaceView().grab().toImage().pixel(20, 20);
            QTest::keyClick(&run.window, Qt::Key_Pause, Qt::ControlModifier);
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(before, kRed);
        QCOMPARE(painted, kRed);
        QCOMPARE(after, kWhite);
        QCOMPARE(run.window.result().end, RunEnd::Stopped);
    }

    // Keys pressed while the program runs answer the next key waits, in order.
    void keysTypedAheadAnswerTheWaits() {
        Run run({"goOn = 0", "當 goOn = 0", "結束當", "key1 = 按鍵(0)", "key2 = 按鍵(0)", "暫停", "key3 = 按鍵(0)",
                 "key4 = 按鍵(0)"});
        whenReady(&run.window, [&] {
            if (run.variable("goOn") != "0") return false;
            QTest::keyClick(&run.window, Qt::Key_A);
            QTest::keyClick(&run.window, Qt::Key_Up);
            QTest::keyClick(&run.window, Qt::Key_Return);
            QTest::keyClick(&run.window, Qt::Key_7);
            QTest::keyClick(&run.window, Qt::Key_7, Qt::KeypadModifier);
            run.setVariable("goOn", "1");
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(run.variable("key1"), std::string("A"));
        QCOMPARE(run.variable("key2"), std::string("上"));
        QCOMPARE(run.variable("key3"), std::string("7"));
        QCOMPARE(run.variable("key4"), std::string("沒有"));
    }

    // 滑鼠 shows the picking window over the run window with a copy of the drawing;
    // its first press gives the point, and the run goes on with the window open.
    void mousePickTakesTheNextPress() {
        Run run({"畫方 100,30,140,60,\"紅色\",\"紅色\",1", "滑鼠(\"XX\",\"YY\")", "滑鼠(\"X2\",\"Y2\")"});
        int picks = 0;
        QRgb shownAtPoint = 0;
        QRect placed;
        whenReady(&run.window, [&] {
            MousePickWindow* form = modalDialog<MousePickWindow>();
            if (!form) return false;
            QWidget* sheet = form->findChild<QWidget*>(QStringLiteral("imgMouse"));
            if (++picks == 1) {
                shownAtPoint = form->grab().toImage().pixel(120, 45) | 0xFF000000;
                placed = form->geometry();
                QTest::mousePress(sheet, Qt::LeftButton, {}, QPoint(120, 45));
                return false;
            }
            QTest::mousePress(sheet, Qt::LeftButton, {}, QPoint(7, 8));
            return true;
        });
        run.window.showForRun();
        QVERIFY(waitForEnd(run));
        QCOMPARE(picks, 2);
        QCOMPARE(shownAtPoint, kRed);
        QCOMPARE(placed, QRect(QPoint(0, 0), run.window.size()));
        QCOMPARE(run.variable("XX"), std::string("120"));
        QCOMPARE(run.variable("YY"), std::string("45"));
        QCOMPARE(run.variable("X2"), std::string("7"));
        QCOMPARE(run.variable("Y2"), std::string("8"));
        QVERIFY(!run.closed);
        QVERIFY(run.window.isVisible());
    }
};

QTEST_MAIN(TestRunWindow)
#include "test_run_window.moc"
