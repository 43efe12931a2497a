// The checks of one line: first those of its words (full-width punctuation, a
// statement word glued to what follows, an end word the language lacks, a name that
// is the end of a keyword), then those of its statement's parts: expressions,
// argument lists cut at every comma, conditions.
#include "reading/line_facts.h"

#include <algorithm>
#include <array>
#include <span>

#include "interpreter/colors.h"
#include "interpreter/functions.h"
#include "interpreter/interpreter.h"
#include "interpreter/keywords.h"
#include "interpreter/text.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

using S = Statement;
namespace tx = texts;

// Big5 of the characters the checks look for.
constexpr std::string_view kFullEquals = "\xA1\xD7";  // ＝
constexpr std::string_view kThen = "\xB4N";           // 就

// Full-width punctuation where the language needs its own, with the character to
// write instead. ＋, －, ×, ÷ and ＝ are the language's own and are not listed.
struct FullWidthMark {
    std::string_view big5;
    std::string_view ascii;
    bool opensQuote = false;
    bool closesQuote = false;
};
constexpr std::array<FullWidthMark, 9> kFullWidthMarks = {{
    {"\xA1\x41", ","},                // ，
    {"\xA1\x5D", "("},                // （
    {"\xA1\x5E", ")"},                // ）
    {"\xA1\xAF", "*"},                // ＊
    {"\xA2\x41", "/"},                // ／
    {"\xA1\xA7", "\"", true, false},  // “
    {"\xA1\xA8", "\"", false, true},  // ”
    {"\xA1\x75", "\"", true, false},  // 「
    {"\xA1\x76", "\"", false, true},  // 」
}};

const FullWidthMark* fullWidthMark(std::string_view ch) {
    for (const FullWidthMark& mark : kFullWidthMarks)
        if (mark.big5 == ch) return &mark;
    return nullptr;
}

// The argument places that hold a colour, for the statements that cut their
// arguments at every comma; nullopt for the other statements.
std::optional<std::span<const size_t>> listStatementColours(Statement statement) {
    static constexpr size_t kFirst[] = {0}, kFifth[] = {4}, kFifthSixth[] = {4, 5}, kThird[] = {2};
    switch (statement) {
        case S::BackGround:
            return kFirst;
        case S::Line:
            return kFifth;
        case S::Circle:
        case S::Rect:
            return kFifthSixth;
        case S::Paint:
        case S::SetFont:
            return kThird;
        case S::TextOut:
        case S::ShowPicture:
            return std::span<const size_t>();
        default:
            return std::nullopt;
    }
}

bool isOperatorToken(std::string_view token) {
    static constexpr std::string_view kOperators[] = {
        "+", "-", "*", "/", "^", "<", ">", "=", ",", "\xA1\xCF", "\xA1\xD0", "\xA1\xD1", "\xA1\xD2", kFullEquals};
    return std::find(std::begin(kOperators), std::end(kOperators), token) != std::end(kOperators);
}

bool isMultiplicative(std::string_view token) {
    return token == "*" || token == "/" || token == "\xA1\xD1" || token == "\xA1\xD2";
}

bool isDivision(std::string_view token) {
    return token == "/" || token == "\xA1\xD2";
}

bool isArithmetic(std::string_view token) {
    return isOperatorToken(token) && token != "<" && token != ">" && token != "=" && token != kFullEquals &&
           token != ",";
}

// The comparison words and signs of a condition ("=" and "＝" among them).
bool isComparison(std::string_view op) {
    static const std::array<std::string, 9> kWords = {
        "=", ">", "<", "<>", ">=", "<=", std::string(kFullEquals), tx::word("大於"), tx::word("小於")};
    static const std::array<std::string, 3> kLongWords = {tx::word("不等於"), tx::word("不小於"), tx::word("不大於")};
    return std::find(kWords.begin(), kWords.end(), op) != kWords.end() ||
           std::find(kLongWords.begin(), kLongWords.end(), op) != kLongWords.end();
}

