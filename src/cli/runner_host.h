// The host of a headless run: dialogs are answered from an answer source, every
// interaction is written as plain output or as a transcript, the system is only
// reported unless starting things is allowed, and the screen goes to a Surface.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/answers.h"
#include "cli/launch.h"
#include "cli/surface.h"
#include "interpreter/host.h"

namespace tolvik::cli {

class RunnerHost : public Host {
public:
    // `out` takes the shown messages or the transcript; `err` the reports of plain
    // runs. With `system` null, addresses and programs are only reported.
    RunnerHost(AnswerSource& answers, Surface& surface, System* system, std::ostream& out, std::ostream& err)
        : answers_(answers), surface_(surface), system_(system), out_(out), err_(err) {}

    void setTranscript(bool on) { transcript_ = on; }
    // Asked between lines; true stops the run.
    void setStopRequested(std::function<bool()> stopRequested) { stopRequested_ = std::move(stopRequested); }

    // The end of a run: the fault that ended it (Big5, line 0-based; always told on
    // the error stream with its line number), then the end.
    void reportFault(const std::string& message, int lineIndex);
    void reportEnd();

    // Dialogs.
    void showMessage(const std::string& text) override;
    InputAnswer inputBox(const std::string& caption, const std::string& prompt) override;
    bool askYesNo(const std::string& question) override;
    std::string choose(const std::string& question, const std::vector<std::string>& choices,
                       const std::string& initialText) override;
    std::string waitKey(int timeoutMs) override;
    void pause() override;
    Point pickPoint() override;

    // The system.
    void beep() override;
    void openAddress(const std::string& address) override;
    void startProgram(const std::string& commandLine) override;

    // The screen, handed to the surface.
    int surfaceWidth() override { return surface_.width(); }
    int surfaceHeight() override { return surface_.height(); }
    void setPenColor(unsigned color) override { surface_.setPenColor(color); }
    void setPenWidth(int width) override { surface_.setPenWidth(width); }
    void setBrushColor(unsigned color) override { surface_.setBrushColor(color); }
    void rectangle(int x1, int y1, int x2, int y2) override { surface_.rectangle(x1, y1, x2, y2); }
    void ellipse(int x1, int y1, int x2, int y2) override { surface_.ellipse(x1, y1, x2, y2); }
    void line(int x1, int y1, int x2, int y2) override { surface_.line(x1, y1, x2, y2); }
    void floodFill(int x, int y) override { surface_.floodFill(x, y); }
    void setFont(const FontSpec& font) override { surface_.setFont(font); }
    void textOut(int x, int y, const std::string& text) override { surface_.textOut(x, y, text); }
    void loadPicture(PictureKind kind, PictureMode mode, const std::string& path) override {
        surface_.loadPicture(kind, mode, path);
    }
    void placePicture(int x, int y) override { surface_.placePicture(x, y); }
    void refresh() override { surface_.refresh(); }
    void showMouseCoordinates() override { surface_.showMouseCoordinates(); }
    void playMedia(const std::string& path) override;
    void saveScreen() override { surface_.saveScreen(); }
    void loadScreen() override { surface_.loadScreen(); }
    void saveRectToFile(int x1, int y1, int x2, int y2, const std::string& path) override {
        surface_.saveRectToFile(x1, y1, x2, y2, path);
    }
    void saveBlock(int x1, int y1, int x2, int y2, int slot) override { surface_.saveBlock(x1, y1, x2, y2, slot); }
    void restoreBlock(int x, int y, int slot) override { surface_.restoreBlock(x, y, slot); }

    bool keepRunning() override { return !(stopRequested_ && stopRequested_()); }

private:
    // A transcript line; nothing in a plain run.
    void record(const std::string& line);
    // A transcript line, or in a plain run the same line on the report stream.
    void report(const std::string& line);

    AnswerSource& answers_;
    Surface& surface_;
    System* system_;
    std::ostream& out_;
    std::ostream& err_;
    bool transcript_ = false;
    std::function<bool()> stopRequested_;
};

}  // namespace tolvik::cli
