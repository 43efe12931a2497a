// The narrow interface through which the interpreter reaches everything outside it:
// dialogs, the system and media (Host), and the drawing surface with its pictures
// and off-screen buffers (Screen). The run window implements it on the screen, the headless runner on an
// offscreen surface with answers read from a file, the tests with fakes.
//
// All texts are Big5, as inside the interpreter; a host converts at its own edge.
// Colours are 0x00BBGGRR. Operations that can fail the run throw RunFault with the
// exact message.
#pragma once

#include <string>
#include <vector>

#include "interpreter/run_watcher.h"

namespace tolvik {

struct Point {
    int x = 0;
    int y = 0;
};

// The answer of an input box: the text, or that it was cancelled.
struct InputAnswer {
    bool accepted = false;
    std::string text;
};

enum class FontStyle : unsigned { None = 0, Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

struct FontSpec {
    std::string name;
    int points = 0;
    unsigned color = 0;
    unsigned style = 0;  // FontStyle bits
};

// How 顯示圖形 puts a picture on the screen.
enum class PictureKind { Bitmap, Jpeg, Gif };
enum class PictureMode { Opaque, Transparent, StillGif, AnimatedGif };

// The drawing surface with its canvas state (pen, brush, font), the pictures
// over it and the off-screen buffers kept for the whole process.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() = 0;
    virtual int height() = 0;
    virtual void setPenColor(unsigned color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setBrushColor(unsigned color) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Four-way flood fill with the brush, from the colour of the pixel at (x, y).
    virtual void floodFill(int x, int y) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // Loads a picture file (throws "Cannot open file ..."); placePicture then puts
    // the last loaded picture on the screen.
    virtual void loadPicture(PictureKind kind, PictureMode mode, const std::string& path) = 0;
    virtual void placePicture(int x, int y) = 0;

    // The off-screen buffers.
    virtual void saveScreen() = 0;
    virtual void loadScreen() = 0;
    virtual void saveRectToFile(int x1, int y1, int x2, int y2, const std::string& path) = 0;
    virtual void saveBlock(int x1, int y1, int x2, int y2, int slot) = 0;
    virtual void restoreBlock(int x, int y, int slot) = 0;
};

// A screen that only knows its size: drawing goes nowhere.
class NullScreen : public Screen {
public:
    NullScreen(int width, int height) : width_(width), height_(height) {}
    int width() override { return width_; }
    int height() override { return height_; }
    void setPenColor(unsigned) override {}
    void setPenWidth(int) override {}
    void setBrushColor(unsigned) override {}
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void line(int, int, int, int) override {}
    void floodFill(int, int) override {}
    void setFont(const FontSpec&) override {}
    void textOut(int, int, const std::string&) override {}
    void loadPicture(PictureKind, PictureMode, const std::string&) override {}
    void placePicture(int, int) override {}
    void saveScreen() override {}
    void loadScreen() override {}
    void saveRectToFile(int, int, int, int, const std::string&) override {}
    void saveBlock(int, int, int, int, int) override {}
    void restoreBlock(int, int, int) override {}

private:
    int width_;
    int height_;
};

class Host {
public:
    virtual ~Host() = default;

    // --- Dialogs: modal, the run waits for them.
    // A plain message box titled with the application's title, with an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // An input box with caption and prompt and an empty edit field.
    virtual InputAnswer inputBox(const std::string& caption, const std::string& prompt) = 0;
    // A yes/no question; true for Yes.
    virtual bool askYesNo(const std::string& question) = 0;
    // The choice dialog: the question, the listed choices and the text the box
    // starts with; returns the text in the box when confirmed (a choice, or
    // anything typed).
    virtual std::string choose(const std::string& question, const std::vector<std::string>& choices,
                               const std::string& initialText) = 0;
    // The key wait of 按鍵: a key name ("Enter", "A", "空白"...) or "沒有". A time-out
    // of 0 waits as long as it takes.
    virtual std::string waitKey(int timeoutMs) = 0;
    // The key wait of 暫停: any key.
    virtual void pause() = 0;
    // The mouse pick of 滑鼠 over a copy of the picture: the first click.
    virtual Point pickPoint() = 0;

    // --- The system: each returns at once and reports nothing.
    virtual void beep() = 0;
    virtual void openAddress(const std::string& address) = 0;
    virtual void startProgram(const std::string& commandLine) = 0;

    // --- Media: closes what is playing, opens the file and plays without waiting;
    // a file that cannot be opened throws the media system's message.
    virtual void playMedia(const std::string& path) = 0;

    // --- The drawing surface, and the window that shows it.
    virtual Screen& screen() = 0;
    // 更新畫面: shows the surface on the screen now.
    virtual void refreshScreen() = 0;
    // 顯示滑鼠座標: turns on the coordinate read-out that follows the mouse.
    virtual void showMouseCoordinates() = 0;

    // --- Run control, asked between lines now and then.
    // The run loop holds the thread: a host with a window system serves it here.
    virtual void serveEvents() {}
    // Whether the learner asked to stop; the run then ends as stopped.
    virtual bool stopRequested() const { return false; }
    // Who watches the run line by line (a trace, a debugger); asked once at the
    // start of each run. Without one, the run pays nothing for it.
    virtual RunWatcher* runWatcher() { return nullptr; }
};

// A host that asks nobody: a message shows nowhere, an input box is cancelled, a
// question answered No, a choice left as it starts, a key wait times out, a pick
// gives (0, 0), and the system and media do nothing. Hosts that answer only some
// requests (the fuzz target, benchmarks) build on it.
class NullHost : public Host {
public:
    explicit NullHost(Screen& screen) : screen_(screen) {}
    void showMessage(const std::string&) override {}
    InputAnswer inputBox(const std::string&, const std::string&) override { return {}; }
    bool askYesNo(const std::string&) override { return false; }
    std::string choose(const std::string&, const std::vector<std::string>&, const std::string& initial) override {
        return initial;
    }
    std::string waitKey(int) override { return {}; }
    void pause() override {}
    Point pickPoint() override { return {}; }
    void beep() override {}
    void openAddress(const std::string&) override {}
    void startProgram(const std::string&) override {}
    void playMedia(const std::string&) override {}
    Screen& screen() override { return screen_; }
    void refreshScreen() override {}
    void showMouseCoordinates() override {}

private:
    Screen& screen_;
};

}  // namespace tolvik
