// Where the editor keeps its things: beside the executable in a copy of one's own,
// in the user's folders for an installed copy, with the examples copied into the
// user's working folder at the first start.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/app_paths.h"

using namespace tolvik::editor;

class AppPathsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void buildFolderKeepsEverythingBesideTheExecutable() {
        QTemporaryDir root;
        QDir(root.path()).mkpath("build/bin");
        QFile(root.filePath("build/bin/HelpMain.htm")).open(QIODevice::WriteOnly);
        const AppPaths paths = AppPaths::forFolder(root.filePath("build/bin"));
        const QString bin = root.filePath("build/bin") + "/";
        QCOMPARE(paths.programFolder, bin);
        QCOMPARE(paths.settingsFile, bin + "ostrel.ini");
        QCOMPARE(paths.workingFolder, bin);
        QCOMPARE(paths.startupProgram, bin + "Tolvik.rtf");
        QCOMPARE(paths.helpFolder, bin);
    }

    void installedCopyWorksInTheUsersFolders() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        QDir(prefix.path()).mkpath("share/tolvik/help");
        QDir(prefix.path()).mkpath("share/tolvik/examples");
        QFile example(prefix.filePath("share/tolvik/examples/房子.rtf"));
        QVERIFY(example.open(QIODevice::WriteOnly));
        example.write("{\\rtf1 x}");
        example.close();

        const AppPaths paths = AppPaths::forFolder(prefix.filePath("bin"));
        QCOMPARE(paths.helpFolder, prefix.filePath("share/tolvik/help") + "/");
        QCOMPARE(paths.examplesFolder, prefix.filePath("share/tolvik/examples") + "/");
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(paths.settingsFile, config + "/ostrel.ini");
        QVERIFY(!paths.workingFolder.startsWith(prefix.path()));
        QVERIFY(paths.workingFolder.endsWith("/Tolvik/"));

        QDir(paths.workingFolder).removeRecursively();
        QVERIFY(paths.prepareWorkingFolder());
        QVERIFY(QFile::exists(paths.workingFolder + "房子.rtf"));
        // A learner's changes to the copy stay: a later start copies nothing again.
        QFile::remove(paths.workingFolder + "房子.rtf");
        QVERIFY(paths.prepareWorkingFolder());
        QVERIFY(!QFile::exists(paths.workingFolder + "房子.rtf"));
        QDir(paths.workingFolder).removeRecursively();
    }
};

QTEST_MAIN(AppPathsTest)
#include "test_app_paths.moc"
