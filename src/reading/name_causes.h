// Why a name has no value where a line reads it. In the line itself: a text whose
// quotes are not paired, a then-word the language lacks, a colour, a function
// written without its brackets. In the whole program: a line meant to store into
// it that the run reads otherwise, a for loop that removed it at its end, a first
// store that reads the name itself, a name spelt like one that has a value. Told
// in the explanation of 找不到變數 and in the program's warnings on names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // `firstLine` is where the lines stand in the learner's text (0-based), for
    // the numbers the texts name them by.
    explicit NameCauses(const LinesView& lines, int firstLine = 0);
    // The causes of `lines`, which differ from the lines of `same` in one line
    // whose two readings are alike for names (alikeForNames): what `same` found
    // of the program's names holds for them too.
    NameCauses(const LinesView& lines, const NameCauses& same)
        : lines_(lines), firstLine_(same.firstLine_), index_(same.index_) {}
    // Whether two readings of a line give, read and follow the same names, open
    // and close the same blocks: the names of the program read alike with either.
    static bool alikeForNames(const LineFacts& a, const LineFacts& b);

    // Why `name`, read on line `line` (0-based), finds no value there (Big5);
    // empty when no cause is seen.
    std::string whyNoValue(int line, std::string_view name) const;

    // The warnings on names: a first store that reads the name itself
    // ("總和 = 總和 + i"), and a for loop's variable read after its loop.
    // With `onlyLine`, only the warnings on that line.
    void checkFirstStores(std::vector<Warning>& out, int onlyLine = -1) const;
    void checkLoopVariables(std::vector<Warning>& out, int onlyLine = -1) const;

private:
    struct ForLoop {
        int head = 0, next = 0;
    };
    // A name the checks follow, a loop's variable or a store's own name: the
    // lines that give it a value, and its loops of the main program in the order
    // of their ends.
    struct Followed {
        std::string name;
        std::vector<int> givers;
        std::vector<ForLoop> loops;
    };
    // What the program's lines say of its names, worked out once.
    struct Index {
        int firstSub = 0;                // the first 副程式 header: the main program ends there
        std::vector<int> outermostLoop;  // by line: the head of the outermost loop around it, -1 for none
        std::vector<Followed> followed;
        std::vector<int> selfStores;                            // stores of the main program that read their own name
        std::vector<int> unknownGivers;                         // 滑鼠 with names worked out
        std::vector<std::pair<int, std::string>> familyGivers;  // stores into "A&I", with "A"
        const Followed* find(std::string_view name) const;
        Followed& follow(std::string_view name);
    };
    const Followed* followed(std::string_view name) const { return index_->find(name); }
    bool inMainProgram(int line) const { return line < index_->firstSub; }
    // Whether a line after `after` and before `before` gives the name a value.
    bool givenBetween(const Followed& name, int after, int before) const;
    int outermostLoop(int line) const { return index_->outermostLoop[static_cast<size_t>(line)]; }
    // Whether a 副程式 gives the name a value: it may be called anywhere.
    bool givenInSubs(const Followed& name) const { return givenBetween(name, index_->firstSub - 1, lines_.size()); }
    // The cause of each kind, or the empty text.
    std::string storedAsStatement(std::string_view name) const;
    std::string lineMeantToStore(int line, std::string_view name) const;
    const ForLoop* loopThatRemoved(int line, std::string_view name) const;
    std::string loopRemoved(int line, std::string_view name) const;
    std::string firstPass(int line, std::string_view name) const;
    // The warnings of a store that reads its own name where nothing was put into
    // it yet: on the store, and on a store into a name spelt like it.
    std::vector<Warning> firstPassWarnings(int line) const;
    int misspeltStore(int line, std::string_view name) const;
    std::string spelledLike(std::string_view name) const;
    // The names given a value anywhere, in the order of their first line.
    const std::vector<std::string>& givenNames() const;
    // The lines with warnings of their own.
    const std::vector<int>& warnedLines() const;

    // A line's number as the learner sees it (Big5 digits).
    std::string numberOf(int line) const { return std::to_string(firstLine_ + line + 1); }

    const LinesView& lines_;
    int firstLine_;
    std::shared_ptr<const Index> index_;
    mutable std::optional<std::vector<std::string>> givenNames_;
    mutable std::optional<std::vector<int>> warnedLines_;
};

}  // namespace tolvik::reading
