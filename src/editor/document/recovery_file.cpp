// The recovery copies: their names, locks and format.
#include "editor/document/recovery_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvik::editor {

namespace {

constexpr char kHeader[] = "Tolvik recovery copy\n";

QString copyPath(const QString& folder, qint64 processId) {
    return QDir(folder).filePath(QStringLiteral("recovery-%1.rtf").arg(processId));
}

QString lockPathOf(const QString& copy) {
    return copy.left(copy.size() - 3) + QStringLiteral("lock");
}

// A lock that counts as held only while its process runs, however old it is.
std::unique_ptr<QLockFile> tryLock(const QString& copy) {
    auto lock = std::make_unique<QLockFile>(lockPathOf(copy));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

}  // namespace

RecoveryFile::RecoveryFile(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

RecoveryFile::~RecoveryFile() = default;

std::unique_ptr<RecoveryFile> RecoveryFile::forThisEditor(const QString& folder) {
    QDir().mkpath(folder);
    const qint64 processId = QCoreApplication::applicationPid();
    const QString path = copyPath(folder, processId);
    // A copy under this process id is from an editor that had the same id before a
    // restart: it takes a name of its own and is offered like any other. No other
    // running process has this id, so a lock of that name is stale.
    if (QFileInfo::exists(path))
        QFile::rename(
            path, QDir(folder).filePath(
                      QStringLiteral("recovery-%1-%2.rtf").arg(processId).arg(QDateTime::currentMSecsSinceEpoch())));
    QFile::remove(lockPathOf(path));
    // Without the lock (a folder that cannot be written) the copy cannot be written either.
    return std::make_unique<RecoveryFile>(path, tryLock(path));
}

std::vector<std::unique_ptr<RecoveryFile>> RecoveryFile::leftBehind(const QString& folder) {
    std::vector<std::unique_ptr<RecoveryFile>> copies;
    const QString own = copyPath(folder, QCoreApplication::applicationPid());
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("recovery-*.rtf")}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (path == QFileInfo(own).absoluteFilePath()) continue;
        if (auto lock = tryLock(path)) copies.push_back(std::make_unique<RecoveryFile>(path, std::move(lock)));
    }
    return copies;
}

bool RecoveryFile::exists() const {
    return QFileInfo::exists(path_);
}

bool RecoveryFile::write(std::string_view programBytes, const QString& fileName) const {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kHeader);
    file.write(fileName.toUtf8() + '\n');
    file.write(programBytes.data(), qint64(programBytes.size()));
    return file.commit();
}

std::optional<RecoveredProgram> RecoveryFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const qsizetype nameStart = qsizetype(sizeof kHeader - 1);
    if (!bytes.startsWith(kHeader)) return std::nullopt;
    const qsizetype nameEnd = bytes.indexOf('\n', nameStart);
    if (nameEnd < 0) return std::nullopt;
    return RecoveredProgram{bytes.mid(nameEnd + 1), QString::fromUtf8(bytes.mid(nameStart, nameEnd - nameStart))};
}

void RecoveryFile::remove() const {
    QFile::remove(path_);
}

void RecoveryFile::removeWithLock() {
    remove();
    lock_.reset();  // unlocking removes the lock file
}

}  // namespace tolvik::editor
