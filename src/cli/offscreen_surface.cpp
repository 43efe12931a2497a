// Loading the surface module with the dynamic loader, the first time a run needs it.
#include "cli/offscreen_surface.h"

#include <dlfcn.h>

#include "cli/runner_parts.h"
#include "cli/runner_texts.h"

namespace tolvik::cli {

namespace {

// The module's entry point; the module stays loaded until the process ends.
MakeOffscreenSurface surfaceMaker(std::string& error) {
    static MakeOffscreenSurface maker = nullptr;
    if (maker) return maker;
    void* module = dlopen(runnerPartPath(kSurfaceModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) maker = reinterpret_cast<MakeOffscreenSurface>(dlsym(module, kMakeOffscreenSurface));
    if (!maker) error = texts::say(texts::kCannotLoadSurface, {dlerror()});
    return maker;
}

}  // namespace

std::unique_ptr<OffscreenSurface> loadOffscreenSurface(int width, int height, std::string& error) {
    MakeOffscreenSurface maker = surfaceMaker(error);
    if (!maker) return nullptr;
    return std::unique_ptr<OffscreenSurface>(maker(width, height));
}

}  // namespace tolvik::cli
