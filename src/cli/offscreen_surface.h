// The drawing surface of a headless run as the surface module gives it. The module
// holds everything of the surface that needs Qt (the image, fonts, pictures, the
// PNG writer); the runner reaches it only through this header, so that a run that
// draws nothing loads no Qt at all.
#pragma once

#include <memory>
#include <string>

#include "interpreter/host.h"

namespace tolvik::cli {

class OffscreenSurface {
public:
    virtual ~OffscreenSurface() = default;
    // The screen the statements draw on.
    virtual Screen& screen() = 0;
    // Writes the surface as a PNG file (white at its size when nothing drew);
    // false when the file cannot be written.
    virtual bool writePng(const std::string& fileName) = 0;
};

// The module's one entry point: a new white surface of the size, made when a
// statement first uses it.
inline constexpr const char* kMakeOffscreenSurface = "tolvik_make_offscreen_surface";
using MakeOffscreenSurface = OffscreenSurface* (*)(int width, int height);

// Loads the surface module (once per process) and makes a surface of the size.
// Null, with `error` saying why, when the module cannot be loaded.
std::unique_ptr<OffscreenSurface> loadOffscreenSurface(int width, int height, std::string& error);

}  // namespace tolvik::cli
