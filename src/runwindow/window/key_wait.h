// The key wait dialog, TfrmInkey: a small modal dialog placed just below the run
// window, out of sight, that waits for one key press (with or without a time-out)
// and leaves the key's name in its hidden label lblInkey. 暫停 and 按鍵 use it.
//
// There is one dialog for the whole process, made at its first use and kept until
// the application ends, so its label and its timer carry over from one wait to the
// next.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace tolvik::runwindow {

class TfrmInkey : public QDialog {
public:
    TfrmInkey();

    // The controls.
    QLabel* lblInkey = nullptr;  // hidden; the name of the key pressed, or "沒有"
    QTimer* timInkey = nullptr;  // the time-out; interval 0 means none

    // The dialog's background.
    void setColor(const QColor& color);

    // Event handlers.
    // Shown and active: a time-out that was set starts counting.
    void FormActivate();
    // A key pressed, by its virtual key code: names it and closes the dialog.
    void FormKeyDown(int key);
    // The time-out ran out: closes the dialog.
    void timInkeyTimer();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are keys like any other here, not focus moves.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // What every end of a wait does after naming the key: no time-out left, "沒有"
    // for no name, and close.
    void finish();
};

// The process's key wait dialog (a QApplication must exist).
TfrmInkey& frmInkey();

}  // namespace tolvik::runwindow
