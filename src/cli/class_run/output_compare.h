// A pupil's run against the model's, run with the same answers and seed: the first
// thing shown differently (and the pupil's line that showed it), else the first file
// written differently, else the final picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/class_run/transcript_reading.h"

namespace tolvik::cli {

// A file a run wrote into its working folder: its name there (UTF-8, "/" between
// folders) and a digest of its bytes.
struct WrittenFile {
    std::string name;
    unsigned long long digest = 0;
    bool operator==(const WrittenFile&) const = default;
};

// What a run left for the comparison beside its transcript.
struct RunProducts {
    RunOutcome outcome;
    std::vector<WrittenFile> files;  // sorted by name
    // A digest of the final picture's size and pixels; 0 when none was written.
    unsigned long long pictureDigest = 0;
};

enum class Difference { None, Shown, File, Picture };

struct Comparison {
    Difference difference = Difference::None;
    int line = 0;           // the pupil's line (from 1) for a Shown difference; 0 when unknown
    std::string pupilText;  // the two sides of the first difference (UTF-8): shown lines
    std::string modelText;  // or endings, or a file's name
    bool same() const { return difference == Difference::None; }
};

Comparison compareRuns(const RunProducts& pupil, const RunProducts& model);

}  // namespace tolvik::cli
