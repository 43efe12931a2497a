// The help window: the Help menu and the About box open the pages in it, back and
// forward walk its history, F1 on a statement or function word opens that word's
// entry, and a missing page says so.
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

#include "editor/commands/help_pages.h"
#include "editor/commands/help_window.h"
#include "editor/dialogs/about_box.h"
#include "editor_testing.h"

using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

const QString kHelpFolder = QStringLiteral(TOLVIK_HELP_DIR "/");

HelpBrowser* browser() {
    return HelpWindow::instance()->browser();
}

// The page the help window shows, with its anchor: "Command.htm#show".
QString shownPage() {
    const QUrl source = browser()->source();
    const QString file = QFileInfo(source.toLocalFile()).fileName();
    return source.hasFragment() ? file + "#" + source.fragment() : file;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each Help menu item and the About box's "本程式的說明" show their page in the
    // help window, from a folder with blanks and Chinese characters in its name.
    void helpMenuAndAboutBoxOpenTheirPages() {
        Editor e;
        const QString folder = e.path("說明 頁") + "/";
        QDir().mkpath(folder);
        for (const char* page : {"HelpMain.htm", "Command.htm", "Function.htm", "Limit.htm"})
            QFile::copy(kHelpFolder + page, folder + page);
        AppPaths paths = AppPaths::forFolder(e.folder.path());
        paths.helpFolder = folder;
        paths.recoveryFolder = e.path("recovery");
        MainWindow window(paths);
        const std::pair<const char*, const char*> items[] = {{"mHelpCom", "Command.htm"},
                                                             {"mHelpFun", "Function.htm"},
                                                             {"mHelpLimit", "Limit.htm"},
                                                             {"mHelpHow", "HelpMain.htm"}};
        for (const auto& [item, page] : items) {
            action(&window, item)->trigger();
            QVERIFY(HelpWindow::instance()->isVisible());
            QCOMPARE(browser()->source().toLocalFile(), folder + page);
            QVERIFY2(!browser()->toPlainText().isEmpty(), page);
        }
        openHelpPage(folder, QStringLiteral("Limit.htm"));
        AboutBox about([&paths] { openHelpPage(paths.helpFolder, QString::fromLatin1(kMainHelpPage)); });
        about.show();
        child<QPushButton>(&about, "Button1")->click();
        QVERIFY(about.isVisible());
        QCOMPARE(browser()->source().toLocalFile(), folder + "HelpMain.htm");
    }

    // A link followed from the keyboard (the second link of the main page's bar leads
    // to the statements), another page, then back and forward, and the main page.
    void linksBackAndForward() {
        openHelpPage(kHelpFolder, QString::fromLatin1(kMainHelpPage));
        HelpWindow* window = HelpWindow::instance();
        QTest::keyClick(browser(), Qt::Key_Tab);
        QTest::keyClick(browser(), Qt::Key_Tab);
        QTest::keyClick(browser(), Qt::Key_Return);
        QCOMPARE(shownPage(), QStringLiteral("Command.htm"));
        browser()->setSource(QUrl(QStringLiteral("Function.htm#random")));
        QCOMPARE(shownPage(), QStringLiteral("Function.htm#random"));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("取亂數")));
        QAction* back = child(window, "helpBack");
        QAction* forward = child(window, "helpForward");
        QVERIFY(back->isEnabled());
        back->trigger();
        QCOMPARE(shownPage(), QStringLiteral("Command.htm"));
        back->trigger();
        QCOMPARE(shownPage(), QStringLiteral("HelpMain.htm"));
        QVERIFY(forward->isEnabled());
        forward->trigger();
        forward->trigger();
        QCOMPARE(shownPage(), QStringLiteral("Function.htm#random"));
        child(window, "helpHome")->trigger();
        QCOMPARE(shownPage(), QStringLiteral("HelpMain.htm"));
    }

    // Every link between the pages leads to a page that exists, and to an entry on it.
    void everyLinkBetweenThePagesLeadsSomewhere() {
        for (const char* page : {"HelpMain.htm", "Command.htm", "Function.htm", "Limit.htm"}) {
            openHelpPage(kHelpFolder, QString::fromLatin1(page));
            QStringList links;
            for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isAnchor()) links << it.fragment().charFormat().anchorHref();
            QVERIFY2(!links.isEmpty(), page);
            links.removeDuplicates();
            for (const QString& link : links) {
                const QUrl target = browser()->source().resolved(QUrl(link));
                if (!target.isLocalFile()) continue;
                QVERIFY2(QFileInfo::exists(target.toLocalFile()), qPrintable(QString(page) + " -> " + link));
                if (!target.hasFragment()) continue;
                QFile file(target.toLocalFile());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray id = "id=\"" + target.fragment().toUtf8() + "\"";
                QVERIFY2(file.readAll().contains(id), qPrintable(QString(page) + " -> " + link));
            }
        }
    }

    // F1 with the caret on a word: that statement's or function's entry; elsewhere
    // the main page.
    void f1OpensTheEntryOfTheWordAtTheCaret_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("page");
        QTest::newRow("statement, caret inside") << "顯示 \"你好\"" << 1 << "Command.htm#show";
        QTest::newRow("statement, caret after it") << "畫圓 1,1,9,9" << 2 << "Command.htm#circle";
        QTest::newRow("English statement, any case") << "  SHOW \"hi\"" << 4 << "Command.htm#show";
        QTest::newRow("function in an expression") << "甲 = 取亂數(10)" << 6 << "Function.htm#random";
        QTest::newRow("English function") << "a = random(10)" << 5 << "Function.htm#random";
        QTest::newRow("part of another word") << "showing = 1" << 2 << "HelpMain.htm";
        QTest::newRow("a number") << "甲 = 10" << 5 << "HelpMain.htm";
    }
    void f1OpensTheEntryOfTheWordAtTheCaret() {
        QFETCH(QString, line);
        QFETCH(int, caret);
        QFETCH(QString, page);
        AppPaths paths = AppPaths::forFolder(QDir::tempPath());
        paths.helpFolder = kHelpFolder;
        const QTemporaryDir recovery;
        paths.recoveryFolder = recovery.path();
        MainWindow window(paths);
        window.editor().setPlainText(QStringLiteral("背景 \"黃色\"\n") + line);
        QTextCursor cursor(window.editor().document()->findBlockByNumber(1));
        cursor.setPosition(cursor.position() + caret);
        window.editor().setTextCursor(cursor);
        action(&window, "mHelpHow")->trigger();
        QCOMPARE(shownPage(), page);
    }

    // A page that is not there, opened or followed by a link, says so in Chinese;
    // the main page is still a click away.
    void missingPageSaysSo() {
        QTemporaryDir folder;
        openHelpPage(folder.path() + "/", QString::fromLatin1(kMainHelpPage));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("找不到這一頁說明")));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("HelpMain.htm")));
        openHelpPage(kHelpFolder, QString::fromLatin1(kMainHelpPage));
        browser()->setSource(QUrl(QStringLiteral("NoSuchPage.htm")));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("找不到這一頁說明")));
        child(HelpWindow::instance(), "helpHome")->trigger();
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("第一個程式")));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"