// Words learners end a condition with that the language does not have.
bool isThenLike(std::string_view word) {
    static const std::array<std::string, 7> kWords = {
        tx::word("那麼"), tx::word("的話"), tx::word("則"), std::string(kThen), "then", "Then", "THEN"};
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

std::string_view inside(std::string_view group) {
    group.remove_prefix(1);
    if (!group.empty() && group.back() == ')') group.remove_suffix(1);
    return group;
}

bool isQuotedText(std::string_view piece) {
    return piece.size() >= 2 && piece.front() == '"' && piece.back() == '"' && firstToken(piece) == piece;
}

// Whether a colour argument's text names one of the colours as the statements look
// them up: a spelling, or a part of one.
bool namesAColour(std::string_view text) {
    for (const NamedColor& colour : namedColors())
        if (occursIn(text, colour.spellingsBig5)) return true;
    return false;
}

// The spelling of `list` that holds `word` with a blank after it ("背景顏色" for
// "顏色"); empty when none does.
std::string_view spellingHolding(std::string_view word, std::string_view list) {
    std::string withBlank(word);
    withBlank += ' ';
    size_t at = list.find(withBlank);
    if (at == std::string_view::npos) return {};
    size_t start = list.rfind(' ', at == 0 ? 0 : at - 1);
    start = (start == std::string_view::npos || at == 0) ? 0 : start + 1;
    return list.substr(start, at + word.size() - start);
}

// The blank-separated spellings of a keyword list.
template <class Visit>
void forEachSpelling(std::string_view list, Visit visit) {
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) visit(list.substr(start, end - start));
        start = end + 1;
    }
}

// The line without blanks and with ASCII letters in lower case: how an end word is
// recognised whatever its spacing and case.
std::string squeezed(std::string_view line) {
    std::string out;
    for (size_t at = 0; at < line.size();) {
        size_t n = charBytes(line, at);
        std::string_view ch = line.substr(at, n);
        if (n == 1 && ch[0] >= 'A' && ch[0] <= 'Z')
            out += static_cast<char>(ch[0] - 'A' + 'a');
        else if (ch != " " && ch != "\xA1\x40")
            out.append(ch);
        at += n;
    }
    return out;
}

// The end lines learners write in forms the lists lack, and the statement they mean.
std::optional<Statement> meantEndStatement(std::string_view line) {
    struct EndForm {
        std::string_view squeezed;  // UTF-8
        Statement statement;
    };
    static constexpr EndForm kForms[] = {
        {"endif", S::EndIf},     {"結束如果", S::EndIf},      {"endwhile", S::EndWhile}, {"wend", S::EndWhile},
        {"結束當", S::EndWhile}, {"endselect", S::EndSelect}, {"endcase", S::EndSelect}, {"結束選擇", S::EndSelect},
        {"endsub", S::EndSub},   {"結束副程式", S::EndSub},   {"endfor", S::Next},
    };
    static const std::vector<std::pair<std::string, Statement>> forms = [] {
        std::vector<std::pair<std::string, Statement>> big5;
        for (const EndForm& form : kForms) big5.emplace_back(tx::word(form.squeezed), form.statement);
        return big5;
    }();
    std::string written = squeezed(line);
    for (const auto& [form, statement] : forms)
        if (written == form) return statement;
    return std::nullopt;
}

// A name for a variable that the run loop reads as an assignment.
std::string safeName(std::string_view word) {
    const std::array<std::string, 3> candidates = {
        tx::word("我的") + std::string(word), std::string(word) + tx::word("值"), tx::word("小") + std::string(word)};
    for (const std::string& name : candidates)
        if (readLine(name + " = 1").statement == S::Assignment) return name;
    return candidates[0];
}

class LineCheck {
public:
    LineCheck(std::string_view line, LineFacts& facts) : line_(line), facts_(facts) {}

    void run() {
        const LineMeaning& m = facts_.meaning;
        if (m.role == LineRole::Blank || m.role == LineRole::Comment) {
            checkNameIsStatement();  // "m = 5" reads as a comment
            return;
        }
        word_ = line_.substr(m.wordStart, m.wordLength);
        rest_ = line_.substr(m.wordStart + m.wordLength);
        size_t before = facts_.warnings.size();
        checkFullWidth();
        if (!checkEndWord()) checkGlued();
        checkNameIsStatement();
        // The words of a line that reads otherwise than it is written are not
        // judged as variables.
        judgeReads_ = facts_.warnings.size() == before;
        readParts();
    }

private:
    size_t offset(std::string_view part) const {
        if (part.data() < line_.data() || part.data() > line_.data() + line_.size()) return 0;
        return static_cast<size_t>(part.data() - line_.data());
    }

    void warn(WarningKind kind, std::string_view part, std::string text, std::optional<Fix> fix = std::nullopt) {
        facts_.warnings.push_back({kind, 0, offset(part), part.size(), std::move(text), std::move(fix)});
    }

