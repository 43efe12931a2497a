// The recovery copies: their names, locks and format.
#include "editor/document/recovery_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace tolvik::editor {

namespace {

constexpr char kHeader[] = "Tolvik recovery copy\n";

// The words of the type line, one for each way a program file is stored.
constexpr char kRtfType[] = "rtf";
constexpr char kPlainType[] = "plain";
constexpr char kCrLf[] = "crlf";
constexpr char kLf[] = "lf";
const std::pair<rtf::PlainEncoding, const char*> kEncodingNames[] = {
    {rtf::PlainEncoding::Utf8, "utf-8"},       {rtf::PlainEncoding::Utf8WithBom, "utf-8-bom"},
    {rtf::PlainEncoding::Utf16Le, "utf-16le"}, {rtf::PlainEncoding::Utf16Be, "utf-16be"},
    {rtf::PlainEncoding::Big5, "big5"},
};

// "rtf", or "plain ENCODING LINE-ENDS".
QByteArray typeLine(const rtf::ProgramFileType& type) {
    if (!type.plainText) return kRtfType;
    QByteArray line = kPlainType;
    for (const auto& [encoding, name] : kEncodingNames)
        if (encoding == type.form.encoding) line += QByteArray(" ") + name;
    return line + ' ' + (type.form.crlf ? kCrLf : kLf);
}

// The type a type line names; nothing when the line is none.
std::optional<rtf::ProgramFileType> typeOfLine(const QByteArray& line) {
    if (line == kRtfType) return rtf::ProgramFileType{};
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != 3 || words[0] != kPlainType || (words[2] != kCrLf && words[2] != kLf)) return std::nullopt;
    for (const auto& [encoding, name] : kEncodingNames)
        if (words[1] == name) return rtf::ProgramFileType{true, {encoding, words[2] == kCrLf}};
    return std::nullopt;
}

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

bool RecoveryFile::write(std::string_view programBytes, const QString& fileName,
                         const rtf::ProgramFileType& fileType) const {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kHeader);
    file.write(fileName.toUtf8() + '\n');
    file.write(typeLine(fileType) + '\n');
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
    RecoveredProgram program{bytes.mid(nameEnd + 1), QString::fromUtf8(bytes.mid(nameStart, nameEnd - nameStart)), {}};
    const qsizetype typeEnd = program.programBytes.indexOf('\n');
    if (const auto type = typeOfLine(program.programBytes.left(typeEnd < 0 ? 0 : typeEnd))) {
        program.fileType = *type;
        program.programBytes.remove(0, typeEnd + 1);
    }
    return program;
}

void RecoveryFile::remove() const {
    QFile::remove(path_);
}

void RecoveryFile::removeWithLock() {
    remove();
    lock_.reset();  // unlocking removes the lock file
}

}  // namespace tolvik::editor
