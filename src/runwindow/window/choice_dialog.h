// The choice dialog of 選擇 (objectName "frmSelect"): a question, an editable
// drop-down box with the choices and the button "確定", shown modally in the middle
// of the screen. The answer is the text that the box holds when the dialog closes:
// a listed choice or anything the learner typed.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolvik::runwindow {

class ChoiceDialog : public QDialog {
public:
    explicit ChoiceDialog(QWidget* parent = nullptr);

    // Asks `question` with `choices` listed and `initialText` in the box, and
    // returns the text in the box once the dialog has closed, whether confirmed
    // with "確定" or closed by the window system.
    QString choose(const QString& question, const QStringList& choices, const QString& initialText);

protected:
    void showEvent(QShowEvent* event) override;
    // Neither Enter nor Esc closes the dialog: only the button, or the window's close.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The title and the button, the environment's own, in the interface language
    // of the moment: the dialog lives for the whole program.
    void showTexts();
    // Sets the question; the dialog grows when the question needs more room.
    void setQuestion(const QString& question);

    QComboBox* choiceBox_ = nullptr;   // "cmbSelect": the choices, and the answer
    QLabel* questionLabel_ = nullptr;  // "lblSelect"
    QPushButton* confirm_ = nullptr;   // "btnSure"
};

}  // namespace tolvik::runwindow
