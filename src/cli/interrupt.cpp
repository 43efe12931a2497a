// The flag and the handler behind interrupt.h.
#include "cli/interrupt.h"

namespace tolvik::cli {

namespace {

// A type that a signal handler may write; volatile makes each look read it afresh.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

}  // namespace

void catchInterrupt(bool alsoTermination) {
    // The braces zero the structure, so no flag is set in sa_flags.
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    if (alsoTermination) sigaction(SIGTERM, &action, nullptr);
}

const volatile std::sig_atomic_t& interruptFlag() {
    return interrupted;
}

}  // namespace tolvik::cli
