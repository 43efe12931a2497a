// File names from the interpreter as paths on disk.
#include "cli/file_names.h"

#include <algorithm>

#include "encoding/big5.h"

namespace tolvik::cli {

std::string hostPathToFileName(const std::string& big5Path) {
    // Converted first: in Big5 a "\" byte can be the second half of a character.
    std::string path = big5ToUtf8(big5Path);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace tolvik::cli
