// The program folder and the places derived from it.
#include "editor/app_paths.h"

#include <QCoreApplication>
#include <QDir>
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
    // Beside the executable when that folder can be written (a build folder, a
    // copy of one's own); otherwise in the user's folders (an installed copy).
    if (QFileInfo(paths.programFolder).isWritable()) {
        paths.settingsFile = paths.programFolder + "ostrel.ini";
        paths.workingFolder = paths.programFolder;
    } else {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(config);
        paths.settingsFile = withTrailingSlash(config) + "ostrel.ini";
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        paths.workingFolder = withTrailingSlash(documents.isEmpty() ? QDir::homePath() : documents);
    }
    // Beside the executable in an installed copy (bin/../share/tolvik/...), in the
    // source tree when run from a build folder.
    paths.helpFolder = QFileInfo::exists(paths.programFolder + "HelpMain.htm")
                           ? paths.programFolder
                           : firstExisting(paths.programFolder, {"help", "../share/tolvik/help", "../../help"});
    paths.examplesFolder =
        firstExisting(paths.programFolder, {"examples", "../share/tolvik/examples", "../../examples", "../examples"});
    return paths;
}

AppPaths AppPaths::forApplication() {
    return forFolder(QCoreApplication::applicationDirPath());
}

}  // namespace tolvik::editor
