// Stepping through a program from the editor: held on the first line, one line at
// a time with the line lit, the variables and the drawing in view beside the text
// and no window of its own, past comments and blank lines, over or into a 副程式, on to
// a breakpoint on every round of a loop, paused in a loop that never ends, to the
// caret's line, in slow motion; breakpoints that follow their lines and stay out
// of the file.
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QtTest>

#include <functional>

#include "editor/reading/reading_margin.h"
#include "editor/stepping/breakpoints.h"
#include "editor/stepping/current_line.h"
#include "editor/stepping/step_commands.h"
#include "editor/stepping/step_panel.h"
#include "editor/stepping/step_picture.h"
#include "editor_testing.h"
#include "run_window_testing.h"
#include "runwindow/stepping/stepper.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;
using runwindow::Stepper;

namespace {

// The variables panel as text: "name=value" per row, "*" after a lit one.
QString panelRows(const StepPanel& panel) {
    QStringList rows;
    const QTableWidget& table = panel.variablesTable();
    for (int row = 0; row < table.rowCount(); ++row) {
        const bool lit = table.item(row, 0)->background().style() != Qt::NoBrush;
        rows << table.item(row, 0)->text() + "=" + table.item(row, 1)->text() + (lit ? "*" : "");
    }
    return rows.join(',');
}

QStringList callRows(const StepPanel& panel) {
    QStringList rows;
    for (int row = 0; row < panel.callStack().count(); ++row) rows << panel.callStack().item(row)->text();
    return rows;
}

// Whether a run window shows anywhere.
bool anyRunWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<runwindow::RunWindow*>(widget) && widget->isVisible()) return true;
    return false;
}

// An editor holding `program`, with the stepping of its window.
struct SteppingEditor : Editor {
    explicit SteppingEditor(const QString& program) {
        window->startUp();
        type(program);
    }
    StepCommands& stepping() const { return window->stepping(); }
    Stepper& stepper() const { return stepping().stepper(); }
    StepPanel& panel() const { return stepping().panel(); }
    // Each time the run is held, `onHeld` sees the line (1-based) and gives the
    // next command (an item's object name).
    void whenHeld(std::function<QString(int line)> onHeld) const {
        QObject::connect(&stepper(), &Stepper::paused, window.get(),
                         [this, onHeld](int line) { trigger(onHeld(line + 1)); });
    }
};

}  // namespace

class SteppingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        quietOffscreenWarnings();
    }

    // A stepped run starts held on line 1, with no window of its own; each F7
    // goes one line, the line is lit, and the panel shows the table with what the
    // step changed lit. Nothing of an earlier run is in view. At the end nothing is
    // left to close.
    void stepsLineByLineWithTheVariablesInView() {
        setVariable(QStringLiteral("舊"), QStringLiteral("earlier run"));
        SteppingEditor e(QStringLiteral("甲 = 1\n乙 = \"二\"\n甲 = 甲 + 2\n乙 = 乙"));
        RunCloser closer;
        QStringList seen;
        bool windowShown = false;
        e.whenHeld([&](int line) {
            windowShown = windowShown || anyRunWindowShown();
            seen << QStringLiteral("%1 lit %2: %3").arg(line).arg(litLine(*e.edit()) + 1).arg(panelRows(e.panel()));
            return QStringLiteral("mRunNextLine");
        });
        e.trigger("mRunStep");
        const QStringList expected = {
            "1 lit 1: ",
            "2 lit 2: 甲=1*",
            "3 lit 3: 甲=1,乙=二*",
            "4 lit 4: 甲=3*,乙=二",
        };
        QCOMPARE(seen, expected);
        QVERIFY(!windowShown);
        QCOMPARE(closer.runWindows, 0);
        QCOMPARE(litLine(*e.edit()), -1);  // the light goes out with the run
        QCOMPARE(panelRows(e.panel()), QStringLiteral("甲=3,乙=二"));
        QVERIFY(!e.edit()->isReadOnly());
        QVERIFY(!anyRunWindowLeft());
    }

    // New, open and a recent file take the last run's word along: the status bar's
    // fault and the panel's place, variables and calls.
    void anotherProgramForgetsTheLastRun_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << "mFileNew";
        QTest::newRow("open") << "mFileOld";
        QTest::newRow("recent file") << "FF1";
    }
    void anotherProgramForgetsTheLastRun() {
        QFETCH(QString, command);
        SteppingEditor e(QStringLiteral("畫方 0,0,10,10,\"紅色\",\"紅色\",1\n甲 = 1\n乙 = 甲 / 0"));
        e.write("其他.txt", "顯示 1\n");
        e.document().addToRecentFiles(e.path("其他.txt"));
        RunCloser closer;
        e.whenHeld([](int) { return QStringLiteral("mRunContinue"); });
        e.trigger("mRunStep");
        QVERIFY(e.window->statusBar()->currentMessage().startsWith(QStringLiteral("第 3 行: ")));
        QCOMPARE(panelRows(e.panel()), QStringLiteral("甲=1"));
        QVERIFY(!e.panel().picture().picture().isNull());
        QCOMPARE(e.panel().whereLabel().text(), QStringLiteral("程式執行完了。"));

        e.dialogs->answers = {EditorDialogs::Answer::No};
        e.dialogs->files = {e.path("其他.txt")};
        e.trigger(command);
        QCOMPARE(e.window->statusBar()->currentMessage(), QString());
        QCOMPARE(panelRows(e.panel()), QString());
        QVERIFY(callRows(e.panel()).isEmpty());
        QVERIFY(e.panel().picture().picture().isNull());
        QCOMPARE(e.panel().whereLabel().text(), QStringLiteral("按「逐步執行」(Shift+F9) 開始一行一行地執行。"));
    }

    // Held, the panel's picture shows what the program has drawn so far, without
    // 更新畫面, on a sheet of the size a run over the whole screen has, scaled to
    // fit; the last picture stays after the run, until the next run starts.
    void heldRunShowsItsDrawingBesideTheText() {
        SteppingEditor e(QStringLiteral("畫方 0, 0, 400, 300, \"紅色\", \"紅色\", 1\n甲 = 1"));
        e.window->show();
        RunCloser closer;
        QColor drawn, onScreen;
        QSize sheet;
        connect(&e.stepper(), &Stepper::paused, this, [&](int line) {
            // Looked at once the pause has been shown everywhere.
            QTimer::singleShot(0, this, [&, line] {
                if (line == 1) {
                    const StepPicture& picture = e.panel().picture();
                    drawn = picture.picture().pixelColor(20, 20);
                    sheet = picture.picture().size();
                    onScreen = const_cast<StepPicture&>(picture).grab().toImage().pixelColor(
                        picture.pictureRect().topLeft() + QPoint(3, 3));
                }
                e.trigger("mRunNextLine");
            });
        });
        e.trigger("mRunStep");
        QCOMPARE(drawn, QColor(Qt::red));
        QCOMPARE(onScreen, QColor(Qt::red));
        QCOMPARE(sheet, e.window->screen()->geometry().size());
        QVERIFY(e.panel().picture().isVisible());
        QCOMPARE(e.panel().picture().picture().pixelColor(20, 20), QColor(Qt::red));  // after the run too

        e.edit()->setPlainText(QStringLiteral("甲 = 2"));
        QImage atTheNextStart(1, 1, QImage::Format_RGB32);
        connect(&e.stepper(), &Stepper::started, this, [&] { atTheNextStart = e.panel().picture().picture(); });
        e.trigger("mRunStep");
        QVERIFY(atTheNextStart.isNull());
    }

    // A stepped program that waits for a key says so in the panel; the key
    // pressed answers the program, and the run goes on.
    void aKeyWaitIsSaidInThePanel() {
        SteppingEditor e(QStringLiteral("暫停\n甲 = 1"));
        RunCloser closer;
        QString said;
        connect(&e.stepper(), &Stepper::waitingForKey, this, [&](bool waiting) {
            if (!waiting) return;
            said = e.panel().whereLabel().text();
            QTimer::singleShot(0, this, [] {
                if (QWidget* wait = QApplication::activeModalWidget()) QTest::keyClick(wait, Qt::Key_Space);
            });
        });
        e.trigger("mRunContinue");
        QCOMPARE(said, QStringLiteral("程式在等你按一個鍵：請直接按鍵盤上的鍵。"));
        QCOMPARE(variable("甲"), QStringLiteral("1"));
    }

    // F7 passes over blank lines and comments, from the first line on; a
    // breakpoint on a comment still holds there.
    void stepsPassOverCommentsAndBlankLines() {
        SteppingEditor e(QStringLiteral("// 我的程式\n\n甲 = 1\n   \n備註 再加一\n甲 = 甲 + 1\n// 完"));
        RunCloser closer;
        QList<int> held;
        QString next = QStringLiteral("mRunNextLine");
        e.whenHeld([&](int line) {
            held << line;
            return next;
        });
        e.trigger("mRunStep");
        QCOMPARE(held, (QList<int>{3, 6}));

        e.stepping().breakpoints().toggle(4);
        held.clear();
        next = QStringLiteral("mRunContinue");
        e.trigger("mRunContinue");
        QCOMPARE(held, QList<int>{5});
    }

    // The editor is usable as soon as a stepped run ends, however it ends: by
    // itself, with a fault (the fault's box comes up over the editor), or by the
    // editor's close box, which then closes the editor.
    void theEditorIsUsableAsSoonAsTheRunEnds() {
        {
            SteppingEditor e(QStringLiteral("甲 = 1\n甲 = 1 / 0"));
            e.window->show();
            RunCloser closer;
            QWidget* boxParent = nullptr;
            auto* watch = new QTimer(e.window.get());
            connect(watch, &QTimer::timeout, this, [&] {
                if (auto* box = e.window->findChild<QMessageBox*>(QStringLiteral("faultBox")); box && box->isVisible())
                    boxParent = box->parentWidget();
            });
            watch->start(1);
            e.whenHeld([&](int) { return QStringLiteral("mRunContinue"); });
            e.trigger("mRunStep");
            QCOMPARE(boxParent, e.window.get());
            QCOMPARE(closer.runWindows, 0);
            QVERIFY(!anyRunWindowLeft());
            QVERIFY(action(e.window.get(), "mRunRun")->isEnabled());
            QVERIFY(e.window->findChild<QMenu*>(QStringLiteral("mFile"))->menuAction()->isEnabled());
            QVERIFY(!e.edit()->isReadOnly());
            QCOMPARE(e.window->statusBar()->currentMessage().left(5), QStringLiteral("第 2 行"));
        }
        {
            SteppingEditor e(QStringLiteral("甲 = 1\n甲 = 2"));
            e.dialogs->files = {e.path("closing.rtf")};
            e.window->show();
            RunCloser closer;
            connect(&e.stepper(), &Stepper::paused, e.window.get(), [&e] {
                QTimer::singleShot(0, e.window.get(), [&e] { e.window->close(); });
            });
            e.trigger("mRunStep");
            QTRY_VERIFY(!e.window->isVisible());
            QVERIFY(!anyRunWindowLeft());
        }
    }

    // F6 on a 執行 line goes over the whole 副程式; F7 goes into it, and the panel
    // shows the open call with the line it returns to.
    void stepsOverOrIntoASubroutine() {
        const QString program =
            QStringLiteral("甲 = 0\n執行 加一\n甲 = 甲 * 10\n結束程式\n副程式 加一\n甲 = 甲 + 1\n結束副程式");
        {
            SteppingEditor e(program);
            RunCloser closer;
            QList<int> lines;
            e.whenHeld([&](int line) {
                lines << line;
                return QStringLiteral("mRunStepOver");
            });
            e.trigger("mRunStep");
            QCOMPARE(lines, (QList<int>{1, 2, 3, 4}));
        }
        {
            SteppingEditor e(program);
            RunCloser closer;
            QList<int> lines;
            QStringList calls;
            e.whenHeld([&](int line) {
                lines << line;
                if (line == 6) calls = callRows(e.panel());
                return QStringLiteral("mRunNextLine");
            });
            e.trigger("mRunStep");
            QCOMPARE(lines, (QList<int>{1, 2, 6, 7, 3, 4}));
            QCOMPARE(calls, QStringList{QStringLiteral("第 2 行 執行 加一 → 做完回到第 3 行")});
        }
    }

    // F5 goes on by itself and stops at a breakpoint inside a loop on every round;
    // the loop's variable leaves the panel when the loop ends.
    void breakpointStopsEveryRound() {
        SteppingEditor e(QStringLiteral("總和 = 0\n從 i = 1 到 3\n總和 = 總和 + i\n下一個\n完 = 1"));
        e.stepping().breakpoints().toggle(2);
        RunCloser closer;
        QStringList seen;
        e.whenHeld([&](int line) {
            seen << QStringLiteral("%1: %2").arg(line).arg(panelRows(e.panel()).remove('*'));
            return QStringLiteral("mRunContinue");
        });
        e.trigger("mRunContinue");  // with no run going, F5 starts one that goes on at once
        const QStringList expected = {"3: 總和=0,i=1", "3: 總和=1,i=2", "3: 總和=3,i=3"};
        QCOMPARE(seen, expected);
        QCOMPARE(panelRows(e.panel()), QStringLiteral("總和=6,完=1"));
    }

    // A loop that never ends can be paused: the editor shows the line it is on; a
    // stop then ends it there and the status bar says so.
    void pausesALoopThatNeverEnds() {
        SteppingEditor e(QStringLiteral("次數 = 0\n當 1 = 1\n次數 = 次數 + 1\n結束當"));
        RunCloser closer;
        int heldAt = 0;
        QString where;
        e.whenHeld([&](int line) {
            heldAt = line;
            where = e.panel().whereLabel().text();
            return QStringLiteral("mRunStop");
        });
        QTimer::singleShot(100, e.window.get(), [&e] { e.trigger("mRunPause"); });
        e.trigger("mRunContinue");
        QVERIFY2(heldAt >= 2 && heldAt <= 4, qPrintable(QString::number(heldAt)));
        QCOMPARE(where, QStringLiteral("停在第 %1 行，這一行還沒有執行。").arg(heldAt));
        QCOMPARE(e.window->statusBar()->currentMessage(), QStringLiteral("第 %1 行: 程式在這一行停下來了").arg(heldAt));
        QVERIFY(variable("次數").toDouble() > 0);
    }

    // Ctrl+F9 runs to the caret's line; slow motion passes every line by itself.
    void runsToTheCaretAndInSlowMotion() {
        SteppingEditor e(QStringLiteral("甲 = 1\n甲 = 2\n甲 = 3\n甲 = 4\n甲 = 5"));
        QTextCursor caret(e.edit()->document()->findBlockByNumber(2));
        e.edit()->setTextCursor(caret);
        RunCloser closer;
        QList<int> held;
        e.whenHeld([&](int line) {
            held << line;
            return QStringLiteral("mRunSlow");
        });
        QList<int> passed;
        connect(&e.stepper(), &Stepper::passing, this, [&](int line) { passed << line + 1; });
        e.panel().speed().setValue(Stepper::kFastestLinesPerSecond);
        e.trigger("mRunToCaret");
        QCOMPARE(held, QList<int>{3});
        QCOMPARE(passed, (QList<int>{4, 5}));  // line 3 ran from the pause
        QCOMPARE(variable("甲"), QStringLiteral("5"));
    }

    // The keys do what the menu says: Shift+F9 starts held, F7 goes a line, F5 on.
    void theKeysStepThrough() {
        SteppingEditor e(QStringLiteral("甲 = 1\n甲 = 2\n甲 = 3"));
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        RunCloser closer;
        QList<int> held;
        connect(&e.stepper(), &Stepper::paused, this, [&](int line) {
            held << line + 1;
            QTimer::singleShot(0, this,
                               [&e, &held] { QTest::keyClick(e.edit(), held.size() < 2 ? Qt::Key_F7 : Qt::Key_F5); });
        });
        QTest::keyClick(e.edit(), Qt::Key_F9, Qt::ShiftModifier);
        QCOMPARE(held, (QList<int>{1, 2}));
        QCOMPARE(variable("甲"), QStringLiteral("3"));
    }

    // While a stepped run's window is open, the text cannot change and no other run
    // starts; the file and edit menus wait.
    void theEditorWaitsForTheSteppedRun() {
        SteppingEditor e(QStringLiteral("甲 = 1\n甲 = 2"));
        RunCloser closer;
        bool readOnly = false, menusWait = false;
        e.whenHeld([&](int) {
            readOnly = e.edit()->isReadOnly();
            menusWait = !action(e.window.get(), "mRunRun")->isEnabled() &&
                        !e.window->findChild<QMenu*>(QStringLiteral("mFile"))->menuAction()->isEnabled();
            return QStringLiteral("mRunStop");
        });
        e.trigger("mRunStep");
        QVERIFY(readOnly);
        QVERIFY(menusWait);
        QVERIFY(!e.edit()->isReadOnly());
        QVERIFY(action(e.window.get(), "mRunRun")->isEnabled());
    }

    // Breakpoints stay on their lines as lines come and go above them, go with a
    // deleted line, are set by a click in the margin, and never reach the file.
    void breakpointsFollowTheirLinesAndStayOutOfTheFile() {
        SteppingEditor e(QStringLiteral("甲 = 1\n乙 = 2\n丙 = 3"));
        Breakpoints& breakpoints = e.stepping().breakpoints();
        e.dialogs->files = {e.path("plain.rtf")};
        e.trigger("mFileAs");
        const QByteArray plain = e.read("plain.rtf");

        breakpoints.toggle(1);
        QTextCursor top(e.edit()->document());
        top.insertText(QStringLiteral("新 = 0\n"));
        QCOMPARE(breakpoints.lines(), std::vector<int>{2});
        // A line break typed at the start of the line moves the line and its breakpoint.
        QTextCursor start(e.edit()->document()->findBlockByNumber(2));
        start.insertText(QStringLiteral("\n"));
        QCOMPARE(breakpoints.lines(), std::vector<int>{3});
        start.deletePreviousChar();
        QCOMPARE(breakpoints.lines(), std::vector<int>{2});

        // Saved with a breakpoint, the file is the file without one.
        QTextCursor first(e.edit()->document());
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
        QCOMPARE(e.text(), QStringLiteral("甲 = 1\n乙 = 2\n丙 = 3"));
        QCOMPARE(breakpoints.lines(), std::vector<int>{1});
        e.trigger("mFileSave");
        QCOMPARE(e.read("plain.rtf"), plain);

        // Deleting the line takes its breakpoint away.
        QTextCursor second(e.edit()->document()->findBlockByNumber(1));
        second.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        second.removeSelectedText();
        QCOMPARE(breakpoints.lines(), std::vector<int>{});

        // A click beside a line sets its breakpoint; another takes it away.
        e.window->show();
        auto* margin = child<ReadingMargin>(e.window.get(), QStringLiteral("readingMargin"));
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->breakpointCentre(0));
        QCOMPARE(breakpoints.lines(), std::vector<int>{0});
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->breakpointCentre(0));
        QCOMPARE(breakpoints.lines(), std::vector<int>{});

        // Another program brings none with it.
        breakpoints.toggle(0);
        e.dialogs->answers = {EditorDialogs::Answer::No};
        e.trigger("mFileNew");
        QCOMPARE(breakpoints.lines(), std::vector<int>{});
    }
};

QTEST_MAIN(SteppingTest)
#include "test_stepping.moc"
