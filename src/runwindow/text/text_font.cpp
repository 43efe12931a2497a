// Text from font files with FreeType: the opened files, the faces of a font at its
// size, each character's glyph as plain pixels, and the line drawn into pixel rows.
#include "runwindow/text/text_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace tolvik::text {

struct FontFiles::Opened {
    FT_Face face = nullptr;
};

struct FontFiles::State {
    FT_Library library = nullptr;
    std::string folder;
    std::map<std::string, Opened, std::less<>> opened;  // by path; a null face for a file that failed
};

namespace {

// The slant of an upright face drawn as italic: the shear FreeType's own oblique
// style uses, about 12 degrees, in 16.16.
constexpr FT_Fixed kObliqueShear = 0x0366A;
// Glyph pixels kept for a font before its glyphs are made afresh: a line of
// large characters.
constexpr std::size_t kMaxGlyphPixels = 8u << 20;

// A length in font units at a pixel size, rounded to whole pixels.
int unitsToPixels(long units, int unitsPerEm, int pixelSize) {
    if (unitsPerEm <= 0) return 0;
    const long long scaled = static_cast<long long>(units) * pixelSize;
    const long long half = unitsPerEm / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / unitsPerEm : -((-scaled + half) / unitsPerEm));
}

// The face of a collection file whose family name is `family`; the file's first
// face when none has it (or when the file holds one face).
FT_Face openFace(FT_Library library, const std::string& file, std::string_view family) {
    FT_Face first = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &first) != 0) return nullptr;
    if (first->family_name && family == first->family_name) return first;
    for (FT_Long index = 1; index < first->num_faces; ++index) {
        FT_Face other = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &other) != 0) continue;
        if (other->family_name && family == other->family_name) {
            FT_Done_Face(first);
            return other;
        }
        FT_Done_Face(other);
    }
    return first;
}

// One face of a font: the file of the style nearest the one asked for, at the
// font's size, and what is added to make the rest of the style.
struct FaceAtSize {
    FT_Face face = nullptr;
    FT_Size size = nullptr;
    bool emboldened = false;  // no bold file: strokes are widened
    bool slanted = false;     // no italic file: the upright glyphs are slanted
};

}  // namespace

FontFiles::FontFiles(std::string folder) : state_(std::make_unique<State>()) {
    state_->folder = std::move(folder);
    if (FT_Init_FreeType(&state_->library) != 0) state_->library = nullptr;
}

FontFiles::~FontFiles() {
    for (auto& [path, opened] : state_->opened)
        if (opened.face) FT_Done_Face(opened.face);
    if (state_->library) FT_Done_FreeType(state_->library);
}

FontFiles::Opened* FontFiles::open(std::string_view path, std::string_view family) {
    if (path.empty() || !state_->library) return nullptr;
    auto found = state_->opened.find(path);
    if (found == state_->opened.end()) {
        const std::string file = state_->folder + "/" + std::string(path);
        found = state_->opened.emplace(std::string(path), Opened{openFace(state_->library, file, family)}).first;
    }
    return found->second.face ? &found->second : nullptr;
}

// Made once and never freed: fonts made from it may live until the process ends.
FontFiles& installedFontFiles() {
    static FontFiles* files = new FontFiles();
    return *files;
}

struct TextFont::Glyph {
    int left = 0;  // from the pen position to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<std::uint8_t> ink;  // width * rows, 1 where the glyph covers a pixel

    // Thickens every stroke by `right` pixels to the right and `up` pixels upwards,
    // as bold is made for faces that have no bold of their own.
    void thicken(int right, int up);
};

void TextFont::Glyph::thicken(int right, int up) {
    if (width == 0 || rows == 0) return;
    const int newWidth = width + right, newRows = rows + up;
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * newRows, 0);
    // Each row to the right: a pixel is ink when ink lies at most `right` columns before it.
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* from = ink.data() + static_cast<std::size_t>(row) * width;
        std::uint8_t* to = grown.data() + static_cast<std::size_t>(row + up) * newWidth;
        for (int column = 0, last = -right - 1; column < newWidth; ++column) {
            if (column < width && from[column]) last = column;
            to[column] = column - last <= right;
        }
    }
    // Then each column upwards: ink when ink lies at most `up` rows below.
    for (int column = 0; column < newWidth; ++column)
        for (int row = newRows - 1, last = newRows + up; row >= 0; --row) {
            std::uint8_t& pixel = grown[static_cast<std::size_t>(row) * newWidth + column];
            if (pixel) last = row;
            pixel = last - row <= up;
        }
    ink = std::move(grown);
    width = newWidth;
    rows = newRows;
    top += up;
}

