// The line reading of a whole program: the facts of each line, kept so that an edit
// reads again only the lines it changed, and the warnings that need the whole
// program (blocks, subroutines, variables never given a value, colour names).
#pragma once

#include <string>
#include <vector>

#include "reading/line_facts.h"

namespace tolvik::reading {

// Every warning of the program, the lines' own and the program's, by line and place.
std::vector<Warning> programWarnings(const std::vector<LineFacts>& lines);

// Reads and checks a whole program (Big5 lines).
std::vector<Warning> checkProgram(const std::vector<std::string>& lines);

class ProgramReading {
public:
    // Replaces `removed` lines from `first` on by `added`, reading only those.
    void replaceLines(int first, int removed, const std::vector<std::string>& added);
    void setLines(const std::vector<std::string>& lines) { replaceLines(0, lineCount(), lines); }

    int lineCount() const { return static_cast<int>(lines_.size()); }
    const LineFacts& line(int index) const { return lines_[static_cast<size_t>(index)]; }
    // The program's warnings, worked out again after a change.
    const std::vector<Warning>& warnings();

private:
    std::vector<LineFacts> lines_;
    std::vector<Warning> warnings_;
    bool stale_ = false;
};

}  // namespace tolvik::reading
