// Splitting a text into lines as a text control does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvik {

// The lines of a text, split at CR LF, LF or CR; a line break at the very end adds
// no empty line.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace tolvik
