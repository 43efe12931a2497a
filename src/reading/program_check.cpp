// The whole-program checks, over the facts the lines gave.
#include "reading/program_check.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <tuple>
#include <utility>

#include "interpreter/colors.h"
#include "interpreter/text.h"
#include "reading/name_causes.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

namespace tx = texts;
using S = Statement;

// The words of a block, its opening and its end line (Big5), as advice names them
// in the interface language.
struct BlockWords {
    std::string open, close;
};

BlockWords blockWords(BlockKind kind) {
    switch (kind) {
        case BlockKind::If:
            return {tx::statementWord(S::If), tx::statementWord(S::EndIf)};
        case BlockKind::Select:
            return {tx::statementWord(S::Select), tx::statementWord(S::EndSelect)};
        case BlockKind::While:
            return {tx::statementWord(S::While), tx::statementWord(S::EndWhile)};
        case BlockKind::For:
            return {tx::statementWord(S::For), tx::statementWord(S::Next)};
        case BlockKind::Sub:
            return {tx::format(tx::kSubHeaderWord), tx::statementWord(S::EndSub)};
        default:
            return {};
    }
}

Warning lineWarning(WarningKind kind, int line, const LineFacts& facts, std::string text) {
    return {kind, line, facts.meaning.wordStart, facts.meaning.wordLength, std::move(text), std::nullopt};
}

// Opened and closed blocks, each kind counted on its own as the block scans count.
// A subroutine is different: no scan looks for its end, and an end line inside it
// is a return, so it may have several; it is open from its header to the next.
void checkBlocks(const LinesView& lines, std::vector<Warning>& out) {
    std::array<std::vector<int>, 6> open;
    int sub = -1;  // the header of the subroutine the lines belong to
    bool subReturns = false;
    auto warn = [&](WarningKind kind, BlockKind block, int line) {
        const BlockWords w = blockWords(block);
        std::string text = kind == WarningKind::NotClosed ? tx::format(tx::kNotClosed, {w.open, w.close})
                                                          : tx::format(tx::kClosedTwice, {w.close, w.open});
        out.push_back(lineWarning(kind, line, lines[line], std::move(text)));
    };
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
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
void checkSubEntries(const LinesView& lines, std::vector<Warning>& out) {
    int previous = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
        LineRole role = facts.meaning.role;
        if (role == LineRole::Blank || role == LineRole::Comment) continue;
        if (role == LineRole::SubHeader) {
            bool stops = false;
            if (previous >= 0) {
                const LineMeaning& before = lines[previous].meaning;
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

void checkCalls(const LinesView& lines, std::vector<Warning>& out) {
    std::unordered_set<std::string> subs;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].meaning.role == LineRole::SubHeader) subs.insert(trimmedRight(lines[i].subName));
    for (int i = 0; i < lines.size(); ++i) {
        const NameUse& call = lines[i].call;
        if (call.name.empty() || subs.contains(trimmedRight(call.name))) continue;
        out.push_back({WarningKind::NoSuchSub, i, call.start, call.length, tx::format(tx::kNoSuchSub, {call.name}),
                       std::nullopt});
    }
}

// How the program is read: whole, or again with one line mended to see what the
// mending changes (then the texts are not needed, and the names' warnings of the
// other lines, when the two readings of the line are alike for names, are the
// program's own).
struct Reading {
    const NameCauses& names;
    int mendedLine = -1;
    bool namesAlike = false;
};

// What a name never given a value is told: the cause the program shows, or that
// nothing is ever put into it.
std::string noValueText(const Reading& reading, int line, const std::string& name) {
    if (reading.mendedLine >= 0) return {};
    std::string cause = reading.names.whyNoValue(line, name);
    return cause.empty() ? tx::format(tx::kNoValue, {name}) : cause;
}

// The names some line of the program gives a value.
std::unordered_set<std::string> namesGiven(const LinesView& lines) {
    std::unordered_set<std::string> given;
    for (int i = 0; i < lines.size(); ++i) given.insert(lines[i].givesValue.begin(), lines[i].givesValue.end());
    return given;
}

void checkValues(const LinesView& lines, const Reading& reading, const std::unordered_set<std::string>& given,
                 std::vector<Warning>& out) {
    std::vector<std::string> families;
    bool unknownNames = false;
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
        families.insert(families.end(), facts.givesValueFamily.begin(), facts.givesValueFamily.end());
        unknownNames = unknownNames || facts.givesUnknownNames;
    }
    auto hasValue = [&](const std::string& name) {
        if (given.contains(name)) return true;
        return std::any_of(families.begin(), families.end(),
                           [&](const std::string& family) { return name.starts_with(family); });
    };
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
        if (!unknownNames)
            for (const NameUse& read : facts.reads)
                if (!hasValue(read.name))
                    out.push_back({WarningKind::NoValue, i, read.start, read.length, noValueText(reading, i, read.name),
                                   std::nullopt});
        for (const NameUse& colour : facts.colourNames)
            if (!hasValue(colour.name))
                out.push_back({WarningKind::ColourName, i, colour.start, colour.length,
                               tx::format(tx::kColourName, {colour.name, colourNameList()}), std::nullopt});
    }
}

