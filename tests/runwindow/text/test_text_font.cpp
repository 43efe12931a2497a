// Text from the declared faces' files, without Qt: which face each font name and
// each character gets, what happens when files are missing, and the pixels drawn
// into raw rows (plain pixels of one colour, the styles, the edges).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "runwindow/text/font_table.h"
#include "runwindow/text/text_font.h"

using namespace tolvik::text;
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kBackground = 0xFF0000FF, kInk = 0xFFFF0000, kGuard = 0xFF00FF00;

// Rows of pixels to draw into, inside a frame of guard pixels that no drawing may touch.
struct Canvas {
    static constexpr int kFrame = 64;
    int width, height, stride;
    std::vector<std::uint32_t> pixels;

    Canvas(int w, int h) : width(w), height(h), stride(w + 2 * kFrame), pixels(stride * (h + 2 * kFrame), kGuard) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) at(x, y) = kBackground;
    }
    std::uint32_t& at(int x, int y) { return pixels[(y + kFrame) * stride + x + kFrame]; }
    PixelRows rows() { return {&at(0, 0), width, height, static_cast<std::ptrdiff_t>(stride * sizeof(std::uint32_t))}; }
    int count(std::uint32_t color) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += at(x, y) == color;
        return n;
    }
    bool guardIntact() {
        for (int y = -kFrame; y < height + kFrame; ++y)
            for (int x = -kFrame; x < width + kFrame; ++x)
                if ((x < 0 || y < 0 || x >= width || y >= height) && at(x, y) != kGuard) return false;
        return true;
    }
    // The columns and rows that hold ink: left, top, right, bottom (inclusive).
    std::array<int, 4> inkBox() {
        std::array<int, 4> box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) == kInk)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        return box;
    }
    // The mean column of the ink in rows top..bottom.
    double meanColumn(int top, int bottom) {
        long long sum = 0, n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) == kInk) sum += x, ++n;
        return n ? double(sum) / n : 0;
    }
    // Whether row y holds ink in every column from x1 to x2.
    bool fullRow(int y, long long x1, long long x2) {
        for (long long x = x1; x <= x2; ++x)
            if (at(int(x), y) != kInk) return false;
        return true;
    }
};

FontRequest request(const std::string& name, int pixels, bool bold = false, bool italic = false) {
    FontRequest r;
    r.name = name;
    r.pixelSize = pixels;
    r.bold = bold;
    r.italic = italic;
    return r;
}

// A folder of fonts made of some of the installed files, laid out as Debian lays them out.
struct FontFolder {
    fs::path path;
    FontFolder() {
        static int made = 0;
        path =
            fs::temp_directory_path() / ("tolvik-fonts-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::create_directories(path);
    }
    ~FontFolder() { fs::remove_all(path); }
    void link(const std::string& file) {
        fs::create_directories((path / file).parent_path());
        fs::create_symlink(fs::path(kDebianFontFolder) / file, path / file);
    }
    void write(const std::string& file, const std::string& bytes) {
        fs::create_directories((path / file).parent_path());
        std::ofstream(path / file, std::ios::binary) << bytes;
    }
};

}  // namespace

// Every declared file lies in a declared package's folder, and is on this machine.
TEST(FontTable, FacesAreTheDeclaredPackagesFiles) {
    for (Face face : {Face::Kai, Face::Ming, Face::Sans, Face::Serif, Face::Mono, Face::DejaVuSans, Face::DejaVuSerif,
                      Face::DejaVuMono}) {
        const FaceFiles& files = filesOf(face);
        for (std::string_view file : {files.regular, files.bold, files.italic, files.boldItalic}) {
            if (file.empty()) continue;
            const bool declared =
                file.starts_with("arphic/") || file.starts_with("liberation2/") || file.starts_with("dejavu/");
            EXPECT_TRUE(declared) << file;
            EXPECT_TRUE(fs::exists(fs::path(kDebianFontFolder) / file)) << file << ": is its package installed?";
        }
    }
}

// Each name draws with the face that stands in for it, whatever the case of its
// letters; a name no machine has, with Ming.
TEST(FontTable, NamesDrawWithTheirFaces) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"標楷體", "AR PL UKai TW"},
        {"DFKai-SB", "AR PL UKai TW"},
        {"楷體", "AR PL UKai TW"},
        {"新細明體", "AR PL UMing TW"},
        {"細明體", "AR PL UMing TW"},
        {"pmingliu", "AR PL UMing TW"},
        {"微軟正黑體", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Fixedsys", "Liberation Mono"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"AR PL UKai TW", "AR PL UKai TW"},
        {"AR PL UMing CN", "AR PL UMing TW"},
        {"沒有這種字型", "AR PL UMing TW"},
        {"", "AR PL UMing TW"},
        {std::string(3000, 'x'), "AR PL UMing TW"},
    };
    for (const auto& [name, family] : cases) {
        TextFont font(installedFontFiles(), request(name, 16));
        EXPECT_EQ(font.lineFamily(), family) << name.substr(0, 20);
    }
}