struct TextFont::Faces {
    std::vector<FaceAtSize> chain;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::size_t glyphPixels = 0;
    int boldRight = 1;  // how far a thickened stroke grows to the right, in pixels
    int boldUp = 0;     // and upwards

    ~Faces() {
        for (FaceAtSize& face : chain) FT_Done_Size(face.size);
    }
};

namespace {

// The file that draws a face in the requested style, with what must be made; the
// regular file when the family has no file of that style.
FaceAtSize faceFor(FontFiles& files, Face face, bool bold, bool italic) {
    const FaceFiles& names = filesOf(face);
    const std::string_view styled = bold && italic ? names.boldItalic : bold ? names.bold : italic ? names.italic : "";
    if (!styled.empty())
        if (auto* opened = files.open(styled, names.family)) return {opened->face, nullptr, false, false};
    if (bold && italic)
        if (auto* opened = files.open(names.bold, names.family)) return {opened->face, nullptr, false, true};
    if (bold && italic)
        if (auto* opened = files.open(names.italic, names.family)) return {opened->face, nullptr, true, false};
    if (auto* opened = files.open(names.regular, names.family)) return {opened->face, nullptr, bold, italic};
    return {};
}

// Glyph bitmaps as one byte a pixel: one-bit rows, or shades of which the darker
// half counts as ink.
void copyInk(const FT_Bitmap& bitmap, std::vector<std::uint8_t>& ink, int width) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const long pitch = bitmap.pitch;
        const unsigned char* bits =
            pitch >= 0 ? bitmap.buffer + row * pitch : bitmap.buffer + (bitmap.rows - 1 - row) * -pitch;
        std::uint8_t* out = ink.data() + static_cast<std::size_t>(row) * width;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                out[column] = (bits[column >> 3] >> (7 - (column & 7))) & 1;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                out[column] = bits[column] >= 128;
        }
    }
}

}  // namespace

TextFont::TextFont(FontFiles& files, const FontRequest& request)
    : request_(request), faces_(std::make_unique<Faces>()) {
    request_.pixelSize = std::max(1, request_.pixelSize);
    const int pixels = request_.pixelSize;
    // Made bold grows strokes by a 24th of the size, as FreeType's own emboldening,
    // in whole pixels: at least one to the right, so that bold always shows.
    faces_->boldRight = std::max(1, (pixels + 12) / 24);
    faces_->boldUp = pixels / 24;
    for (Face face : facesFor(request_.name)) {
        FaceAtSize found = faceFor(files, face, request_.bold, request_.italic);
        if (!found.face || FT_New_Size(found.face, &found.size) != 0) continue;
        if (FT_Activate_Size(found.size) != 0 || FT_Set_Pixel_Sizes(found.face, 0, pixels) != 0) {
            FT_Done_Size(found.size);
            continue;
        }
        faces_->chain.push_back(found);
    }
    if (faces_->chain.empty()) return;
    const FT_Face first = faces_->chain.front().face;
    ascent_ = std::max(0, unitsToPixels(first->ascender, first->units_per_EM, pixels));
    descent_ = std::max(0, unitsToPixels(-first->descender, first->units_per_EM, pixels));
}

TextFont::~TextFont() = default;

const TextFont::Glyph& TextFont::glyph(char32_t c) {
    if (auto known = faces_->glyphs.find(c); known != faces_->glyphs.end()) return known->second;
    if (faces_->glyphPixels > kMaxGlyphPixels) {
        faces_->glyphs.clear();
        faces_->glyphPixels = 0;
    }
    Glyph& made = faces_->glyphs[c];
    if (faces_->chain.empty()) return made;
    // The first face that has the character; the first face's sign for a missing
    // character when none has it.
    const FaceAtSize* face = &faces_->chain.front();
    FT_UInt index = 0;
    for (const FaceAtSize& candidate : faces_->chain)
        if (FT_UInt found = FT_Get_Char_Index(candidate.face, c)) {
            face = &candidate;
            index = found;
            break;
        }
    FT_Int32 flags = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
    if (face->slanted) flags |= FT_LOAD_NO_BITMAP;  // the drawn-in bitmaps cannot be slanted
    if (FT_Activate_Size(face->size) != 0 || FT_Load_Glyph(face->face, index, flags) != 0) return made;
    FT_GlyphSlot slot = face->face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && face->slanted) {
        FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return made;
    made.left = slot->bitmap_left;
    made.top = slot->bitmap_top;
    made.rows = static_cast<int>(slot->bitmap.rows);
    made.width = static_cast<int>(slot->bitmap.width);
    made.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    made.ink.assign(static_cast<std::size_t>(made.width) * made.rows, 0);
    copyInk(slot->bitmap, made.ink, made.width);
    if (face->emboldened) made.thicken(faces_->boldRight, faces_->boldUp);
    faces_->glyphPixels += made.ink.size();
    return made;
}

