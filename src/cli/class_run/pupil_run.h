// One program of a class run in a runner of its own: the runner's own file started
// again as a child process with the transcript and the trace, so that a program that
// crashes or never ends takes only its own process down. Its transcript is read as
// it comes; a child still running a grace period after its time limit is killed.
#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/class_run/transcript_reading.h"

namespace tolvik::cli {

// What every run of the class shares.
struct ClassRunSettings {
    std::string runner;  // the runner's own file
    unsigned seed = 0;
    double timeoutSeconds = 5;
    long long maxSteps = 0;
    int width = 1024, height = 768;
    // Set (by a signal handler) when the teacher stops the class run: a running
    // child is then ended at once.
    const volatile std::sig_atomic_t* interrupted = nullptr;
};

// One run: the program, its answers, and where it works and leaves its picture and
// its standard error.
struct ChildRun {
    std::string program;
    std::optional<std::string> answersPath;
    std::filesystem::path workdir;
    std::filesystem::path picture;
    std::filesystem::path errorFile;
};

struct ChildResult {
    RunOutcome outcome;
    int exitStatus = -1;    // -1 when a signal ended it
    bool killed = false;    // killed after the time limit and the grace period
    double seconds = 0;     // from its start to its end
    std::string errorText;  // the start of its standard error, or why it could not start
};

// How long after its own time limit a child may still take to end by itself: its
// start and its picture's writing lie outside the limit.
inline constexpr double kGraceSeconds = 2;

// The runner's own file, to be started for each run.
std::string ownRunnerFile(const char* argv0);

// The arguments the child runner gets (without the runner itself).
std::vector<std::string> childArguments(const ClassRunSettings& settings, const ChildRun& run);

ChildResult runChild(const ClassRunSettings& settings, const ChildRun& run);

}  // namespace tolvik::cli