// A character a face lacks comes from the next face of the fixed order; one no
// declared face has, from none.
TEST(TextFont, MissingCharactersComeFromTheNextDeclaredFace) {
    TextFont arial(installedFontFiles(), request("Arial", 16));
    EXPECT_EQ(arial.familyFor(U'A'), "Liberation Sans");
    EXPECT_EQ(arial.familyFor(U'字'), "AR PL UMing TW");
    EXPECT_EQ(arial.familyFor(U'♔'), "DejaVu Sans");
    TextFont kai(installedFontFiles(), request("標楷體", 16));
    EXPECT_EQ(kai.familyFor(U'字'), "AR PL UKai TW");
    EXPECT_EQ(kai.familyFor(U'A'), "AR PL UKai TW");
    EXPECT_EQ(kai.familyFor(U'♔'), "DejaVu Sans");
    EXPECT_EQ(kai.familyFor(U'ก'), "");
    EXPECT_GT(kai.width("ก"), 0);  // drawn as the sign for a missing character
}

// Missing or broken files fall back along the same order, never to another font;
// with no file at all, text has no size and draws nothing.
TEST(TextFont, MissingFilesFallBackWithinTheDeclaredFaces) {
    FontFolder onlyDejaVu;
    onlyDejaVu.link("dejavu/DejaVuSans.ttf");
    FontFiles dejaVuFiles(onlyDejaVu.path.string());
    TextFont kai(dejaVuFiles, request("標楷體", 20));
    EXPECT_EQ(kai.lineFamily(), "DejaVu Sans");
    EXPECT_EQ(kai.familyFor(U'字'), "");

    FontFolder brokenKai;
    brokenKai.write("arphic/ukai.ttc", "");
    brokenKai.write("liberation2/LiberationSans-Regular.ttf", "not a font at all");
    brokenKai.link("arphic/uming.ttc");
    FontFiles brokenFiles(brokenKai.path.string());
    EXPECT_EQ(TextFont(brokenFiles, request("標楷體", 20)).lineFamily(), "AR PL UMing TW");
    EXPECT_EQ(TextFont(brokenFiles, request("Arial", 20)).lineFamily(), "AR PL UMing TW");

    FontFolder empty;
    FontFiles noFiles(empty.path.string());
    TextFont nothing(noFiles, request("Arial", 20, true, true));
    EXPECT_EQ(nothing.lineFamily(), "");
    EXPECT_EQ(nothing.lineHeight(), 0);
    EXPECT_EQ(nothing.width("Tolvik 你好"), 0);
    Canvas canvas(50, 50);
    nothing.draw(canvas.rows(), 5, 5, "Tolvik 你好", kInk);
    EXPECT_EQ(canvas.count(kBackground), 50 * 50);
}

// Plain pixels of the one colour and nothing else, inside the line's box (a
// slanted glyph may lean a little past its advance), in every face and style.
TEST(TextFont, DrawsPlainPixelsOfTheFontColourInItsLine) {
    for (const char* name :
         {"標楷體", "新細明體", "微軟正黑體", "Arial", "Times New Roman", "Courier New", "沒有這種字型"})
        for (int style = 0; style < 4; ++style) {
            FontRequest wanted = request(name, 24, style & 1, style & 2);
            TextFont font(installedFontFiles(), wanted);
            const std::string text = "Tolvik 你好 字 ABC";
            Canvas canvas(500, 80);
            font.draw(canvas.rows(), 10, 20, text, kInk);
            const auto box = canvas.inkBox();
            const std::string where = std::string(name) + " style " + std::to_string(style);
            EXPECT_EQ(canvas.count(kInk) + canvas.count(kBackground), 500 * 80) << where;
            EXPECT_GT(canvas.count(kInk), 200) << where;
            // A glyph made bold, or taken from a taller face, may reach a little further.
            EXPECT_GE(box[0], 10) << where;
            EXPECT_GE(box[1], 20 - 2) << where;
            EXPECT_LE(box[2], 10 + font.width(text) + 6) << where;
            EXPECT_LT(box[3], 20 + font.lineHeight() + 2) << where;
        }
}