    // The part of the line from `first` to the end of `last`.
    std::string_view span(std::string_view first, std::string_view last) const {
        size_t start = offset(first);
        size_t end = std::max(start, offset(last) + last.size());
        return line_.substr(start, end - start);
    }

    // --- the checks of the line's words

    void checkFullWidth() {
        std::string fixed;
        std::string marks, asciiMarks;
        size_t first = std::string_view::npos, last = 0;
        bool inQuotes = false, inFullWidthQuotes = false;
        for (size_t at = 0; at < line_.size();) {
            size_t n = charBytes(line_, at);
            std::string_view ch = line_.substr(at, n);
            const FullWidthMark* mark = inQuotes ? nullptr : fullWidthMark(ch);
            if (ch == "\"" && !inFullWidthQuotes) inQuotes = !inQuotes;
            if (mark && inFullWidthQuotes && !mark->closesQuote) mark = nullptr;  // text inside “…”
            if (mark) {
                if (mark->opensQuote) inFullWidthQuotes = true;
                if (mark->closesQuote) inFullWidthQuotes = false;
                if (first == std::string_view::npos)
                    first = at;
                else
                    fixed.append(line_.substr(last, at - last));
                fixed.append(mark->ascii);
                last = at + n;
                if (marks.find(ch) == std::string::npos) {
                    marks.append(ch);
                    if (!asciiMarks.empty()) asciiMarks += ' ';
                    asciiMarks.append(mark->ascii);
                }
            }
            at += n;
        }
        if (first == std::string_view::npos) return;
        std::string_view part = line_.substr(first, last - first);
        warn(WarningKind::FullWidth, part, tx::format(tx::kFullWidth, {marks, asciiMarks}),
             Fix{first, part.size(), fixed});
    }

    bool checkEndWord() {
        std::optional<Statement> meant = meantEndStatement(line_);
        if (!meant || (facts_.meaning.statement == *meant && facts_.meaning.role == LineRole::Statement)) return false;
        std::string_view written = trim(line_);
        std::string correct = tx::word(statementEntry(*meant).displayName);
        warn(WarningKind::EndWord, written, tx::format(tx::kEndWord, {written, correct}),
             Fix{offset(written), written.size(), correct});
        return true;
    }

    void checkGlued() {
        LineRole role = facts_.meaning.role;
        if (role != LineRole::DoesNothing && role != LineRole::FunctionCall) return;
        std::string_view glued;
        for (const StatementEntry& statement : statementTable())
            forEachSpelling(statement.keywordsBig5, [&](std::string_view spelling) {
                if (word_.size() > spelling.size() && word_.starts_with(spelling) && spelling.size() > glued.size())
                    glued = spelling;
            });
        if (glued.empty()) return;
        std::string_view after = line_.substr(facts_.meaning.wordStart + glued.size());
        warn(WarningKind::GluedWord, word_, tx::format(tx::kGlued, {glued, trimRight(after)}),
             Fix{facts_.meaning.wordStart + glued.size(), 0, " "});
    }

    void checkNameIsStatement() {
        const LineMeaning& m = facts_.meaning;
        if (m.role == LineRole::Blank || m.role == LineRole::Store || m.role == LineRole::FunctionCall) return;
        std::string_view word = line_.substr(m.wordStart, m.wordLength);
        std::string_view rest = line_.substr(m.wordStart + m.wordLength);
        if (word.empty() || readAssignment(rest).form != AssignmentForm::Store) return;
        const StatementEntry& entry = statementEntry(m.statement);
        std::string_view spelling = spellingHolding(word, entry.keywordsBig5);
        std::string name = tx::word(entry.displayName);
        std::string suggestion = safeName(word);
        if (spelling == word)
            warn(WarningKind::NameIsStatement, word, tx::format(tx::kNameIsKeyword, {word, name, suggestion}));
        else
            warn(WarningKind::NameIsStatement, word,
                 tx::format(tx::kNameEndsKeyword, {word, spelling, name, suggestion}));
    }

    // --- what the statement's parts read and give

