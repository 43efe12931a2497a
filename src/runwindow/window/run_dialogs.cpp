// The dialogs of a run, made on first use.
#include "runwindow/window/run_dialogs.h"

#include "runwindow/window/choice_dialog.h"
#include "runwindow/window/key_wait_dialog.h"
#include "runwindow/window/mouse_pick_window.h"

namespace tolvik::runwindow {

namespace {

// A QPointer turns null when its dialog is destroyed, so a later call makes a new one instead of
// returning a dangling reference.
template <typename Dialog>
Dialog& made(QPointer<Dialog>& dialog, QWidget* parent) {
    if (!dialog) dialog = new Dialog(parent);
    return *dialog;
}

}  // namespace

RunDialogs::RunDialogs(QWidget* window) : window_(window) {}

RunDialogs::~RunDialogs() {
    // Null if the window went first and took its children along; deleting null does nothing.
    delete keyWait_.data();
    delete choice_.data();
    delete mousePick_.data();
}

KeyWaitDialog& RunDialogs::keyWait() {
    return made(keyWait_, window_);
}

ChoiceDialog& RunDialogs::choice() {
    return made(choice_, window_);
}

MousePickWindow& RunDialogs::mousePick() {
    return made(mousePick_, window_);
}

// Unlike keyWait(), this never creates the dialog: null before the first wait and between waits.
KeyWaitDialog* RunDialogs::keyWaitShown() const {
    return keyWait_ && keyWait_->isVisible() ? keyWait_.data() : nullptr;
}

}  // namespace tolvik::runwindow
