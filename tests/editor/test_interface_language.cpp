// The interface in English: once English is chosen, no menu item, tool tip, dialog
// or panel of the editor shows Chinese, outside the program's own words; the View
// menu switches the language back and forth without a restart and keeps the
// choice for the next start; the locale decides until a choice is made; the help
// pages follow the language.
#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include "editor/commands/help_window.h"
#include "editor/dialogs/about_box.h"
#include "editor/dialogs/font_dialog.h"
#include "editor/language/language_setting.h"
#include "editor/reading/fault_note.h"
#include "editor/reading/line_reading_view.h"
#include "editor/run_window_link.h"
#include "editor/stepping/step_commands.h"
#include "editor/stepping/step_panel.h"
#include "editor_testing.h"
#include "run_window_testing.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

// Han characters, the CJK punctuation and the full-width forms.
const QRegularExpression kChinese(
    QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}"
                   "\\x{FF00}-\\x{FFEF}]"));

// Items whose text is the program's own words or a name in its own language:
// the colour names the menu inserts, and the language items.
bool isProgramWordOrLanguageName(const QObject* object) {
    if (object->objectName() == QLatin1String("mViewChinese")) return true;
    const QObject* parent = object->parent();
    return parent && parent->objectName() == QLatin1String("N31");  // the colour names menu
}

// Collects every text a person reads in menus, items and tool buttons, each with
// where it is, and the ones with Chinese in them.
struct TextWalk {
    int texts = 0;
    QStringList chinese;

    void check(const QString& where, const QString& text) {
        if (text.isEmpty()) return;
        ++texts;
        if (text.contains(kChinese)) chinese << where + ": " + text;
    }
    void walkAction(QAction* action) {
        if (action->isSeparator() || isProgramWordOrLanguageName(action)) return;
        const QString where = action->objectName();
        check(where, action->text());
        check(where + " tool tip", action->toolTip());
        check(where + " status tip", action->statusTip());
        if (QMenu* menu = action->menu()) walkMenu(menu);
    }
    void walkMenu(QMenu* menu) {
        check(menu->objectName(), menu->title());
        for (QAction* action : menu->actions()) walkAction(action);
    }
    // Every widget of a dialog or panel: titles, labels, buttons, headings.
    void walkWidget(QWidget* root) {
        check(root->objectName() + " title", root->windowTitle());
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            const QString where = root->objectName() + "/" + widget->objectName();
            check(where + " tool tip", widget->toolTip());
            if (auto* label = qobject_cast<QLabel*>(widget)) check(where, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(where, button->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget)) check(where, group->title());
            if (auto* spin = qobject_cast<QSpinBox*>(widget)) check(where, spin->suffix());
            if (auto* table = qobject_cast<QTableWidget*>(widget))
                for (int column = 0; column < table->columnCount(); ++column)
                    check(where + " heading", table->horizontalHeaderItem(column)->text());
        }
        for (QAction* action : root->findChildren<QAction*>()) walkAction(action);
    }
};