    void readParts() {
        const LineMeaning& m = facts_.meaning;
        switch (m.role) {
            case LineRole::Store: {
                givesValue(firstToken(word_));
                expression(readAssignment(rest_).text);
                return;
            }
            case LineRole::FunctionCall:
                functionStatement();
                return;
            case LineRole::SubHeader:
                facts_.opens = BlockKind::Sub;
                facts_.subName = std::string(trim(rest_));
                return;
            default:
                break;
        }
        if (m.role != LineRole::Statement) return;
        if (auto colours = listStatementColours(m.statement)) {
            argumentList(trim(rest_), *colours);
            return;
        }
        switch (m.statement) {
            case S::Show:
                expression(rest_);
                break;
            case S::Input:
                if (!functionAsStatement()) inputNames();
                break;
            case S::If:
                facts_.opens = BlockKind::If;
                checkEndsInN();
                condition(Interpreter::ifCondition(rest_), true);
                break;
            case S::While:
                facts_.opens = BlockKind::While;
                condition(rest_, false);
                break;
            case S::Case:
                condition(rest_, false);
                break;
            case S::For: {
                facts_.opens = BlockKind::For;
                Interpreter::ForHead head = Interpreter::forHead(rest_);
                givesValue(head.name);
                expression(head.start);
                expression(head.end);
                if (head.hasStep) expression(head.step);
                break;
            }
            case S::Select:
                if (!functionAsStatement()) facts_.opens = BlockKind::Select;
                break;
            case S::EndIf:
                facts_.closes = BlockKind::If;
                break;
            case S::EndSelect:
                facts_.closes = BlockKind::Select;
                break;
            case S::EndWhile:
                facts_.closes = BlockKind::While;
                break;
            case S::Next:
                facts_.closes = BlockKind::For;
                break;
            case S::EndSub:
                facts_.closes = BlockKind::Sub;
                break;
            case S::Call: {
                std::string_view name = trim(rest_);
                facts_.call = {std::string(name), offset(name), name.size()};
                break;
            }
            default:
                break;
        }
    }

    // "選擇(…)" or "輸入(…)": the word of a function that is also a statement's, with
    // its argument group right after it, read as the statement.
    bool functionAsStatement() {
        if (!rest_.starts_with('(')) return false;
        warn(WarningKind::FunctionAsStatement, span(word_, firstToken(rest_)),
             tx::format(tx::kFunctionAsStatement, {word_}));
        return true;
    }

    void givesValue(std::string_view name) {
        if (name.empty()) return;
        size_t amp = name.find('&');
        if (amp == std::string_view::npos)
            facts_.givesValue.emplace_back(name);
        else
            facts_.givesValueFamily.emplace_back(name.substr(0, amp));
    }

    void read(std::string_view word) {
        if (!judgeReads_ || word.empty()) return;
        if (std::string_view(".0123456789$").find(word[0]) != std::string_view::npos) return;
        if (word.find('&') != std::string_view::npos || word.find('"') != std::string_view::npos) return;
        facts_.reads.push_back({std::string(word), offset(word), word.size()});
    }

