// posix_spawnp with the care a detached child needs: no shell, no shared terminal
// streams, no zombie left behind.
#include "cli/launch.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <fcntl.h>

#include "cli/command_line.h"

extern char** environ;

namespace tolvik::cli {

namespace {

// Children we never wait for must not linger as zombies: the system reaps them.
// SIGCHLD keeps its default action, so started programs inherit nothing odd.
void letSystemReapChildren() {
    static const bool done = [] {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        action.sa_flags = SA_NOCLDWAIT;
        sigemptyset(&action.sa_mask);
        sigaction(SIGCHLD, &action, nullptr);
        return true;
    }();
    (void)done;
}

// The child's standard streams, all on /dev/null.
void silenceStreams(posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
}

// Its own process group (Ctrl+C in our terminal does not reach it), default signal
// actions and an empty signal mask.
void detach(posix_spawnattr_t& attributes) {
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

}  // namespace

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    letSystemReapChildren();
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    silenceStreams(actions);
    detach(attributes);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

bool openWithDesktop(const std::string& address) {
    return spawnDetached({"xdg-open", address});
}

bool startCommandLine(const std::string& commandLine) {
    return spawnDetached(splitCommandLine(commandLine));
}

}  // namespace tolvik::cli
