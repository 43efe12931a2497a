// The program in the editor as a document: its file, whether it is named, whether
// it has unsaved changes, the window caption that follows from that, and the
// recent-file list. It carries out the File menu's commands (new, open, save, save
// as, the recent files) and the question before the window closes. One save guard
// stands before every command that would replace the text: whatever the learner
// answers, the text is never lost without a question, and a save that fails leaves
// the file on disk as it was. A program opened from plain text is saved as plain
// text in its encoding; formatting that plain text cannot keep brings one question:
// save it as a new RTF file, or drop the formatting.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "editor/document/recent_files.h"
#include "rtf/text_document.h"

namespace tolvik::editor {

struct Workspace;

class ProgramDocument : public QObject {
    Q_OBJECT
public:
    // A program whose file name holds this counts as unnamed: its caption says so.
    static constexpr const char* kUnnamedMark = "程式未命名";

    // How a save ended, for the commands that go on after it.
    enum class SaveResult { Saved, Cancelled, Failed };

    // `settingsFile` keeps the recent-file list between starts.
    ProgramDocument(Workspace& workspace, QString settingsFile, QObject* parent = nullptr);

    // The full path of the program's file: empty at start, kept by new.
    const QString& fileName() const { return fileName_; }
    bool isNamed() const;
    // The file the text in the editor came from or was saved to: empty when it has
    // none of its own (unnamed, or emptied by New, whose file name stays).
    QString fileOfText() const { return isNamed() ? fileName_ : QString(); }
    // How the program's file is stored: RTF, or plain text in its encoding.
    const rtf::ProgramFileType& fileType() const { return fileType_; }
    bool isModified() const;
    // The window caption for the document's state.
    QString caption() const;
    // True for the start-up program, and for any file named "Tolvik.rtf" that was
    // opened (not saved as): the editor ends after running it.
    bool endsTheEditorAfterRun() const;
    const RecentFiles& recentFiles() const { return recent_; }

    // The start-up work: an unnamed program, and the recent-file list read from
    // the settings file (or an empty settings file made). False, after showing the
    // error, when the settings file cannot be read or made.
    bool startUp();
    // Writes the recent-file list back; false with the reason when it cannot.
    bool writeRecentFiles(QString& error) const;

    // The File menu.
    void newProgram();
    void open();
    SaveResult save();
    SaveResult saveAs();
    void openRecent(const QString& path);
    // Before the program leaves the editor (open, a recent file, the window's
    // close): asks about unsaved changes. False when the learner keeps it (Cancel,
    // or a save that did not happen).
    bool settleUnsavedChanges();

    // Loads the file at `path` as the named program, unchanged, the editor focused;
    // false (after showing the error) when it cannot be read, with nothing changed.
    bool openFile(const QString& path);
    // Puts a program kept for recovery back into the editor: changed, not yet saved
    // to its file `path`, stored as `type` (empty: an unnamed program, which a save
    // asks a name for).
    void restore(const QByteArray& programBytes, const QString& path, const rtf::ProgramFileType& type);
    // Puts `path` first in the recent-file list.
    void addToRecentFiles(const QString& path);

signals:
    void captionChanged(const QString& caption);
    // The entries the File menu shows, after the list has changed.
    void recentFilesChanged(const QStringList& shown);
    // New emptied the editor, or a file was loaded into it: what the last run
    // left on show belongs to another program.
    void programReplaced();

private:
    // How the program came into the editor; the caption tells it.
    enum class Origin { BeforeStartUp, Unnamed, EmptiedByNew, Opened, SavedAs };
    struct SaveGuard;
    static const SaveGuard kBeforeReplacing;  // open, the recent files, the close
    static const SaveGuard kBeforeNew;

    // The save guard of one command: true when the command may go on and replace
    // the text.
    bool settle(const SaveGuard& guard);
    bool write(const QString& path, const rtf::ProgramFileType& type);
    // Save as, the dialog opening on `suggestedPath`: a folder, or a file's path.
    SaveResult saveAsSuggesting(const QString& suggestedPath);
    // Before plain text is written to `path`: formatting that it cannot keep is
    // saved as a new RTF file, or dropped, or the save is cancelled. How the save
    // ended when it did; nothing when the plain text is to be written.
    std::optional<SaveResult> settleFormatting(const QString& path);
    void setOrigin(Origin origin, const QString& path);
    void empty();

    Workspace& workspace_;
    QString settingsFile_;
    QString fileName_;
    Origin origin_ = Origin::BeforeStartUp;
    rtf::ProgramFileType fileType_;  // how the program's file is stored
    RecentFiles recent_;
};

}  // namespace tolvik::editor
