// Helpers for the run window's tests: programs in a run window, a plain widget
// standing in for the run window before a host of its own, and acting on a modal
// dialog once it is up.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"
#include "runwindow/window/run_display.h"
#include "runwindow/window/run_window.h"
#include "runwindow/window/window_host.h"

namespace tolvik::runwindow::testing {

// A text of the test (UTF-8) as the interpreter takes it.
inline std::string big5(const char* utf8) {
    return utf8ToBig5(utf8);
}

// The program's lines (UTF-8 in the test) as the interpreter takes them.
inline std::vector<std::string> big5Lines(std::initializer_list<const char*> lines) {
    std::vector<std::string> big5;
    for (const char* line : lines) big5.push_back(utf8ToBig5(line));
    return big5;
}

// A run window for one program (UTF-8 lines) with `folder` as its working folder.
struct FolderRun {
    ProcessState process;
    RunWindow window;

    FolderRun(const QString& folder, std::initializer_list<const char*> lines)
        : window(big5Lines(lines), utf8ToBig5((folder + "/").toStdString()), QStringLiteral("執行視窗"), process) {}
    bool ended() const { return window.state() == RunWindow::State::Ended; }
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

// The modal dialog that is up, if it is a `Dialog` (any kind for QWidget).
template <typename Dialog = QWidget>
Dialog* modalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return nullptr;
    return dynamic_cast<Dialog*>(modal);
}

// Calls `act` once, as soon as a `Dialog` is up as the modal window; the timer goes
// with `owner`. `act` ends what the dialog waits for.
template <typename Dialog = QWidget>
void whenModal(QObject* owner, std::function<void(std::type_identity_t<Dialog>&)> act) {
    whenReady(owner, [act] {
        Dialog* dialog = modalDialog<Dialog>();
        if (dialog) act(*dialog);
        return dialog != nullptr;
    });
}

// A plain widget standing in for the run window, with a host on a surface of its
// size; it counts the presentations the host asks for.
struct StandInWindow : RunDisplay {
    QWidget widget;
    OffscreenBuffers buffers;
    Surface surface;
    std::unique_ptr<WindowHost> host;  // after the widget: it goes first, with the dialogs
    int presentations = 0;

    explicit StandInWindow(QSize size = QSize(640, 480)) : surface([size] { return size; }, buffers) {
        widget.resize(size);
        host = std::make_unique<WindowHost>(*this, surface);
    }

    QWidget& runWindow() override { return widget; }
    void present() override { ++presentations; }
    void refreshNow() override {}
    void showMouseCoordinates() override {}
};

}  // namespace tolvik::runwindow::testing