long long TextFont::width(std::string_view utf8) {
    long long total = 0;
    for (char32_t c : decodeUtf8(utf8)) total += glyph(c).advance;
    return total;
}

void TextFont::draw(const PixelRows& rows, long long x, long long y, std::string_view utf8, std::uint32_t color) {
    const long long baseline = y + ascent_;
    long long pen = x;
    for (char32_t c : decodeUtf8(utf8)) {
        const Glyph& g = glyph(c);
        const long long left = pen + g.left, top = baseline - g.top;
        pen += g.advance;
        const long long firstColumn = std::max(0LL, -left),
                        lastColumn = std::min<long long>(g.width, rows.width - left);
        const long long firstRow = std::max(0LL, -top), lastRow = std::min<long long>(g.rows, rows.height - top);
        for (long long row = firstRow; row < lastRow; ++row) {
            auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(rows.bits) +
                                                         (top + row) * rows.bytesPerRow);
            const std::uint8_t* ink = g.ink.data() + row * g.width;
            for (long long column = firstColumn; column < lastColumn; ++column)
                if (ink[column]) out[left + column] = color;
        }
    }
    drawLines(rows, x, baseline, pen - x, color);
}

// The underline and the strike-out, across the whole advance of the text, at the
// places and thicknesses the first face gives (a third of the ascent up for the
// strike-out of a face that gives none).
void TextFont::drawLines(const PixelRows& rows, long long x, long long baseline, long long width, std::uint32_t color) {
    if (faces_->chain.empty() || width <= 0) return;
    const FT_Face face = faces_->chain.front().face;
    const int em = face->units_per_EM, pixels = request_.pixelSize;
    // A line kept inside the text's box: moved up when the face's descent is too short.
    auto line = [&](long long top, int thickness) {
        top = std::max(std::min(top, baseline + descent_ - thickness), baseline - ascent_);
        const long long lineTop = std::max(top, 0LL);
        const long long lineEnd = std::min({top + thickness, baseline + descent_, static_cast<long long>(rows.height)});
        const long long from = std::max(x, 0LL), to = std::min(x + width, static_cast<long long>(rows.width));
        for (long long row = lineTop; row < lineEnd; ++row) {
            auto* out =
                reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(rows.bits) + row * rows.bytesPerRow);
            for (long long column = from; column < to; ++column) out[column] = color;
        }
    };
    if (request_.underline) {
        const int thickness = std::max(1, unitsToPixels(face->underline_thickness, em, pixels));
        const int below = std::max(1, unitsToPixels(-face->underline_position, em, pixels) - thickness / 2);
        line(baseline + below, thickness);
    }
    if (request_.strikeOut) {
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        const bool given = os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0;
        const int above = given ? unitsToPixels(os2->yStrikeoutPosition, em, pixels) : ascent_ / 3;
        const int thickness = std::max(1, given ? unitsToPixels(os2->yStrikeoutSize, em, pixels) : 1);
        line(baseline - above, thickness);
    }
}

std::string TextFont::lineFamily() const {
    if (faces_->chain.empty()) return {};
    const char* family = faces_->chain.front().face->family_name;
    return family ? family : "";
}

std::string TextFont::familyFor(char32_t c) {
    for (const FaceAtSize& face : faces_->chain)
        if (FT_Get_Char_Index(face.face, c) != 0) return face.face->family_name ? face.face->family_name : "";
    return {};
}

TextFont& RecentFonts::font(const FontRequest& request) {
    auto found =
        std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& font) { return font->request() == request; });
    if (found == fonts_.end()) {
        if (fonts_.size() == kKept) fonts_.pop_back();
        fonts_.insert(fonts_.begin(), std::make_unique<TextFont>(files_, request));
    } else {
        std::rotate(fonts_.begin(), found, found + 1);
    }
    return *fonts_.front();
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        int taken = 1;
        for (; length > 1 && taken < length && at + taken < utf8.size(); ++taken) {
            const auto next = static_cast<unsigned char>(utf8[at + taken]);
            if ((next & 0xC0) != 0x80) break;
            c = (c << 6) | (next & 0x3F);
        }
        const bool whole = length > 0 && taken == length;
        const bool shortest = length < 3 || (length == 3 ? c >= 0x800 : c >= 0x10000 && c <= 0x10FFFF);
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        text.push_back(whole && shortest && !surrogate ? c : U'\uFFFD');
        at += whole ? length : std::max(1, taken);
    }
    return text;
}

}  // namespace tolvik::text
