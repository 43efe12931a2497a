// The headless runner's whole command: reads the options and the program, runs it
// on the headless host with an off-screen surface (or, with --window, hands it to
// the run window program) and turns the way the run ended into the exit status.
// Nothing here needs Qt: the surface is loaded when the run first draws.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/answers.h"
#include "cli/check_programs.h"
#include "cli/class_run/class_main.h"
#include "cli/class_run/pupil_run.h"
#include "cli/interrupt.h"
#include "cli/launch.h"
#include "cli/lazy_screen.h"
#include "cli/offscreen_surface.h"
#include "cli/options.h"
#include "cli/program_file.h"
#include "cli/run_main.h"
#include "cli/runner_host.h"
#include "cli/runner_parts.h"
#include "cli/runner_texts.h"
#include "cli/trace.h"
#include "encoding/big5.h"
#include "reading/interface_language.h"
#include "version.h"

using namespace tolvik;
using namespace tolvik::cli;
using tolvik::cli::texts::say;

namespace {

int fail(const std::string& message) {
    std::cerr << "tolvik-run: " << message << '\n';
    return kExitBadInput;
}

// The working folder as the interpreter wants it: Big5, ending in "/". Empty with
// `error` set when --workdir names no folder.
std::string workingFolder(const Options& options, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = options.workdir ? fs::path(*options.workdir) : fs::path(options.program).parent_path();
    folder = fs::absolute(folder.empty() ? fs::path(".") : folder, ec).lexically_normal();
    if (ec || !fs::is_directory(folder, ec)) {
        error = say(texts::kWorkdirNotFolder, {folder.string()});
        return {};
    }
    std::string text = folder.string();
    if (!text.ends_with('/')) text += '/';
    return utf8ToBig5(text);
}

// An answers file holds what a learner would type: a few kilobytes.
constexpr size_t kMaxAnswersFileBytes = 64 * 1024 * 1024;

// Where the answers come from: the answers file, the terminal, or (for a
// transcript without answers) nowhere.
std::unique_ptr<AnswerSource> answerSource(const Options& options, std::string& error) {
    if (options.answersFile) {
        std::string text;
        if (!readWholeFile(*options.answersFile, text, error, kMaxAnswersFileBytes)) return nullptr;
        // In UTF-8, UTF-16 or Big5, told apart as program files are.
        return std::make_unique<AnswerList>(big5ToUtf8(programTextToBig5(text)));
    }
    if (options.transcript) return std::make_unique<AnswerList>();
    return std::make_unique<TerminalAnswers>(std::cin, std::cerr);
}

// Reports how the run ended and gives the exit status.
int finish(const RunResult& result, RunnerHost& host, bool transcript, bool timedOut) {
    int status = exitStatus(result.end);
    if (result.end == RunEnd::Fault) {
        host.reportFault(result.faultMessage, result.faultLine);
    } else if (result.end == RunEnd::StepLimit) {
        host.reportStopped("step limit", result.faultLine);
    } else if (result.end == RunEnd::Stopped && timedOut) {
        host.reportStopped("time limit", result.faultLine);
        status = kExitTimeLimit;
    } else if (result.end == RunEnd::Stopped) {
        if (!transcript) host.reportStopped("interrupted", result.faultLine);
    }
    host.reportEnd();
    return status;
}

// The surface module, or (it belongs to the installation, and the run cannot go on
// without it) the end of the process with the reason.
std::unique_ptr<OffscreenSurface> loadSurfaceOrExit(int width, int height) {
    std::string error;
    std::unique_ptr<OffscreenSurface> surface = loadOffscreenSurface(width, height, error);
    if (surface) return surface;
    std::cout << std::flush;
    std::cerr << "tolvik-run: " << error << '\n';
    std::exit(kExitBadInput);
}

// Runs the program once on a fresh process state, drawing on an off-screen surface.
int run(const Options& options, std::vector<std::string> lines, std::string folder, AnswerSource& answers) {
    // Fonts and pictures make a Qt application object on the off-screen platform,
    // which needs no display. Set for every run, so that the programs a run starts
    // always find the same environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    LazyScreen screen(options.surfaceWidth, options.surfaceHeight,
                      [&options] { return loadSurfaceOrExit(options.surfaceWidth, options.surfaceHeight); });
    // A surface to be written is loaded before the run, so that a missing module
    // is reported before the program starts.
    if (options.surfaceFile) screen.surface();
    DesktopSystem desktop;
    RunnerHost host(answers, screen, options.allowExec ? &desktop : nullptr, std::cout, std::cerr);
    host.setTranscript(options.transcript);
    host.setProgramFile(options.program);
    // Ctrl+C, or the --timeout limit passed (looked at every few hundred lines).
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    if (options.timeoutSeconds)
        deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(*options.timeoutSeconds));
    bool timedOut = false;
    host.setStopRequested([&] {
        if (interruptRequested()) return true;
        timedOut = deadline && Clock::now() >= *deadline;
        return timedOut;
    });
    TraceWriter trace(std::cout);
    if (options.trace) host.setRunWatcher(&trace);
    ProcessState process;
    Interpreter interpreter(process, host);
    host.setProgram(lines, [&interpreter] { return interpreter.runningLine(); });
    RunOptions runOptions;
    runOptions.maxSteps = options.maxSteps;
    runOptions.randomSeed = options.seed;
    catchInterrupt();
    RunResult result = interpreter.run(std::move(lines), std::move(folder), runOptions);
    const int status = finish(result, host, options.transcript, timedOut);
    if (options.surfaceFile && !screen.surface().writePng(*options.surfaceFile)) {
        std::cerr << "tolvik-run: " << say(texts::kCannotWriteSurface, {*options.surfaceFile}) << '\n';
        return kExitBadInput;
    }
    return status;
}

