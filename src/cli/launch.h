// Handing addresses and programs to the system (上網, 執行軟體) without a shell and
// without waiting for them.
#pragma once

#include <string>
#include <vector>

namespace tolvik::cli {

// Starts argv[0] (looked up in PATH) with the arguments, detached: its own process
// group, standard streams on /dev/null, never waited for. False when it could
// not be started; the caller reports nothing, as the language wants.
bool spawnDetached(const std::vector<std::string>& argv);

// Opens an address or document (UTF-8) with the desktop's program for it.
bool openWithDesktop(const std::string& address);

// Starts a command line (UTF-8) split into words as a shell would.
bool startCommandLine(const std::string& commandLine);

}  // namespace tolvik::cli

namespace tolvik::cli {

// The system side of the host, so the runner can be tested without starting
// anything. Texts are UTF-8.
class System {
public:
    virtual ~System() = default;
    virtual void openAddress(const std::string& address) = 0;
    virtual void startProgram(const std::string& commandLine) = 0;
};

// The real thing: xdg-open and detached programs.
class DesktopSystem : public System {
public:
    void openAddress(const std::string& address) override { openWithDesktop(address); }
    void startProgram(const std::string& commandLine) override { startCommandLine(commandLine); }
};

}  // namespace tolvik::cli
