// The panel of a stepped run (objectName "stepPanel"), docked beside the program
// text: the picture the program has drawn so far, scaled to fit; the stepping
// buttons and the slow-motion speed; where the run is; every variable of the
// table in the table's order with its text exactly as the program sees it (the
// ones the last step changed lit); and the 執行 calls that are open, each with
// the line it returns to.
#pragma once

#include <QDockWidget>

#include <span>

class QAction;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTextDocument;

namespace tolvik::runwindow {
class Stepper;
}

namespace tolvik::editor {

class StepPicture;

class StepPanel : public QDockWidget {
    Q_OBJECT
public:
    // `buttons` are the stepping commands, shown as buttons on the panel;
    // `document` is the program text, for the lines of the open calls.
    StepPanel(runwindow::Stepper& stepper, const QTextDocument& document, std::span<QAction* const> buttons,
              QWidget* parent);

    // Shows what the stepper holds now.
    void showRun();
    // The run goes on by itself after a pause: no line to point at until it is
    // held again (slow motion shows each line it passes).
    void showGoingOn();
    // Forgets the last run: no place, no variables, no calls, as before any run.
    void clear();

    QTableWidget& variablesTable() const { return *variables_; }
    QListWidget& callStack() const { return *calls_; }
    QLabel& whereLabel() const { return *where_; }
    QSpinBox& speed() const { return *speed_; }
    StepPicture& picture() const { return *picture_; }

protected:
    // A switch of language.
    void changeEvent(QEvent* event) override;

private:
    static QString beforeAnyRun();
    void showTexts();
    void showVariables();
    void showCalls();

    runwindow::Stepper& stepper_;
    const QTextDocument& document_;
    StepPicture* picture_;
    QLabel* where_;
    QSpinBox* speed_;
    QTableWidget* variables_;
    QListWidget* calls_;
    bool cleared_ = false;  // no run shown: the panel says how to start one
};

}  // namespace tolvik::editor
