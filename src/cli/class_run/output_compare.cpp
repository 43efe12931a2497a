// The comparison, in the order a teacher reads a run: what it showed, then what it
// saved, then what it drew.
#include "cli/class_run/output_compare.h"

#include <algorithm>

namespace tolvik::cli {

namespace {

bool stoppedByLimit(const RunOutcome& outcome) {
    return outcome.ending == RunEnding::StepLimit || outcome.ending == RunEnding::TimeLimit;
}

// The first shown line that differs, the ending counting as the last one shown.
// Two runs that both ran into a limit are held to what both showed: when the
// clock stopped them is chance.
std::optional<Comparison> firstShownDifference(const RunOutcome& pupil, const RunOutcome& model) {
    const size_t common = std::min(pupil.shown.size(), model.shown.size());
    for (size_t i = 0; i < common; ++i) {
        if (pupil.shown[i].text != model.shown[i].text)
            return Comparison{Difference::Shown, pupil.shown[i].line, pupil.shown[i].text, model.shown[i].text};
    }
    if (stoppedByLimit(pupil) && stoppedByLimit(model)) return std::nullopt;
    const bool bothCut = pupil.shownCut && model.shownCut;
    if (!bothCut && pupil.shown.size() > common) {
        const ShownLine& extra = pupil.shown[common];
        return Comparison{Difference::Shown, extra.line, extra.text, endingText(model)};
    }
    if (!bothCut && model.shown.size() > common)
        return Comparison{Difference::Shown, pupil.lastLine, endingText(pupil), model.shown[common].text};
    if (endingText(pupil) != endingText(model))
        return Comparison{Difference::Shown, pupil.lastLine, endingText(pupil), endingText(model)};
    return std::nullopt;
}

// The first file (by name) that one run wrote and the other did not, or wrote
// with other bytes.
std::optional<Comparison> firstFileDifference(const std::vector<WrittenFile>& pupil,
                                              const std::vector<WrittenFile>& model) {
    auto p = pupil.begin(), m = model.begin();
    while (p != pupil.end() || m != model.end()) {
        if (m == model.end() || (p != pupil.end() && p->name < m->name))
            return Comparison{Difference::File, 0, p->name, ""};
        if (p == pupil.end() || m->name < p->name) return Comparison{Difference::File, 0, "", m->name};
        if (p->digest != m->digest) return Comparison{Difference::File, 0, p->name, m->name};
        ++p, ++m;
    }
    return std::nullopt;
}

}  // namespace

Comparison compareRuns(const RunProducts& pupil, const RunProducts& model) {
    if (auto shown = firstShownDifference(pupil.outcome, model.outcome)) return *shown;
    if (auto file = firstFileDifference(pupil.files, model.files)) return *file;
    // A drawing stopped by the clock stands wherever the clock stopped it.
    const bool bothStopped = stoppedByLimit(pupil.outcome) && stoppedByLimit(model.outcome);
    if (!bothStopped && pupil.pictureDigest != model.pictureDigest) return Comparison{Difference::Picture, 0, "", ""};
    return {};
}

}  // namespace tolvik::cli
