// tolvik-run --check: the line reading's warnings on programs, for teachers, in the
// GNU form "PROGRAM:LINE: explanation", one per line. Runs nothing.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tolvik::cli {

// Prints the warnings of every program (UTF-8 paths) on `out` and the files that
// cannot be read on `err`. Gives 0 when there is nothing to say, 1 when a program
// has a warning, 2 when a file cannot be read.
int checkPrograms(const std::vector<std::string>& programs, std::ostream& out, std::ostream& err);

}  // namespace tolvik::cli
