// F1 in either language: on every statement and function word, the English help
// pages (help/en) give the same entry as the Chinese ones, so that the editor
// opens the English page at the anchor of the Chinese entry.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include "editor/commands/help_topics.h"
#include "interpreter/statements.h"

namespace tolvik {
namespace {

const QString kChinese = QStringLiteral(TOLVIK_HELP_DIR "/");
const QString kEnglish = QStringLiteral(TOLVIK_HELP_DIR "/en/");

// Every word named in a <code> of a spellings line of the Chinese function page.
QSet<QString> functionSpellings() {
    QFile file(kChinese + QStringLiteral("Function.htm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression line(QStringLiteral("class=\"spellings\">([\\s\\S]*?)</p>"));
    static const QRegularExpression code(QStringLiteral("<code>([^<]*)</code>"));
    QSet<QString> words;
    for (auto lines = line.globalMatch(html); lines.hasNext();)
        for (auto codes = code.globalMatch(lines.next().captured(1)); codes.hasNext();)
            words.insert(codes.next().captured(1));
    return words;
}

// F1 with the caret at the start of `word` in `line`.
void expectSameEntry(const QString& line, const QString& word) {
    const int caret = int(line.indexOf(word));
    const editor::HelpTopic chinese = editor::helpTopicAt(kChinese, line, caret);
    const editor::HelpTopic english = editor::helpTopicAt(kEnglish, line, caret);
    EXPECT_EQ(english.page.toStdString(), chinese.page.toStdString()) << line.toStdString();
    EXPECT_EQ(english.anchor.toStdString(), chinese.anchor.toStdString()) << line.toStdString();
}

TEST(HelpTopicsInEnglish, EveryStatementWordHasTheChineseEntry) {
    for (const StatementEntry& statement : statementTable()) {
        const QString spellings = QString::fromUtf8(statement.keywords.data(), qsizetype(statement.keywords.size()));
        for (const QString& word : spellings.split(u' ', Qt::SkipEmptyParts)) {
            if (word == QStringLiteral("//")) continue;  // a comment mark, no word
            expectSameEntry(word + QStringLiteral(" 1"), word);
        }
    }
}

TEST(HelpTopicsInEnglish, EveryFunctionWordHasTheChineseEntry) {
    const QSet<QString> words = functionSpellings();
    ASSERT_GT(words.size(), 100);
    for (const QString& word : words) expectSameEntry(QStringLiteral("x1 = ") + word + QStringLiteral("(1)"), word);
}

}  // namespace
}  // namespace tolvik
