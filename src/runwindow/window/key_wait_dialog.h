// The key wait dialog of 暫停 and 按鍵 (objectName "frmInkey"): a small modal
// dialog placed just below the run window, out of sight, that waits for one key
// press, with or without a time-out, and gives the key's name. The learner sees the
// run window and simply presses a key.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QTimer;

namespace tolvik::runwindow {

class KeyWaitDialog : public QDialog {
public:
    explicit KeyWaitDialog(QWidget* parent = nullptr);

    // Places the dialog just below its parent window and shows it modally until a
    // key is pressed or, when `timeoutMs` is above 0, the time runs out. Returns the
    // key's name (Big5, as keyName gives it); none after a time-out, for a key
    // without a name, or when the dialog was closed otherwise.
    std::optional<std::string> waitForKey(int timeoutMs);

    // Ends the wait that is on with `name`: a key that reached the run window
    // instead of the dialog.
    void answer(std::optional<std::string> name);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are keys like any other here, not focus moves.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // Shown and active: a time-out that was asked for starts counting.
    void startTimeOut();

    QTimer* timeOut_ = nullptr;  // objectName "timInkey"; single shot
    std::optional<std::string> pressed_;
};

}  // namespace tolvik::runwindow
