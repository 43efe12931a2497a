// Where tolvik-run finds its parts: the drawing surface module and the run window
// program, which it loads or starts only when a run needs them. They live in one
// folder at the same place relative to the runner in the build folder and under
// an installed prefix (lib/tolvik beside bin/).
#pragma once

#include <string>

namespace tolvik::cli {

// The parts: the module with the drawing surface (Qt Gui), loaded when a run first
// draws; the program that runs in the run window (Qt Widgets and Multimedia),
// started for --window.
inline constexpr const char* kSurfaceModuleFile = "tolvik-surface.so";
inline constexpr const char* kRunWindowProgram = "tolvik-run-window";

// The full path of the part named `name` (a file name), found from the running
// program's own place.
std::string runnerPartPath(const std::string& name);

}  // namespace tolvik::cli
