// A host for the interpreter's unit tests: records every request as a line of text
// (UTF-8) and answers dialogs from scripted queues.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/host.h"

namespace tolvik::testing {

using Events = std::vector<std::string>;

// Logs every drawing operation into the host's events.
class LoggingScreen : public Screen {
public:
    LoggingScreen(std::vector<std::string>& events, int width, int height)
        : events_(events), width_(width), height_(height) {}
    int width() override { return width_; }
    int height() override { return height_; }
    void setPenColor(unsigned c) override { log("pen color " + std::to_string(c)); }
    void setPenWidth(int w) override { log("pen width " + std::to_string(w)); }
    void setBrushColor(unsigned c) override { log("brush " + std::to_string(c)); }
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
    void saveBlock(int a, int b, int c, int d, int n) override {
        log("save block " + four(a, b, c, d) + " " + std::to_string(n));
    }
    void restoreBlock(int x, int y, int n) override {
        log("restore block " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(n));
    }

private:
    static std::string u(const std::string& big5) { return big5ToUtf8(big5); }
    void log(const std::string& utf8) { events_.push_back(utf8); }
    static std::string four(int a, int b, int c, int d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    }
    std::vector<std::string>& events_;
    int width_, height_;
};

class FakeHost : public Host {
public:
    std::vector<std::string> events;  // UTF-8, e.g. "show: 你好"
    std::deque<InputAnswer> inputs;   // Big5 answers; empty queue cancels
    std::deque<bool> yesNo;
    std::deque<std::string> choices;  // Big5; empty queue picks the first choice
    std::deque<std::string> keys;     // Big5 key names; empty queue times out
    std::deque<Point> points;
    int serveCalls = 0;
    bool stopAsked = false;

    static std::string u(const std::string& big5) { return big5ToUtf8(big5); }
    void log(const std::string& utf8) { events.push_back(utf8); }

    void showMessage(const std::string& text) override { log("show: " + u(text)); }
    InputAnswer inputBox(const std::string& caption, const std::string& prompt) override {
        InputAnswer a;
        if (!inputs.empty()) a = inputs.front(), inputs.pop_front();
        log("input: " + u(caption) + " | " + u(prompt) + " -> " + (a.accepted ? u(a.text) : "<cancel>"));
        return a;
    }
    bool askYesNo(const std::string& q) override {
        bool y = false;
        if (!yesNo.empty()) y = yesNo.front(), yesNo.pop_front();
        log("ask: " + u(q) + (y ? " -> yes" : " -> no"));
        return y;
    }
    std::string choose(const std::string& q, const std::vector<std::string>& list,
                       const std::string& initial) override {
        std::string line = "choose: " + u(q);
        for (const auto& c : list) line += " | " + u(c);
        std::string answer = initial;
        if (!choices.empty()) answer = choices.front(), choices.pop_front();
        log(line + " -> " + u(answer));
        return answer;
    }
    std::string waitKey(int timeoutMs) override {
        std::string k = utf8ToBig5("沒有");
        if (!keys.empty()) k = keys.front(), keys.pop_front();
        log("key: " + std::to_string(timeoutMs) + " -> " + u(k));
        return k;
    }
    void pause() override { log("pause"); }
    Point pickPoint() override {
        Point p;
        if (!points.empty()) p = points.front(), points.pop_front();
        log("mouse: -> " + std::to_string(p.x) + "," + std::to_string(p.y));
        return p;
    }
    void beep() override { log("beep"); }
    void openAddress(const std::string& a) override { log("open: " + u(a)); }
    void startProgram(const std::string& c) override { log("exec: " + u(c)); }

    void playMedia(const std::string& path) override { log("media: " + u(path)); }
    Screen& screen() override { return screen_; }
    void refreshScreen() override { log("refresh"); }
    void showMouseCoordinates() override { log("show mouse coordinates"); }
    void serveEvents() override { ++serveCalls; }
    bool stopRequested() const override { return stopAsked; }

private:
    LoggingScreen screen_{events, 640, 480};
};

}  // namespace tolvik::testing