    void inputNames() {
        std::string_view rest = trimRight(rest_);
        while (!rest.empty()) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            if (token != "," && token[0] != '"') givesValue(token);
        }
    }

    // A function written as a statement: the run joins its name to the rest.
    void functionStatement() {
        std::string_view rest = trimLeft(rest_);
        std::string_view name = firstToken(word_);
        if (rest.starts_with('(')) {
            std::string_view group = firstToken(rest);
            functionCall(name, group);
            expression(rest.substr(group.size()));
        } else {
            expression(line_.substr(facts_.meaning.wordStart));
        }
    }

    // An expression: the variables it reads, the functions it calls, and runs of
    // * and / that the right-to-left order changes.
    void expression(std::string_view text) {
        std::vector<std::string_view> operands, operators;
        bool arithmetic = true;  // until the first quoted text
        auto endRun = [&] {
            if (arithmetic) rightToLeft(operands, operators);
            operands.clear();
            operators.clear();
        };
        std::string_view rest = text;
        while (true) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            if (isOperatorToken(token)) {
                if (isMultiplicative(token) && operands.size() == operators.size() + 1)
                    operators.push_back(token);
                else
                    endRun();
                continue;
            }
            std::string_view operand = token;
            if (token[0] == '"') {
                arithmetic = false;
            } else if (token[0] == '(') {
                expression(inside(token));
            } else if (rest.starts_with('(')) {
                std::string_view group = firstToken(rest);
                rest.remove_prefix(group.size());
                functionCall(token, group);
                operand = span(token, group);
            } else {
                read(token);
            }
            if (operands.size() != operators.size()) endRun();
            operands.push_back(operand);
        }
        endRun();
    }

    void rightToLeft(const std::vector<std::string_view>& operands, const std::vector<std::string_view>& operators) {
        size_t count = std::min(operands.size(), operators.size() + 1);
        if (count < 3) return;
        bool changes = false;  // a division with more of the run after it
        for (size_t i = 0; i + 1 < count - 1; ++i) changes = changes || isDivision(operators[i]);
        if (!changes) return;
        std::string leftToRight(operands[0]);
        for (size_t i = 1; i < count; ++i) {
            if (i > 1) leftToRight = "(" + leftToRight + ")";
            leftToRight += " ";
            leftToRight.append(operators[i - 1]);
            leftToRight += " ";
            leftToRight.append(operands[i]);
        }
        std::string_view written = span(operands[0], operands[count - 1]);
        warn(WarningKind::RightToLeft, written, tx::format(tx::kRightToLeft, {written, leftToRight}));
    }

    void functionCall(std::string_view name, std::string_view group) {
        std::string_view arguments = inside(group);
        if (isMouseFunction(name)) {
            // 滑鼠 gives a value to the variables its arguments name.
            forEachPiece(arguments, [&](std::string_view piece, size_t) {
                if (isQuotedText(piece))
                    givesValue(piece.substr(1, piece.size() - 2));
                else
                    facts_.givesUnknownNames = true;
            });
            return;
        }
        argumentList(arguments, {});
    }

    // The pieces of a list as the arguments are cut: at every comma.
    template <class Visit>
    void forEachPiece(std::string_view text, Visit visit) {
        size_t index = 0;
        while (!text.empty()) {
            text = trimLeft(text);
            size_t at = 0;
            while (at < text.size() && text[at] != ',') at += charBytes(text, at);
            visit(trim(text.substr(0, at)), index++);
            text = at < text.size() ? text.substr(at + 1) : std::string_view();
        }
    }

    // A list cut at every comma: a comma inside quotes or brackets cuts it too.
    void argumentList(std::string_view text, std::span<const size_t> colourSlots) {
        if (!commasInside(text)) return;
        forEachPiece(text, [&](std::string_view piece, size_t index) {
            if (std::find(colourSlots.begin(), colourSlots.end(), index) != colourSlots.end()) colourArgument(piece);
            expression(piece);
        });
    }

    // False (and a warning) when a comma of the list stands inside quotes or brackets.
    bool commasInside(std::string_view text) {
        std::string_view rest = text;
        std::string fixed;
        bool inQuotes = false;
        std::string_view cutQuote, cutGroup;
        for (size_t at = 0; at < text.size();) {
            size_t n = charBytes(text, at);
            char c = text[at];
            if (n == 1 && c == '"') inQuotes = !inQuotes;
            if (n == 1 && c == ',' && inQuotes) {
                fixed += "\xA1\x41";  // ，
            } else {
                fixed.append(text.substr(at, n));
            }
            at += n;
        }
        while (!rest.empty()) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            if (token[0] == '"' && token.find(',') != std::string_view::npos && cutQuote.empty()) cutQuote = token;
            if (token[0] == '(' && token.find(',') != std::string_view::npos && cutGroup.empty()) cutGroup = token;
        }
        if (!cutQuote.empty())
            warn(WarningKind::SplitComma, text, tx::format(tx::kCommaInQuotes, {cutQuote}),
                 Fix{offset(text), text.size(), fixed});
        else if (!cutGroup.empty())
            warn(WarningKind::SplitComma, cutGroup, tx::format(tx::kCommaInBrackets, {cutGroup}));
        return cutQuote.empty() && cutGroup.empty();
    }

    void colourArgument(std::string_view piece) {
        if (!isQuotedText(piece)) return;
        std::string_view name = piece.substr(1, piece.size() - 2);
        if (name.empty() || std::string_view(".0123456789").find(name[0]) != std::string_view::npos) return;
        if (namesAColour(name)) return;
        facts_.colourNames.push_back({std::string(name), offset(piece), piece.size()});
    }

    // --- conditions, taken apart as the run takes them apart

    void checkEndsInN() {
        std::string_view condition = trim(rest_);
        std::string_view last = lastChar(condition);
        if (last != "n" && last != "N") return;
        if (squeezed(copyChars(condition, charCount(condition) - 3, 4)) == "then") return;
        size_t end = offset(condition) + condition.size();
        warn(WarningKind::Condition, condition, tx::format(tx::kEndsInN),
             Fix{end, 0, std::string(" ") + std::string(kThen)});
    }

    // A side of a comparison: a token, and a function's argument group right after it.
    static std::string_view operand(std::string_view first, std::string_view& rest) {
        if (!rest.starts_with('(')) return first;
        std::string_view group = firstToken(rest);
        rest.remove_prefix(group.size());
        return {first.data(), first.size() + group.size()};
    }

    // The comparison's side that starts at `first`: up to the next comparison word,
    // connector or the end.
    std::string_view side(std::string_view first, std::string_view rest) {
        std::string_view last = first;
        while (true) {
            std::string_view probe = rest;
            std::string_view token = takeToken(probe);
            if (token.empty() || isComparison(token) || isConnector(token)) break;
            last = token;
            rest = probe;
        }
        return span(first, last);
    }

    static bool isConnector(std::string_view token) {
        if (token.empty() || token[0] == '(') return false;
        std::string word(token);
        if (charCount(token) == 1) word += ' ';
        return occursIn(word, keywords().orWords) || occursIn(word, keywords().andWords);
    }

    void needsBrackets(std::string_view first, std::string_view rest) {
        std::string_view part = side(first, rest);
        warn(WarningKind::Condition, part, tx::format(tx::kNeedsBrackets, {part}),
             Fix{offset(part), part.size(), "(" + std::string(part) + ")"});
    }

    void thenWord(std::string_view word, bool isIf) {
        if (isIf) {
            warn(WarningKind::Condition, word, tx::format(tx::kThenWordIf, {word}),
                 Fix{offset(word), word.size(), std::string(kThen)});
        } else {
            warn(WarningKind::Condition, word, tx::format(tx::kThenWordOther, {word}),
                 Fix{offset(word), word.size(), ""});
        }
    }

    void condition(std::string_view text, bool isIf) {
        std::string_view rest = trimRight(text);
        bool afterComparison = false;
        while (true) {
            std::string_view token = takeToken(rest);
            if (token.empty()) return;
            if (token[0] == '(' && !isComparison(firstToken(trimLeft(rest)))) {
                if (afterComparison) return extraWords(token, rest, isIf);
                condition(inside(token), false);
                afterComparison = true;
                continue;
            }
            if (isConnector(token)) {
                afterComparison = false;
                continue;
            }
            if (afterComparison) return extraWords(token, rest, isIf);
            if (isOperatorToken(token)) return needsBrackets(token, rest);
            std::string_view left = operand(token, rest);
            rest = trimLeft(rest);
            std::string op(firstToken(rest));
            if ((op == "<" || op == ">") && rest.size() > 1 && (rest[1] == '=' || rest[1] == '<' || rest[1] == '>'))
                op += rest[1];
            std::string_view opText = rest.substr(0, std::min(op.size(), rest.size()));
            rest.remove_prefix(opText.size());
            if (op.empty()) {
                expression(left);
                return;
            }
            if (isArithmetic(op)) return needsBrackets(left, rest);
            if (!isComparison(op)) {
                if (isThenLike(op) && trim(rest).empty()) return thenWord(opText, isIf);
                warn(WarningKind::Condition, opText, tx::format(tx::kUnknownComparison, {opText}));
                return;
            }
            std::string_view rightToken = takeToken(rest);
            if (isOperatorToken(rightToken)) return needsBrackets(rightToken, rest);
            std::string_view right = operand(rightToken, rest);
            std::string_view probe = rest;
            if (isArithmetic(takeToken(probe))) return needsBrackets(right, rest);
            expression(left);
            expression(right);
            afterComparison = true;
        }
    }

    void extraWords(std::string_view token, std::string_view rest, bool isIf) {
        if (isThenLike(token) && trim(rest).empty()) return thenWord(token, isIf);
        std::string_view extra = span(token, trimRight(rest).empty() ? token : trimRight(rest));
        warn(WarningKind::Condition, extra, tx::format(tx::kExtraWords, {extra}));
    }

    std::string_view line_;
    LineFacts& facts_;
    std::string_view word_, rest_;
    bool judgeReads_ = true;
};

}  // namespace

LineFacts readLineFacts(std::string_view line) {
    LineFacts facts;
    facts.meaning = meaningOf(line);
    LineCheck(line, facts).run();
    return facts;
}

}  // namespace tolvik::reading
