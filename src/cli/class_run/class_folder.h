// A class's folder: the pupils' programs in it (RTF or text: .rtf, .txt, .tlv), the
// answers file beside each, and the other files the programs may read (pictures,
// sounds), which each run gets a copy of.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvik::cli {

struct PupilProgram {
    std::string fileName;                    // as listed: the program's file name (UTF-8)
    std::string path;                        // the full path
    std::optional<std::string> answersPath;  // NAME.answers beside it
};

struct ClassFolder {
    std::string folder;                    // the full path
    std::vector<PupilProgram> pupils;      // by file name
    std::vector<std::string> sharedFiles;  // relative paths of the other files, folders included
    std::string error;                     // empty when the folder was read
    bool ok() const { return error.empty(); }
};

// Whether the file name ends in one of the program extensions, in any case.
bool isProgramFileName(const std::string& fileName);

// Reads the folder. Files that are not the class's own work are left out of both
// lists: `excluded` (the model, the report, when they lie in the folder), the answers
// files, and hidden files and folders.
ClassFolder readClassFolder(const std::string& folder, const std::vector<std::string>& excluded);

}  // namespace tolvik::cli
