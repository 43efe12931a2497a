// The statement table, built from TOLVIK_STATEMENTS once, and the reading of a line
// by its first word that the run loop uses.
#include "interpreter/statements.h"

#include "encoding/big5.h"
#include "interpreter/keywords.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

// The first spelling of a keyword list.
constexpr std::string_view firstSpelling(std::string_view keywords) {
    return keywords.substr(0, keywords.find(' '));
}

StatementEntry entry(Statement kind, std::string_view name, std::string_view keywords) {
    std::string_view displayName = keywords.empty() ? kAssignmentName : firstSpelling(keywords);
    return {kind, name, displayName, keywords, utf8ToBig5(keywords)};
}

}  // namespace

const std::array<StatementEntry, kStatementCount>& statementTable() {
    static const std::array<StatementEntry, kStatementCount> table = {
#define TOLVIK_STATEMENT_ENTRY(kind, keywords, handler) entry(Statement::kind, #kind, keywords),
        TOLVIK_STATEMENTS(TOLVIK_STATEMENT_ENTRY)
#undef TOLVIK_STATEMENT_ENTRY
    };
    return table;
}

LineReading readLine(std::string_view line) {
    std::string_view trimmed = trimLeft(line);
    std::string_view token = firstToken(trimmed);
    LineReading reading;
    reading.wordStart = line.size() - trimmed.size();
    reading.wordLength = token.size();
    // The word is looked for with one blank after it, also when it is empty: a
    // blank line is a comment.
    std::string word(token);
    word += ' ';
    for (const StatementEntry& statement : statementTable()) {
        if (occursIn(word, statement.keywordsBig5)) {
            reading.statement = statement.kind;
            return reading;
        }
    }
    reading.statement = token == keywords().callSnippetWord ? Statement::Call : Statement::Assignment;
    return reading;
}

AssignmentReading readAssignment(std::string_view rest) {
    constexpr std::string_view kFullEquals = "\xA1\xD7";  // ＝
    rest = trimLeft(rest);
    if (rest.starts_with('=') || rest.starts_with(kFullEquals)) {
        rest.remove_prefix(rest[0] == '=' ? 1 : kFullEquals.size());
        return {AssignmentForm::Store, rest};
    }
    if (rest.find('(') != std::string_view::npos) return {AssignmentForm::Call, rest};
    return {AssignmentForm::Nothing, {}};
}

}  // namespace tolvik
