// One line of text drawn from font files with FreeType into rows of 32-bit
// pixels: plain pixels in one colour (no shades, so that a fill around the text
// stops at it), glyphs fitted to the pixel grid by the fonts' own hints. The files
// are opened by path, never looked up through the system's font configuration, so
// the same files give the same pixels on every machine, and in a browser build
// of the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runwindow/text/font_table.h"

namespace tolvik::text {

// The font files of one font folder, each opened once and kept open.
class FontFiles {
public:
    explicit FontFiles(std::string folder = std::string(kDebianFontFolder));
    ~FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    struct Opened;
    // The face named `family` in the file at `path` (relative to the folder): in a
    // collection the face of that name, else the file's first. Null when the file
    // is missing or holds no font.
    Opened* open(std::string_view path, std::string_view family);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The files of the folder Debian installs fonts into, for the whole process.
FontFiles& installedFontFiles();

// The font a program asks for.
struct FontRequest {
    std::string name;    // UTF-8
    int pixelSize = 11;  // the height of the em in pixels, at least 1
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontRequest&) const = default;
};

// Rows of 32-bit pixels to draw into, the top row first.
struct PixelRows {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t bytesPerRow = 0;
};

// A font ready to draw: the faces that stand for the requested name, found in the
// files, at the requested size and style. The first face found sets the line's
// height and the baseline; each character is drawn with the first face that has
// it, or as the first face's sign for a missing character when none does. When
// no face's file can be read at all, text has no width and draws nothing.
class TextFont {
public:
    TextFont(FontFiles& files, const FontRequest& request);
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    const FontRequest& request() const { return request_; }
    // The line: ascent above the baseline, descent below it, in pixels.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineHeight() const { return ascent_ + descent_; }

    // The width of a line of UTF-8 text: the sum of its characters' advances.
    long long width(std::string_view utf8);

    // Draws the text with the top-left corner of its line at (x, y) in `color`,
    // with the underline and strike-out the font asks for; only the pixels on the
    // rows are touched, and nothing else (the background stays).
    void draw(const PixelRows& rows, long long x, long long y, std::string_view utf8, std::uint32_t color);

    // The family of the face that sets the line, and of the face that draws the
    // character `c` ("" when none does): what a machine's files gave this font.
    std::string lineFamily() const;
    std::string familyFor(char32_t c);

private:
    struct Glyph;
    struct Faces;
    const Glyph& glyph(char32_t c);
    void drawLines(const PixelRows& rows, long long x, long long baseline, long long width, std::uint32_t color);

    FontRequest request_;
    std::unique_ptr<Faces> faces_;
    int ascent_ = 0;
    int descent_ = 0;
};

// The fonts drawn with last, kept with their glyphs, so that a program that
// switches between a few fonts in a loop finds and draws each face only once.
class RecentFonts {
public:
    explicit RecentFonts(FontFiles& files) : files_(files) {}
    TextFont& font(const FontRequest& request);

private:
    static constexpr std::size_t kKept = 8;
    FontFiles& files_;
    std::vector<std::unique_ptr<TextFont>> fonts_;  // the one used last first
};

// UTF-8 text as code points; bytes that form no character come out as U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace tolvik::text
