// The line reading in the editor: typed traps are marked with their explanation,
// fixes apply in one click, the menu item turns it off, and the saved program is
// the same byte for byte with the reading shown or not.
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

#include "editor/commands/snippets.h"
#include "editor/reading/line_reading_view.h"
#include "editor/reading/reading_margin.h"
#include "editor/stepping/breakpoints.h"
#include "editor/stepping/step_commands.h"
#include "editor_testing.h"
#include "encoding/big5_qstring.h"
#include "reading/line_meaning.h"

using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

// The wavy underlines the layout of a line draws.
QList<QTextLayout::FormatRange> underlinesOf(const QTextEdit* edit, int line) {
    QList<QTextLayout::FormatRange> waves;
    for (const QTextLayout::FormatRange& range : edit->document()->findBlockByNumber(line).layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline) waves << range;
    return waves;
}

}  // namespace

class LineReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        quietOffscreenWarnings();
    }

    // The margin stands beside every line in view, also after the window grows.
    void marginFollowsTheTextArea() {
        Editor e;
        e.window->resize(700, 400);
        e.window->show();
        const auto* margin = child<ReadingMargin>(e.window.get(), "readingMargin");
        QTRY_COMPARE(margin->height(), e.edit()->viewport()->height());
        e.window->resize(900, 700);
        QTRY_COMPARE(margin->height(), e.edit()->viewport()->height());
        QVERIFY(margin->height() > 300);
    }

    // A name that is the end of a keyword, typed: the margin names the statement it
    // runs, the line is underlined and the explanation says why and what to do.
    void typedTrapIsMarkedWithItsExplanation() {
        Editor e;
        e.window->show();
        e.edit()->setFocus();
        typeText(e.edit(), QStringLiteral("顏色 = \"紅色\""));
        LineReadingView& reading = e.window->lineReading();
        QCOMPARE(reading.lineName(0), QStringLiteral("背景"));
        QCOMPARE(reading.warningsOf(0).size(), size_t(1));
        QTRY_COMPARE(underlinesOf(e.edit(), 0).size(), 1);
        const QTextLayout::FormatRange wave = underlinesOf(e.edit(), 0).first();
        QCOMPARE(e.text().mid(wave.start, wave.length), QStringLiteral("顏色"));
        const QString told = reading.explanation(0);
        QVERIFY2(told.contains(QStringLiteral("在「背景顏色」裡找到了「顏色」")), qPrintable(told));
        QVERIFY(told.contains(QStringLiteral("背景顏色 顏色：")));  // the statement's form for a child
        QVERIFY(child<ReadingMargin>(e.window.get(), "readingMargin")->isVisible());

        // A name of its own mends the line: the marks go.
        e.edit()->selectAll();
        typeText(e.edit(), QStringLiteral("我的顏色 = \"紅色\""));
        QCOMPARE(reading.lineName(0), QStringLiteral("指定"));
        QVERIFY(reading.warningsOf(0).empty());
        QTRY_VERIFY(underlinesOf(e.edit(), 0).isEmpty());
    }

    // The names the snippet menu makes up for variables are read as assignments.
    void snippetNamesAreNoStatementWords() {
        for (int counter = 1; counter <= 500; ++counter) {
            const QString line = QString::fromUtf8(kVariablePrefix) + QString::number(counter) + " = 1";
            QCOMPARE(tolvik::reading::meaningOf(tolvik::toBig5(line)).role, tolvik::reading::LineRole::Store);
        }
    }

    // An edit on one line changes the marks of another: the end of an if.
    void anEditUpdatesTheMarksOfOtherLines() {
        Editor e;
        e.type("分數 = 70\n如果 分數 > 60 就\n顯示 \"及格\"\n");
        LineReadingView& reading = e.window->lineReading();
        QCOMPARE(reading.warningsOf(1).size(), size_t(1));  // no 結束如果
        QTRY_COMPARE(underlinesOf(e.edit(), 1).size(), 1);
        e.type("結束如果");
        QVERIFY(reading.warningsOf(1).empty());
        QTRY_VERIFY(underlinesOf(e.edit(), 1).isEmpty());
        QCOMPARE(reading.lineCount(), 4);
        QCOMPARE(reading.lineName(3), QStringLiteral("結束如果"));
    }

    void oneClickFixesTheLine() {
        Editor e;
        e.type("顯示\"你好\"\n畫線 10，10，90，90");
        LineReadingView& reading = e.window->lineReading();
        QVERIFY(reading.explanation(0).contains(QStringLiteral("按一下左邊的紅點")));
        QVERIFY(reading.fixLine(0));
        QVERIFY(reading.fixLine(1));
        QCOMPARE(e.text(), QStringLiteral("顯示 \"你好\"\n畫線 10,10,90,90"));
        QVERIFY(reading.warningsOf(0).empty());
        QVERIFY(reading.warningsOf(1).empty());
        QVERIFY(!reading.fixLine(0));
        e.edit()->undo();  // the fix is an edit like any other
        QCOMPARE(e.text(), QStringLiteral("顯示 \"你好\"\n畫線 10，10，90，90"));
    }

    // The learner's click on the red dot beside a line mends it.
    void clickOnTheMarkFixesTheLine() {
        Editor e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        e.type("甲 = 1\n如果 甲 > 0 那麼\n結束如果");
        auto* margin = child<ReadingMargin>(e.window.get(), "readingMargin");
        QCOMPARE(margin->lineAt(margin->markCentre(1).y()), 1);
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->markCentre(1) - QPoint(margin->width() / 2, 0));
        QCOMPARE(e.text(), QStringLiteral("甲 = 1\n如果 甲 > 0 那麼\n結束如果"));  // the name is no mark
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->markCentre(1));
        QCOMPARE(e.text(), QStringLiteral("甲 = 1\n如果 甲 > 0 就\n結束如果"));
        QVERIFY(e.window->lineReading().warningsOf(1).empty());
    }

    // The closing quote forgotten before a comma, from the field: the click closes it
    // where the comma cuts the list, in one undo step, and says beforehand what it makes.
    void clickClosesAForgottenQuoteBeforeTheComma() {
        Editor e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        e.type("畫圓 100,100,300,300,\"紅色,5");
        LineReadingView& reading = e.window->lineReading();
        QVERIFY2(reading.explanation(0).contains(QStringLiteral("電腦就幫你改成：「畫圓 100,100,300,300,\"紅色\",5」")),
                 qPrintable(reading.explanation(0)));
        auto* margin = child<ReadingMargin>(e.window.get(), "readingMargin");
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->markCentre(0));
        QCOMPARE(e.text(), QStringLiteral("畫圓 100,100,300,300,\"紅色\",5"));
        QVERIFY(reading.warningsOf(0).empty());
        QVERIFY(e.window->stepping().breakpoints().lines().empty());
        e.edit()->undo();
        QCOMPARE(e.text(), QStringLiteral("畫圓 100,100,300,300,\"紅色,5"));
    }

    // "f = 1" runs 如果 and has no safe fix: a click on its mark shows why, and
    // sets no breakpoint and changes nothing. A click beside a line with no mark
    // still sets the breakpoint.
    void clickOnAMarkWithoutAFixShowsTheExplanation() {
        Editor e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        e.type("f = 1\n嗶一聲");
        LineReadingView& reading = e.window->lineReading();
        QVERIFY(!reading.warningsOf(0).empty());
        for (const tolvik::reading::Warning& warning : reading.warningsOf(0)) QVERIFY(!warning.fix);
        QVERIFY(!reading.explanation(0).contains(QStringLiteral("按一下")));
        auto* margin = child<ReadingMargin>(e.window.get(), "readingMargin");
        Breakpoints& breakpoints = e.window->stepping().breakpoints();
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->markCentre(0));
        QCOMPARE(e.text(), QStringLiteral("f = 1\n嗶一聲"));
        QVERIFY(breakpoints.lines().empty());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), reading.explanation(0));
        QVERIFY(QToolTip::text().contains(QStringLiteral("在「if」裡找到了「f」")));

        QVERIFY(!margin->hasMark(1));
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->markCentre(1));
        QCOMPARE(breakpoints.lines(), std::vector<int>{1});
        QTest::mouseClick(margin, Qt::LeftButton, {}, margin->breakpointCentre(0));
        QCOMPARE(breakpoints.lines(), (std::vector<int>{0, 1}));
        QCOMPARE(e.text(), QStringLiteral("f = 1\n嗶一聲"));
    }

    // The menu item turns it all off (no margin, no underline) and on again.
    void menuItemTurnsItOff() {
        Editor e;
        e.type("顯示\"你好\"");
        QTRY_COMPARE(underlinesOf(e.edit(), 0).size(), 1);
        e.trigger("mViewReading");
        QVERIFY(!action(e.window.get(), "mViewReading")->isChecked());
        QVERIFY(!e.window->lineReading().isShown());
        QVERIFY(underlinesOf(e.edit(), 0).isEmpty());
        QVERIFY(e.window->lineReading().lineName(0).isEmpty());
        e.trigger("mViewReading");
        QVERIFY(e.window->lineReading().isShown());
        QCOMPARE(e.window->lineReading().lineName(0), QStringLiteral("不會做任何事"));
        QTRY_COMPARE(underlinesOf(e.edit(), 0).size(), 1);
    }

    // Layout only: the saved program is the same with the reading shown or not, and
    // showing it marks nothing as changed.
    void savedProgramIsTheSameByteForByte() {
        Editor e;
        e.type("顏色 = \"紅色\"\n如果 分數 > 60 那麼\n顯示\"你好\"\n");
        QTRY_VERIFY(!underlinesOf(e.edit(), 0).isEmpty());
        e.dialogs->files = {e.path("shown.rtf")};
        e.trigger("mFileAs");
        QVERIFY(!e.modified());
        e.trigger("mViewReading");
        QVERIFY(!e.modified());
        e.dialogs->files = {e.path("hidden.rtf")};
        e.trigger("mFileAs");
        QVERIFY(!e.read("shown.rtf").isEmpty());
        QCOMPARE(e.read("shown.rtf"), e.read("hidden.rtf"));
        e.trigger("mViewReading");
        QVERIFY(!e.modified());

        // Copied and pasted, the underlined text brings no underline into the text.
        QTRY_VERIFY(!underlinesOf(e.edit(), 0).isEmpty());
        e.edit()->selectAll();
        e.edit()->copy();
        e.edit()->moveCursor(QTextCursor::End);
        e.edit()->paste();
        for (QTextBlock block = e.edit()->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY(it.fragment().charFormat().underlineStyle() != QTextCharFormat::WaveUnderline);
    }
};

QTEST_MAIN(LineReadingTest)
#include "test_line_reading.moc"
