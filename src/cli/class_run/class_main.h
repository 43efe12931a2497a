// tolvik-run --class FOLDER: every program in a class's folder run at once, each in
// a runner of its own and a copy of the folder, compared with a model program when
// there is one; a line per program on standard output and an HTML report.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace tolvik::cli {

struct ClassOptions {
    std::string folder;
    std::optional<std::string> model;    // --model
    std::optional<std::string> report;   // --report: the HTML file
    std::optional<std::string> answers;  // --answers: for programs without NAME.answers
    std::optional<unsigned> seed;        // --seed; otherwise one is drawn and told
    double timeoutSeconds = 5;           // --timeout, per program
    long long maxSteps = 0;              // --max-steps, per program
    int width = 1024, height = 768;      // --size
};

// The time limit of each program when --timeout does not give one.
inline constexpr double kDefaultClassTimeoutSeconds = 5;
// The step limit of each program when --max-steps does not give one: far more lines
// than a lesson's program runs, far fewer than a loop that never ends runs in the
// time limit.
inline constexpr long long kDefaultClassMaxSteps = 1000000;

struct Options;

// The class run's options from the command line's; the limits it does not give
// take the class's defaults.
ClassOptions classOptions(const Options& options);

// Runs the class; `runner` is the runner's own file, started once per run. Gives
// 0 when every program was run (however it ended) and the report written, 2 when
// the folder, the model, an answers file or the report cannot be used.
int runClass(const ClassOptions& options, const std::string& runner, std::ostream& out, std::ostream& err);

}  // namespace tolvik::cli
