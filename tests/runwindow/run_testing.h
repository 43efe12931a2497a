// Helpers for tests that drive a program in the run window.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "encoding/big5.h"

namespace tolvik::runwindow::testing {

// The program's lines (UTF-8 in the test) as the interpreter takes them.
inline std::vector<std::string> big5Lines(std::initializer_list<const char*> lines) {
    std::vector<std::string> big5;
    for (const char* line : lines) big5.push_back(utf8ToBig5(line));
    return big5;
}

// Calls `step` from a timer, which inside a run fires only where the run lets the
// window system in (between lines now and then, in a wait), until it says done.
inline void whenReady(QObject* owner, std::function<bool()> step) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step()) timer->stop();
    });
    timer->start(1);
}

}  // namespace tolvik::runwindow::testing
