// Reading and writing program files for the editor.
#include "editor/program_io.h"

#include <QFile>
#include <QSaveFile>
#include <QTextDocument>

namespace tolvik::editor {

bool loadProgramFile(const QString& path, QTextDocument& document, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open file %1.\n%2").arg(path, file.errorString());
        return false;
    }
    document.setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

bool saveProgramFile(const QString& path, const QTextDocument& document, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toPlainText().toUtf8()) < 0 || !file.commit()) {
        error = QStringLiteral("Cannot create file %1.\n%2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace tolvik::editor
