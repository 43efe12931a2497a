// What the editor's tests need of the run window, in one place: a watcher that
// closes the run windows and message boxes a run opens, the variables that runs
// leave behind, and the picking sheet answered as the learner would.
#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "encoding/big5_qstring.h"
#include "interpreter/interpreter.h"
#include "runwindow/run_in_window.h"
#include "runwindow/window/mouse_pick_window.h"
#include "runwindow/window/run_window.h"

namespace tolvik::editor::testing {

// While it lives: every message box is answered with OK, and every run window
// whose run has ended is closed, as the learner would with F10.
class RunCloser : public QObject {
public:
    QStringList boxes;
    QStringList details;      // each box's informative text (a fault box: the exact message)
    QStringList finishLines;  // the finish line of each run window closed
    int runWindows = 0;
    bool stopRuns = false;  // press the stop key (Ctrl+C) in every running run window

    RunCloser() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    boxes << box->text();
                    details << box->informativeText();
                    box->accept();
                } else if (auto* input = qobject_cast<QInputDialog*>(widget); input && input->isVisible()) {
                    boxes << input->labelText();
                    input->reject();
                } else if (auto* run = dynamic_cast<runwindow::RunWindow*>(widget); run && run->isVisible()) {
                    if (run->state() == runwindow::RunWindow::State::Ended) {
                        ++runWindows;
                        finishLines << run->finishLine().text();
                        run->keyReleased(Qt::Key_F10);
                    } else if (stopRuns && run->state() == runwindow::RunWindow::State::Running) {
                        QTest::keyClick(run, Qt::Key_C, Qt::ControlModifier);
                    }
                }
            }
        });
        timer->start(5);
    }
};

// Whether a run window is still there (the editor frees each after its run).
inline bool anyRunWindowLeft() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<runwindow::RunWindow*>(widget)) return true;
    return false;
}

// The value a run left in the variable `name`.
inline QString variable(const QString& name) {
    return fromBig5(runwindow::processState().variables.get(toBig5(name)));
}

inline void setVariable(const QString& name, const QString& value) {
    runwindow::processState().variables.set(toBig5(name), toBig5(value));
}

// The picking sheet as the learner sees it.
struct SheetView {
    QString hint;
    bool hintShown = false;
    QRect place;  // in screen coordinates
};

// The picking sheet when it is up and modal.
inline runwindow::MousePickWindow* shownSheet() {
    auto* sheet = dynamic_cast<runwindow::MousePickWindow*>(QApplication::activeModalWidget());
    return sheet && sheet->isVisible() ? sheet : nullptr;
}

// Once the picking sheet is up and modal: `look` sees it, then the gesture picks
// (a press at the first point; a move and a release at the last).
inline void pickWhenShown(QObject* owner, QList<QPoint> gesture, std::function<void(const SheetView&)> look = {}) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, gesture, look] {
        runwindow::MousePickWindow* sheet = shownSheet();
        if (!sheet) return;
        timer->stop();
        timer->deleteLater();
        auto* hint = sheet->findChild<QLabel*>(QStringLiteral("lblHint"));
        if (look) look({hint->text(), hint->isVisible(), sheet->geometry()});
        QWidget* surface = sheet->findChild<QWidget*>(QStringLiteral("imgMouse"));
        QTest::mousePress(surface, Qt::LeftButton, {}, gesture.first());
        if (gesture.size() < 2) return;
        QTest::mouseMove(surface, gesture.last());
        QTest::mouseRelease(surface, Qt::LeftButton, {}, gesture.last());
    });
    timer->start(1);
}

inline bool sheetVisible() {
    return shownSheet() != nullptr;
}

}  // namespace tolvik::editor::testing
