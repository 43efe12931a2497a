// A host for the interpreter's unit tests: records every request as a line of text
// (UTF-8), in the transcript's form where the transcript has one, and answers
// dialogs from scripted queues.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/host.h"
#include "interpreter/transcript.h"

namespace tolvik::testing {

using Events = std::vector<std::string>;

// Logs every drawing operation into the host's events.
class LoggingScreen : public Screen {
public:
    // Keeps a reference to the caller's vector, so that vector must outlive the screen.
    LoggingScreen(std::vector<std::string>& events, int width, int height)
        : events_(events), width_(width), height_(height) {}
    // The size is fixed at construction and asking for it leaves no event, so a program may query
    // it without changing the expected list.
    int width() override { return width_; }
    int height() override { return height_; }
    // Colours are logged as plain decimal numbers: setPenColor(255) gives "pen color 255".
    void setPenColor(unsigned c) override { log("pen color " + std::to_string(c)); }
    void setPenWidth(int w) override { log("pen width " + std::to_string(w)); }
    void setBrushColor(unsigned c) override { log("brush " + std::to_string(c)); }
    // The four numbers are logged in the order received, without sorting or clipping: rectangle(9,
    // 2, 3, 4) gives "rect 9,2,3,4".
    void rectangle(int a, int b, int c, int d) override { log("rect " + four(a, b, c, d)); }
    void ellipse(int a, int b, int c, int d) override { log("ellipse " + four(a, b, c, d)); }
    void line(int a, int b, int c, int d) override { log("line " + four(a, b, c, d)); }
    void floodFill(int x, int y) override { log("fill " + std::to_string(x) + "," + std::to_string(y)); }
    void setFont(const FontSpec& f) override {
        log("font " + u(f.name) + "," + std::to_string(f.points) + "," + std::to_string(f.color) + "," +
            std::to_string(f.style));
    }
    void textOut(int x, int y, const std::string& t) override {
        log("text " + std::to_string(x) + "," + std::to_string(y) + " " + u(t));
    }
    // Kind and mode appear as the numeric values of their enumerators, so renumbering either enum
    // changes the expected lines.
    void loadPicture(PictureKind k, PictureMode m, const std::string& path) override {
        log("load picture " + std::to_string(static_cast<int>(k)) + " " + std::to_string(static_cast<int>(m)) + " " +
            u(path));
    }
    void placePicture(int x, int y) override { log("place " + std::to_string(x) + "," + std::to_string(y)); }
    void saveScreen() override { log("save screen"); }
    void loadScreen() override { log("load screen"); }
    void saveRectToFile(int a, int b, int c, int d, const std::string& path) override {
        log("save file " + four(a, b, c, d) + " " + u(path));
    }
    // The block number comes last, after the corners and a space: saveBlock(1, 2, 3, 4, 5) gives
    // "save block 1,2,3,4 5".
    void saveBlock(int a, int b, int c, int d, int n) override {
        log("save block " + four(a, b, c, d) + " " + std::to_string(n));
    }
    void restoreBlock(int x, int y, int n) override {
        log("restore block " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(n));
    }

private:
    static std::string u(const std::string& big5) { return big5ToUtf8(big5); }
    // Appends to the same vector the host writes to, so drawing operations and dialogs stand in
    // the one order in which the program made them.
    void log(const std::string& utf8) { events_.push_back(utf8); }
    static std::string four(int a, int b, int c, int d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    }
    std::vector<std::string>& events_;
    int width_, height_;
};

// Scripted answers are queued before a run and used up from the front. ProgramRun::run clears only
// the events, so answers left over from one run serve the next run of the same host.
class FakeHost : public Host {
public:
    std::vector<std::string> events;  // UTF-8, e.g. "show: 你好"
    std::deque<InputAnswer> inputs;   // Big5 answers; empty queue cancels
    // An empty queue answers no.
    std::deque<bool> yesNo;
    std::deque<std::string> choices;  // Big5; empty queue picks the first choice
    std::deque<std::string> keys;     // Big5 key names; empty queue times out
    // An empty queue gives a value-initialised Point.
    std::deque<Point> points;
    // Counted instead of logged, so expected event lists don't depend on how often events are
    // served.
    int serveCalls = 0;
    // Stays as the test sets it; nothing in the host resets it.
    bool stopAsked = false;

    void log(const std::string& utf8) { events.push_back(utf8); }

    // The requests of the transcript, in its own lines.
    void showMessage(const std::string& text) override { log(transcript::show(text)); }
    InputAnswer inputBox(const std::string& caption, const std::string& prompt) override {
        // The answer is taken before logging because the transcript line includes it. The braces
        // get their type from the queue, which alone decides T.
        InputAnswer a = next(inputs, {});
        log(transcript::input(caption, prompt, a));
        return a;
    }
    bool askYesNo(const std::string& q) override {
        bool y = next(yesNo, false);
        log(transcript::ask(q, y));
        return y;
    }
    std::string choose(const std::string& q, const std::vector<std::string>& list,
                       const std::string& initial) override {
        // With no scripted answer the result is `initial`, whatever the list holds. A scripted
        // answer is returned without being looked up in the list, so a test can also give one that
        // isn't offered.
        std::string answer = next(choices, initial);
        log(transcript::choose(q, list, answer));
        return answer;
    }
    std::string waitKey(int timeoutMs) override {
        // Returns at once: the timeout is only logged. The fallback is converted because key names
        // travel in Big5, while this source is UTF-8.
        std::string k = next(keys, utf8ToBig5("沒有"));
        log(transcript::key(timeoutMs, k));
        return k;
    }
    void pause() override { log(transcript::pause()); }
    Point pickPoint() override {
        Point p = next(points, {});
        log(transcript::mouse(p));
        return p;
    }
    void beep() override { log(transcript::beep()); }
    void openAddress(const std::string& a) override { log(transcript::open(a)); }
    void startProgram(const std::string& c) override { log(transcript::exec(c)); }
    void playMedia(const std::string& path) override { log(transcript::media(path)); }

    // The window's requests, which the transcript leaves out.
    Screen& screen() override { return screen_; }
    void refreshScreen() override { log("refresh"); }
    void showMouseCoordinates() override { log("show mouse coordinates"); }
    void serveEvents() override { ++serveCalls; }
    bool stopRequested() const override { return stopAsked; }

private:
    // The next scripted answer, or `otherwise` when none is left.
    template <class T>
    static T next(std::deque<T>& queue, T otherwise) {
        // Calling front() on an empty deque is undefined, so this test has to come first.
        if (queue.empty()) return otherwise;
        // Moved out before pop_front(), which destroys the element that the reference from front()
        // names.
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }

    // Bound to this host's own `events`; clearing that vector between runs keeps the binding
    // valid, since the vector object stays the same. Programs see a 640 by 480 screen.
    LoggingScreen screen_{events, 640, 480};
};

}  // namespace tolvik::testing
