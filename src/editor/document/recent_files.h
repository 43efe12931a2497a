// The recent-file list and its settings file ostrel.ini: one full path per line,
// most recent first, each line ended by CR LF. The file may hold any number of
// lines; all of them are kept and written back, and the menu shows the first five.
#pragma once

#include <QString>
#include <QStringList>

namespace tolvik::editor {

class RecentFiles {
public:
    static constexpr int kShown = 5;

    const QStringList& entries() const { return entries_; }
    // The entries the File menu shows.
    QStringList shown() const { return entries_.mid(0, kShown); }

    // A file opened or saved as: the fifth entry goes when there are five or more,
    // and the path comes first. A path already listed is listed again.
    void add(const QString& path);

    // Reads the list from the settings file; false with the reason when it cannot.
    bool load(const QString& settingsFile, QString& error);
    // Writes the whole list, replacing the file; false with the reason when it cannot.
    bool save(const QString& settingsFile, QString& error) const;

    // The bytes of the settings file for a list, and back. Each path is written in
    // Big5 when Big5 holds it (as the file has always been written), otherwise in
    // UTF-8; reading takes a line that is valid UTF-8 as UTF-8, any other as Big5.
    static QByteArray encode(const QStringList& entries);
    static QStringList decode(const QByteArray& bytes);

private:
    QStringList entries_;
};

}  // namespace tolvik::editor
