// (being written)
#include "runwindow/buffers.h"

namespace tolvik::runwindow {
OffscreenBuffers::OffscreenBuffers() {}
OffscreenBuffers& processBuffers() {
    static OffscreenBuffers buffers;
    return buffers;
}
}  // namespace tolvik::runwindow