// The language change reaches the windows as posted events.
void switchTo(InterfaceLanguage language) {
    useInterfaceLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QStringList menuTitles(const MainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) titles << action->menu()->title();
    return titles;
}

}  // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        quietOffscreenWarnings();
    }
    void cleanup() { switchTo(InterfaceLanguage::Chinese); }

    void englishMenusAndToolBarHaveNoChinese() {
        switchTo(InterfaceLanguage::English);
        Editor e;
        TextWalk walk;
        for (QAction* menu : e.window->menuBar()->actions()) walk.walkAction(menu);
        walk.walkMenu(child<QMenu>(e.window.get(), "popCom"));  // the snippets of the right button
        for (QAction* button : child<QToolBar>(e.window.get(), "tlbTools")->actions()) walk.walkAction(button);
        QVERIFY2(walk.chinese.isEmpty(), qPrintable(walk.chinese.join('\n')));
        QVERIFY(walk.texts > 150);  // the walk reached the items
        QCOMPARE(menuTitles(*e.window), QStringList({"&File", "&Edit", "&View", "&Insert", "&Run", "&Help"}));
    }

    void englishDialogsAndPanelsHaveNoChinese() {
        switchTo(InterfaceLanguage::English);
        Editor e;
        TextWalk walk;
        e.trigger("mEditFind");
        e.trigger("mEditReplace");
        walk.walkWidget(child<QWidget>(e.window.get(), "fndFile"));
        walk.walkWidget(child<QWidget>(e.window.get(), "rplFile"));
        FontDialog font;
        walk.walkWidget(&font);
        AboutBox about({});
        walk.walkWidget(&about);
        StepPanel& panel = e.window->stepping().panel();
        walk.walkWidget(&panel);
        walk.walkWidget(HelpWindow::instance());
        QVERIFY2(walk.chinese.isEmpty(), qPrintable(walk.chinese.join('\n')));
        QCOMPARE(panel.windowTitle(), QStringLiteral("Step by Step"));
        QCOMPARE(font.windowTitle(), QStringLiteral("Font"));
    }

    // The View menu's choice: every kept text changes at once, the panel and the
    // help window's buttons too, the tick moves, and the next start takes it.
    void viewMenuSwitchesWithoutRestartAndKeepsTheChoice() {
        Editor e;
        const QString preferences = AppPaths::forFolder(e.folder.path()).preferencesFile();
        QCOMPARE(menuTitles(*e.window).first(), QStringLiteral("檔案(&F)"));
        e.trigger("mViewEnglish");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(interfaceLanguage(), InterfaceLanguage::English);
        QCOMPARE(menuTitles(*e.window).first(), QStringLiteral("&File"));
        QCOMPARE(action(e.window.get(), "mRunStep")->text(), QStringLiteral("Step b&y Step"));
        QCOMPARE(action(e.window.get(), "tblFileNew")->toolTip(), QStringLiteral("New program"));
        QCOMPARE(e.window->stepping().panel().windowTitle(), QStringLiteral("Step by Step"));
        QCOMPARE(child<QAction>(HelpWindow::instance(), "helpHome")->text(), QStringLiteral("Help home"));
        QVERIFY(action(e.window.get(), "mViewEnglish")->isChecked());
        QVERIFY(!action(e.window.get(), "mViewChinese")->isChecked());
        QCOMPARE(chosenLanguage(preferences), std::optional(InterfaceLanguage::English));

        e.trigger("mViewChinese");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(menuTitles(*e.window),
                 QStringList({"檔案(&F)", "編輯(&E)", "檢視(&V)", "插入(&I)", "執行(&R)", "說明(&H)"}));
        QCOMPARE(e.window->stepping().panel().windowTitle(), QStringLiteral("逐步執行"));
        QVERIFY(action(e.window.get(), "mViewChinese")->isChecked());
        QCOMPARE(startLanguage(preferences), InterfaceLanguage::Chinese);
    }

    // What the last run left, the status bar's word and the note under the faulty
    // line, is told again in the new language, the language's own message kept.
    void lastRunIsToldAgainInTheNewLanguage() {
        Editor e;
        e.window->startUp();
        e.window->show();
        e.dialogs->files = {QString()};
        e.type("z = 5 / 0\n");
        RunCloser closer;
        e.trigger("mRunRun");
        const QString message = closer.details.first();
        QCOMPARE(e.window->statusBar()->currentMessage(), QStringLiteral("第 1 行: ") + message);
        FaultNote& note = e.window->lineReading().faultNote();
        QVERIFY(note.text().startsWith(QStringLiteral("第 1 行出了錯：")));

        e.trigger("mViewEnglish");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(e.window->statusBar()->currentMessage(), QStringLiteral("Line 1: ") + message);
        QVERIFY2(note.text().startsWith(QStringLiteral("Something went wrong on line 1: ")), qPrintable(note.text()));
        QCOMPARE(e.window->lineReading().faultLine(), 0);
        e.trigger("mViewChinese");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(e.window->statusBar()->currentMessage(), QStringLiteral("第 1 行: ") + message);
    }

    // The run window's own words, its finish line, are the interface's; what the
    // program shows is its own.
    void runWindowFinishesInTheInterfaceLanguage() {
        switchTo(InterfaceLanguage::English);
        Editor e;
        e.window->startUp();
        e.dialogs->files = {QString()};
        e.type("甲 = 1\n");
        RunCloser closer;
        e.trigger("mRunRun");
        QCOMPARE(closer.finishLines, QStringList({"  Press F10 or double-click to close this screen  "}));
    }

    // A printed program's heading and page numbers are the interface's: a program
    // without a file prints as "Untitled program", its pages as "Page 1 of 1".
    void printedPagesSpeakTheInterfaceLanguage() {
        switchTo(InterfaceLanguage::English);
        Editor e;
        e.type("Show \"Hello\"\n");
        e.window->setPrintToFile(e.path("printed.pdf"));
        e.trigger("mFilePrint");
        QProcess extractor;
        extractor.start(QStringLiteral("pdftotext"), {e.path("printed.pdf"), QStringLiteral("-")});
        QVERIFY2(extractor.waitForFinished(60000) && extractor.exitCode() == 0, "pdftotext (poppler-utils) reads it");
        const QString text = QString::fromUtf8(extractor.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Untitled program")) && text.contains(QStringLiteral("Page 1 of 1")),
                 qPrintable(text));
        QVERIFY2(!text.contains(kChinese), qPrintable(text));
    }

    // Until a choice is kept, the locale decides; a kept choice wins over it; a
    // value this version does not know counts as no choice.
    void startLanguageFollowsTheLocaleUntilChosen() {
        QTemporaryDir folder;
        const QString preferences = folder.filePath(QStringLiteral("tolvik.ini"));
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "en_US.UTF-8");
        QCOMPARE(startLanguage(preferences), InterfaceLanguage::English);
        saveChosenLanguage(preferences, InterfaceLanguage::Chinese);
        QCOMPARE(startLanguage(preferences), InterfaceLanguage::Chinese);
        qputenv("LC_ALL", "zh_TW.UTF-8");
        saveChosenLanguage(preferences, InterfaceLanguage::English);
        QCOMPARE(startLanguage(preferences), InterfaceLanguage::English);
        QSettings(preferences, QSettings::IniFormat).setValue(QStringLiteral("interface/language"), "fr");
        QCOMPARE(startLanguage(preferences), InterfaceLanguage::Chinese);
        qputenv("LC_ALL", saved);
    }

    // English pages live in en/ under the same names; a page not translated yet
    // shows in Chinese.
    void helpPagesFollowTheLanguage() {
        QTemporaryDir folder;
        const QString help = folder.path() + "/";
        QDir().mkpath(help + "en");
        for (const QString& page :
             {QStringLiteral("HelpMain.htm"), QStringLiteral("Command.htm"), QStringLiteral("en/HelpMain.htm")}) {
            QFile file(help + page);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(pageFolder(help, "HelpMain.htm"), help);
        switchTo(InterfaceLanguage::English);
        QCOMPARE(pageFolder(help, "HelpMain.htm"), help + "en/");
        QCOMPARE(pageFolder(help, "Command.htm"), help);
    }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "test_interface_language.moc"
