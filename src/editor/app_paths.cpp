// The program folder and the places derived from it.
#include "editor/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolvik::editor {

namespace {

// The first of the candidate folders (relative to the program folder) that exists.
QString firstExisting(const QString& programFolder, std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        const QString folder = QDir::cleanPath(programFolder + candidate);
        if (QFileInfo(folder).isDir()) return withTrailingSlash(folder);
    }
    return programFolder;
}

}  // namespace

QString withTrailingSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

AppPaths AppPaths::forFolder(const QString& programFolder) {
    AppPaths paths;
    paths.programFolder = withTrailingSlash(programFolder);
    paths.startupProgram = paths.programFolder + "Tolvik.rtf";
    const QString shared = QDir::cleanPath(paths.programFolder + "../share/tolvik");
    const bool installed = QFileInfo(shared).isDir();
    paths.helpFolder = QFileInfo::exists(paths.programFolder + "HelpMain.htm")
                           ? paths.programFolder
                           : firstExisting(paths.programFolder, {"help", "../share/tolvik/help", "../../help"});
    paths.recoveryFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    paths.examplesFolder = firstExisting(paths.programFolder, {"../share/tolvik/examples", "../../examples"});
    // Beside the executable in a copy of one's own (a build folder, an unpacked
    // folder); in the user's folders for an installed copy or one that cannot be
    // written.
    if (!installed && QFileInfo(paths.programFolder).isWritable()) {
        paths.settingsFile = paths.programFolder + "ostrel.ini";
        paths.workingFolder = paths.programFolder;
        return paths;
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    paths.settingsFile = withTrailingSlash(config) + "ostrel.ini";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    paths.workingFolder = withTrailingSlash(withTrailingSlash(documents.isEmpty() ? QDir::homePath() : documents) +
                                            QStringLiteral("Tolvik"));
    return paths;
}

QString AppPaths::preferencesFile() const {
    return QFileInfo(settingsFile).path() + QStringLiteral("/tolvik.ini");
}

bool AppPaths::prepareWorkingFolder() const {
    // The learner's own copy of the examples, made at the first start: programs
    // save their pictures beside them, and File > Open finds them there.
    if (QFileInfo(workingFolder).isDir()) return true;
    if (!QDir().mkpath(workingFolder)) return false;
    if (examplesFolder == programFolder) return true;
    QDir examples(examplesFolder);
    for (const QFileInfo& file : examples.entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), workingFolder + file.fileName());
    return true;
}

AppPaths AppPaths::forApplication() {
    return forFolder(QCoreApplication::applicationDirPath());
}

}  // namespace tolvik::editor
