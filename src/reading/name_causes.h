// Why a name has no value where a line reads it. In the line itself: a text whose
// quotes are not paired, a then-word the language lacks, a colour, a function
// written without its brackets. In the whole program: a line meant to store into
// it that the run reads otherwise, a for loop that removed it at its end, a first
// store that reads the name itself, a name spelt like one that has a value. Told
// in the explanation of 找不到變數 and in the program's warnings on names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reading/line_facts.h"

namespace tolvik::reading {

// The program's lines, one of them perhaps read as mended.
class LinesView {
public:
    explicit LinesView(const std::vector<LineFacts>& lines, int replaced = -1, const LineFacts* replacement = nullptr)
        : lines_(lines), replaced_(replaced), replacement_(replacement) {}
    int size() const { return static_cast<int>(lines_.size()); }
    const LineFacts& operator[](int index) const {
        return index == replaced_ ? *replacement_ : lines_[static_cast<size_t>(index)];
    }

private:
    const std::vector<LineFacts>& lines_;
    int replaced_;
    const LineFacts* replacement_;
};

// The sixteen colour names, as the learner may write them (Big5).
const std::string& colourNameList();

// Why `name`, read in `line` (Big5), finds no value, from that line alone; empty
// when none of its causes is seen.
std::string whyNoValueInLine(std::string_view line, std::string_view name);

// The causes that need the whole program, over its lines' facts.
class NameCauses {
public:
    explicit NameCauses(const LinesView& lines);

    // Why `name`, read on line `line` (0-based), finds no value there (Big5);
    // empty when no cause is seen.
    std::string whyNoValue(int line, std::string_view name) const;

    // The warnings on names: a first store that reads the name itself
    // ("總和 = 總和 + i"), and a for loop's variable read after its loop.
    void checkFirstStores(std::vector<Warning>& out) const;
    void checkLoopVariables(std::vector<Warning>& out) const;

private:
    struct ForLoop {
        int head = 0, next = 0;
        std::string name;
    };
    bool inMainProgram(int line) const { return line < firstSub_; }
    bool givenInSubs(const std::string& name) const;
    bool givenBetween(const std::string& name, int after, int before) const;
    int outermostLoop(int line) const { return outermostLoop_[static_cast<size_t>(line)]; }
    // The cause of each kind, or the empty text.
    std::string storedAsStatement(std::string_view name) const;
    std::string lineMeantToStore(int line, std::string_view name) const;
    const ForLoop* loopThatRemoved(int line, std::string_view name) const;
    std::string loopRemoved(int line, std::string_view name) const;
    std::string firstPass(int line, std::string_view name) const;
    std::string spelledLike(std::string_view name) const;
    // Whether `line` is the first to give `name` a value, storing what it reads of it.
    bool isFirstStoreReadingItself(int line, const std::string& name) const;

    const LinesView& lines_;
    int firstSub_;                     // the first 副程式 header: the main program ends there
    std::vector<int> outermostLoop_;   // by line: the head of the outermost loop around it, -1 for none
    std::vector<ForLoop> forLoops_;    // closed for loops of the main program
    std::vector<std::string> givenNames_;  // every name given a value, by its first line
};

}  // namespace tolvik::reading