// The warnings that hold by what a variable holds: a number where some line surely
// gives it one; nothing where no line gives it a value.
void checkConditional(const LinesView& lines, const std::unordered_set<std::string>& given,
                      std::vector<Warning>& out) {
    std::unordered_set<std::string> numbers;
    for (int i = 0; i < lines.size(); ++i) numbers.insert(lines[i].holdsNumber.begin(), lines[i].holdsNumber.end());
    for (int i = 0; i < lines.size(); ++i)
        for (const ConditionalWarning& pending : lines[i].conditional)
            if (pending.when == Holds::Number ? numbers.contains(pending.variable) : !given.contains(pending.variable)) {
                out.push_back(pending.warning);
                out.back().line = i;
            }
}

// "條件 6" under "選擇 星期": the case is a condition of its own, and compares 6
// with nothing. Mended with the value the select line names.
void checkBareCases(const LinesView& lines, std::vector<Warning>& out) {
    std::vector<int> selects;
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
        if (facts.opens == BlockKind::Select) selects.push_back(i);
        if (facts.closes == BlockKind::Select && !selects.empty()) selects.pop_back();
        if (facts.bareCase.empty()) continue;
        const NameUse& first = facts.bareCase.front();
        const NameUse& last = facts.bareCase.back();
        const size_t start = first.start, length = last.start + last.length - first.start;
        const std::string written = facts.text.substr(start, length);
        std::string_view selected = selects.empty() ? std::string_view() : lines[selects.back()].selectValue;
        if (selected.empty() || firstToken(selected) != selected) {
            out.push_back({WarningKind::BareCase, i, start, length, tx::format(tx::kBareCase, {first.name}),
                           std::nullopt});
            continue;
        }
        // Each value compared with the select's: "星期 = 6 或 星期 = 7".
        std::string meant;
        size_t copied = start;
        for (const NameUse& value : facts.bareCase) {
            meant += facts.text.substr(copied, value.start - copied) + std::string(selected) + " = " + value.name;
            copied = value.start + value.length;
        }
        out.push_back({WarningKind::BareCase, i, start, length, tx::format(tx::kBareCaseOf, {written, selected, meant}),
                       Fix{start, length, meant, S::Case}});
    }
}

// Where "條件 平均 >= 90" and a later "條件 平均 >= 80" of one select can both hold:
// every case that holds runs, so 95 is told twice.
struct Range {
    double low, high;
    bool lowIn, highIn;
};

