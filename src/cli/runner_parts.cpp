// The runner's parts folder, from the running program's own file.
#include "cli/runner_parts.h"

#include <filesystem>
#include <system_error>

namespace tolvik::cli {

std::string runnerPartPath(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The program's own file with every link followed, so that a runner started
    // through a link finds the parts beside the real one.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    const fs::path folder = ec ? fs::path(".") : program.parent_path();
    return (folder / TOLVIK_PARTS_FROM_BIN / name).lexically_normal().string();
}

}  // namespace tolvik::cli
