// Where the editor keeps its things: the program folder (beside the executable),
// the settings file, the default working folder, the start-up program and the
// help pages. An installed copy whose program folder cannot be written keeps the
// settings in the user's config folder and works in the user's documents folder;
// a copy run from its build folder keeps everything beside the executable.
#pragma once

#include <QString>

namespace tolvik::editor {

struct AppPaths {
    QString programFolder;   // the executable's folder, ending with "/"
    QString settingsFile;    // ostrel.ini
    QString workingFolder;   // the working folder at start, ending with "/"
    QString startupProgram;  // Tolvik.rtf in the program folder
    QString examplesFolder;  // the examples shipped with the program, ending with "/"
    QString helpFolder;      // where the help pages are, ending with "/"
    QString recoveryFolder;  // the copies of unsaved programs: the user's data folder

    // The editor's choices that outlast a start (the interface language):
    // tolvik.ini beside the settings file, which holds the recent files only.
    QString preferencesFile() const;

    // Makes the working folder when it does not exist yet, with a copy of the
    // examples in it when they live elsewhere (an installed copy).
    bool prepareWorkingFolder() const;

    // The paths for the running executable.
    static AppPaths forApplication();
    // The paths for a program folder given outright (tests).
    static AppPaths forFolder(const QString& programFolder);
};

// A folder path with exactly one "/" at its end.
QString withTrailingSlash(const QString& folder);

}  // namespace tolvik::editor
