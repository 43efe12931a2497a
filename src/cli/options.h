// The command line of tolvik-run: its options, their checks and the help text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reading/interface_language.h"

namespace tolvik::cli {

struct Options {
    std::string program;                     // the program file (UTF-8 path)
    std::vector<std::string> programs;       // every program named; more than one only with --check
    std::optional<std::string> answersFile;  // --answers
    std::optional<std::string> workdir;      // --workdir; default: the program's folder
    std::optional<std::string> surfaceFile;  // --surface: PNG written after the run
    int surfaceWidth = 1024;                 // --size WxH
    int surfaceHeight = 768;
    bool transcript = false;  // --transcript
    bool trace = false;       // --trace: each line and each change of a variable
    long long maxSteps = 0;   // --max-steps; 0 for no limit
    std::optional<double> timeoutSeconds;  // --timeout: wall-clock limit of the run
    std::optional<unsigned> seed;          // --seed: 取亂數 repeatable
    bool allowExec = false;   // --allow-exec
    bool window = false;      // --window: run in the real run window instead
    bool help = false;        // --help: print the usage and do nothing else
    bool check = false;       // --check: print the programs' warnings, run nothing
    bool version = false;     // --version: print the version and do nothing else
    std::optional<std::string> classFolder;   // --class: run every program of the folder
    std::optional<std::string> modelProgram;  // --model: with --class, the model answer
    std::optional<std::string> reportFile;    // --report: with --class, the HTML report
};

// Either the options or the reason they are wrong.
struct ParsedOptions {
    Options options;
    std::string error;  // empty when the options are right
    bool ok() const { return error.empty(); }
};

// Reads the arguments that follow the program's name.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The usage text printed by --help, in the interface language.
std::string usageText(InterfaceLanguage language = interfaceLanguage());

// Exit statuses of tolvik-run.
inline constexpr int kExitFinished = 0;
inline constexpr int kExitFault = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitStepLimit = 3;
inline constexpr int kExitTimeLimit = 4;
inline constexpr int kExitInterrupted = 130;  // 128 + SIGINT, as shells report it

}  // namespace tolvik::cli
