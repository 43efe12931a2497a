// The main window: its menus and captions, the start-up work, the program-file
// commands with their questions, the recent-file list in ostrel.ini, the working
// folder, and the close that never loses the learner's text.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "editor/dialogs/about_box.h"
#include "editor/tool_icons.h"
#include "editor_testing.h"
#include "encoding/big5.h"
#include "version.h"

using namespace tolvik;
using namespace tolvik::editor;
using namespace tolvik::editor::testing;
using Answer = EditorDialogs::Answer;

namespace {

QStringList captionsOf(QMenu* menu) {
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + "|" + action->shortcut().toString());
    return captions;
}

// Whether the picture has anything on it.
bool isPainted(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void menusShowEveryCaptionAndKey() {
        Editor e;
        QList<QMenu*> menus;
        for (QAction* action : e.window->menuBar()->actions()) menus << action->menu();
        QStringList titles;
        for (QMenu* menu : menus) titles << menu->title();
        QCOMPARE(titles, QStringList({"檔案(&F)", "編輯(&E)", "檢視(&V)", "插入(&I)", "執行(&R)", "說明(&H)"}));
        QCOMPARE(captionsOf(menus[0]),
                 QStringList({"開新檔案(&N)|Ctrl+N", "開啟舊檔(&O)|Ctrl+O", "儲存檔案(&S)|Ctrl+S", "另存新檔(&A)|", "-",
                              "列印(&P)|Ctrl+P", "預覽列印(&V)|", "-", "|", "|", "|", "|", "|", "-", "結束(&X)|"}));
        QCOMPARE(captionsOf(menus[1]),
                 QStringList({"復原(&U)|Ctrl+Z", "重做(&D)|Ctrl+Shift+Z", "-", "剪下(&T)|Ctrl+X", "複製(&C)|Ctrl+C",
                              "貼上(&P)|Ctrl+V", "全選(&A)|Ctrl+A", "-", "複製格式(&O)|F2", "貼上格式(&B)|Shift+F3",
                              "-", "尋找(&F)|Ctrl+F", "找下一個(&N)|F3", "取代(&R)|Ctrl+H"}));
        QCOMPARE(captionsOf(menus[2]), QStringList({"工具列(&T)|", "符號表(&S)|", "狀態列(&B)|", "像Office 的工具列|",
                                                    "-", "每一行的解讀(&L)|", "-", "介面語言(&G)|"}));
        QCOMPARE(captionsOf(child<QMenu>(e.window.get(), "mViewLanguage")), QStringList({"繁體中文|", "English|"}));
        QCOMPARE(captionsOf(menus[3]), QStringList({"顏色值(&C)|", "檔案名稱(不含路徑)|", "檔案名稱(完整路徑)|"}));
        QCOMPARE(captionsOf(menus[4]),
                 QStringList({"執行程式(&G)|F9", "執行選取區域(&M)|F8", "-", "逐步執行(&D)|Shift+F9", "下一行(&L)|F7",
                              "跳過副程式(&O)|F6", "繼續執行(&C)|F5", "慢動作執行(&W)|Ctrl+F7",
                              "執行到游標這一行(&T)|Ctrl+F9", "暫停(&P)|F4", "停止執行(&S)|Shift+F5", "-",
                              "設定或取消中斷點(&B)|F12", "-", "設定工作資料夾|F10"}));
        QCOMPARE(captionsOf(menus[5]), QStringList({"Tolvik說明(&H)|F1", "Tolvik指令集(&C)|", "Tolvik函數集(&F)|",
                                                    "Tolvik的限制(&L)|", "-", "關於Tolvik(&A)|"}));
        for (const char* toggle : {"N51", "N52", "N53", "Office1", "mViewReading"})
            QVERIFY(action(e.window.get(), toggle)->isChecked());
        QCOMPARE(action(e.window.get(), "mEditCopy")->statusTip(), QStringLiteral("把文字複製到剪貼簿"));

        QStringList hints;
        for (QAction* button : child<QToolBar>(e.window.get(), "tlbTools")->actions())
            if (!button->isSeparator() && !button->toolTip().isEmpty() && button->objectName() != "")
                hints << button->toolTip();
        QCOMPARE(hints, QStringList({"開啟新檔", "開啟舊檔", "儲存檔案", "列印程式", "剪下", "複製", "貼上", "尋找文字",
                                     "復原", "重做", "執行程式", "傾斜", "粗體", "底線", "字形顏色", "複製格式",
                                     "貼上格式", "減少縮排", "增加縮排"}));
        QCOMPARE(child<QComboBox>(e.window.get(), "cmbFontName")->currentText(), QStringLiteral("新細明體"));
        QCOMPARE(child<QComboBox>(e.window.get(), "cmbFontSize")->currentText(), QStringLiteral("12"));
        QCOMPARE(e.edit()->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(e.edit()->document()->defaultFont().pixelSize(), 16);
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik "));
    }

    // The manual page names every item of every menu, and after each the key that
    // chooses it: "開新檔案 (New, Ctrl+N)".
    void manualPageListsEveryMenuItem() {
        QFile file(QStringLiteral(TOLVIK_DATA_DIR "/man/tolvik.1"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString manual = QString::fromUtf8(file.readAll());
        manual.replace(QStringLiteral("\\-"), QStringLiteral("-")).replace(QStringLiteral("\\ "), QStringLiteral(" "));
        Editor e;
        int items = 0;
        for (QAction* menu : e.window->menuBar()->actions())
            for (QAction* action : menu->menu()->actions()) {
                if (action->isSeparator() || action->text().isEmpty()) continue;  // the recent files
                // "開新檔案(&N)" is 開新檔案 to the reader.
                const QString caption =
                    QString(action->text()).remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
                const QString key = action->shortcut().toString();
                bool found = false;
                for (qsizetype at = manual.indexOf(caption); at >= 0 && !found; at = manual.indexOf(caption, at + 1)) {
                    const qsizetype end = manual.indexOf(u')', at + caption.size());
                    found = key.isEmpty() || manual.mid(at, end - at).contains(key);
                }
                QVERIFY2(found, qPrintable(caption + " " + key));
                ++items;
            }
        QVERIFY(items > 0);
    }

    // Testers and translators find the window's menus, items and controls by their
    // old ids.
    void oldIdsNameTheControls() {
        Editor e;
        QWidget* window = e.window.get();
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        const std::pair<const char*, const char*> menus[] = {
            {"mFile", "檔案(&F)"}, {"mEdit", "編輯(&E)"}, {"V1", "檢視(&V)"},
            {"mView", "插入(&I)"}, {"mRun", "執行(&R)"},  {"mHelp", "說明(&H)"},
        };
        for (const auto& [name, title] : menus) {
            const QMenu* menu = window->findChild<QMenu*>(name);
            QVERIFY2(menu, name);
            QCOMPARE(menu->title(), QString::fromUtf8(title));
        }
        const QStringList items =
            QStringLiteral(
                "mFileNew mFileOld mFileSave mFileAs mFilePrint mFilePreview FF1 FF2 FF3 FF4 FF5 X1 "
                "mEditUndo mEditRedo mEditCut mEditCopy mEditPaste mEditAll mEditCForm mEditPForm "
                "mEditFind mEditNext mEditReplace N51 N52 N53 Office1 C1 F1 N9 "
                "mRunRun mRunMark N50 mHelpHow mHelpCom mHelpFun mHelpLimit A1 C2 N55 X2 "
                "tblFileNew tlbItalic tlbBold tlbUnder tlbColor ToolButton25 ToolButton28 "
                "ToolButton3")
                .split(' ');
        for (const QString& item : items) QVERIFY2(window->findChild<QAction*>(item), qPrintable(item));
        const std::pair<const char*, const char*> controls[] = {
            {"mmuMenu", "QMenuBar"},      {"rihEdit", "QTextEdit"},  {"tlbTools", "QToolBar"},
            {"tlbSign", "QToolBar"},      {"stsMain", "QStatusBar"}, {"cmbFontName", "QComboBox"},
            {"cmbFontSize", "QComboBox"}, {"popCom", "QMenu"},       {"fndFile", "QDialog"},
            {"rplFile", "QDialog"},
        };
        for (const auto& [name, kind] : controls) {
            const QWidget* control = window->findChild<QWidget*>(name);
            QVERIFY2(control && control->inherits(kind), name);
        }
    }

    // Every button of the tool bar shows the desktop's standard icon for what its
    // hint says, or our drawing of it where the theme has none; the drawings differ
    // from one another.
    void toolBarIconsMeanWhatTheButtonsDo() {
        Editor e;
        const struct {
            const char* button;
            const char* hint;
            const char* icon;
        } buttons[] = {
            {"tblFileNew", "開啟新檔", "document-new"},
            {"tblFileOpen", "開啟舊檔", "document-open"},
            {"tlbFileSave", "儲存檔案", "document-save"},
            {"tlbFilePrint", "列印程式", "document-print"},
            {"tlbEditCut", "剪下", "edit-cut"},
            {"tlbEditCopy", "複製", "edit-copy"},
            {"tlbEditPaste", "貼上", "edit-paste"},
            {"tlbEditFind", "尋找文字", "edit-find"},
            {"tlbEditUndo", "復原", "edit-undo"},
            {"tlbEditRedo", "重做", "edit-redo"},
            {"tlbRun", "執行程式", "media-playback-start"},
            {"ToolButton25", "複製格式", kCopyFormatIcon},
            {"ToolButton26", "貼上格式", kPasteFormatIcon},
            {"ToolButton28", "減少縮排", "format-indent-less"},
            {"ToolButton29", "增加縮排", "format-indent-more"},
        };
        QToolBar* bar = child<QToolBar>(e.window.get(), "tlbTools");
        QList<QImage> drawings;
        for (const auto& button : buttons) {
            const QAction* action = child<QAction>(bar, button.button);
            QCOMPARE(action->toolTip(), QString::fromUtf8(button.hint));
            QCOMPARE(action->icon().name(), QString::fromLatin1(button.icon));
            QVERIFY(!action->icon().isNull());
            const QImage drawn = drawnToolIcon(button.icon).pixmap(20, 20).toImage();
            QVERIFY2(isPainted(drawn), button.icon);
            QVERIFY2(!drawings.contains(drawn), button.icon);
            drawings << drawn;
        }
    }

    // The first start: the caption, the hint, an empty settings file, no recent items,
    // and the About box with the program's version.
    void startUpWithoutSettingsOrStartupProgram() {
        Editor e;
        AboutBox about({}, e.window.get());
        e.window->setAboutBox(&about);
        bool aboutShown = false;
        QTimer::singleShot(0, &about, [&] {
            aboutShown = about.isVisible();
            child<QPushButton>(&about, "btnSure")->click();
        });
        e.window->startUp();
        QVERIFY(aboutShown);
        QCOMPARE(about.windowTitle(), QStringLiteral("Tolvik ") + QString::fromLatin1(kVersion));
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名"));
        QCOMPARE(e.window->statusBar()->currentMessage(), QStringLiteral("別忘了按滑鼠右鍵, 會出現快取指令表哦!"));
        QVERIFY(QFile::exists(e.path("ostrel.ini")));
        QCOMPARE(e.read("ostrel.ini"), QByteArray());
        for (int i = 1; i <= RecentFiles::kShown; ++i)
            QVERIFY(!action(e.window.get(), QStringLiteral("FF%1").arg(i))->isVisible());
        QCOMPARE(e.window->workingFolder(), e.folder.path() + "/");
        QVERIFY(child<QComboBox>(e.window.get(), "cmbFontName")->count() > 1);
    }

    // Seven lines in the settings file: five shown; opening drops the fifth and keeps
    // the sixth and seventh; the file is written back in Big5 with CR LF.
    void recentFilesKeepEveryLine() {
        Editor e;
        QByteArray settings;
        for (int i = 1; i <= 7; ++i) settings += utf8ToBig5("/程式/" + std::to_string(i) + ".rtf") + "\r\n";
        e.write("ostrel.ini", settings);
        e.write("新的.rtf", "顯示 1\n");
        e.window->startUp();
        QCOMPARE(action(e.window.get(), "FF1")->text(), QStringLiteral("/程式/1.rtf"));
        QCOMPARE(action(e.window.get(), "FF5")->text(), QStringLiteral("/程式/5.rtf"));

        e.dialogs->files = {e.path("新的.rtf"), e.path("新的.rtf")};
        e.trigger("mFileOld");
        e.trigger("mFileOld");  // the same file twice: two entries
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--新的.rtf"));
        QCOMPARE(action(e.window.get(), "FF1")->text(), e.path("新的.rtf"));
        QCOMPARE(action(e.window.get(), "FF2")->text(), e.path("新的.rtf"));
        QCOMPARE(action(e.window.get(), "FF3")->text(), QStringLiteral("/程式/1.rtf"));
        QCOMPARE(e.document().recentFiles().entries().size(), 7);
        QCOMPARE(e.document().recentFiles().entries().mid(5),
                 QStringList({QStringLiteral("/程式/6.rtf"), QStringLiteral("/程式/7.rtf")}));

        QVERIFY(e.window->close());
        const QByteArray written = e.read("ostrel.ini");
        QVERIFY(written.endsWith(utf8ToBig5("/程式/7.rtf") + "\r\n"));
        QVERIFY(written.startsWith(QByteArray::fromStdString(utf8ToBig5(e.path("新的.rtf").toStdString())) + "\r\n"));

        // A recent item opens its file and keeps its place.
        e.create();
        e.window->startUp();
        action(e.window.get(), "FF3")->trigger();
        QCOMPARE(e.dialogs->errors.size(), 1);  // /程式/1.rtf does not exist: its item stays
        QCOMPARE(action(e.window.get(), "FF3")->text(), QStringLiteral("/程式/1.rtf"));
        action(e.window.get(), "FF1")->trigger();
        QCOMPARE(e.text(), QStringLiteral("顯示 1\n"));
        QCOMPARE(action(e.window.get(), "FF1")->text(), e.path("新的.rtf"));
    }

    // Settings files that are garbage or very long still start the editor.
    void oddSettingsFilesStillStart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i) garbage += char((i * 7919) & 0xFF);
        QTest::newRow("binary garbage") << garbage << int(RecentFiles::decode(garbage).size());
        QByteArray many;
        for (int i = 0; i < 100000; ++i) many += "/home/learner/program" + QByteArray::number(i) + ".rtf\r\n";
        QTest::newRow("100,000 lines") << many << 100000;
    }
    void oddSettingsFilesStillStart() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        Editor e;
        e.write("ostrel.ini", bytes);
        e.window->startUp();
        QCOMPARE(e.document().recentFiles().entries().size(), entries);
        QVERIFY(e.window->close());
    }

    // The captions and the save question through new, open, save and save as.
    void fileCommandsFollowTheDocumentState() {
        Editor e;
        e.window->startUp();
        e.write("a.rtf", "x = 1\n");

        e.trigger("mFileNew");  // unnamed and unchanged: nothing asked
        QVERIFY(e.dialogs->questions.isEmpty());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名 "));

        e.type("顯示 2");
        e.dialogs->answers = {Answer::Yes};
        e.dialogs->files = {e.path("b.rtf")};
        e.trigger("mFileNew");  // Yes: saved as b.rtf, and the text stays
        QCOMPARE(e.dialogs->questions.value(0), QStringLiteral("是否儲存目前的內容"));
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- b.rtf"));
        QCOMPARE(e.text(), QStringLiteral("顯示 2"));
        QVERIFY(!e.modified());
        QVERIFY(QFile::exists(e.path("b.rtf")));

        e.trigger("mFileNew");  // named: saved without a question, then emptied
        QCOMPARE(e.dialogs->questions.size(), 1);
        QCOMPARE(e.text(), QString());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名 "));
        QCOMPARE(e.document().fileName(), e.path("b.rtf"));  // new keeps the file name

        e.open("a.rtf");
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--a.rtf"));
        QCOMPARE(e.document().fileName(), e.path("a.rtf"));

        // Save as over an existing file asks first; only Yes replaces it.
        e.dialogs->files = {e.path("b.rtf"), e.path("b.rtf")};
        e.dialogs->answers = {Answer::No, Answer::Yes};
        QCOMPARE(e.document().saveAs(), ProgramDocument::SaveResult::Cancelled);
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--a.rtf"));
        QCOMPARE(e.document().saveAs(), ProgramDocument::SaveResult::Saved);
        QCOMPARE(e.dialogs->questions.last(), "是否要取代原有的檔案 " + e.path("b.rtf"));
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- b.rtf"));

        // A file whose name says "程式未命名" counts as unnamed: save asks where.
        e.write("程式未命名.rtf", "x = 3\n");
        e.open("程式未命名.rtf");
        e.dialogs->files = {QString()};
        const int dialogsBefore = e.dialogs->fileDialogs;
        QCOMPARE(e.document().save(), ProgramDocument::SaveResult::Cancelled);
        QCOMPARE(e.dialogs->fileDialogs, dialogsBefore + 1);
    }

    // New on a changed unnamed program, answered No, empties the editor and leaves
    // the caption as it was.
    void newAnsweredNoEmptiesTheEditor() {
        Editor e;
        e.window->startUp();
        e.type("草稿");
        e.dialogs->answers = {Answer::No};
        e.trigger("mFileNew");
        QCOMPARE(e.dialogs->questions, QStringList{QStringLiteral("是否儲存目前的內容")});
        QCOMPARE(e.text(), QString());
        QVERIFY(!e.modified());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名"));
    }

    // The learner's text survives every answer that is not a decision to drop it.
    void unsavedTextIsNeverLostWithoutAQuestion() {
        Editor e;
        e.window->startUp();
        e.window->show();
        e.type("我的程式");

        e.dialogs->answers = {Answer::Cancel};
        e.trigger("mFileNew");  // Cancel keeps the text
        QCOMPARE(e.text(), QStringLiteral("我的程式"));

        e.dialogs->answers = {Answer::Cancel};
        QVERIFY(!e.window->close());  // Cancel keeps the window open
        e.dialogs->answers = {Answer::Yes};
        e.dialogs->files = {QString()};
        QVERIFY(!e.window->close());  // so does a save as that is cancelled
        QCOMPARE(e.text(), QStringLiteral("我的程式"));

        e.write("other.rtf", "x = 1\n");
        e.dialogs->answers = {Answer::Cancel};
        e.open("other.rtf");  // open asks first; Cancel keeps everything
        QCOMPARE(e.dialogs->questions.last(), QStringLiteral("是否儲存更動的內容"));
        QCOMPARE(e.text(), QStringLiteral("我的程式"));
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名"));

        e.dialogs->answers = {Answer::No};
        e.open("other.rtf");  // No drops the changes
        QCOMPARE(e.text(), QStringLiteral("x = 1\n"));

        e.dialogs->answers = {};
        QVERIFY(e.window->close());  // nothing changed: no question
    }

    // A save that cannot write shows the error and changes nothing.
    void failedSaveChangesNothing() {
        Editor e;
        e.window->startUp();
        e.write("keep.rtf", "x = 1\n");
        e.open("keep.rtf");
        e.type("y = 2\n");
        e.dialogs->files = {e.path("no/such/folder/a.rtf")};
        QCOMPARE(e.document().saveAs(), ProgramDocument::SaveResult::Failed);
        QCOMPARE(e.dialogs->errors.size(), 1);
        QVERIFY(e.modified());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--keep.rtf"));
        QCOMPARE(e.document().recentFiles().entries().size(), 1);
        QCOMPARE(e.read("keep.rtf"), QByteArray("x = 1\n"));
    }

    // Files that are broken open with the best text they hold, and the editor stays
    // usable; a file that is no text or far too large is refused with a clear error.
    void brokenAndHugeFilesOpen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("startsWith");
        QTest::addColumn<QString>("refusal");
        QByteArray junk;
        for (int i = 0; i < (1 << 20); ++i) junk += char((i * 2654435761u) >> 24);
        QTest::newRow("binary junk") << junk << QString() << QStringLiteral("不是文字檔, 不是程式檔案");
        QTest::newRow("truncated rtf") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 i = 1\\par j = ")
                                       << QStringLiteral("i = 1") << QString();
        QTest::newRow("big5 cut in a character")
            << QByteArray("i = 1\n\xc5\xe3\xa5") << QStringLiteral("i = 1\n顯\uFFFD") << QString();
        QTest::newRow("unbalanced braces") << QByteArray("{\\rtf1 }}}} k = 2 {{{") << QString() << QString();
        QTest::newRow("rtf bomb") << QByteArray("{\\rtf1 ") + QByteArray(1000000, '{') + "i = 3" << QString()
                                  << QString();
        QByteArray huge;
        while (huge.size() < 4 * 1024 * 1024) huge += "畫線 10,20,30,40,\"紅色\"\n";  // 160,000 lines
        QTest::newRow("4 MB of lines") << huge << QString() << QStringLiteral("不是程式檔案");
    }
    void brokenAndHugeFilesOpen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, startsWith);
        QFETCH(QString, refusal);
        Editor e;
        e.window->startUp();
        e.write("odd.rtf", bytes);
        e.open("odd.rtf");
        if (!refusal.isEmpty()) {
            // A clear error, and nothing changes.
            QCOMPARE(e.dialogs->errors.size(), 1);
            QVERIFY(e.dialogs->errors.first().contains(refusal));
            QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik -- 程式未命名"));
            return;
        }
        QVERIFY(e.dialogs->errors.isEmpty());
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Tolvik--odd.rtf"));
        QVERIFY(e.text().startsWith(startsWith));
        QVERIFY(!e.modified());
        e.type("i = 9\n");  // still an editor
        QVERIFY(e.modified());
    }

    // F10: any file picked names the new working folder.
    void workingFolderIsTheFolderOfThePickedFile() {
        Editor e;
        e.window->startUp();
        QDir(e.folder.path()).mkdir("圖片 檔案");
        e.write("圖片 檔案/貓.bmp", "BM");
        e.dialogs->files = {e.path("圖片 檔案/貓.bmp")};
        e.trigger("N50");
        QCOMPARE(e.window->workingFolder(), e.path("圖片 檔案") + "/");
        QCOMPARE(e.window->statusBar()->currentMessage(), "工作資料夾已經改為: " + e.path("圖片 檔案") + "/");
        e.trigger("N50");  // cancelled: unchanged
        QCOMPARE(e.window->workingFolder(), e.path("圖片 檔案") + "/");
    }

    // Open and save as start in one folder: the working folder, then the folder of
    // the file chosen last (or of the working folder chosen with F10); save as of a
    // program with a file starts on that file. A program just saved is where open
    // looks.
    void openAndSaveStartInTheSameFolder() {
        Editor e;
        e.window->startUp();
        for (const char* folder : {"saved", "opened", "work"}) QDir(e.folder.path()).mkdir(folder);
        e.write("opened/b.rtf", "顯示 2\n");
        e.write("work/c.bmp", "BM");
        const QString start = e.window->workingFolder();
        e.type("顯示 1");

        e.dialogs->files = {e.path("saved/a.rtf")};
        e.trigger("mFileSave");  // unnamed: save as, in the working folder
        e.dialogs->files = {QString()};
        e.trigger("mFileOld");  // open looks where a.rtf was saved
        e.dialogs->files = {e.path("opened/b.rtf")};
        e.trigger("mFileOld");
        e.dialogs->files = {QString()};
        e.trigger("mFileAs");  // on b.rtf itself
        e.trigger("mFileNew");
        e.dialogs->files = {QString(), QString()};
        e.trigger("mFileAs");  // unnamed again: where b.rtf was opened
        e.dialogs->files = {e.path("work/c.bmp"), QString()};
        e.trigger("N50");
        e.trigger("mFileOld");  // the working folder just chosen

        QCOMPARE(e.dialogs->saveSuggestions, QStringList({start, e.path("opened/b.rtf"), e.path("opened") + "/"}));
        QCOMPARE(e.dialogs->openFolders,
                 QStringList({e.path("saved") + "/", e.path("saved") + "/", e.path("work") + "/"}));
    }

    // A settings file that cannot be written does not keep the window open.
    void unwritableSettingsDoNotStopTheClose() {
        Editor e;
        e.window->startUp();
        QFile::remove(e.path("ostrel.ini"));
        QDir(e.folder.path()).mkdir("ostrel.ini");  // a folder where the file should be
        QVERIFY(e.window->close());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
