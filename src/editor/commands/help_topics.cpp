// The words of the help pages' entry headings, read once per help folder.
#include "editor/commands/help_topics.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>

namespace tolvik::editor {

namespace {

struct TopicWord {
    QString word;
    HelpTopic topic;
};

// The pages whose entries are statements and functions.
const char* const kTopicPages[] = {"Command.htm", "Function.htm"};

// Each <h3 id="..."> heading's words: the text without its tags, split at blanks,
// "…", "、" and full-width parentheses.
void readHeadings(const QString& helpFolder, const QString& page, QList<TopicWord>& words) {
    QFile file(helpFolder + page);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression heading(QStringLiteral("<h3 id=\"([^\"]+)\"[^>]*>(.*?)</h3>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression separators(QStringLiteral("[\\s…、（）()]+"));
    for (auto match = heading.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QString text = found.captured(2);
        text.remove(tag);
        for (const QString& word : text.split(separators, Qt::SkipEmptyParts))
            words.append({word, {page, found.captured(1)}});
    }
}

const QList<TopicWord>& topicWords(const QString& helpFolder) {
    static QHash<QString, QList<TopicWord>> byFolder;
    auto it = byFolder.find(helpFolder);
    if (it == byFolder.end()) {
        QList<TopicWord> words;
        for (const char* page : kTopicPages) readHeadings(helpFolder, QString::fromLatin1(page), words);
        it = byFolder.insert(helpFolder, words);
    }
    return *it;
}

bool isAsciiLetter(QChar c) {
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Whether an English word found at [start, end) of `line` stands on its own.
bool wholeWord(const QString& line, int start, int end) {
    return (start == 0 || !isAsciiLetter(line.at(start - 1))) && (end >= line.size() || !isAsciiLetter(line.at(end)));
}

}  // namespace

HelpTopic helpTopicAt(const QString& helpFolder, const QString& line, int position) {
    HelpTopic best;
    qsizetype bestLength = 0;
    for (const TopicWord& entry : topicWords(helpFolder)) {
        const bool english = isAsciiLetter(entry.word.at(0));
        const Qt::CaseSensitivity sensitivity = english ? Qt::CaseInsensitive : Qt::CaseSensitive;
        for (qsizetype start = line.indexOf(entry.word, 0, sensitivity); start >= 0;
             start = line.indexOf(entry.word, start + 1, sensitivity)) {
            const qsizetype end = start + entry.word.size();
            if (position < start || position > end || entry.word.size() <= bestLength) continue;
            if (english && !wholeWord(line, int(start), int(end))) continue;
            best = entry.topic;
            bestLength = entry.word.size();
        }
    }
    return best;
}

}  // namespace tolvik::editor
