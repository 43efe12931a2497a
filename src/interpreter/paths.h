// The file rule: a name that holds a path separator is used as it is, any other
// name is looked up in the working folder.
#pragma once

#include <string>
#include <string_view>

namespace tolvik {

// Whether the Big5 name holds a "\" or "/" character. The test walks characters,
// so a Big5 character whose second byte is 0x5C (許, 功) is no separator.
bool hasPathSeparator(std::string_view name);

// The name in the working folder unless it is a path already.
std::string inWorkingFolder(std::string_view name, std::string_view workingFolder);

}  // namespace tolvik
