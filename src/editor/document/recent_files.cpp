// The recent-file list and the bytes of ostrel.ini.
#include "editor/document/recent_files.h"

#include <QFile>
#include <QSaveFile>

#include "encoding/big5.h"
#include "encoding/big5_qstring.h"
#include "encoding/text_lines.h"

namespace tolvik::editor {

namespace {

// A line as Big5 bytes when Big5 holds the path and the bytes cannot be mistaken
// for UTF-8; otherwise as UTF-8, which a reader takes back as it was written.
QByteArray lineBytes(const QString& path) {
    const std::string utf8 = path.toStdString();
    if (!hasNonAscii(utf8)) return QByteArray::fromStdString(utf8);
    const std::string big5 = utf8ToBig5(utf8);
    if (big5ToUtf8(big5) == utf8 && !isValidUtf8(big5)) return QByteArray::fromStdString(big5);
    return QByteArray::fromStdString(utf8);
}

QString lineText(const QByteArray& line) {
    const std::string bytes = line.toStdString();
    if (isValidUtf8(bytes)) return QString::fromStdString(bytes);
    return fromBig5(bytes);
}

}  // namespace

void RecentFiles::add(const QString& path) {
    if (entries_.size() >= kShown) entries_.removeAt(kShown - 1);
    entries_.prepend(path);
}

QByteArray RecentFiles::encode(const QStringList& entries) {
    QByteArray bytes;
    for (const QString& entry : entries) bytes += lineBytes(entry) + "\r\n";
    return bytes;
}

QStringList RecentFiles::decode(const QByteArray& bytes) {
    QStringList entries;
    for (std::string& line : splitLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        std::erase(line, '\0');  // a NUL can be no part of a path
        entries.append(lineText(QByteArray::fromStdString(line)));
    }
    return entries;
}

bool RecentFiles::load(const QString& settingsFile, QString& error) {
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open file %1.\n%2").arg(settingsFile, file.errorString());
        return false;
    }
    entries_ = decode(file.readAll());
    return true;
}

bool RecentFiles::save(const QString& settingsFile, QString& error) const {
    QSaveFile file(settingsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(encode(entries_)) < 0 || !file.commit()) {
        error = QStringLiteral("Cannot create file %1.\n%2").arg(settingsFile, file.errorString());
        return false;
    }
    return true;
}

}  // namespace tolvik::editor
