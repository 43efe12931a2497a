// The headless run's screen: asking the size loads nothing, and the first statement
// that does more loads the surface once and reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/lazy_screen.h"

namespace {

using namespace tolvik;
using namespace tolvik::cli;

// A surface that notes each operation that reaches it.
class NotingSurface : public OffscreenSurface, public NullScreen {
public:
    // The size differs from the 320 by 200 the tests give LazyScreen, so a width of 640 proves
    // that the loaded surface answered.
    explicit NotingSurface(std::vector<std::string>& notes) : NullScreen(640, 480), notes_(notes) {}
    Screen& screen() override { return *this; }
    bool writePng(const std::string&) override { return true; }
    void setPenColor(unsigned) override { notes_.push_back("pen colour"); }
    void rectangle(int, int, int, int) override { notes_.push_back("rectangle"); }
    void setFont(const FontSpec&) override { notes_.push_back("font"); }
    void textOut(int, int, const std::string&) override { notes_.push_back("text"); }
    void loadPicture(PictureKind, PictureMode, const std::string&) override { notes_.push_back("picture"); }
    void saveScreen() override { notes_.push_back("save screen"); }
    void saveBlock(int, int, int, int, int) override { notes_.push_back("save block"); }

private:
    // Refers to the list in Loads, so the notes can still be read from outside once LazyScreen
    // owns the surface.
    std::vector<std::string>& notes_;
};

struct Loads {
    int count = 0;
    std::vector<std::string> notes;
    // The returned function holds a pointer to this object, which must therefore stay in place and
    // outlive the LazyScreen. The tests declare Loads first, so it is destroyed last.
    LazyScreen::Load load() {
        return [this] {
            ++count;
            return std::make_unique<NotingSurface>(notes);
        };
    }
};

TEST(LazyScreen, AskingTheSizeLoadsNothing) {
    Loads loads;
    LazyScreen screen(320, 200, loads.load());
    EXPECT_EQ(screen.width(), 320);
    EXPECT_EQ(screen.height(), 200);
    EXPECT_EQ(loads.count, 0);
}

TEST(LazyScreen, FirstUseLoadsTheSurfaceOnceAndEveryUseReachesIt) {
    const std::vector<std::pair<std::string, std::function<void(Screen&)>>> uses = {
        {"pen colour", [](Screen& s) { s.setPenColor(0xFF); }},
        {"rectangle", [](Screen& s) { s.rectangle(0, 0, 9, 9); }},
        {"font", [](Screen& s) { s.setFont({}); }},
        {"text", [](Screen& s) { s.textOut(0, 0, "a"); }},
        {"picture", [](Screen& s) { s.loadPicture(PictureKind::Bitmap, PictureMode::Opaque, "a.bmp"); }},
        {"save screen", [](Screen& s) { s.saveScreen(); }},
        {"save block", [](Screen& s) { s.saveBlock(0, 0, 9, 9, 1); }},
    };
    for (const auto& [name, use] : uses) {
        // A new screen for each operation, so that each one is in turn the first use and has to
        // cause the load itself.
        Loads loads;
        LazyScreen screen(320, 200, loads.load());
        use(screen);
        // The second use must reach the surface without loading again: one load, but two notes of
        // the same name.
        use(screen);
        EXPECT_EQ(loads.count, 1) << name;
        EXPECT_EQ(loads.notes, std::vector<std::string>(2, name)) << name;
        // Once loaded, the size is the surface's own.
        EXPECT_EQ(screen.width(), 640) << name;
    }
}

}  // namespace
