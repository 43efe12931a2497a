// Ctrl+C for the runner: the signal only sets a flag, and what is running looks at
// it at its next step (a line of a program, a program of a class).
#pragma once

#include <csignal>

namespace tolvik::cli {

// Catches SIGINT, and with `alsoTermination` SIGTERM too. No SA_RESTART: a question
// waiting on the terminal is broken off as well (and counts as cancelled).
void catchInterrupt(bool alsoTermination = false);

// The flag the signal sets.
const volatile std::sig_atomic_t& interruptFlag();

inline bool interruptRequested() {
    return interruptFlag() != 0;
}

}  // namespace tolvik::cli
