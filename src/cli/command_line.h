// Splitting a command line of 執行軟體 into the program and its arguments, the way a
// shell splits words, so the program can be started without a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvik::cli {

// Words are separated by blanks and tabs. A double-quoted part keeps its blanks and
// loses its quotes; quoted and unquoted parts written together make one word
// ("a"b is ab), and "" is an empty word. An unclosed quote runs to the end.
// Nothing else is special: backslashes, single quotes, $ and ; are ordinary.
std::vector<std::string> splitCommandLine(std::string_view line);

}  // namespace tolvik::cli
