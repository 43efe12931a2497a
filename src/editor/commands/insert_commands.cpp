// The Insert menu's commands.
#include "editor/commands/insert_commands.h"

#include <QFileInfo>

#include "editor/commands/snippets.h"
#include "editor/document/program_edit.h"
#include "editor/workspace.h"

namespace tolvik::editor {

// Each command asks for a choice through the workspace and puts the answer in place of the
// editor's selection. An invalid colour or an empty path means no choice, and the text is left
// alone. Both file commands run through one helper.
InsertCommands::InsertCommands(Workspace& workspace) : workspace_(workspace) {}

void InsertCommands::insertColourNumber() {
    const QColor color = workspace_.ask().chooseColor();
    if (color.isValid()) workspace_.edit->replaceSelection(QString::number(colourNumber(color)));
}

void InsertCommands::insertFileName() {
    insertFile(false);
}

void InsertCommands::insertFilePath() {
    insertFile(true);
}

void InsertCommands::insertFile(bool withFolder) {
    const QString path = workspace_.ask().chooseAnyFile(workspace_.workingFolder);
    if (path.isEmpty()) return;
    // For /work/a.txt this inserts "/work/a.txt" or just "a.txt".
    const QString name = withFolder ? path : QFileInfo(path).fileName();
    workspace_.edit->replaceSelection(QLatin1Char('"') + name + QLatin1Char('"'));
}

}  // namespace tolvik::editor
