// The file rule.
#include "interpreter/paths.h"

#include "interpreter/text.h"

namespace tolvik {

bool hasPathSeparator(std::string_view name) {
    // The step is a whole character's length, so the comparison sees first bytes only; an empty
    // name has no separator.
    for (size_t at = 0; at < name.size(); at += charBytes(name, at))
        if (name[at] == '\\' || name[at] == '/') return true;
    return false;
}

std::string inWorkingFolder(std::string_view name, std::string_view workingFolder) {
    if (hasPathSeparator(name)) return std::string(name);
    // Nothing is put between the two parts, so workingFolder must bring its own trailing
    // separator: "data/" and "a.txt" give "data/a.txt".
    std::string path(workingFolder);
    path.append(name);
    return path;
}

}  // namespace tolvik
