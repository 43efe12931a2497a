// tolvik: the application. Until the editor window arrives it runs the program
// named on its command line with the options of tolvik-run; without arguments it
// runs the welcome example in the run window (in the terminal when there is no
// display).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_main.h"

namespace {

// The welcome example, looked up beside the executable's source tree.
std::string welcomeProgram(const char* argv0) {
    namespace fs = std::filesystem;
    fs::path exe = fs::weakly_canonical(fs::path(argv0));
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        fs::path candidate = dir / "examples" / "welcome.tlv";
        if (fs::exists(candidate)) return candidate.string();
    }
    return "examples/welcome.tlv";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string program;
    static char window[] = "--window";
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (argc < 2) {
        program = welcomeProgram(argv[0]);
        if (display) args.push_back(window);
        args.push_back(program.data());
    } else if (argc == 2 && argv[1][0] != '-' && display) {
        args.insert(args.begin() + 1, window);  // a program alone: in the run window
    }
    return tolvik::cli::runMain(static_cast<int>(args.size()), args.data());
}