Range rangeOf(const LineFacts::CaseRange& c) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (c.op == ">") return {c.value, kInf, false, false};
    if (c.op == ">=") return {c.value, kInf, true, false};
    if (c.op == "<") return {-kInf, c.value, false, false};
    if (c.op == "<=") return {-kInf, c.value, false, true};
    return {c.value, c.value, true, true};
}

bool overlap(const Range& a, const Range& b) {
    double low = std::max(a.low, b.low), high = std::min(a.high, b.high);
    if (low < high) return true;
    if (low > high) return false;
    auto holds = [&](const Range& r) {
        return (r.low < low || (r.low == low && r.lowIn)) && (r.high > low || (r.high == low && r.highIn));
    };
    return holds(a) && holds(b);
}

// The later case with the earlier one's range left out, for a chain of ranges that
// all go up or all go down: "平均 >= 80 且 平均 < 90", joined by the connector of the
// line's own language ("Case" takes "And").
std::string narrowed(const LineFacts::CaseRange& earlier, const LineFacts::CaseRange& later, bool english) {
    std::string written = later.variable + " " + later.op + " " + later.number;
    bool up = earlier.op[0] == '>' && later.op[0] == '>' && later.value < earlier.value;
    bool down = earlier.op[0] == '<' && later.op[0] == '<' && later.value > earlier.value;
    if (!up && !down) return {};
    std::string other = up ? (earlier.op == ">=" ? "<" : "<=") : (earlier.op == "<=" ? ">" : ">=");
    const std::string both = english ? "And" : tx::word("且");
    return written + " " + both + " " + later.variable + " " + other + " " + earlier.number;
}

void checkCaseOverlaps(const LinesView& lines, std::vector<Warning>& out) {
    std::vector<std::vector<int>> selects;  // the ranged cases of each open select
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
        if (facts.opens == BlockKind::Select) selects.emplace_back();
        if (facts.closes == BlockKind::Select && !selects.empty()) selects.pop_back();
        if (!facts.caseRange || selects.empty()) continue;
        const LineFacts::CaseRange& later = *facts.caseRange;
        for (int j : selects.back()) {
            const LineFacts::CaseRange& earlier = *lines[j].caseRange;
            if (earlier.variable != later.variable || !overlap(rangeOf(earlier), rangeOf(later))) continue;
            const std::string earlierText = lines[j].text.substr(earlier.start, earlier.length);
            const bool english = static_cast<unsigned char>(facts.text[facts.meaning.wordStart]) < 0x80;
            const std::string meant = narrowed(earlier, later, english);
            std::optional<Fix> fix;
            if (!meant.empty()) fix = Fix{later.start, later.length, meant, S::Case};
            out.push_back({WarningKind::CaseOverlap, i, later.start, later.length,
                           meant.empty() ? tx::format(tx::kCaseOverlap, {std::to_string(j + 1), earlierText})
                                         : tx::format(tx::kCaseOverlapMeant,
                                                      {std::to_string(j + 1), earlierText, meant}),
                           fix});
            break;
        }
        selects.back().push_back(i);
    }
}

// "題目 = \"3 x 4 = ?\"" then "輸入 題目 回答": the question's variable is asked for
// too, its text never shown.
void checkInputQuestions(const LinesView& lines, std::vector<Warning>& out) {
    std::unordered_set<std::string> stored;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].meaning.role == LineRole::Store && !lines[i].givesValue.empty())
            stored.insert(lines[i].givesValue.front());
    for (int i = 0; i < lines.size(); ++i) {
        const NameUse& question = lines[i].inputQuestion;
        if (question.name.empty() || !stored.contains(question.name)) continue;
        out.push_back({WarningKind::Arguments, i, question.start, question.length,
                       tx::format(tx::kInputQuestion, {question.name}), std::nullopt});
    }
}

// The warnings on names: a first store that reads the name itself, a loop's
// variable read after its loop.
void checkNames(const Reading& reading, std::vector<Warning>& out) {
    int only = reading.namesAlike ? reading.mendedLine : -1;
    reading.names.checkFirstStores(out, only);
    reading.names.checkLoopVariables(out, only);
}

