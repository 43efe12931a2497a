// tolvik-run-window: a run of tolvik-run --window, in the real run window. A
// program of its own, so that only a windowed run loads widgets and media: the
// runner checks the command line and the program, then starts this program in its
// own place with the same arguments.
#include <QApplication>

#include <filesystem>
#include <optional>

#include "cli/run_main.h"
#include "encoding/big5_qstring.h"
#include "reading/fault_explanation.h"
#include "runwindow/application_setup.h"
#include "runwindow/media/media_player.h"
#include "runwindow/run_in_window.h"

using namespace tolvik;
using namespace tolvik::cli;

namespace {

// The arguments the Qt application object is made with: only the runner's name,
// so that Qt takes none of the program's arguments for its own options.
struct QtArguments {
    int argc = 1;
    char name[16] = "tolvik-run";
    char* argv[2] = {name, nullptr};
};

}  // namespace

int main(int argc, char** argv) {
    RunRequest request;
    if (std::optional<int> status = readRunRequest(argc, argv, request)) return *status;
    QtArguments qtArguments;
    runwindow::chooseMediaBackend();
    QApplication application(qtArguments.argc, qtArguments.argv);
    runwindow::setUpApplication(application);
    // Captioned as the editor would caption it.
    const QString caption = QStringLiteral("Tolvik--") +
                            QString::fromStdString(std::filesystem::path(request.options.program).filename().string());
    runwindow::RunShowing showing;
    showing.explainFault = [](const std::string& message, const std::vector<std::string>& program, int line) {
        return fromBig5(reading::explainFault(message, reading::MessagePlace(program, line)));
    };
    showing.explainMessage = [](const std::string& message, const std::vector<std::string>& program, int line) {
        return fromBig5(reading::explainMessage(message, reading::MessagePlace(program, line)));
    };
    return exitStatus(
        runwindow::runInWindow(std::move(request.lines), std::move(request.folder), caption, showing).end);
}
