// The choice dialog, TfrmSelect: a question, an editable drop-down box with the
// choices and the button "確定". 選擇 fills it, shows it modally in the middle of
// the screen and takes the text that the box holds when it closes: a listed
// choice or anything the learner typed.
//
// There is one dialog for the whole process, made at its first use; the question,
// the items and the text stay in it until the next use refills them.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolvik::runwindow {

class TfrmSelect : public QDialog {
public:
    TfrmSelect();

    // The controls, the box first in the tab order.
    QComboBox* cmbSelect = nullptr;  // the choices, and the answer
    QLabel* lblSelect = nullptr;     // the question
    QPushButton* btnSure = nullptr;  // "確定": confirms

    // Sets the question; the dialog grows when the question needs more room.
    void setQuestion(const QString& question);

    // Event handlers.
    void btnSureClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Neither Enter nor Esc closes the dialog: only the button, or the window's close.
    void keyPressEvent(QKeyEvent* event) override;
};

// The process's choice dialog (a QApplication must exist).
TfrmSelect& frmSelect();

}  // namespace tolvik::runwindow
