// The pixels of the PNG pictures the runner writes, read without Qt (the class run
// is part of the Qt-free runner): whether a picture is blank, and a digest of what
// it shows, so two runs' drawings can be compared.
#pragma once

#include <string_view>

namespace tolvik::cli {

struct PictureSummary {
    bool read = false;   // false: not a PNG this reader knows; then not blank, digest of the bytes
    bool blank = false;  // every pixel white
    int width = 0, height = 0;
    unsigned long long digest = 0;  // of the size and the pixels (RGBA); equal pictures, equal digests
};

// Reads 8-bit grey, grey with alpha, RGB, RGBA and palette pictures, not interlaced:
// what a PNG writer makes of a drawing.
PictureSummary summarizePng(std::string_view png);

// FNV-1a, 64 bits: the digest of files and pictures.
unsigned long long digestBytes(std::string_view bytes, unsigned long long seed = 14695981039346656037ull);

}  // namespace tolvik::cli
