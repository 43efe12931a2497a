// The working folder of one run in a class: a fresh folder holding a copy of the
// class folder's shared files, so that what one pupil's program saves never reaches
// another's run, and the files a run wrote can be told afterwards.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/class_run/output_compare.h"

namespace tolvik::cli {

class ScratchFolder {
public:
    // Makes the folder `path` (it must not exist yet) and copies `sharedFiles`
    // (relative to `source`) into it; `error` says what failed, the folder is then
    // removed again.
    ScratchFolder(const std::filesystem::path& path, const std::filesystem::path& source,
                  const std::vector<std::string>& sharedFiles, std::string& error);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The files that are new since the copy, or whose bytes changed, by name.
    std::vector<WrittenFile> writtenFiles() const;

private:
    struct Copied {
        std::filesystem::file_time_type time;
        uintmax_t size = 0;
    };
    std::filesystem::path path_;
    std::filesystem::path source_;
    std::map<std::string, Copied> copied_;
};

// The digest of a file's bytes; 0 when it cannot be read.
unsigned long long fileDigest(const std::filesystem::path& path);

}  // namespace tolvik::cli
