// The headless run's screen: the surface made at its first use.
#include "cli/lazy_screen.h"

namespace tolvik::cli {

OffscreenSurface& LazyScreen::surface() {
    if (!loaded_) loaded_ = load_();
    return *loaded_;
}

}  // namespace tolvik::cli
