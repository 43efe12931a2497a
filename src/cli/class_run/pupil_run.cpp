// Starting the child runner (posix_spawn), reading its transcript through a pipe
// with the deadline in view, and ending it for good when it does not stop.
#include "cli/class_run/pupil_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <vector>

#include "cli/runner_texts.h"

extern char** environ;

namespace tolvik::cli {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A transcript line longer than this (a program showing a huge text) is kept cut:
// its start is enough to tell it from another.
constexpr size_t kMaxLineBytes = 64 * 1024;
// How much of a child's standard error is kept for the report.
constexpr size_t kMaxErrorBytes = 4096;

std::string shortest(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

// Feeds the reader the whole lines in `pending`, keeping an unfinished last one.
void readLines(std::string& pending, TranscriptReader& reader, bool final) {
    size_t start = 0;
    for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
        reader.read(std::string_view(pending).substr(start, std::min(end - start, kMaxLineBytes)));
    pending.erase(0, start);
    if (pending.size() > kMaxLineBytes) pending.resize(kMaxLineBytes);  // the rest of a long line is dropped
    if (final && !pending.empty()) reader.read(pending);
}

std::string fileStart(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxErrorBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// How often a child's reader looks whether the class run was stopped.
constexpr long long kLookMilliseconds = 100;

// Reads the child's output until it ends or the deadline passes (or the class run
// is stopped); true when it had to be killed.
bool readUntilEnd(int pipe, pid_t child, Clock::time_point deadline, const volatile std::sig_atomic_t* interrupted,
                  TranscriptReader& reader) {
    std::string pending;
    std::vector<char> buffer(64 * 1024);
    bool killed = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{pipe, POLLIN, 0};
        const int ready =
            killed ? 1 : poll(&wait, 1, static_cast<int>(std::clamp<long long>(left, 0, kLookMilliseconds)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            if (Clock::now() < deadline && !(interrupted && *interrupted)) continue;
            kill(child, SIGKILL);
            killed = true;
            continue;
        }
        const ssize_t got = read(pipe, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(buffer.data(), static_cast<size_t>(got));
        readLines(pending, reader, false);
    }
    readLines(pending, reader, true);
    return killed;
}

// The ending, where the transcript did not say it: the exit status, or the kill.
void settleEnding(ChildResult& result, bool ended) {
    RunOutcome& outcome = result.outcome;
    if (result.killed) {
        outcome.ending = RunEnding::TimeLimit;
    } else if (result.exitStatus == 3 && outcome.ending == RunEnding::Finished) {
        outcome.ending = RunEnding::StepLimit;
    } else if (result.exitStatus == 4 && outcome.ending == RunEnding::Finished) {
        outcome.ending = RunEnding::TimeLimit;
    } else if (!ended || result.exitStatus == 2) {
        outcome.ending = RunEnding::Crashed;
    }
}

}  // namespace

std::string ownRunnerFile(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.string();
}

std::vector<std::string> childArguments(const ClassRunSettings& settings, const ChildRun& run) {
    std::vector<std::string> args = {
        "--transcript", "--trace",
        "--seed",       std::to_string(settings.seed),
        "--timeout",    shortest(settings.timeoutSeconds),
        "--size",       std::to_string(settings.width) + "x" + std::to_string(settings.height),
        "--surface",    run.picture.string(),
        "--workdir",    run.workdir.string()};
    if (settings.maxSteps > 0) args.insert(args.end(), {"--max-steps", std::to_string(settings.maxSteps)});
    if (run.answersPath) args.insert(args.end(), {"--answers", *run.answersPath});
    args.insert(args.end(), {"--", run.program});
    return args;
}

ChildResult runChild(const ClassRunSettings& settings, const ChildRun& run) {
    ChildResult result;
    std::vector<std::string> args = childArguments(settings, run);
    args.insert(args.begin(), settings.runner);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Both ends close on exec, so that no other child started meanwhile holds this
    // pipe open; the child's standard output is a copy made for it alone.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.errorText = texts::say(texts::kCannotMakePipe, {std::strerror(errno)});
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, run.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        result.errorText = texts::say(texts::kCannotStart, {settings.runner, std::strerror(spawned)});
        return result;
    }
    const auto limit = std::chrono::duration<double>(settings.timeoutSeconds + kGraceSeconds);
    TranscriptReader reader;
    result.killed = readUntilEnd(fds[0], child, start + std::chrono::duration_cast<Clock::duration>(limit),
                                 settings.interrupted, reader);
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.outcome = std::move(reader.outcome());
    settleEnding(result, reader.ended());
    result.errorText = fileStart(run.errorFile);
    return result;
}

}  // namespace tolvik::cli
