// Running from the editor: F9 saves and runs in a new run window, F8 runs the
// selection through the clipboard, the start-up program runs and ends the
// program, a fault points at its line; and the About box (the help pages: test_help_window).
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QtTest>

#include "editor/dialogs/about_box.h"
#include "editor/document/program_lines.h"
#include "editor/reading/fault_note.h"
#include "editor/reading/line_reading_view.h"
#include "editor_testing.h"
#include "encoding/big5.h"
#include "run_window_testing.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;

// Collects the addresses handed to the browser.
class RunningTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // F9 on a named program writes it back and runs it; the run window is freed.
    void runSavesAndRunsTheProgram() {
        Editor e;
        e.window->startUp();
        e.write("p.rtf", "");
        e.open("p.rtf");
        e.type("結果 = 6 * 7\n");
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        RunCloser closer;
        QTest::keyClick(e.edit(), Qt::Key_F9);
        QCOMPARE(variable("結果"), QStringLiteral("42"));
        QCOMPARE(closer.runWindows, 1);
        QVERIFY(!e.modified());
        QVERIFY(!e.read("p.rtf").isEmpty());
        QVERIFY(!anyRunWindowLeft());  // freed after the run
    }

    // A run stopped with the stop key points at the line where it was; New clears
    // what the status bar said (a new run does too: everyRunStartsClean).
    void stoppedRunPointsAtItsLine() {
        Editor e;
        e.window->startUp();
        e.write("p.rtf", "");
        e.open("p.rtf");
        e.type("甲 = 0\n當 1 = 1\n  甲 = 甲 + 1\n結束當\n");
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        RunCloser closer;
        closer.stopRuns = true;
        QTest::keyClick(e.edit(), Qt::Key_F9);
        QCOMPARE(closer.runWindows, 1);
        const int line = e.edit()->textCursor().block().blockNumber();
        QVERIFY2(line >= 1 && line <= 3, qPrintable(QString::number(line)));
        QCOMPARE(e.window->statusBar()->currentMessage(),
                 QStringLiteral("第 %1 行: 程式在這一行停下來了").arg(line + 1));
        // New clears it too.
        action(e.window.get(), "mFileNew")->trigger();
        QCOMPARE(e.window->statusBar()->currentMessage(), QString());
    }

    // A run after another sees nothing of it: no variable, no argument slot, and the
    // status bar no longer tells the other's fault.
    void everyRunStartsClean() {
        Editor e;
        e.window->startUp();
        e.write("p.rtf", "");
        e.open("p.rtf");
        e.type("甲 = 左(\"abc\", 2)\n丙 = 1 / 0\n");
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        RunCloser closer;
        QTest::keyClick(e.edit(), Qt::Key_F9);
        QCOMPARE(variable("甲"), QStringLiteral("ab"));
        QVERIFY(e.window->statusBar()->currentMessage().startsWith(QStringLiteral("第 2 行: ")));
        e.edit()->selectAll();
        e.type("乙 = 1\n");
        e.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        QTest::keyClick(e.edit(), Qt::Key_F9);
        QCOMPARE(closer.runWindows, 2);
        QCOMPARE(variable("乙"), QStringLiteral("1"));
        QCOMPARE(e.window->statusBar()->currentMessage(), QString());  // the last run's fault is gone
        QCOMPARE(variable("甲"), QString());
        QCOMPARE(fromBig5(runwindow::processState().args[0]), QString());
    }

    // An unnamed program: the save as dialog comes; cancelled, the program still runs.
    void unnamedProgramRunsWhenSaveAsIsCancelled() {
        Editor e;
        e.window->startUp();
        e.type("計數 = 1\n計數 = 計數 + 1\n");
        e.dialogs->files = {QString()};
        RunCloser closer;
        e.trigger("mRunRun");
        QCOMPARE(e.dialogs->fileDialogs, 1);
        QCOMPARE(variable("計數"), QStringLiteral("2"));
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名"));
    }

    // A save that cannot write stops the run.
    void failedSaveStopsTheRun() {
        Editor e;
        e.window->startUp();
        e.type("不該執行 = 1\n");
        e.dialogs->files = {e.path("none/x.rtf")};
        RunCloser closer;
        e.trigger("mRunRun");
        QCOMPARE(closer.runWindows, 0);
        QCOMPARE(e.dialogs->errors.size(), 1);
    }

    // A fault: the run window's error box tells it for a child above the exact
    // message; then the caret on the line, selected, the line and message in the
    // status bar, and the explanation in a note under the line, which stays until
    // the text changes.
    void faultPointsAtItsLine() {
        Editor e;
        e.window->startUp();
        e.window->show();
        e.dialogs->files = {QString()};
        e.type("i = 1\nj = 2\nz = 5 / 0\nk = 4\n");
        RunCloser closer;
        e.trigger("mRunRun");
        QCOMPARE(closer.boxes.size(), 1);
        QVERIFY(closer.boxes.first().contains(QStringLiteral("不能除以 0")));
        QCOMPARE(closer.details.first(), QStringLiteral("Floating point division by zero"));
        const QTextCursor cursor = e.edit()->textCursor();
        QCOMPARE(cursor.block().blockNumber(), 2);
        QCOMPARE(cursor.selectedText(), QStringLiteral("z = 5 / 0"));
        QVERIFY(e.window->statusBar()->currentMessage().startsWith(QStringLiteral("第 3 行: ")));
        QVERIFY(e.window->statusBar()->currentMessage().endsWith(closer.details.first()));
        // Beside the line, the fault told for a child.
        LineReadingView& reading = e.window->lineReading();
        QCOMPARE(reading.faultLine(), 2);
        QVERIFY(reading.faultExplanation().contains(QStringLiteral("不能除以 0")));
        QVERIFY(reading.explanation(2).contains(reading.faultExplanation()));
        QTest::qWait(300);  // a moment later, as the learner looks
        QVERIFY(reading.faultNote().isVisible());
        QVERIFY(reading.faultNote().text().startsWith(QStringLiteral("第 3 行出了錯：")));
        const QRectF line = e.edit()->document()->documentLayout()->blockBoundingRect(
            e.edit()->document()->findBlockByNumber(2));
        QVERIFY(reading.faultNote().y() >= line.bottom() - e.edit()->verticalScrollBar()->value());
        e.type("// 改好了\n");
        QVERIFY(!reading.faultNote().isVisible());
    }

    // F8: the selection runs, from where it begins; it stays on the clipboard; nothing
    // is saved; a fault points at the editor's line.
    void selectionRunsThroughTheClipboard() {
        Editor e;
        e.window->startUp();
        e.type("甲 = 100\n乙 = 甲 + 1\n丙 = 5 / 0\n");
        QTextCursor cursor(e.edit()->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);  // inside the line: "= 甲 + 1"...
        const QTextBlock last = e.edit()->document()->findBlockByNumber(2);
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        e.edit()->setTextCursor(cursor);
        setVariable("乙", "0");
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        RunCloser closer;
        QTest::keyClick(e.edit(), Qt::Key_F8);
        QCOMPARE(closer.runWindows, 1);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("= 甲 + 1\n丙 = 5 / 0"));
        QCOMPARE(e.dialogs->fileDialogs, 0);  // nothing saved
        QCOMPARE(e.edit()->textCursor().block().blockNumber(), 2);
        QVERIFY(e.window->statusBar()->currentMessage().startsWith(QStringLiteral("第 3 行: ")));
    }

    // Tolvik.rtf in the program folder runs at start, without the About box, and the
    // program ends with its run.
    void startupProgramRunsAndEndsTheProgram() {
        Editor e;
        e.write("Tolvik.rtf", "開機 = 1\n");
        AboutBox about({}, e.window.get());
        e.window->setAboutBox(&about);
        bool aboutShown = false;
        QTimer::singleShot(0, &about, [&] {
            aboutShown = true;
            about.close();
        });
        e.window->show();
        RunCloser closer;
        e.window->startUp();
        QCOMPARE(variable("開機"), QStringLiteral("1"));
        QCOMPARE(closer.runWindows, 1);
        QVERIFY(!e.window->isVisible());  // the main window closed
        QVERIFY(!aboutShown || !about.isVisible());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--Tolvik.rtf"));
    }

    // A file named Tolvik.rtf opened from any folder ends the editor after its run,
    // as the start-up program does; saved under that name, it does not.
    void aProgramOpenedAsTolvikRtfEndsTheEditor_data() {
        QTest::addColumn<bool>("savedAs");
        QTest::addColumn<bool>("ends");
        QTest::newRow("opened") << false << true;
        QTest::newRow("saved as") << true << false;
    }
    void aProgramOpenedAsTolvikRtfEndsTheEditor() {
        QFETCH(bool, savedAs);
        QFETCH(bool, ends);
        Editor e;
        e.window->startUp();
        QDir(e.folder.path()).mkdir("別的");
        e.write("別的/Tolvik.rtf", "結束 = 1\n");
        if (savedAs) {
            e.type("結束 = 2\n");
            e.dialogs->files = {e.path("別的/Tolvik.rtf")};
            e.dialogs->answers = {EditorDialogs::Answer::Yes};  // replace the file
            QCOMPARE(e.document().saveAs(), ProgramDocument::SaveResult::Saved);
        } else {
            e.open("別的/Tolvik.rtf");
        }
        e.window->show();
        RunCloser closer;
        e.trigger("mRunRun");
        QCOMPARE(closer.runWindows, 1);
        QCOMPARE(e.window->isVisible(), !ends);
    }

    // The interpreter gets plain Big5 lines, each cut to 4096 bytes; indentation and
    // formatting add nothing.
    void programLinesArePlainAndCut() {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextBlockFormat indented;
        indented.setIndent(2);
        indented.setTextIndent(40);
        cursor.insertText(QStringLiteral("顯示 \"你好\""));
        cursor.insertBlock(indented);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("x = 1"), bold);
        cursor.insertBlock();
        cursor.insertText(QString(3000, QChar(u'字')));  // 6000 bytes in Big5
        const std::vector<std::string> lines = programLines(document);
        QCOMPARE(lines.size(), size_t(3));
        QCOMPARE(lines[0], utf8ToBig5("顯示 \"你好\""));
        QCOMPARE(lines[1], std::string("x = 1"));
        QCOMPARE(lines[2].size(), kMaxLineBytes);
    }

    void aboutBoxLaysOutItsControls() {
        AboutBox about({});
        QCOMPARE(about.size(), QSize(317, 335));
        QCOMPARE(about.windowTitle(), QStringLiteral("Tolvik 4.0"));
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        struct Expected {
            const char* control;
            QRect place;
            QString text;
        };
        const QList<Expected> expected = {
            {"Label1", {52, 100, 220, 21}, "中英文程式語言直譯器"},
            {"Label2", {70, 126, 175, 16}, "Vessik Basic V4.0  2001.2.6"},
            {"Label4", {47, 154, 244, 16}, "這是一個可以訓練您邏輯思考能力,"},
            {"Label5", {39, 178, 258, 16}, "甚至實現創意的軟體, 希望您喜歡它!!"},
            {"Label7", {87, 203, 174, 16}, "!!!請開啟範例程式練習!!!"},
            {"btnSure", {44, 272, 75, 25}, "知道了"},
            {"Button1", {134, 272, 153, 25}, "本程式的說明"},
        };
        for (const Expected& e : expected) {
            const QWidget* control = child<QWidget>(&about, e.control);
            QCOMPARE(control->geometry(), e.place);
            if (auto* label = qobject_cast<const QLabel*>(control)) QCOMPARE(label->text(), e.text);
            if (auto* button = qobject_cast<const QPushButton*>(control)) QCOMPARE(button->text(), e.text);
        }
        const QLabel* logo = child<QLabel>(&about, "Image1");
        QCOMPARE(logo->geometry(), QRect(34, 18, 248, 75));
        QCOMPARE(child<QLabel>(&about, "Label1")->palette().color(QPalette::WindowText), QColor(0, 128, 128));
        QCOMPARE(child<QLabel>(&about, "Label7")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(child<QPushButton>(&about, "btnHomePage")->geometry(), QRect(44, 304, 243, 25));
        QVERIFY(logo->pixmap().toImage().pixelColor(0, 0).alpha() == 0);  // transparent logo
        about.show();
        child<QPushButton>(&about, "btnSure")->click();
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(RunningTest)
#include "test_running.moc"
