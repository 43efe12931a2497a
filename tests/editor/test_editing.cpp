// The editing and formatting commands, driven through the menus, the keys, the
// tool bars and the find and replace dialogs: find and find next from the caret
// with the dialog's options, replace and replace all, printing, the font boxes
// and style buttons, text colour, copy and paste of a format, indentation, the
// symbol bar, the view toggles, the insert menu, Ctrl+Y, and the formatting
// controls following the selection.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "editor/dialogs/find_dialog.h"
#include "editor_testing.h"
#include "encoding/big5.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

QPair<int, int> selectionOf(const Editor& e) {
    const QTextCursor cursor = e.edit()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

// The format of the character at `position`.
QTextCharFormat formatAt(const Editor& e, int position) {
    QTextCursor cursor(e.edit()->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// The font of the character at `position`, with what it does not set taken from
// the document's font.
QFont fontAt(const Editor& e, int position) {
    return formatAt(e, position).font().resolve(e.edit()->document()->defaultFont());
}

// The size of the character at `position` in points (the editor's font is set in
// pixels, 96 to the inch).
int pointsAt(const Editor& e, int position) {
    const QFont font = fontAt(e, position);
    return font.pointSize() > 0 ? font.pointSize() : font.pixelSize() * 72 / 96;
}

QToolButton* buttonOf(QToolBar* bar, QAction* action) {
    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
}

void clickButton(QToolBar* bar, QAction* action) {
    QTest::mouseClick(buttonOf(bar, action), Qt::LeftButton);
}

// Clicks the button `name` of the tool bar `bar` ("tlbTools" or "tlbSign").
void clickButton(const Editor& e, const char* bar, const char* name) {
    QToolBar* toolBar = child<QToolBar>(e.window.get(), bar);
    clickButton(toolBar, child<QAction>(toolBar, name));
}

FindDialog* findDialog(const Editor& e) {
    return child<FindDialog>(e.window.get(), "fndFile");
}

FindDialog* replaceDialog(const Editor& e) {
    return child<FindDialog>(e.window.get(), "rplFile");
}

QLineEdit* field(FindDialog* dialog, const char* name) {
    return child<QLineEdit>(dialog, name);
}

QPushButton* button(FindDialog* dialog, const char* name) {
    return child<QPushButton>(dialog, name);
}

QToolBar* bar(const Editor& e, const char* name) {
    return child<QToolBar>(e.window.get(), name);
}

QComboBox* box(const Editor& e, const char* name) {
    return child<QComboBox>(e.window.get(), name);
}

bool isChecked(const Editor& e, const char* name) {
    return action(e.window.get(), name)->isChecked();
}

// Lets the main window lay its bars and the editor out anew.
void settleLayout() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Shows the window and makes it the active one, so that its menu keys work.
bool showActive(Editor& e) {
    e.window->show();
    e.window->activateWindow();
    return QTest::qWaitForWindowActive(e.window.get());
}

// The text of a PDF file as pdftotext (poppler-utils) reads it, pages apart by
// form feeds.
QString pdfText(const QString& pdfFile) {
    QProcess extractor;
    extractor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    if (!extractor.waitForFinished(60000) || extractor.exitCode() != 0)
        qFatal("pdftotext (Debian package poppler-utils) could not read %s", qPrintable(pdfFile));
    return QString::fromUtf8(extractor.readAllStandardOutput());
}

// The pages `program` prints on, as their text: opened from 講義.rtf and printed
// into 講義.pdf.
QStringList printedPages(const Editor& e, const QString& program) {
    e.write("講義.rtf", program.toUtf8());
    e.open("講義.rtf");
    e.window->setPrintToFile(e.path("講義.pdf"));
    e.trigger("mFilePrint");
    return pdfText(e.path("講義.pdf")).split('\f', Qt::SkipEmptyParts);
}

// Types the find text into the find dialog and ticks its options.
void fillFindDialog(FindDialog* dialog, const QString& text, bool matchCase, bool wholeWord) {
    field(dialog, "edtFind")->clear();
    typeText(field(dialog, "edtFind"), text);
    for (auto [name, wanted] : {std::pair{"chkMatchCase", matchCase}, std::pair{"chkWholeWord", wholeWord}}) {
        auto* box = child<QCheckBox>(dialog, name);
        if (box->isChecked() != wanted) QTest::keyClick(box, Qt::Key_Space);
    }
}

}  // namespace

class EditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        quietOffscreenWarnings();
    }

    // --- Find.

    // Find looks on from the caret, and from just after the occurrence it found:
    // the one at the very start, then the one right after it; F3 goes on, and says
    // so when there is no more.
    void findGoesOnFromTheCaret() {
        Editor e;
        e.type("abab\n ab");
        select(e.edit(), 0, 0);
        e.trigger("mEditFind");
        FindDialog* dialog = findDialog(e);
        QVERIFY(dialog->isVisible());
        QVERIFY(!button(dialog, "btnFind")->isEnabled());  // nothing to look for yet
        fillFindDialog(dialog, "ab", false, false);
        QTest::mouseClick(button(dialog, "btnFind"), Qt::LeftButton);
        QCOMPARE(selectionOf(e), qMakePair(0, 2));
        QTest::keyClick(field(dialog, "edtFind"), Qt::Key_Return);  // Enter presses the find button
        QCOMPARE(selectionOf(e), qMakePair(2, 4));
        e.trigger("mEditNext");
        QCOMPARE(selectionOf(e), qMakePair(6, 8));
        e.trigger("mEditNext");
        QCOMPARE(selectionOf(e), qMakePair(6, 8));
        QCOMPARE(e.dialogs->messages, QStringList{QStringLiteral("找不到「ab」")});

        // Opening the dialog again brings the same one, with its text.
        e.trigger("mEditFind");
        QCOMPARE(dialog->findText(), QStringLiteral("ab"));
        QCOMPARE(e.window->findChildren<FindDialog*>().size(), 2);
    }

    // The dialog's match-case and whole-word options count.
    void findHonoursTheOptions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("found");  // -1: not found
        QTest::newRow("any case") << "x = ABC + abc"
                                  << "abc" << false << false << 4;
        QTest::newRow("match case") << "x = ABC + abc"
                                    << "abc" << true << false << 10;
        QTest::newRow("match case, none") << "x = ABC"
                                          << "abc" << true << false << -1;
        QTest::newRow("inside words") << "計數器 計數"
                                      << "計數" << false << false << 0;
        QTest::newRow("whole words") << "總數 = 總數量 + 總數"
                                     << "總數" << false << true << 0;
        QTest::newRow("whole words after the first") << "x總數 = 總數量 + 總數"
                                                     << "總數" << false << true << 12;
        QTest::newRow("whole words, none") << "color colors"
                                           << "colo" << false << true << -1;
    }
    void findHonoursTheOptions() {
        QFETCH(QString, text);
        QFETCH(QString, sought);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(int, found);
        Editor e;
        e.type(text);
        select(e.edit(), 0, 0);
        e.trigger("mEditFind");
        fillFindDialog(findDialog(e), sought, matchCase, wholeWord);
        QTest::mouseClick(button(findDialog(e), "btnFind"), Qt::LeftButton);
        if (found < 0) {
            QCOMPARE(e.dialogs->messages, QStringList{"找不到「" + sought + "」"});
            QCOMPARE(selectionOf(e), qMakePair(0, 0));
        } else {
            QCOMPARE(selectionOf(e), qMakePair(found, found + int(sought.size())));
        }
    }

    // F3 is find next and Shift+F3 pastes a format; F3 before anything was sought
    // asks what to look for.
    void findNextKeys() {
        Editor e;
        QVERIFY(showActive(e));
        e.type("甲乙甲乙");
        select(e.edit(), 0, 0);
        QTest::keyClick(e.edit(), Qt::Key_F3);
        QVERIFY(findDialog(e)->isVisible());
        QVERIFY(e.dialogs->messages.isEmpty());

        typeText(field(findDialog(e), "edtFind"), QStringLiteral("乙"));
        findDialog(e)->hide();
        e.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        QTest::keyClick(e.edit(), Qt::Key_F3);
        QCOMPARE(selectionOf(e), qMakePair(1, 2));
        QTest::keyClick(e.edit(), Qt::Key_F3);
        QCOMPARE(selectionOf(e), qMakePair(3, 4));
        QTest::keyClick(e.edit(), Qt::Key_F3, Qt::ShiftModifier);  // paste format: no search
        QCOMPARE(selectionOf(e), qMakePair(3, 4));
        QVERIFY(e.dialogs->messages.isEmpty());
    }

    // The find and replace texts hold at most 255 Big5 bytes: a Chinese character
    // takes two.
    void searchTextsHoldAtMost255Bytes() {
        Editor e;
        for (QLineEdit* text : {field(findDialog(e), "edtFind"), field(replaceDialog(e), "edtReplace")}) {
            typeText(text, QString(130, QChar(0x4E2D)));  // 中
            QCOMPARE(text->text().size(), 127);
            typeText(text, QStringLiteral("ab"));
            QCOMPARE(text->text(), QString(127, QChar(0x4E2D)) + "a");
        }
    }

    // --- Replace.

    // Replace changes the first occurrence in the text, wherever the caret is, and
    // leaves the caret after the replacement.
    void replaceChangesTheFirstOccurrence() {
        Editor e;
        e.type("貓 狗 貓");
        e.trigger("mEditReplace");
        FindDialog* dialog = replaceDialog(e);
        QVERIFY(dialog->isVisible());
        typeText(field(dialog, "edtFind"), QStringLiteral("貓"));
        typeText(field(dialog, "edtReplace"), QStringLiteral("老虎"));
        QTest::mouseClick(button(dialog, "btnReplace"), Qt::LeftButton);
        QCOMPARE(e.text(), QStringLiteral("老虎 狗 貓"));
        QCOMPARE(selectionOf(e), qMakePair(2, 2));
        QTest::mouseClick(button(dialog, "btnReplace"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "btnReplace"), Qt::LeftButton);
        QCOMPARE(e.text(), QStringLiteral("老虎 狗 老虎"));
        QCOMPARE(e.dialogs->messages, QStringList{QStringLiteral("找不到「貓」")});
    }

    // Replace All changes every occurrence, never the text it put in, with the
    // dialog's options; one undo takes it all back.
    void replaceAllChangesEveryOccurrence_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("result");
        QTest::newRow("side by side") << "aaaa"
                                      << "a"
                                      << "b" << false << false << "bbbb";
        QTest::newRow("replacement holds the text") << "a-a\na"
                                                    << "a"
                                                    << "aa" << false << false << "aa-aa\naa";
        QTest::newRow("any case") << "Aa aA"
                                  << "a"
                                  << "x" << false << false << "xx xx";
        QTest::newRow("match case") << "Aa aA"
                                    << "a"
                                    << "x" << true << false << "Ax xA";
        QTest::newRow("whole words") << "cat catalog cat"
                                     << "cat"
                                     << "dog" << false << true << "dog catalog dog";
        QTest::newRow("to nothing") << "顯示 1\n顯示 2"
                                    << "顯示 "
                                    << "" << false << false << "1\n2";
    }
    void replaceAllChangesEveryOccurrence() {
        QFETCH(QString, text);
        QFETCH(QString, sought);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QString, result);
        Editor e;
        e.type(text);
        e.trigger("mEditReplace");
        fillFindDialog(replaceDialog(e), sought, matchCase, wholeWord);
        typeText(field(replaceDialog(e), "edtReplace"), replacement);
        QTest::mouseClick(button(replaceDialog(e), "btnReplaceAll"), Qt::LeftButton);
        QCOMPARE(e.text(), result);
        QVERIFY(e.dialogs->messages.isEmpty());
        e.trigger("mEditUndo");
        QCOMPARE(e.text(), text);
    }

    // After Replace the focus stays in the dialog: the next Alt+R replaces again,
    // and does not open the Run menu.
    void replaceKeepsTheFocusInTheDialog() {
        Editor e;
        QVERIFY(showActive(e));
        e.type("貓 貓 貓");
        e.trigger("mEditReplace");
        FindDialog* dialog = replaceDialog(e);
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        typeText(field(dialog, "edtFind"), QStringLiteral("貓"));
        typeText(field(dialog, "edtReplace"), QStringLiteral("狗"));
        for (const QString& replaced : {QStringLiteral("狗 貓 貓"), QStringLiteral("狗 狗 貓")}) {
            // The keys go where the learner's keys would: to the active window.
            QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_R, Qt::AltModifier);
            QTRY_COMPARE(e.text(), replaced);  // a button pressed by its key clicks when its press has shown
            QCOMPARE(QApplication::activeWindow(), dialog);
            QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        }
        QCOMPARE(selectionOf(e), qMakePair(3, 3));  // the caret after the last replacement
    }

    void replaceAllWithNothingToReplace() {
        Editor e;
        e.type("x = 1");
        e.trigger("mEditReplace");
        typeText(field(replaceDialog(e), "edtFind"), QStringLiteral("y"));
        QTest::mouseClick(button(replaceDialog(e), "btnReplaceAll"), Qt::LeftButton);
        QCOMPARE(e.text(), QStringLiteral("x = 1"));
        QCOMPARE(e.dialogs->messages, QStringList{QStringLiteral("找不到「y」")});
    }

    // --- Printing.

    // The whole program goes out at once, as one job titled with the file's path.
    void printSendsTheWholeProgramTitled() {
        Editor e;
        e.window->startUp();
        QString program;
        for (int i = 0; i < 150; ++i) program += QStringLiteral("顯示 \"第 %1 行\"\n").arg(i);
        e.write("長的程式.rtf", program.toUtf8());
        e.open("長的程式.rtf");
        e.window->setPrintToFile(e.path("printed.pdf"));
        clickButton(e, "tlbTools", "tlbFilePrint");
        QVERIFY(e.dialogs->errors.isEmpty());

        const QByteArray pdf = e.read("printed.pdf");
        QByteArray title("(\xfe\xff");  // the PDF's title, in UTF-16 with its byte order mark
        for (QChar c : e.path("長的程式.rtf"))
            for (char byte : {char(c.unicode() >> 8), char(c.unicode() & 0xFF)}) {
                if (byte == '(' || byte == ')' || byte == '\\') title += '\\';
                title += byte;
            }
        QVERIFY(pdf.contains("/Title " + title + ")"));
        QVERIFY(pdf.count("/Type /Page\n") >= 3);  // 150 lines fill several pages
    }

    // The printed page shows the program's text, headed by the file's name and
    // numbered at its foot (read back with a PDF text extractor).
    void printedPagesShowTheProgram() {
        Editor e;
        e.window->startUp();
        QString program;
        for (int i = 1; i <= 80; ++i) program += QStringLiteral("顯示 \"第 %1 行\"\n").arg(i);
        const QStringList pages = printedPages(e, program);
        QVERIFY(e.dialogs->errors.isEmpty());
        QVERIFY(pages.size() >= 2);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(QStringLiteral("講義.rtf")), qPrintable(pages[i]));
            QVERIFY(pages[i].contains(QStringLiteral("第 %1 頁，共 %2 頁").arg(i + 1).arg(pages.size())));
        }
        const QString all = pages.join('\n');
        for (int i = 1; i <= 80; ++i) QVERIFY(all.contains(QStringLiteral("顯示 \"第 %1 行\"").arg(i)));
    }

    // Each printed line carries its number in the margin, counted as 第 N 行
    // counts (from 1, blank lines too); a line that wraps shows it on its first
    // row only.
    void printedLinesCarryTheirNumbers() {
        Editor e;
        e.window->startUp();
        QStringList lines;
        for (int i = 1; i <= 70; ++i) {
            if (i % 7 == 0)
                lines << QString();
            else if (i == 20)
                lines << QStringLiteral("顯示 \"") + QStringLiteral("很長").repeated(120) + "\"";
            else
                lines << QStringLiteral("顯示 \"第 %1 行\"").arg(i);
        }
        const QStringList pages = printedPages(e, lines.join('\n'));
        QVERIFY(e.dialogs->errors.isEmpty());
        QVERIFY(pages.size() >= 2);
        const QRegularExpression numbered(QStringLiteral("^\\s*(\\d+)(?:\\s+(.*))?$"));
        QList<int> numbers;
        int wrappedRows = 0;
        for (const QString& page : pages)
            for (const QString& row : page.split('\n')) {
                if (row.trimmed().isEmpty() || row.contains(QStringLiteral("講義.rtf")) ||
                    row.contains(QStringLiteral("頁，共")))
                    continue;
                const QRegularExpressionMatch match = numbered.match(row);
                if (!match.hasMatch()) {
                    QVERIFY2(row.contains(QStringLiteral("很長")), qPrintable(row));  // the long line, wrapped
                    ++wrappedRows;
                    continue;
                }
                const int number = match.captured(1).toInt();
                QVERIFY2(number >= 1 && number <= lines.size(), qPrintable(row));
                QVERIFY2(lines[number - 1].startsWith(match.captured(2).trimmed()), qPrintable(row));
                numbers << number;
            }
        QList<int> expected;
        for (int i = 1; i <= lines.size(); ++i) expected << i;
        QCOMPARE(numbers, expected);
        QVERIFY2(wrappedRows > 0, qPrintable(pages.join("\n")));
    }

    // Without a printer, print offers the print dialog set to a PDF file beside the
    // program, and never just an error.
    void printWithoutAPrinterOffersAPdfFile() {
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has a printer");
        Editor e;
        e.window->startUp();
        e.write("講義.rtf", "顯示 \"你好\"\n");
        e.open("講義.rtf");
        QString output;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (dialog->printer()->outputFormat() == QPrinter::PdfFormat) output = dialog->printer()->outputFileName();
            dialog->accept();
        });
        e.trigger("mFilePrint");
        QVERIFY(e.dialogs->errors.isEmpty());
        QCOMPARE(output, e.path("講義.pdf"));
        QVERIFY(pdfText(output).contains(QStringLiteral("顯示 \"你好\"")));
    }

    // Print preview shows the pages in Qt's preview dialog.
    void printPreviewShowsThePages() {
        Editor e;
        e.type("顯示 \"你好\"");
        int pages = 0;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview) return;
            pages = child<QPrintPreviewWidget>(preview, QString())->pageCount();
            preview->reject();
        });
        e.trigger("mFilePreview");
        QCOMPARE(pages, 1);
    }

    // --- The character format from the tool bar.

    // The boxes apply a size or a name typed and confirmed with Enter, or picked
    // from the list, and give the editor back the keys.
    void fontBoxesFormatTheSelection() {
        Editor e;
        e.window->startUp();
        e.type("顯示 你好");
        select(e.edit(), 0, 2);
        QLineEdit* size = box(e, "cmbFontSize")->lineEdit();
        size->selectAll();
        QTest::keyClicks(size, "24");
        QTest::keyClick(size, Qt::Key_Return);
        QCOMPARE(pointsAt(e, 0), 24);
        QCOMPARE(pointsAt(e, 1), 24);
        QCOMPARE(pointsAt(e, 3), 12);  // outside the selection
        QCOMPARE(e.window->focusWidget(), e.edit());

        QTest::keyClick(box(e, "cmbFontSize"), Qt::Key_Down);  // the next size of the list
        QCOMPARE(pointsAt(e, 0), 26);

        QLineEdit* name = box(e, "cmbFontName")->lineEdit();
        name->selectAll();
        typeText(name, QStringLiteral("標楷體"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(fontAt(e, 1).family(), QStringLiteral("標楷體"));
        QCOMPARE(fontAt(e, 3).family(), QStringLiteral("新細明體"));
        QCOMPARE(e.window->focusWidget(), e.edit());
    }

    // A size that is no whole number says so, changes nothing and keeps the box.
    void fontSizeMustBeAWholeNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("letters") << "1x"
                                 << "'1x' is not a valid integer value";
        QTest::newRow("empty") << ""
                               << "'' is not a valid integer value";
        QTest::newRow("zero") << "0"
                              << "字型大小要在 1 到 1638 之間";
    }
    void fontSizeMustBeAWholeNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        Editor e;
        QVERIFY(showActive(e));
        e.type("abc");
        e.edit()->selectAll();
        QLineEdit* size = box(e, "cmbFontSize")->lineEdit();
        size->clear();
        QTest::keyClicks(size, typed);
        QTest::keyClick(size, Qt::Key_Return);
        QCOMPARE(e.dialogs->errors, QStringList{error});
        QCOMPARE(pointsAt(e, 1), 12);
        QCOMPARE(e.window->focusWidget(), box(e, "cmbFontSize"));
    }

    // The style buttons add or take away their style and leave the others as they
    // are; the colour button colours the selection; the buttons and boxes follow
    // the selection as keys and the mouse move it.
    void styleButtonsAndTheControlsFollowingTheSelection() {
        Editor e;
        QVERIFY(showActive(e));
        e.type("abc");
        QTest::keyClick(e.edit(), Qt::Key_A, Qt::ControlModifier);  // select all
        clickButton(e, "tlbTools", "tlbBold");
        QTest::keyClick(e.edit(), Qt::Key_Home);
        QTest::keyClick(e.edit(), Qt::Key_Right);
        QTest::keyClick(e.edit(), Qt::Key_Right, Qt::ShiftModifier);  // "b"
        QVERIFY(isChecked(e, "tlbBold"));
        QVERIFY(!isChecked(e, "tlbItalic"));
        clickButton(e, "tlbTools", "tlbItalic");
        clickButton(e, "tlbTools", "tlbUnder");
        e.dialogs->colors = {QColor(0, 128, 0), QColor()};
        clickButton(e, "tlbTools", "tlbColor");
        clickButton(e, "tlbTools", "tlbColor");  // cancelled: stays green
        clickButton(e, "tlbTools", "tlbBold");   // bold off, the rest stays

        const QFont a = fontAt(e, 0), b = fontAt(e, 1);
        QVERIFY(a.bold() && !a.italic() && !a.underline());
        QVERIFY(!b.bold() && b.italic() && b.underline());
        QCOMPARE(formatAt(e, 1).foreground().color(), QColor(0, 128, 0));
        QVERIFY(!formatAt(e, 0).hasProperty(QTextFormat::ForegroundBrush));

        // A click at the start of the text shows the plain bold "a".
        const QRect first = e.edit()->cursorRect(QTextCursor(e.edit()->document()));
        QTest::mouseClick(e.edit()->viewport(), Qt::LeftButton, {}, first.center() + QPoint(1, 0));
        QVERIFY(isChecked(e, "tlbBold"));
        QVERIFY(!isChecked(e, "tlbItalic"));
        QVERIFY(!isChecked(e, "tlbUnder"));
        // Shift+Right selects "b": its styles and size show.
        QTest::keyClick(e.edit(), Qt::Key_Home);
        QTest::keyClick(e.edit(), Qt::Key_Right);
        QTest::keyClick(e.edit(), Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(!isChecked(e, "tlbBold"));
        QVERIFY(isChecked(e, "tlbItalic"));
        QVERIFY(isChecked(e, "tlbUnder"));
        QCOMPARE(box(e, "cmbFontSize")->currentText(), QStringLiteral("12"));
        QCOMPARE(box(e, "cmbFontName")->currentText(), QStringLiteral("新細明體"));
    }

    // F2 keeps the selection's format; Shift+F3 gives it to another selection. Before
    // any copy it gives the program text's own format.
    void copyAndPasteAFormat() {
        Editor e;
        QVERIFY(showActive(e));
        e.window->startUp();
        e.type("甲乙丙");
        select(e.edit(), 0, 1);
        QTextCharFormat fancy;
        fancy.setFontFamilies({QStringLiteral("標楷體")});
        fancy.setFontPointSize(20);
        fancy.setFontWeight(QFont::Bold);
        fancy.setFontStrikeOut(true);
        fancy.setForeground(QColor(255, 0, 0));
        e.edit()->mergeCurrentCharFormat(fancy);

        select(e.edit(), 2, 3);
        QTest::keyClick(e.edit(), Qt::Key_F3, Qt::ShiftModifier);  // nothing copied yet
        QCOMPARE(fontAt(e, 2).family(), QStringLiteral("新細明體"));
        QCOMPARE(pointsAt(e, 2), 12);
        QCOMPARE(formatAt(e, 2).foreground().color(), QColor(Qt::black));

        select(e.edit(), 0, 1);
        QTest::keyClick(e.edit(), Qt::Key_F2);
        select(e.edit(), 1, 3);
        QTest::keyClick(e.edit(), Qt::Key_F3, Qt::ShiftModifier);
        for (int position : {1, 2}) {
            const QFont font = fontAt(e, position);
            QCOMPARE(font.family(), QStringLiteral("標楷體"));
            QCOMPARE(pointsAt(e, position), 20);
            QVERIFY(font.bold() && font.strikeOut() && !font.italic() && !font.underline());
            QCOMPARE(formatAt(e, position).foreground().color(), QColor(255, 0, 0));
        }
        QCOMPARE(e.text(), QStringLiteral("甲乙丙"));
    }

    // --- Indentation.

    // The buttons move every paragraph of the selection by 20 points from the first
    // one's indent, as a paragraph format: the text keeps its blanks.
    void indentationMovesTheSelectedParagraphs() {
        Editor e;
        e.type("如果 x > 1 就\n顯示 1\n顯示 2\n結束如果");
        auto indents = [&e] {
            QList<qreal> result;
            for (QTextBlock block = e.edit()->document()->begin(); block.isValid(); block = block.next())
                result << block.blockFormat().leftMargin();
            return result;
        };
        select(e.edit(), 14, 18);  // from line 2 into line 3
        clickButton(e, "tlbTools", "ToolButton29");
        clickButton(e, "tlbTools", "ToolButton29");
        QCOMPARE(indents(), QList<qreal>({0, 40, 40, 0}));
        select(e.edit(), 0, 14);  // lines 1 and 2: both from line 1's indent
        clickButton(e, "tlbTools", "ToolButton29");
        QCOMPARE(indents(), QList<qreal>({20, 20, 40, 0}));
        select(e.edit(), 16, 16);
        for (int i = 0; i < 3; ++i) clickButton(e, "tlbTools", "ToolButton28");
        QCOMPARE(indents(), QList<qreal>({20, 20, 0, 0}));  // never below zero
        QCOMPARE(e.text(), QStringLiteral("如果 x > 1 就\n顯示 1\n顯示 2\n結束如果"));
    }

    // --- The symbol bar.

    // Each button types its one full-width Big5 character over the selection.
    void symbolButtonsTypeTheirCharacter_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QByteArray>("big5");
        const char* rows[][3] = {
            {"ToolButton3", "＋", "\xA1\xCF"},  {"ToolButton5", "－", "\xA1\xD0"},  {"ToolButton6", "×", "\xA1\xD1"},
            {"ToolButton7", "÷", "\xA1\xD2"},   {"ToolButton8", "＝", "\xA1\xD7"},  {"ToolButton9", "，", "\xA1\x41"},
            {"ToolButton10", "。", "\xA1\x43"}, {"ToolButton11", "、", "\xA1\x42"}, {"ToolButton12", "；", "\xA1\x46"},
            {"ToolButton13", "：", "\xA1\x47"}, {"ToolButton14", "※", "\xA1\xB0"},  {"ToolButton15", "◎", "\xA1\xB7"},
            {"ToolButton16", "←", "\xA1\xF6"},  {"ToolButton17", "→", "\xA1\xF7"},  {"ToolButton18", "↓", "\xA1\xF5"},
            {"ToolButton19", "↑", "\xA1\xF4"},  {"ToolButton20", "「", "\xA1\x75"}, {"ToolButton21", "」", "\xA1\x76"},
            {"ToolButton22", "『", "\xA1\x79"}, {"ToolButton23", "』", "\xA1\x7A"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString(row[0]) << QString::fromUtf8(row[1]) << QByteArray(row[2]);
    }
    void symbolButtonsTypeTheirCharacter() {
        QFETCH(QString, button);
        QFETCH(QString, symbol);
        QFETCH(QByteArray, big5);
        Editor e;
        QAction* action = bar(e, "tlbSign")->findChild<QAction*>(button);
        QVERIFY(action);
        e.type("甲乙");
        select(e.edit(), 0, 1);
        clickButton(bar(e, "tlbSign"), action);
        QCOMPARE(e.text(), symbol + QStringLiteral("乙"));
        QCOMPARE(selectionOf(e), qMakePair(1, 1));
        QCOMPARE(QByteArray::fromStdString(utf8ToBig5(symbol.toStdString())), big5);
    }

    void symbolBarHoldsTwentyButtons() {
        Editor e;
        QStringList names;
        for (QAction* action : bar(e, "tlbSign")->actions()) names << action->objectName();
        QCOMPARE(names.size(), 20);
        QVERIFY(!names.contains("ToolButton4"));
    }

    // --- The view toggles.

    // Each item flips its tick and shows or hides its bar; a hidden bar gives its
    // room to the editor. Office1 switches the buttons between flat and raised.
    void viewTogglesShowAndHideTheBars() {
        Editor e;
        e.window->resize(800, 600);
        e.window->show();
        settleLayout();
        QWidget* bars[] = {bar(e, "tlbTools"), bar(e, "tlbSign"), e.window->statusBar()};
        QAction* toggles[] = {action(e.window.get(), "N51"), action(e.window.get(), "N52"),
                              action(e.window.get(), "N53")};
        for (int i = 0; i < 3; ++i) {
            const int height = e.edit()->height();
            toggles[i]->trigger();
            settleLayout();
            QVERIFY(!toggles[i]->isChecked());
            QVERIFY(bars[i]->isHidden());
            QVERIFY(e.edit()->height() > height);
            toggles[i]->trigger();
            settleLayout();
            QVERIFY(toggles[i]->isChecked());
            QVERIFY(!bars[i]->isHidden());
            QCOMPARE(e.edit()->height(), height);
        }
        auto flat = [&e] {
            return buttonOf(bar(e, "tlbTools"), action(e.window.get(), "tlbBold"))->autoRaise() &&
                   buttonOf(bar(e, "tlbSign"), bar(e, "tlbSign")->actions().first())->autoRaise();
        };
        auto raised = [&e] {
            return !buttonOf(bar(e, "tlbTools"), bar(e, "tlbTools")->findChild<QAction*>("tblFileNew"))->autoRaise() &&
                   !buttonOf(bar(e, "tlbTools"), action(e.window.get(), "tlbBold"))->autoRaise() &&
                   !buttonOf(bar(e, "tlbSign"), bar(e, "tlbSign")->actions().last())->autoRaise();
        };
        QVERIFY(flat());
        e.trigger("Office1");
        QVERIFY(!isChecked(e, "Office1"));
        QVERIFY(raised());
        e.trigger("Office1");
        QVERIFY(flat());
    }

    // --- The insert menu.

    // A colour number in the language's form, and file names in quotes, each over
    // the selection; the file dialog opens in the working folder. Cancelled
    // dialogs insert nothing.
    void insertMenuPutsInColoursAndFileNames() {
        Editor e;
        e.window->startUp();
        e.type("背景顏色 舊的");
        select(e.edit(), 5, 7);
        e.dialogs->colors = {QColor(255, 0, 0), QColor()};
        e.trigger("C1");
        QCOMPARE(e.text(), QStringLiteral("背景顏色 255"));
        e.trigger("C1");
        QCOMPARE(e.text(), QStringLiteral("背景顏色 255"));
        e.type(" ");
        e.dialogs->colors = {QColor(0, 0, 255)};
        e.trigger("C1");
        QCOMPARE(e.text(), QStringLiteral("背景顏色 255 16711680"));

        e.edit()->clear();
        e.type("播放媒體 x");
        select(e.edit(), 5, 6);
        e.dialogs->files = {e.path("音樂/小星星.mid"), e.path("音樂/小星星.mid"), QString()};
        e.trigger("F1");
        QCOMPARE(e.text(), QStringLiteral("播放媒體 \"小星星.mid\""));
        e.type(",");
        e.trigger("N9");
        QCOMPARE(e.text(), "播放媒體 \"小星星.mid\",\"" + e.path("音樂/小星星.mid") + "\"");
        e.trigger("N9");
        QCOMPARE(e.text(), "播放媒體 \"小星星.mid\",\"" + e.path("音樂/小星星.mid") + "\"");
        QCOMPARE(e.dialogs->fileDialogs, 3);
        QCOMPARE(e.dialogs->anyFileFolders, QStringList(3, e.window->workingFolder()));
    }

    // The Qt colour dialog: the colour typed into it goes in as its number.
    void qtColourDialogGivesTheColourNumber() {
        Editor e;
        e.window->setDialogs(std::make_unique<QtEditorDialogs>(e.window.get()));
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        e.trigger("C1");
        QCOMPARE(e.text(), QString::number(0x12 + 0x34 * 256 + 0x56 * 65536));

        // A plain message box titled with the application's title says what find
        // did not find.
        QString title, message;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            message = box->text();
            box->accept();
        });
        typeText(field(findDialog(e), "edtFind"), QStringLiteral("貓"));
        e.trigger("mEditNext");
        QCOMPARE(title, QStringLiteral("Tolvik4.0"));
        QCOMPARE(message, QStringLiteral("找不到「貓」"));
    }

    // --- Undo and redo.

    // Redo, from the Edit menu or the tool bar, brings back what undo took away;
    // Ctrl+Y stays the key that deletes a line (below).
    void redoBringsBackWhatUndoTookAway() {
        Editor e;
        e.type("顯示 1");
        e.edit()->textCursor().insertText("\n顯示 2");
        for (const char* redo : {"mEditRedo", "tlbEditRedo"}) {
            e.trigger("mEditUndo");
            QCOMPARE(e.text(), QStringLiteral("顯示 1"));
            e.trigger(redo);
            QCOMPARE(e.text(), QStringLiteral("顯示 1\n顯示 2"));
        }
    }

    // --- Ctrl+Y.

    // Ctrl+Y deletes the line where the selection ends, with its line break; on
    // the last line only the text goes.
    void ctrlYDeletesTheCaretsLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("result");
        QTest::newRow("middle line") << "一\n二二\n三" << 3 << 3 << "一\n三";
        QTest::newRow("first line") << "一\n二二\n三" << 0 << 0 << "二二\n三";
        QTest::newRow("last line") << "一\n二二\n三" << 6 << 6 << "一\n二二\n";
        QTest::newRow("selection over lines") << "一\n二二\n三" << 0 << 4 << "一\n三";
        QTest::newRow("selection made backwards") << "一\n二二\n三" << 4 << 0 << "一\n三";
        QTest::newRow("the only line") << "顯示 1" << 2 << 2 << "";
    }
    void ctrlYDeletesTheCaretsLine() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, result);
        Editor e;
        e.type(text);
        select(e.edit(), anchor, position);
        QTest::keyClick(e.edit(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.text(), result);
    }

    // A key held down repeats its press, but the line goes once, at the release.
    void ctrlYHeldDownDeletesOneLine() {
        Editor e;
        e.type("一\n二\n三\n四");
        select(e.edit(), 0, 0);
        QWidget* edit = e.edit();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"), i > 0);
            QApplication::sendEvent(edit, &press);
            if (i < 2) {
                QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"), true);
                QApplication::sendEvent(edit, &repeat);
            }
        }
        QCOMPARE(e.text(), QStringLiteral("一\n二\n三\n四"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"), false);
        QApplication::sendEvent(edit, &release);
        QCOMPARE(e.text(), QStringLiteral("二\n三\n四"));
    }
};

QTEST_MAIN(EditingTest)
#include "test_editing.moc"
