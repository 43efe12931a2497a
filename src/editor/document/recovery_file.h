// The copy of the program that the editor keeps in the user's data folder while
// it has unsaved changes, so that a crash does not cost the learner's text. Each
// running editor has a copy of its own, recovery-<process id>.rtf, and holds the
// lock file recovery-<process id>.lock for as long as it runs: a copy whose lock
// nobody holds was left behind by an editor that ended without a clean close.
// A copy is a header line, the name of the file the program came from on the next
// line (empty when it has none), how that file is stored (RTF, or plain text in its
// encoding and line ends) on the third, and the program as RTF; it is always
// written whole. A copy of an older editor has no third line: its file is RTF.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "rtf/text_document.h"

namespace tolvik::editor {

// What a copy holds.
struct RecoveredProgram {
    QByteArray programBytes;        // the program file's bytes (RTF)
    QString fileName;               // the full path of its file, empty when it has none
    rtf::ProgramFileType fileType;  // how that file is stored
};

class RecoveryFile {
public:
    // This editor's own copy in `folder` (made when missing), its lock taken.
    static std::unique_ptr<RecoveryFile> forThisEditor(const QString& folder);
    // The copies in `folder` that editors which ended without a clean close left
    // behind, the newest first, each now locked by this editor.
    static std::vector<std::unique_ptr<RecoveryFile>> leftBehind(const QString& folder);

    RecoveryFile(QString path, std::unique_ptr<QLockFile> lock);
    ~RecoveryFile();

    const QString& path() const { return path_; }
    bool exists() const;
    // Replaces the copy, whole or not at all.
    bool write(std::string_view programBytes, const QString& fileName, const rtf::ProgramFileType& fileType) const;
    // The copy's content; nothing when it is missing or not a copy.
    std::optional<RecoveredProgram> read() const;
    // Removes the copy; the lock stays with this editor until it ends.
    void remove() const;
    // Removes the copy and its lock file: for a copy left behind.
    void removeWithLock();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace tolvik::editor