// The warnings that need the whole program.
std::vector<Warning> wholeProgramWarnings(const LinesView& lines, const Reading& reading) {
    std::vector<Warning> out;
    checkBlocks(lines, out);
    checkSubEntries(lines, out);
    checkCalls(lines, out);
    const std::unordered_set<std::string> given = namesGiven(lines);
    checkValues(lines, reading, given, out);
    checkConditional(lines, given, out);
    checkBareCases(lines, out);
    checkCaseOverlaps(lines, out);
    checkInputQuestions(lines, out);
    checkNames(reading, out);
    return out;
}

bool hasWarning(const std::vector<Warning>& warnings, int line, WarningKind kind) {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const Warning& w) { return w.line == line && w.kind == kind; });
}

// Mending a line goes on from the warning's fix through the fixes of what the
// mended line still shows ("畫圓100，100" needs a blank and commas), a few steps
// at most. The line mended whole, with the statement each fix was made for.
std::optional<LineFacts> mendedLine(const std::string& line, const Fix& first) {
    constexpr int kSteps = 4;
    std::optional<Statement> readsAs = first.readsAs;
    LineFacts mended = readLineFacts(applyFix(line, first));
    for (int step = 0; step < kSteps; ++step) {
        if (readsAs && mended.meaning.statement != *readsAs) return std::nullopt;
        auto next =
            std::find_if(mended.warnings.begin(), mended.warnings.end(), [](const Warning& w) { return w.fix; });
        if (next == mended.warnings.end()) break;
        if (next->fix->readsAs) readsAs = next->fix->readsAs;
        mended = readLineFacts(applyFix(mended.text, *next->fix));
    }
    LineRole role = mended.meaning.role;
    if (!mended.warnings.empty() || role == LineRole::DoesNothing || role == LineRole::Blank ||
        role == LineRole::Comment || (readsAs && mended.meaning.statement != *readsAs))
        return std::nullopt;
    return mended;
}

// The byte offsets where the characters of a line begin, and its end.
std::vector<size_t> characterStarts(std::string_view line) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < line.size(); at += charBytes(line, at)) starts.push_back(at);
    starts.push_back(line.size());
    return starts;
}

// The one replacement that turns `line` into `mended`: what lies between the
// characters both keep at their start and at their end.
Fix replacementBetween(std::string_view line, std::string_view mended) {
    std::vector<size_t> lineStarts = characterStarts(line), mendedStarts = characterStarts(mended);
    auto isStart = [](const std::vector<size_t>& starts, size_t at) {
        return std::binary_search(starts.begin(), starts.end(), at);
    };
    size_t head = 0;
    for (size_t i = 0; i + 1 < lineStarts.size() && i + 1 < mendedStarts.size(); ++i) {
        if (lineStarts[i + 1] != mendedStarts[i + 1] ||
            line.substr(lineStarts[i], lineStarts[i + 1] - lineStarts[i]) !=
                mended.substr(mendedStarts[i], mendedStarts[i + 1] - mendedStarts[i]))
            break;
        head = lineStarts[i + 1];
    }
    size_t tail = 0;
    while (tail < line.size() - head && tail < mended.size() - head &&
           line[line.size() - 1 - tail] == mended[mended.size() - 1 - tail])
        ++tail;
    while (tail > 0 && !(isStart(lineStarts, line.size() - tail) && isStart(mendedStarts, mended.size() - tail)))
        --tail;
    return {head, line.size() - tail - head, std::string(mended.substr(head, mended.size() - tail - head)),
            std::nullopt};
}