// Bold thickens the strokes (a face's own bold, or made from its upright glyphs),
// italic leans them right, and the underline and the strike-out run the whole
// width of the text, below and above the baseline.
TEST(TextFont, StylesChangeTheInk) {
    for (const char* name : {"Arial", "標楷體", "新細明體", "Times New Roman"}) {
        auto drawn = [&](bool bold, bool italic, bool underline = false, bool strikeOut = false) {
            FontRequest wanted = request(name, 32, bold, italic);
            wanted.underline = underline;
            wanted.strikeOut = strikeOut;
            auto font = std::make_unique<TextFont>(installedFontFiles(), wanted);
            auto canvas = std::make_unique<Canvas>(600, 60);
            font->draw(canvas->rows(), 10, 5, "Hello 你好字", kInk);
            return std::make_pair(std::move(font), std::move(canvas));
        };
        auto [plainFont, plain] = drawn(false, false);
        auto [boldFont, bold] = drawn(true, false);
        auto [italicFont, italic] = drawn(false, true);
        EXPECT_GT(bold->count(kInk), plain->count(kInk) * 11 / 10) << name;
        EXPECT_GT(bold->inkBox()[2], plain->inkBox()[2]) << name;
        EXPECT_NE(italic->pixels, plain->pixels) << name;

        // The upright stroke of an "l": its top quarter lies right of its bottom one in italic.
        auto lean = [&](bool slanted) {
            TextFont font(installedFontFiles(), request(name, 32, false, slanted));
            Canvas canvas(60, 60);
            font.draw(canvas.rows(), 10, 5, "l", kInk);
            const auto box = canvas.inkBox();
            const int quarter = (box[3] - box[1] + 1) / 4;
            return canvas.meanColumn(box[1], box[1] + quarter - 1) - canvas.meanColumn(box[3] - quarter + 1, box[3]);
        };
        EXPECT_LE(std::abs(lean(false)), 1.0) << name;
        EXPECT_GT(lean(true), 1.5) << name;

        const long long width = plainFont->width("Hello 你好字");
        const int baseline = 5 + plainFont->ascent();
        auto [underlinedFont, underlined] = drawn(false, false, true, false);
        auto [struckFont, struck] = drawn(false, false, false, true);
        auto fullRows = [&](Canvas& canvas, int from, int to) {
            int rows = 0;
            for (int y = from; y < to; ++y) rows += canvas.fullRow(y, 10, 10 + width - 1);
            return rows;
        };
        EXPECT_GE(fullRows(*underlined, baseline, baseline + plainFont->descent()), 1) << name;
        EXPECT_EQ(fullRows(*underlined, 0, baseline), 0) << name;
        EXPECT_GE(fullRows(*struck, 5, baseline), 1) << name;
        EXPECT_EQ(fullRows(*struck, baseline, 60), 0) << name;
    }
}

// A character missing from a Latin face is drawn exactly as the fallback face draws it.
TEST(TextFont, ChineseInALatinFaceIsMing) {
    auto shape = [](const char* name) {
        TextFont font(installedFontFiles(), request(name, 32));
        Canvas canvas(100, 60);
        font.draw(canvas.rows(), 10, 5, "字", kInk);
        const auto box = canvas.inkBox();
        std::vector<bool> ink;
        for (int y = box[1]; y <= box[3]; ++y)
            for (int x = box[0]; x <= box[2]; ++x) ink.push_back(canvas.at(x, y) == kInk);
        return std::make_pair(box[2] - box[0], ink);
    };
    EXPECT_EQ(shape("Arial"), shape("新細明體"));
    EXPECT_NE(shape("標楷體"), shape("新細明體"));
}

// Text partly or wholly off the rows, or at the far ends of the coordinates, touches
// only the rows; the smallest and largest sizes draw without fault.
TEST(TextFont, DrawsOnlyOnTheRows) {
    FontRequest wanted = request("標楷體", 40, true, true);
    wanted.underline = wanted.strikeOut = true;
    TextFont font(installedFontFiles(), wanted);
    Canvas canvas(120, 50);
    for (auto [x, y] : std::vector<std::pair<long long, long long>>{{-20, -20},
                                                                    {100, 30},
                                                                    {-5, 40},
                                                                    {110, -30},
                                                                    {LLONG_MIN / 4, 0},
                                                                    {LLONG_MAX / 4, LLONG_MAX / 4},
                                                                    {0, LLONG_MIN / 4}})
        font.draw(canvas.rows(), x, y, "你好 Tolvik", kInk);
    EXPECT_TRUE(canvas.guardIntact());
    EXPECT_GT(canvas.count(kInk), 100);

    for (int pixels : {1, 2, 2048}) {
        TextFont sized(installedFontFiles(), request("新細明體", pixels, true, true));
        Canvas small(40, 40);
        sized.draw(small.rows(), -3, -3, "字A", kInk);
        EXPECT_TRUE(small.guardIntact()) << pixels;
        EXPECT_GE(sized.width("字A"), pixels > 2 ? pixels : 0) << pixels;
    }
}

// Characters from UTF-8; broken sequences become U+FFFD, one for each broken part.
TEST(DecodeUtf8, GivesCodePoints) {
    EXPECT_EQ(decodeUtf8("Aé字😀"), U"Aé字😀");
    EXPECT_EQ(decodeUtf8("\xFF"
                         "A"),
              U"\uFFFD"
              U"A");
    EXPECT_EQ(decodeUtf8("\xE5\xAD"), U"\uFFFD");        // cut short
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // an overlong "/"
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");    // a surrogate half
    EXPECT_EQ(decodeUtf8(""), U"");
}
