// Listing a class's folder. Only the folder's own level holds programs; what lies in
// its subfolders (a folder of pictures) is shared like any other file.
#include "cli/class_run/class_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cli/runner_texts.h"

namespace tolvik::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAnswersExtension = ".answers";

std::string lowerExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Compares the files themselves rather than the spelling of their paths, so a relative path or a
// link to the same file matches too. An excluded file that does not exist yet makes the comparison
// fail with an error, which counts as no match.
bool isExcluded(const fs::path& path, const std::vector<std::string>& excluded) {
    std::error_code ec;
    return std::any_of(excluded.begin(), excluded.end(),
                       [&](const std::string& other) { return fs::equivalent(path, other, ec); });
}

bool isHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}

// Every file under `folder` but the programs at its top and the answers files, as
// paths relative to it.
std::vector<std::string> sharedFiles(const fs::path& folder, const std::vector<std::string>& excluded) {
    std::vector<std::string> files;
    std::error_code ec;
    // The error-code forms keep a failing step from throwing; the walk then ends and the files
    // found so far are kept. Each increment sets ec afresh, so an error from a check on one entry
    // inside the loop does not stop the walk.
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (isHidden(path)) {
            // Skipping the folder's own entry is not enough: its files need not have hidden names
            // themselves and would be listed.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec) || isExcluded(path, excluded)) continue;
        // Depth 0 is the class folder's own level: "a.txt" there is a pupil's program, but
        // "data/a.txt" is a shared file.
        const bool topLevel = it.depth() == 0;
        if (topLevel && isProgramFileName(path.filename().string())) continue;
        if (lowerExtension(path) == kAnswersExtension) continue;
        files.push_back(path.lexically_relative(folder).string());
    }
    // Directory iteration has no specified order, so sorting makes the list the same for each
    // reading.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool isProgramFileName(const std::string& fileName) {
    // The extension comes with its dot and in lower case, so "Ming.RTF" is compared as ".rtf".
    const std::string extension = lowerExtension(fs::path(fileName));
    return extension == ".rtf" || extension == ".txt" || extension == ".tlv";
}

ClassFolder readClassFolder(const std::string& folder, const std::vector<std::string>& excluded) {
    ClassFolder result;
    std::error_code ec;
    // The full path is what the later paths are built on; the error texts keep the folder as the
    // caller gave it.
    const fs::path path = fs::absolute(folder, ec).lexically_normal();
    result.folder = path.string();
    if (ec || !fs::is_directory(path, ec)) {
        result.error = texts::say(texts::kClassNotFolder, {folder});
        return result;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
        const fs::path& file = entry.path();
        // Kept apart from ec, which must still hold the result of opening the folder when the loop
        // is over.
        std::error_code fileError;
        if (isHidden(file) || !entry.is_regular_file(fileError) || !isProgramFileName(file.filename().string()) ||
            isExcluded(file, excluded))
            continue;
        PupilProgram pupil{file.filename().string(), file.string(), std::nullopt};
        fs::path answers = file;
        // "Ming.rtf" looks for "Ming.answers". "Ming.txt" beside it would find the same file, so
        // both programs share those answers.
        answers.replace_extension(kAnswersExtension);
        if (fs::is_regular_file(answers, fileError)) pupil.answersPath = answers.string();
        result.pupils.push_back(std::move(pupil));
    }
    // Tested before the empty list, or a folder that cannot be opened would be reported as holding
    // no program.
    if (ec) {
        result.error = texts::say(texts::kClassFolderUnreadable, {folder, ec.message()});
        return result;
    }
    if (result.pupils.empty()) {
        result.error = texts::say(texts::kClassHoldsNoProgram, {folder});
        return result;
    }
    // Names are compared byte by byte, so "Zoe" comes before "amy".
    std::sort(result.pupils.begin(), result.pupils.end(),
              [](const PupilProgram& a, const PupilProgram& b) { return a.fileName < b.fileName; });
    // Read last, so a result with an error carries no shared files.
    result.sharedFiles = sharedFiles(path, excluded);
    return result;
}

}  // namespace tolvik::cli
