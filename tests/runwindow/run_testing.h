// Helpers for tests that drive a program in the run window.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "runwindow/window/run_window.h"

namespace tolvik::runwindow::testing {

// The program's lines (UTF-8 in the test) as the interpreter takes them.
inline std::vector<std::string> big5Lines(std::initializer_list<const char*> lines) {
    std::vector<std::string> big5;
    for (const char* line : lines) big5.push_back(utf8ToBig5(line));
    return big5;
}

// A run window for one program (UTF-8 lines) with `folder` as its working folder.
struct FolderRun {
    ProcessState process;
    TfrmRun window;

    FolderRun(const QString& folder, std::initializer_list<const char*> lines)
        : window(big5Lines(lines), utf8ToBig5((folder + "/").toStdString()), QStringLiteral("執行視窗"), process) {}
    bool ended() const { return window.state() == TfrmRun::State::Ended; }
    // Starts the run; every message box it shows (the fault box) is answered with OK.
    void runAcceptingMessages();
};

// Calls `step` from a timer, which inside a run fires only where the run lets the
// window system in (between lines now and then, in a wait), until it says done.
inline void whenReady(QObject* owner, std::function<bool()> step) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step()) timer->stop();
    });
    timer->start(1);
}

inline void FolderRun::runAcceptingMessages() {
    whenReady(&window, [this] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) box->accept();
        return ended();
    });
    window.showForRun();
}

}  // namespace tolvik::runwindow::testing
