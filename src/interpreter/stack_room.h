// Whether the machine stack still has room for one more level of evaluation.
// Expressions, conditions and function calls recurse on the machine stack; how deep
// that may go depends on the thread's stack size and on how large each level's
// frames are in this build (a sanitizer build takes several times more), so the
// check is made against the stack itself, not against a count alone.
#pragma once

namespace tolvik {

namespace stack_room {
// The lowest address this thread's evaluation may reach: its stack's low end plus
// a reserve for what a deep evaluation still calls (a dialog, drawing text, the
// fault's own unwinding). Never null.
const char* findFloor();
inline thread_local const char* floor = nullptr;  // found at the thread's first check
}  // namespace stack_room

// True when the current frame lies in the reserve: the stack grows downwards.
inline bool machineStackNearlyFull() {
    const char* floor = stack_room::floor;
    if (!floor) floor = stack_room::floor = stack_room::findFloor();
    return static_cast<const char*>(__builtin_frame_address(0)) < floor;
}

}  // namespace tolvik
