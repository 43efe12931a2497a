// The whole-program checks, over the facts the lines gave.
#include "reading/program_check.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "interpreter/colors.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

namespace tx = texts;
using S = Statement;

// The words of a block, its opening and its end line (Big5).
struct BlockWords {
    std::string open, close;
};

const BlockWords& blockWords(BlockKind kind) {
    static const std::array<BlockWords, 6> words = {{
        {},
        {tx::word("如果"), tx::word("結束如果")},
        {tx::word("選擇"), tx::word("結束選擇")},
        {tx::word("當"), tx::word("結束當")},
        {tx::word("從"), tx::word("下一個")},
        {tx::word("副程式"), tx::word("結束副程式")},
    }};
    return words[static_cast<size_t>(kind)];
}

Warning lineWarning(WarningKind kind, int line, const LineFacts& facts, std::string text) {
    return {kind, line, facts.meaning.wordStart, facts.meaning.wordLength, std::move(text), std::nullopt};
}

// Opened and closed blocks, each kind counted on its own as the block scans count.
// A subroutine is different: no scan looks for its end, and an end line inside it
// is a return, so it may have several; it is open from its header to the next.
void checkBlocks(const std::vector<LineFacts>& lines, std::vector<Warning>& out) {
    std::array<std::vector<int>, 6> open;
    int sub = -1;  // the header of the subroutine the lines belong to
    bool subReturns = false;
    auto warn = [&](WarningKind kind, BlockKind block, int line) {
        const BlockWords& w = blockWords(block);
        std::string text = kind == WarningKind::NotClosed ? tx::format(tx::kNotClosed, {w.open, w.close})
                                                          : tx::format(tx::kClosedTwice, {w.close, w.open});
        out.push_back(lineWarning(kind, line, lines[static_cast<size_t>(line)], std::move(text)));
    };
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const LineFacts& facts = lines[static_cast<size_t>(i)];
        if (facts.opens == BlockKind::Sub) {
            if (sub >= 0 && !subReturns) warn(WarningKind::NotClosed, BlockKind::Sub, sub);
            sub = i;
            subReturns = false;
        } else if (facts.closes == BlockKind::Sub) {
            if (sub < 0) warn(WarningKind::ClosedTwice, BlockKind::Sub, i);
            subReturns = true;
        } else if (facts.opens != BlockKind::None) {
            open[static_cast<size_t>(facts.opens)].push_back(i);
        } else if (facts.closes != BlockKind::None) {
            std::vector<int>& stack = open[static_cast<size_t>(facts.closes)];
            if (stack.empty())
                warn(WarningKind::ClosedTwice, facts.closes, i);
            else
                stack.pop_back();
        }
    }
    if (sub >= 0 && !subReturns) warn(WarningKind::NotClosed, BlockKind::Sub, sub);
    for (size_t kind = 1; kind < open.size(); ++kind)
        for (int line : open[kind]) warn(WarningKind::NotClosed, static_cast<BlockKind>(kind), line);
}

// A header the run reaches from the line above instead of by a call: the line
// before it (blank lines and comments aside) neither ends the program nor returns.
void checkSubEntries(const std::vector<LineFacts>& lines, std::vector<Warning>& out) {
    int previous = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const LineFacts& facts = lines[static_cast<size_t>(i)];
        LineRole role = facts.meaning.role;
        if (role == LineRole::Blank || role == LineRole::Comment) continue;
        if (role == LineRole::SubHeader) {
            bool stops = false;
            if (previous >= 0) {
                const LineMeaning& before = lines[static_cast<size_t>(previous)].meaning;
                stops = before.role == LineRole::SubHeader ||
                        (before.role == LineRole::Statement &&
                         (before.statement == S::Quit || before.statement == S::EndSub));
            }
            if (!stops)
                out.push_back(
                    lineWarning(WarningKind::WalkedIntoSub, i, facts, tx::format(tx::kWalkedIntoSub, {facts.subName})));
        }
        previous = i;
    }
}

std::string trimmedRight(std::string name) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

void checkCalls(const std::vector<LineFacts>& lines, std::vector<Warning>& out) {
    std::unordered_set<std::string> subs;
    for (const LineFacts& facts : lines)
        if (facts.meaning.role == LineRole::SubHeader) subs.insert(trimmedRight(facts.subName));
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const NameUse& call = lines[static_cast<size_t>(i)].call;
        if (call.name.empty() || subs.contains(trimmedRight(call.name))) continue;
        out.push_back({WarningKind::NoSuchSub, i, call.start, call.length, tx::format(tx::kNoSuchSub, {call.name}),
                       std::nullopt});
    }
}

// The sixteen colour names, for the colour warning.
const std::string& colourList() {
    static const std::string list = [] {
        std::string names;
        for (const NamedColor& colour : namedColors()) {
            if (!names.empty()) names += tx::word("、");
            names += colour.nameBig5;
        }
        return names;
    }();
    return list;
}

void checkValues(const std::vector<LineFacts>& lines, std::vector<Warning>& out) {
    std::unordered_set<std::string> given;
    std::vector<std::string> families;
    bool unknownNames = false;
    for (const LineFacts& facts : lines) {
        given.insert(facts.givesValue.begin(), facts.givesValue.end());
        families.insert(families.end(), facts.givesValueFamily.begin(), facts.givesValueFamily.end());
        unknownNames = unknownNames || facts.givesUnknownNames;
    }
    auto hasValue = [&](const std::string& name) {
        if (given.contains(name)) return true;
        return std::any_of(families.begin(), families.end(),
                           [&](const std::string& family) { return name.starts_with(family); });
    };
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const LineFacts& facts = lines[static_cast<size_t>(i)];
        if (!unknownNames)
            for (const NameUse& read : facts.reads)
                if (!hasValue(read.name))
                    out.push_back({WarningKind::NoValue, i, read.start, read.length,
                                   tx::format(tx::kNoValue, {read.name}), std::nullopt});
        for (const NameUse& colour : facts.colourNames)
            if (!hasValue(colour.name))
                out.push_back({WarningKind::ColourName, i, colour.start, colour.length,
                               tx::format(tx::kColourName, {colour.name, colourList()}), std::nullopt});
    }
}

}  // namespace

std::vector<Warning> programWarnings(const std::vector<LineFacts>& lines) {
    std::vector<Warning> out;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        for (Warning warning : lines[static_cast<size_t>(i)].warnings) {
            warning.line = i;
            out.push_back(std::move(warning));
        }
    checkBlocks(lines, out);
    checkSubEntries(lines, out);
    checkCalls(lines, out);
    checkValues(lines, out);
    std::stable_sort(out.begin(), out.end(), [](const Warning& a, const Warning& b) {
        return a.line != b.line ? a.line < b.line : a.start < b.start;
    });
    return out;
}

std::vector<Warning> checkProgram(const std::vector<std::string>& lines) {
    ProgramReading reading;
    reading.setLines(lines);
    return reading.warnings();
}

void ProgramReading::replaceLines(int first, int removed, const std::vector<std::string>& added) {
    first = std::clamp(first, 0, lineCount());
    removed = std::clamp(removed, 0, lineCount() - first);
    auto at = lines_.begin() + first;
    at = lines_.erase(at, at + removed);
    std::vector<LineFacts> read;
    read.reserve(added.size());
    for (const std::string& line : added) read.push_back(readLineFacts(line));
    lines_.insert(at, std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    stale_ = true;
}

const std::vector<Warning>& ProgramReading::warnings() {
    if (stale_) {
        warnings_ = programWarnings(lines_);
        stale_ = false;
    }
    return warnings_;
}

}  // namespace tolvik::reading
