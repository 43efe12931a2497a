// A small PNG reader: the chunks, the inflated image data (zlib), the five row
// filters, and every pixel turned into RGBA.
#include "cli/class_run/png_pixels.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tolvik::cli {

namespace {

// Boils a PNG down to its size, whether it is all white, and a digest that depends on the pixels
// and not on how they were compressed or filtered. The chunks are gathered first, then the joined
// image data is inflated in one go, and each row is unfiltered in place before its pixels become
// RGBA and enter the digest. Rows must be taken from top to bottom, because a filter may refer to
// the finished row above. Any failure on the way leaves the summary unread, with a digest of the
// raw bytes instead.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// The largest picture read: the runner's surface side is at most 16384.
constexpr uint64_t kMaxPixels = 16384ull * 16384ull;

uint32_t bigEndian(std::string_view bytes, size_t at) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

struct Header {
    uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
};

// The chunks that matter: the header, the palette and the image data, joined.
struct Chunks {
    Header header;
    std::string palette;
    std::string data;
    bool ok = false;
};

Chunks readChunks(std::string_view png) {
    Chunks chunks;
    if (!png.starts_with(kSignature)) return chunks;
    size_t at = kSignature.size();
    // A chunk takes 12 bytes besides its body: length, type and a checksum, which is skipped
    // unchecked. The loop condition also keeps the subtraction below from wrapping round.
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian(png, at);
        if (length > png.size() - at - 12) return chunks;
        const std::string_view type = png.substr(at + 4, 4), body = png.substr(at + 8, length);
        if (type == "IHDR" && length >= 13) {
            chunks.header = {bigEndian(body, 0), bigEndian(body, 4), static_cast<unsigned char>(body[8]),
                             static_cast<unsigned char>(body[9]), static_cast<unsigned char>(body[12])};
        } else if (type == "PLTE") {
            chunks.palette = body;
        } else if (type == "IDAT") {
            chunks.data += body;
        } else if (type == "IEND") {
            // Only reaching IEND can set ok, so a file cut short is refused even if its image data
            // came through.
            chunks.ok = chunks.header.width > 0 && chunks.header.height > 0;
            return chunks;
        }
        at += 12 + length;
    }
    return chunks;
}

// Bytes per pixel of an 8-bit picture of the colour type; 0 for a type not read.
size_t channels(int colorType) {
    switch (colorType) {
        case 0:
            return 1;  // grey
        case 2:
            return 3;  // RGB
        case 3:
            return 1;  // palette index
        case 4:
            return 2;  // grey and alpha
        case 6:
            return 4;  // RGBA
        default:
            return 0;
    }
}

// The caller sizes out to the exact length expected; data that inflates to more or to less fails.
bool inflateAll(const std::string& compressed, std::vector<unsigned char>& out) {
    uLongf size = static_cast<uLongf>(out.size());
    return uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                      static_cast<uLong>(compressed.size())) == Z_OK &&
           size == out.size();
}

unsigned char paeth(int a, int b, int c) {
    // Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10, b = 20,
    // c = 12 the estimate is 18, the distances are 8, 2 and 6, and b is taken.
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the filter of one row in place, given the row above (zeros for the first).
bool unfilter(int filter, unsigned char* row, const unsigned char* above, size_t length, size_t step) {
    for (size_t i = 0; i < length; ++i) {
        // Going left to right, row[i - step] is already restored, as the filters need; step is a
        // whole pixel, so each channel is predicted from its own kind.
        const int left = i >= step ? row[i - step] : 0, up = above[i], upLeft = i >= step ? above[i - step] : 0;
        switch (filter) {
            case 0:
                break;
            case 1:
                row[i] = static_cast<unsigned char>(row[i] + left);
                break;
            case 2:
                row[i] = static_cast<unsigned char>(row[i] + up);
                break;
            case 3:
                // The sum is made in int: 200 and 100 average to 150, where a byte sum would wrap.
                row[i] = static_cast<unsigned char>(row[i] + (left + up) / 2);
                break;
            case 4:
                row[i] = static_cast<unsigned char>(row[i] + paeth(left, up, upLeft));
                break;
            default:
                return false;
        }
    }
    return true;
}

// One pixel of an unfiltered row as RGBA.
std::array<unsigned char, 4> rgba(const unsigned char* p, int colorType, const std::string& palette) {
    switch (colorType) {
        case 0:
            return {p[0], p[0], p[0], 255};
        case 2:
            return {p[0], p[1], p[2], 255};
        case 4:
            return {p[0], p[0], p[0], p[1]};
        case 6:
            return {p[0], p[1], p[2], p[3]};
        default:
            break;
    }
    const size_t at = size_t{p[0]} * 3;
    // An index past the palette's end becomes opaque black; index 2 needs bytes 6 to 8, so at
    // least 9 bytes.
    if (at + 3 > palette.size()) return {0, 0, 0, 255};
    auto c = [&](size_t i) { return static_cast<unsigned char>(palette[at + i]); };
    return {c(0), c(1), c(2), 255};
}

}  // namespace

// Passing an earlier result as seed continues that digest, which lets summarizePng feed it pixel
// by pixel.
unsigned long long digestBytes(std::string_view bytes, unsigned long long seed) {
    unsigned long long hash = seed;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

PictureSummary summarizePng(std::string_view png) {
    PictureSummary summary;
    summary.digest = digestBytes(png);
    const Chunks chunks = readChunks(png);
    const Header& h = chunks.header;
    const size_t step = channels(h.colorType);
    // Checked before the buffer is allocated, with the product in 64 bits so that large sides
    // cannot wrap past the limit.
    if (!chunks.ok || h.bitDepth != 8 || h.interlace != 0 || step == 0 || uint64_t{h.width} * h.height > kMaxPixels)
        return summary;
    const size_t rowBytes = size_t{h.width} * step;
    // Each row is preceded by its filter byte: 3 RGB pixels make 9 bytes of colour and 10 in the
    // buffer.
    std::vector<unsigned char> data((rowBytes + 1) * h.height);
    if (!inflateAll(chunks.data, data)) return summary;
    std::vector<unsigned char> zeros(rowBytes, 0);
    const std::string size = std::to_string(h.width) + "x" + std::to_string(h.height);
    // Starting from the size keeps a white 2x3 picture apart from a white 3x2 one.
    unsigned long long digest = digestBytes(size);
    bool blank = true;
    for (uint32_t y = 0; y < h.height; ++y) {
        unsigned char* row = data.data() + y * (rowBytes + 1);
        // row points at the filter byte, so going back rowBytes lands on the previous row's first
        // pixel, past its own filter byte.
        const unsigned char* above = y ? row - rowBytes : zeros.data();
        if (!unfilter(row[0], row + 1, above, rowBytes, step)) return summary;
        for (uint32_t x = 0; x < h.width; ++x) {
            const auto pixel = rgba(row + 1 + x * step, h.colorType, chunks.palette);
            // Alpha is ignored here but does enter the digest, so two blank pictures can still
            // differ.
            blank = blank && pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
            digest = digestBytes(std::string_view(reinterpret_cast<const char*>(pixel.data()), 4), digest);
        }
    }
    summary.read = true;
    summary.blank = blank;
    summary.width = static_cast<int>(h.width);
    summary.height = static_cast<int>(h.height);
    summary.digest = digest;
    return summary;
}

}  // namespace tolvik::cli