// Hands the run to the run window program, which reads the same arguments again;
// it takes this process's place, so its exit status is the runner's.
int runInWindow(char** argv) {
    const std::string program = runnerPartPath(kRunWindowProgram);
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    return fail(say(texts::kCannotStartWindow, {program, std::strerror(errno)}));
}

}  // namespace

std::optional<int> tolvik::cli::readRunRequest(int argc, char** argv, RunRequest& request) {
    // The runner's own words (warnings, explanations, the class report) follow the
    // locale; what the program itself says does not.
    setInterfaceLanguage(languageOfEnvironment());
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) return fail(parsed.error + "\n" + say(texts::kTryHelp));
    request.options = parsed.options;
    if (request.options.help) {
        std::cout << usageText();
        return kExitFinished;
    }
    if (request.options.version) {
        std::cout << "tolvik-run " << kVersion << '\n';
        return kExitFinished;
    }
    if (request.options.check) return checkPrograms(request.options.programs, std::cout, std::cerr);
    if (request.options.classFolder)
        return runClass(classOptions(request.options), ownRunnerFile(argv[0]), std::cout, std::cerr);
    ProgramFile program = readProgramFile(request.options.program);
    if (!program.ok()) return fail(program.error);
    std::string error;
    request.folder = workingFolder(request.options, error);
    if (request.folder.empty()) return fail(error);
    request.lines = std::move(program.lines);
    return std::nullopt;
}

int tolvik::cli::exitStatus(RunEnd end) {
    switch (end) {
        case RunEnd::Fault:
            return kExitFault;
        case RunEnd::StepLimit:
            return kExitStepLimit;
        case RunEnd::Stopped:
            return kExitInterrupted;
        default:
            return kExitFinished;
    }
}

int tolvik::cli::runMain(int argc, char** argv) {
    RunRequest request;
    if (std::optional<int> status = readRunRequest(argc, argv, request)) return *status;
    if (request.options.window) return runInWindow(argv);
    std::string error;
    std::unique_ptr<AnswerSource> answers = answerSource(request.options, error);
    if (!answers) return fail(error);
    return run(request.options, std::move(request.lines), std::move(request.folder), *answers);
}
