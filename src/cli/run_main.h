// The headless runner's command line, shared by tolvik-run and (until the editor
// exists) the tolvik program.
#pragma once

namespace tolvik::cli {

// Runs the command `tolvik-run [options] PROGRAM`; returns the exit status.
int runMain(int argc, char** argv);

}  // namespace tolvik::cli
