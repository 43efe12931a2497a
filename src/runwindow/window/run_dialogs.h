// The dialogs of a run that are the language's own rather than Qt's standard
// boxes: the key wait of 暫停 and 按鍵, the choice of 選擇 and the mouse pick of
// 滑鼠. Each is made when the run first needs it, over the run window, and goes
// with the run.
#pragma once

#include <QPointer>

class QWidget;

namespace tolvik::runwindow {

class ChoiceDialog;
class KeyWaitDialog;
class MousePickWindow;

class RunDialogs {
public:
    // `window` is the run window, parent of the dialogs.
    explicit RunDialogs(QWidget* window);
    ~RunDialogs();
    RunDialogs(const RunDialogs&) = delete;
    RunDialogs& operator=(const RunDialogs&) = delete;

    KeyWaitDialog& keyWait();
    ChoiceDialog& choice();
    MousePickWindow& mousePick();

    // The key wait when it is up.
    KeyWaitDialog* keyWaitShown() const;

private:
    QWidget* window_;
    // Children of the window: they go with it, if they have not gone before.
    QPointer<KeyWaitDialog> keyWait_;
    QPointer<ChoiceDialog> choice_;
    QPointer<MousePickWindow> mousePick_;
};

}  // namespace tolvik::runwindow
