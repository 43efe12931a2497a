// tolvik-run: runs a Tolvik program without a window, for tests and scripts.
#include "cli/run_main.h"

int main(int argc, char** argv) {
    return tolvik::cli::runMain(argc, argv);
}
