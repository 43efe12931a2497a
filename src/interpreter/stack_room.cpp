// The floor of the evaluation's stack, from the thread's own stack bounds.
#include "interpreter/stack_room.h"

#include <pthread.h>

#include <algorithm>
#include <cstddef>

namespace tolvik::stack_room {

namespace {

// Kept free below the deepest evaluation: a modal dialog opened from a deeply
// nested function call runs a whole event loop, painting and font lookups there.
constexpr size_t kMinimumReserve = 1024 * 1024;

}  // namespace

const char* findFloor() {
    pthread_attr_t attributes;
    // Where the bounds cannot be read, only the count of levels limits the depth.
    static const char kNoFloor[1] = {};
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return kNoFloor;
    void* low = nullptr;
    size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known || low == nullptr) return kNoFloor;
    // A quarter of a large stack, but at least the minimum; on a stack too small
    // for that, half of it.
    const size_t reserve = size >= 2 * kMinimumReserve ? std::max(kMinimumReserve, size / 4) : size / 2;
    return static_cast<const char*>(low) + reserve;
}

}  // namespace tolvik::stack_room
