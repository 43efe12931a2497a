// The headless runner's whole command: reads the options and the program, runs it
// on the headless host with an off-screen surface (or, with --window, in the run
// window) and turns the way the run ended into the exit status.
#include <QApplication>
#include <QGuiApplication>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/answers.h"
#include "cli/launch.h"
#include "cli/options.h"
#include "cli/program_file.h"
#include "cli/run_main.h"
#include "cli/runner_host.h"
#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "runwindow/application_setup.h"
#include "runwindow/buffers.h"
#include "runwindow/media/media_player.h"
#include "runwindow/run_in_window.h"
#include "runwindow/surface.h"

using namespace tolvik;
using namespace tolvik::cli;

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

// Ctrl+C asks the run to stop at the next line. No SA_RESTART: a question waiting
// on the terminal is broken off too (and counts as cancelled).
void catchInterrupt() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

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
        error = "the working folder " + folder.string() + " is not a folder";
        return {};
    }
    std::string text = folder.string();
    if (!text.ends_with('/')) text += '/';
    return utf8ToBig5(text);
}

// Where the answers come from: the answers file, the terminal, or (for a
// transcript without answers) nowhere.
std::unique_ptr<AnswerSource> answerSource(const Options& options, std::string& error) {
    if (options.answersFile) {
        std::string text;
        if (!readWholeFile(*options.answersFile, text, error)) return nullptr;
        return std::make_unique<AnswerList>(text);
    }
    if (options.transcript) return std::make_unique<AnswerList>();
    return std::make_unique<TerminalAnswers>(std::cin, std::cerr);
}

// The exit status for the way a run ended, in the window or without one.
int exitStatus(RunEnd end) {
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

// Reports how the run ended and gives the exit status.
int finish(const RunResult& result, RunnerHost& host, bool transcript) {
    if (result.end == RunEnd::Fault) {
        host.reportFault(result.faultMessage, result.faultLine);
    } else if (result.end == RunEnd::StepLimit) {
        if (!transcript) std::cerr << "tolvik-run: stopped after " << result.steps << " lines (--max-steps)\n";
    } else if (result.end == RunEnd::Stopped) {
        if (!transcript) std::cerr << "tolvik-run: stopped (interrupted)\n";
    }
    host.reportEnd();
    return exitStatus(result.end);
}

// The arguments the Qt application object is made with: only the runner's name,
// so that Qt takes none of the program's arguments for its own options.
struct QtArguments {
    int argc = 1;
    char name[16] = "tolvik-run";
    char* argv[2] = {name, nullptr};
};

// Qt's own notices (no runtime folder, a font substituted) say nothing about the
// learner's program: a headless run passes on only Qt's critical messages.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// After the run: the surface as a PNG file (white at its size if nothing drew).
bool writeSurface(runwindow::Surface& surface, const std::string& fileName) {
    if (surface.image().save(QString::fromStdString(fileName), "PNG")) return true;
    std::cerr << "tolvik-run: cannot write the surface to " << fileName << '\n';
    return false;
}

// Runs the program once on a fresh process state, drawing on an off-screen surface.
int run(const Options& options, std::vector<std::string> lines, std::string folder, AnswerSource& answers) {
    // The surface makes its application object when it needs one (fonts,
    // pictures), on the off-screen platform, which needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtQuiet);
    const QSize size(options.surfaceWidth, options.surfaceHeight);
    runwindow::Surface surface([size] { return size; }, runwindow::processBuffers());
    DesktopSystem desktop;
    RunnerHost host(answers, surface, options.allowExec ? &desktop : nullptr, std::cout, std::cerr);
    host.setTranscript(options.transcript);
    host.setStopRequested([] { return interrupted != 0; });
    ProcessState process;
    Interpreter interpreter(process, host);
    RunOptions runOptions;
    runOptions.maxSteps = options.maxSteps;
    catchInterrupt();
    RunResult result = interpreter.run(std::move(lines), std::move(folder), runOptions);
    const int status = finish(result, host, options.transcript);
    if (options.surfaceFile && !writeSurface(surface, *options.surfaceFile)) return kExitBadInput;
    return status;
}

// Runs the program in the real run window, captioned as the editor would caption it.
int runInWindow(const Options& options, std::vector<std::string> lines, std::string folder) {
    QtArguments qtArguments;
    runwindow::chooseMediaBackend();
    QApplication application(qtArguments.argc, qtArguments.argv);
    runwindow::setUpApplication(application);
    const QString caption =
        QStringLiteral("Tolvik--") + QString::fromStdString(std::filesystem::path(options.program).filename().string());
    return exitStatus(runwindow::runInWindow(std::move(lines), std::move(folder), caption).end);
}

}  // namespace

int tolvik::cli::runMain(int argc, char** argv) {
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) return fail(parsed.error + "\nTry 'tolvik-run --help'.");
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << usageText();
        return kExitFinished;
    }
    ProgramFile program = readProgramFile(options.program);
    if (!program.ok()) return fail(program.error);
    std::string error;
    std::string folder = workingFolder(options, error);
    if (folder.empty()) return fail(error);
    if (options.window) return runInWindow(options, std::move(program.lines), std::move(folder));
    std::unique_ptr<AnswerSource> answers = answerSource(options, error);
    if (!answers) return fail(error);
    return run(options, std::move(program.lines), std::move(folder), *answers);
}
