// The printed lines, from the class's results.
#include "cli/class_run/class_lines.h"

#include <map>

namespace tolvik::cli {

namespace {

std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (line.starts_with("tolvik-run: ")) line.erase(0, 12);
    return line.empty() ? "no ending told" : line;
}

std::string counted(size_t count, const std::string& word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// The first word of a pupil's ending, as the closing line counts it.
std::string endingKind(const PupilResult& pupil) {
    const std::string words = endingWords(pupil);
    if (words.starts_with("error")) return "error";
    return words.substr(0, words.find(" ("));
}

}  // namespace

std::string endingWords(const PupilResult& pupil) {
    if (!pupil.readError.empty()) return "unreadable (" + pupil.readError + ")";
    const RunOutcome& outcome = pupil.run.products.outcome;
    switch (outcome.ending) {
        case RunEnding::Finished:
            return "finished";
        case RunEnding::Fault:
            return "error line " + std::to_string(outcome.lastLine) + " (" + outcome.faultMessage + ")";
        case RunEnding::StepLimit:
            return "step limit";
        case RunEnding::TimeLimit:
            return "time limit";
        case RunEnding::Unreadable:
        case RunEnding::Crashed:
            break;
    }
    return "crashed (" + firstLine(pupil.run.errorText) + ")";
}

std::string comparisonWords(const Comparison& comparison) {
    switch (comparison.difference) {
        case Difference::None:
            return "same";
        case Difference::Shown:
            return comparison.line > 0 ? "differs line " + std::to_string(comparison.line) : "differs";
        case Difference::File:
            return "differs file " + (comparison.pupilText.empty() ? comparison.modelText : comparison.pupilText);
        case Difference::Picture:
            return "differs picture";
    }
    return "differs";
}

std::string pupilLine(const PupilResult& pupil) {
    std::string line = pupil.program.fileName + ": " + endingWords(pupil);
    if (!pupil.readError.empty()) return line;
    line += "; " + counted(pupil.warnings.size(), "warning");
    if (pupil.comparison) line += "; " + comparisonWords(*pupil.comparison);
    return line;
}

std::string closingLine(const ClassResult& result) {
    std::map<std::string, size_t> endings;
    size_t warned = 0, same = 0, compared = 0;
    for (const PupilResult& pupil : result.pupils) {
        ++endings[endingKind(pupil)];
        warned += pupil.warnings.empty() ? 0 : 1;
        if (pupil.comparison) {
            ++compared;
            same += pupil.comparison->same() ? 1 : 0;
        }
    }
    std::string line = counted(result.pupils.size(), "program") + ":";
    // The four ways a program ends are always counted; the runner's own troubles
    // only when they happened.
    const std::string kinds[] = {"finished", "error", "time limit", "step limit", "unreadable", "crashed"};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const size_t count = endings[kinds[i]];
        if (count > 0 || i < 4) line += (i ? ", " : " ") + std::to_string(count) + " " + kinds[i];
    }
    line += "; " + std::to_string(warned) + " with warnings";
    if (result.modelName)
        line += "; " + std::to_string(same) + " same, " + std::to_string(compared - same) + " differs";
    return line;
}

}  // namespace tolvik::cli
