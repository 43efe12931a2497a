// The tool bar's icons under an icon theme that holds the application's own icon,
// as on a machine where the package is installed: our own icons stay our
// drawings, and a standard name comes from the theme only when the theme has
// exactly that name. The theme is laid out as the install rules lay it out, from
// data/icons; with TOLVIK_INSTALLED_ICONS set (the package test sets it to the
// unpacked package's share/icons) it is the installed one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <functional>

#include "editor/tool_icons.h"
#include "editor_testing.h"

using namespace tolvik::editor;
using namespace tolvik::editor::testing;

namespace {

const QSize kButtonSize(20, 20);
const int kInstalledSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage pictureOf(const QIcon& icon) {
    return icon.pixmap(kButtonSize).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Writes `themeFolder`/hicolor/index.theme naming the folders the package fills.
void writeIndexTheme(const QString& themeFolder) {
    QDir().mkpath(themeFolder + "/hicolor");
    QFile index(themeFolder + "/hicolor/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    QStringList folders;
    QString sections;
    for (int side : kInstalledSides) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        folders << folder;
        sections += QStringLiteral("[%1]\nSize=%2\nContext=Applications\nType=Threshold\n\n").arg(folder).arg(side);
    }
    index.write(
        QStringLiteral("[Icon Theme]\nName=Hicolor\nDirectories=%1\n\n%2").arg(folders.join(','), sections).toUtf8());
}

// Puts the picture `source` into the theme under `name`, in every size folder.
void addToTheme(const QString& themeFolder, const QString& name, const std::function<QString(int)>& source) {
    for (int side : kInstalledSides) {
        const QString folder = themeFolder + QStringLiteral("/hicolor/%1x%1/apps").arg(side);
        QDir().mkpath(folder);
        QVERIFY(QFile::copy(source(side), folder + "/" + name + ".png"));
    }
}

QImage buttonPicture(const Editor& e, const char* button) {
    return pictureOf(child<QAction>(child<QToolBar>(e.window.get(), "tlbTools"), button)->icon());
}

}  // namespace

class ToolIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(themes_.isValid());
        writeIndexTheme(themes_.path());
        installed_ = qEnvironmentVariable("TOLVIK_INSTALLED_ICONS");
        if (installed_.isEmpty()) {
            // As the install rules put them: tolvik-48.png becomes 48x48/apps/tolvik.png.
            addToTheme(themes_.path(), "tolvik",
                       [](int side) { return QStringLiteral(TOLVIK_DATA_DIR "/icons/tolvik-%1.png").arg(side); });
        }
        // The installed folder first, so its pictures are found; the index after it.
        QIcon::setThemeSearchPaths(installed_.isEmpty() ? QStringList{themes_.path()}
                                                        : QStringList{installed_, themes_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        appIcon_ = pictureOf(QIcon::fromTheme(QStringLiteral("tolvik")));
        QVERIFY2(!appIcon_.isNull() && appIcon_ != pictureOf(QIcon()), "the theme has no application icon");
    }

    // The two format-painter buttons show our brush, not the application's icon
    // that the theme gives for "tolvik-format-copy" by its first part.
    void formatPainterButtonsShowTheirOwnPictures() {
        Editor e;
        for (auto [button, icon] : {std::pair{"ToolButton25", kCopyFormatIcon}, {"ToolButton26", kPasteFormatIcon}}) {
            const QImage shown = buttonPicture(e, button);
            QVERIFY2(shown != appIcon_, button);
            QVERIFY2(shown == pictureOf(drawnToolIcon(icon)), button);
        }
    }

    // No button of the tool bar shows the application's icon.
    void noButtonShowsTheApplicationIcon() {
        Editor e;
        for (QAction* button : child<QToolBar>(e.window.get(), "tlbTools")->actions())
            if (!button->icon().isNull())
                QVERIFY2(pictureOf(button->icon()) != appIcon_, qPrintable(button->toolTip()));
    }

    // A theme that has "edit" but not "edit-cut" gives the drawing of cut; a theme
    // that has "document-new" itself gives its own picture.
    void standardNamesComeFromTheThemeOnlyWhenItHasThem() {
        if (!installed_.isEmpty()) QSKIP("the installed theme is not to be changed");
        QTemporaryDir more;
        const auto appPicture = [](int side) {
            return QStringLiteral(TOLVIK_DATA_DIR "/icons/tolvik-%1.png").arg(side);
        };
        addToTheme(more.path(), "edit", appPicture);
        addToTheme(more.path(), "document-new", appPicture);
        QIcon::setThemeSearchPaths({more.path(), themes_.path()});
        Editor e;
        QCOMPARE(buttonPicture(e, "tblFileNew"), appIcon_);
        for (auto [button, icon] :
             {std::pair{"tlbEditCut", "edit-cut"}, {"tlbEditRedo", "edit-redo"}, {"ToolButton25", kCopyFormatIcon}}) {
            QVERIFY2(buttonPicture(e, button) == pictureOf(drawnToolIcon(icon)), button);
            QCOMPARE(child<QAction>(child<QToolBar>(e.window.get(), "tlbTools"), button)->icon().name(),
                     QString::fromLatin1(icon));
        }
        QIcon::setThemeSearchPaths({themes_.path()});
    }

private:
    QTemporaryDir themes_;
    QString installed_;
    QImage appIcon_;
};

QTEST_MAIN(ToolIconsTest)
#include "test_tool_icons.moc"
