// File names from the interpreter as paths on disk.
#pragma once

#include <string>

namespace tolvik::cli {

// A file name from the interpreter (Big5, "\\" or "/" between folders) as a path on
// disk (UTF-8, "/" between folders).
std::string hostPathToFileName(const std::string& big5Path);

}  // namespace tolvik::cli