// The fix of a line, tried from each of its warnings' fixes in turn: the line
// mended whole, running the statement the learner wrote, with no warning left on
// it, and the rest of the program gaining nothing. A fix that would show a new
// warning (a name the mended line now reads that has no value) is not offered:
// its click would leave a red dot.
// Whether the program, with `line` read as `mended`, shows no warning it did not
// show before: on the other lines none at all, on the line none of a new kind.
// `names` are the program's names as it is: kept for the mended program when the
// mending leaves them alike.
// Whether two readings of a line give the whole-program checks the same facts, but
// for places in the line: the program then shows the same warnings as before.
bool alikeForProgram(const LineFacts& a, const LineFacts& b) {
    auto names = [](const std::vector<NameUse>& uses) {
        std::vector<std::string_view> out;
        for (const NameUse& use : uses) out.push_back(use.name);
        return out;
    };
    auto conditional = [](const LineFacts& facts) {
        std::vector<std::tuple<std::string_view, Holds, WarningKind>> out;
        for (const ConditionalWarning& c : facts.conditional) out.emplace_back(c.variable, c.when, c.warning.kind);
        return out;
    };
    auto range = [](const LineFacts& facts) {
        return facts.caseRange ? std::make_tuple(facts.caseRange->variable, facts.caseRange->op, facts.caseRange->value)
                               : std::make_tuple(std::string(), std::string(), 0.0);
    };
    // The kind of line as the checks tell lines apart: a line that does nothing and
    // a show are alike to them, an end of the program or an input is not.
    auto kind = [](const LineMeaning& m) {
        static constexpr Statement kTold[] = {S::Quit, S::EndSub, S::Input, S::If,   S::While, S::Case,
                                              S::BackGround, S::Line, S::Circle, S::Rect, S::Paint, S::SetFont};
        switch (m.role) {
            case LineRole::Blank:
            case LineRole::Comment:
                return 0;
            case LineRole::SubHeader:
                return 1;
            case LineRole::Store:
                return 2;
            case LineRole::Statement:
                if (std::find(std::begin(kTold), std::end(kTold), m.statement) != std::end(kTold))
                    return 100 + static_cast<int>(m.statement);
                return 3;
            default:
                return 3;
        }
    };
    return NameCauses::alikeForNames(a, b) && kind(a.meaning) == kind(b.meaning) && a.subName == b.subName &&
           a.call.name == b.call.name &&
           names(a.colourNames) == names(b.colourNames) && a.holdsNumber == b.holdsNumber &&
           conditional(a) == conditional(b) && names(a.bareCase) == names(b.bareCase) &&
           a.selectValue == b.selectValue && range(a) == range(b) && a.inputQuestion.name == b.inputQuestion.name;
}

bool gainsNothing(const std::vector<LineFacts>& lines, int line, const LineFacts& mended,
                  const std::vector<Warning>& programBefore, const NameCauses& names, const Warning* mends = nullptr) {
    // Mended without a change the program can see: nothing gained, and a warning of
    // the whole program not lost either.
    if (alikeForProgram(lines[static_cast<size_t>(line)], mended)) return mends == nullptr;
    LinesView view(lines, line, &mended);
    bool alike = NameCauses::alikeForNames(lines[static_cast<size_t>(line)], mended);
    NameCauses mendedNames = alike ? NameCauses(view, names) : NameCauses(view);
    for (const Warning& after : wholeProgramWarnings(view, {mendedNames, line, alike})) {
        bool before = after.line != line
                          ? std::any_of(programBefore.begin(), programBefore.end(),
                                        [&](const Warning& w) {
                                            return w.line == after.line && w.kind == after.kind &&
                                                   w.start == after.start && w.length == after.length;
                                        })
                          : hasWarning(programBefore, line, after.kind) &&
                                !(mends && after.kind == mends->kind && after.start == mends->start);
        if (!before) return false;
    }
    return true;
}

