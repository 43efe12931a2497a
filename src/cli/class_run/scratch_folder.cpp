// Copying the shared files in, and finding the ones a run wrote: a file whose size
// and time are those of its copy was not touched; any other has its bytes compared
// with the class folder's file.
#include "cli/class_run/scratch_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "cli/class_run/png_pixels.h"
#include "cli/runner_texts.h"

namespace tolvik::cli {

namespace fs = std::filesystem;

// A failure is told through `error`, not by an exception, so the object exists either way and its
// destructor still runs: that is what takes a half-filled folder away again.
ScratchFolder::ScratchFolder(const fs::path& path, const fs::path& source, const std::vector<std::string>& sharedFiles,
                             std::string& error)
    : path_(path), source_(source) {
    std::error_code ec;
    // False with `ec` clear means that the folder was there already, hence the two texts.
    if (!fs::create_directory(path_, ec)) {
        error = ec ? texts::say(texts::kCannotMakeWorkFolderBecause, {path_.string(), ec.message()})
                   : texts::say(texts::kCannotMakeWorkFolder, {path_.string()});
        // The empty path tells the destructor to remove nothing; otherwise it would delete a
        // folder this object did not make.
        path_.clear();
        return;
    }
    for (const std::string& name : sharedFiles) {
        const fs::path to = path_ / name;
        // A name may hold folders: "data/a.txt" needs "data" first.
        fs::create_directories(to.parent_path(), ec);
        if (!ec) fs::copy_file(source / name, to, ec);
        if (ec) {
            error = texts::say(texts::kCannotCopy, {(source / name).string(), ec.message()});
            return;
        }
        // Taken from the copy, not the source, because writtenFiles looks at the copy's own time
        // and size.
        copied_[name] = {fs::last_write_time(to, ec), fs::file_size(to, ec)};
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::vector<WrittenFile> ScratchFolder::writtenFiles() const {
    std::vector<WrittenFile> written;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().lexically_relative(path_).string();
        auto copy = copied_.find(name);
        if (copy != copied_.end() && copy->second.size == it->file_size(ec) &&
            copy->second.time == it->last_write_time(ec))
            continue;
        const unsigned long long digest = fileDigest(it->path());
        // A file written again with the same bytes does not count as written.
        if (copy != copied_.end() && fileDigest(source_ / name) == digest) continue;
        written.push_back({name, digest});
    }
    // The directory gives its files in no fixed order; sorting makes two runs' lists comparable.
    std::sort(written.begin(), written.end(),
              [](const WrittenFile& a, const WrittenFile& b) { return a.name < b.name; });
    return written;
}

unsigned long long fileDigest(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return digestBytes(bytes);
}

}  // namespace tolvik::cli
