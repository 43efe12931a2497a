// What every window of this program needs from the application once it exists:
// the Windows font names resolved to the installed faces, and Qt's own dialogs
// (buttons, file dialogs) speaking the program's language, Traditional Chinese.
#pragma once

class QApplication;

namespace tolvik::runwindow {

void setUpApplication(QApplication& application);

}  // namespace tolvik::runwindow
