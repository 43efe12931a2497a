// The printed lines, from the class's results.
#include "cli/class_run/class_lines.h"

#include <map>

#include "cli/runner_texts.h"

namespace tolvik::cli {

namespace {

using texts::say;

// Reduces an error text to something that fits in a printed line: "tolvik-run: no memory\nmore"
// gives "no memory". The 12 is the length of the prefix. A text with nothing left on its first
// line gets the fixed words instead.
std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (line.starts_with("tolvik-run: ")) line.erase(0, 12);
    return line.empty() ? say(texts::kNoEndingTold) : line;
}

std::string warningCount(size_t count) {
    // Zero takes the plural form with its number.
    return count == 1 ? say(texts::kOneWarning) : say(texts::kWarnings, {std::to_string(count)});
}

// The kinds of ending the closing line counts, in its order: the four ways a
// program ends, then the runner's own troubles.
enum class EndingKind { Finished, Fault, TimeLimit, StepLimit, Unreadable, Crashed };
// Counts the leading values of EndingKind, Finished to StepLimit (0 to 3). A new kind put among
// them needs this number changed too.
constexpr size_t kAlwaysCounted = 4;

const texts::Text& kindWord(EndingKind kind) {
    // Indexed by the value of EndingKind, so the order here must follow the enum exactly; a kind
    // without a word here would read past the end.
    static const texts::Text* const words[] = {&texts::kCountFinished,   &texts::kCountFaults,
                                               &texts::kCountTimeLimit,  &texts::kCountStepLimit,
                                               &texts::kCountUnreadable, &texts::kCountCrashed};
    return *words[static_cast<size_t>(kind)];
}

EndingKind endingKind(const PupilResult& pupil) {
    // Decides before the run's outcome is looked at: a program with a read error is Unreadable
    // whatever its run says.
    if (!pupil.readError.empty()) return EndingKind::Unreadable;
    switch (pupil.run.products.outcome.ending) {
        case RunEnding::Finished:
            return EndingKind::Finished;
        case RunEnding::Fault:
            return EndingKind::Fault;
        case RunEnding::StepLimit:
            return EndingKind::StepLimit;
        case RunEnding::TimeLimit:
            return EndingKind::TimeLimit;
        // An Unreadable reported by the run itself, with no readError set, is counted as Crashed.
        // The kind Unreadable comes only from readError.
        case RunEnding::Unreadable:
        case RunEnding::Crashed:
            break;
    }
    return EndingKind::Crashed;
}

}  // namespace

// Chooses by endingKind and not by the raw outcome, so a pupil's line and the closing count cannot
// disagree about how a program ended.
std::string endingWords(const PupilResult& pupil) {
    const RunOutcome& outcome = pupil.run.products.outcome;
    switch (endingKind(pupil)) {
        case EndingKind::Unreadable:
            return say(texts::kUnreadable, {pupil.readError});
        case EndingKind::Finished:
            return say(texts::kFinished);
        case EndingKind::Fault:
            return say(texts::kFaultOnLine, {std::to_string(outcome.lastLine), outcome.faultMessage});
        case EndingKind::StepLimit:
            return say(texts::kStepLimit);
        case EndingKind::TimeLimit:
            return say(texts::kTimeLimit);
        case EndingKind::Crashed:
            break;
    }
    // The outcome has no words for this case, so the first line of the run's error text explains
    // it.
    return say(texts::kCrashed, {firstLine(pupil.run.errorText)});
}

std::string comparisonWords(const Comparison& comparison) {
    switch (comparison.difference) {
        case Difference::None:
            return say(texts::kSame);
        case Difference::Shown:
            // A line of 0 or less means no line is known, and the words then leave the number out.
            return comparison.line > 0 ? say(texts::kDiffersOnLine, {std::to_string(comparison.line)})
                                       : say(texts::kDiffers);
        case Difference::File:
            return say(texts::kDiffersFile,
                       {comparison.pupilText.empty() ? comparison.modelText : comparison.pupilText});
        case Difference::Picture:
            return say(texts::kDiffersPicture);
    }
    return say(texts::kDiffers);
}

std::string pupilLine(const PupilResult& pupil) {
    std::string line = say(texts::kPupilLine, {pupil.program.fileName, endingWords(pupil)});
    // An unreadable program gets neither a warning count nor a comparison.
    if (!pupil.readError.empty()) return line;
    line += say(texts::kAndThen, {warningCount(pupil.warnings.size())});
    if (pupil.comparison) line += say(texts::kAndThen, {comparisonWords(*pupil.comparison)});
    return line;
}

std::string closingLine(const ClassResult& result) {
    std::map<EndingKind, size_t> endings;
    size_t warned = 0, same = 0, compared = 0;
    for (const PupilResult& pupil : result.pupils) {
        ++endings[endingKind(pupil)];
        warned += pupil.warnings.empty() ? 0 : 1;
        // Programs without a comparison count neither as the same nor as different.
        if (pupil.comparison) {
            ++compared;
            same += pupil.comparison->same() ? 1 : 0;
        }
    }
    const size_t programs = result.pupils.size();
    std::string line = programs == 1 ? say(texts::kOneProgram) : say(texts::kPrograms, {std::to_string(programs)});
    // The four ways a program ends are always counted; the runner's own troubles
    // only when they happened.
    bool first = true;
    // Runs up to Crashed, which therefore has to stay the last value of the enum.
    for (size_t i = 0; i <= static_cast<size_t>(EndingKind::Crashed); ++i) {
        const auto kind = static_cast<EndingKind>(i);
        // The map gives 0 for a kind no pupil had. With two programs finished and one crashed, the
        // list shows 2, 0, 0, 0, leaves out Unreadable and ends with 1 crashed.
        const size_t count = endings[kind];
        if (count == 0 && i >= kAlwaysCounted) continue;
        // Finished is always listed, so it is the one that gets the opening words; the later kinds
        // get the separator.
        line += say(first ? texts::kFirstInList : texts::kListSeparator);
        line += say(texts::kKindCount, {say(kindWord(kind)), std::to_string(count)});
        first = false;
    }
    line += say(texts::kCountWarned, {std::to_string(warned)});
    // Depends on the model's name and not on the number compared, so a class with a model but no
    // comparisons still shows 0 and 0. With 5 compared and 3 the same, the numbers are 3 and 2.
    if (result.modelName) line += say(texts::kCountCompared, {std::to_string(same), std::to_string(compared - same)});
    return line;
}

}  // namespace tolvik::cli
