// What a class run found: each run as it ended, and each pupil's program with its
// warnings and its comparison with the model. The printed lines and the report are
// both written from these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/class_run/class_folder.h"
#include "cli/class_run/output_compare.h"

namespace tolvik::cli {

// One run, done: a pupil's, or the model's with one set of answers.
struct FinishedRun {
    RunProducts products;    // how it ended, what it showed and wrote, its picture's digest
    double seconds = 0;      // wall-clock time of the run
    std::string picturePng;  // the final picture (PNG bytes); empty when it is blank or missing
    std::string errorText;   // the start of the runner's standard error
};

// A line-reading warning: the line (from 1) and what it says (UTF-8).
struct LineWarning {
    int line = 0;
    std::string text;
};

struct PupilResult {
    PupilProgram program;
    std::vector<std::string> lines;      // the program's lines (UTF-8), for the report
    std::vector<std::string> big5Lines;  // the same as the run read them, for the explanations
    std::vector<LineWarning> warnings;
    std::string readError;  // why the program could not be read; then nothing ran
    FinishedRun run;
    std::optional<Comparison> comparison;  // with --model
    int modelRun = -1;                     // the model's run it was compared with
};

// The model's run with one set of answers (the answers file's name, or empty).
struct ModelRun {
    std::string answersName;
    FinishedRun run;
};

struct ClassResult {
    std::string folder;
    std::optional<std::string> modelName;  // the model program's file name
    std::vector<ModelRun> modelRuns;
    std::vector<PupilResult> pupils;
    unsigned seed = 0;
    double timeoutSeconds = 0;
    long long maxSteps = 0;
    double seconds = 0;  // the whole class run
};

}  // namespace tolvik::cli