std::optional<Fix> lineFix(const std::vector<LineFacts>& lines, int line, const std::vector<Warning>& programBefore,
                           const NameCauses& names) {
    const LineFacts& original = lines[static_cast<size_t>(line)];
    for (const Warning& warning : original.warnings) {
        if (!warning.fix) continue;
        std::optional<LineFacts> mended = mendedLine(original.text, *warning.fix);
        if (!mended || !gainsNothing(lines, line, *mended, programBefore, names)) continue;
        Fix fix = replacementBetween(original.text, mended->text);
        fix.readsAs = mended->meaning.statement;
        return fix;
    }
    return std::nullopt;
}

// A whole-program warning's fix, offered when the line mended from it, and on
// through the line's own fixes, loses the warning and the program gains nothing.
// Where the line's own fixes cannot finish the mending, the fix alone, bringing
// no kind of warning the line did not have.
std::optional<Fix> programFix(const std::vector<LineFacts>& lines, const Warning& warning,
                              const std::vector<Warning>& programBefore, const NameCauses& names) {
    const LineFacts& original = lines[static_cast<size_t>(warning.line)];
    std::optional<LineFacts> mended = mendedLine(original.text, *warning.fix);
    if (!mended) {
        mended = readLineFacts(applyFix(original.text, *warning.fix));
        for (const Warning& own : mended->warnings)
            if (std::none_of(original.warnings.begin(), original.warnings.end(),
                             [&](const Warning& w) { return w.kind == own.kind; }))
                return std::nullopt;
    }
    if (!gainsNothing(lines, warning.line, *mended, programBefore, names, &warning)) return std::nullopt;
    Fix fix = replacementBetween(original.text, mended->text);
    fix.readsAs = mended->meaning.statement;
    return fix;
}

// One warning per cause: a line says the same text once ("顯示 x座標 + x座標"),
// at its first place, keeping a fix any of them carried. The warnings come
// sorted by line.
void dropRepeatedTexts(std::vector<Warning>& warnings) {
    std::vector<Warning> kept;
    size_t lineStart = 0;  // the first kept warning of the current line
    for (Warning& warning : warnings) {
        if (kept.empty() || kept.back().line != warning.line) lineStart = kept.size();
        auto same = std::find_if(kept.begin() + static_cast<std::ptrdiff_t>(lineStart), kept.end(),
                                 [&](const Warning& k) { return k.text == warning.text; });
        if (same == kept.end())
            kept.push_back(std::move(warning));
        else if (!same->fix)
            same->fix.swap(warning.fix);
    }
    warnings = std::move(kept);
}

}  // namespace

std::vector<Warning> programWarnings(const std::vector<LineFacts>& lines) {
    LinesView view(lines);
    NameCauses names(view);
    std::vector<Warning> program = wholeProgramWarnings(view, {names});
    for (Warning& warning : program)
        if (warning.fix) warning.fix = programFix(lines, warning, program, names);
    std::vector<Warning> out;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::vector<Warning>& own = lines[static_cast<size_t>(i)].warnings;
        // A whole-program fix mends the line on through its own fixes: it is the line's one.
        bool mendedWhole = std::any_of(program.begin(), program.end(),
                                       [&](const Warning& w) { return w.line == i && w.fix; });
        bool fixable = std::any_of(own.begin(), own.end(), [](const Warning& w) { return w.fix; });
        std::optional<Fix> fix = fixable && !mendedWhole ? lineFix(lines, i, program, names) : std::nullopt;
        // The line's one fix goes with its first warning that offered one.
        for (Warning warning : own) {
            warning.line = i;
            bool offered = warning.fix.has_value();
            warning.fix.reset();
            if (offered && fix) warning.fix = std::exchange(fix, std::nullopt);
            out.push_back(std::move(warning));
        }
    }
    out.insert(out.end(), program.begin(), program.end());
    std::stable_sort(out.begin(), out.end(), [](const Warning& a, const Warning& b) {
        return a.line != b.line ? a.line < b.line : a.start < b.start;
    });
    dropRepeatedTexts(out);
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
