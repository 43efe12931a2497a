// The headless runner's command line: tolvik-run, and the run window program it
// hands --window runs to, which reads the same command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "interpreter/interpreter.h"

namespace tolvik::cli {

// What a run starts from: the options, the program's lines and its working
// folder (both Big5, the folder ending in "/").
struct RunRequest {
    Options options;
    std::vector<std::string> lines;
    std::string folder;
};

// Reads the command line and the program file. Gives the exit status to end with
// at once (after --help or --version, or a mistake already reported on the error stream), or
// nothing when `request` is ready to run.
std::optional<int> readRunRequest(int argc, char** argv, RunRequest& request);

// The exit status for the way a run ended, in the window or without one.
int exitStatus(RunEnd end);

// Runs the command `tolvik-run [options] PROGRAM`; returns the exit status.
int runMain(int argc, char** argv);

}  // namespace tolvik::cli
