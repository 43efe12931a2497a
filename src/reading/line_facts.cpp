// The checks of one line: first those of its words (full-width punctuation, a
// statement word glued to what follows, an end word the language lacks, a name that
// is the end of a keyword), then those of its statement's parts: expressions,
// argument lists cut at every comma, conditions.
#include "reading/line_facts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>

#include "interpreter/colors.h"
#include "interpreter/functions.h"
#include "interpreter/interpreter.h"
#include "interpreter/keywords.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"
#include "reading/expression_words.h"
#include "reading/join_reading.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

using S = Statement;
namespace tx = texts;

// Big5 of the characters the checks look for.
constexpr std::string_view kThen = "\xB4N";           // 就

// Full-width punctuation where the language needs its own, with the character to
// write instead. ＋, －, ×, ÷ and ＝ are the language's own and are not listed.
struct FullWidthMark {
    std::string_view big5;
    std::string_view ascii;
    bool opensQuote = false;
    bool closesQuote = false;
};
constexpr std::array<FullWidthMark, 16> kFullWidthMarks = {{
    {"\xA1\x41", ","},                // ，
    {"\xA1\x5D", "("},                // （
    {"\xA1\x5E", ")"},                // ）
    {"\xA1\xAF", "*"},                // ＊
    {"\xA1\xFE", "/"},                // ／
    {"\xA2\x41", "/"},                // ∕
    {"\xA1\xD5", "<"},                // ＜
    {"\xA1\xD6", ">"},                // ＞
    {"\xA1\xA7", "\"", true, false},  // “
    {"\xA1\xA8", "\"", false, true},  // ”
    {"\xA1\x75", "\"", true, false},  // 「
    {"\xA1\x76", "\"", false, true},  // 」
    {"\xA1\x79", "\"", true, false},  // 『
    {"\xA1\x7A", "\"", false, true},  // 』
    {"\xA1\xA9", "\"", true, false},  // 〝
    {"\xA1\xAA", "\"", false, true},  // 〞
}};

const FullWidthMark* fullWidthMark(std::string_view ch) {
    for (const FullWidthMark& mark : kFullWidthMarks)
        if (mark.big5 == ch) return &mark;
    return nullptr;
}

// A full-width digit ０ … ９ as its ASCII digit; 0 for any other character.
char fullWidthDigit(std::string_view ch) {
    if (ch.size() != 2 || static_cast<unsigned char>(ch[0]) != 0xA2) return 0;
    unsigned trail = static_cast<unsigned char>(ch[1]);
    return trail >= 0xAF && trail <= 0xB8 ? static_cast<char>('0' + (trail - 0xAF)) : 0;
}

constexpr std::string_view kFullWidthPoint = "\xA1\x44";  // ．

bool isNumberCharacter(std::string_view ch) {
    return fullWidthDigit(ch) || ch == kFullWidthPoint ||
           (ch.size() == 1 && (std::isdigit(static_cast<unsigned char>(ch[0])) || ch[0] == '.'));
}

// Whether a character stands between words: a blank, a delimiter, a bracket, a
// quote or a full-width mark. A number next to anything else is part of a name.
bool standsBetweenWords(std::string_view ch) {
    if (ch.empty() || ch == " " || ch == "\xA1\x40" || fullWidthMark(ch)) return true;
    if (ch.size() == 1) return std::string_view("+-*/^<>=,()\"").find(ch[0]) != std::string_view::npos;
    return ch == "\xA1\xCF" || ch == "\xA1\xD0" || ch == "\xA1\xD1" || ch == "\xA1\xD2" || ch == "\xA1\xD7";
}

// The statements that cut their arguments at every comma: how many arguments they
// take and the places that hold a colour.
struct ListShape {
    size_t arguments = 0;  // 0: not known (a function's group)
    std::span<const size_t> colours;
};

std::optional<ListShape> listShape(Statement statement) {
    static constexpr size_t kFirst[] = {0}, kFifth[] = {4}, kFifthSixth[] = {4, 5}, kThird[] = {2};
    switch (statement) {
        case S::BackGround:
            return ListShape{1, kFirst};
        case S::Line:
            return ListShape{6, kFifth};
        case S::Circle:
        case S::Rect:
            return ListShape{7, kFifthSixth};
        case S::Paint:
            return ListShape{3, kThird};
        case S::SetFont:
            return ListShape{7, kThird};
        case S::TextOut:
            return ListShape{3, {}};
        case S::ShowPicture:
            return ListShape{4, {}};
        default:
            return std::nullopt;
    }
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
    static constexpr tx::Text kMy{"我的", "my"}, kThe{"小", "the"};
    const std::array<std::string, 3> candidates = {tx::madeName(kMy, word), std::string(word) + tx::word("值"),
                                                   tx::madeName(kThe, word)};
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
        if (checkTabIndent()) return;
        size_t before = facts_.warnings.size();
        checkFullWidth();
        if (!checkEndWord()) checkGlued();
        if (facts_.warnings.size() == before) checkDoesNothing();
        bool meantAsStore = checkNameIsStatement();
        // The words of a line that reads otherwise than it is written are not
        // judged as variables.
        judgeReads_ = facts_.warnings.size() == before;
        size_t own = facts_.warnings.size();
        readParts();
        // "f = 1" runs 如果: what its parts would say as a condition is not what the
        // learner wrote, and no fix of them mends the line.
        if (meantAsStore) facts_.warnings.resize(own);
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

    // Full-width marks outside quotes, and numbers typed with full-width digits, as
    // the characters the language reads.
    void checkFullWidth() {
        struct Change {
            size_t at, bytes;
            std::string_view ascii;
        };
        std::vector<Change> changes;
        std::string marks, asciiMarks;
        auto mention = [&](std::string_view ch, std::string_view ascii) {
            if (marks.find(ch) != std::string::npos) return;
            marks.append(ch);
            if (!asciiMarks.empty()) asciiMarks += ' ';
            asciiMarks.append(ascii);
        };
        static constexpr std::string_view kDigits = "0123456789";
        bool inQuotes = false, inFullWidthQuotes = false;
        std::string_view previous;
        for (size_t at = 0; at < line_.size();) {
            size_t n = charBytes(line_, at);
            std::string_view ch = line_.substr(at, n);
            if (ch == "\"" && !inFullWidthQuotes) inQuotes = !inQuotes;
            const FullWidthMark* mark = inQuotes ? nullptr : fullWidthMark(ch);
            if (mark && inFullWidthQuotes && !mark->closesQuote) mark = nullptr;  // text inside “…”
            if (mark) {
                if (mark->opensQuote) inFullWidthQuotes = true;
                if (mark->closesQuote) inFullWidthQuotes = false;
                changes.push_back({at, n, mark->ascii});
                mention(ch, mark->ascii);
            } else if (!inQuotes && !inFullWidthQuotes && fullWidthDigit(ch) && standsBetweenWords(previous)) {
                // A number of full-width digits, unless it is part of a name.
                size_t end = at;
                std::vector<Change> number;
                while (end < line_.size() && isNumberCharacter(line_.substr(end, charBytes(line_, end)))) {
                    std::string_view digit = line_.substr(end, charBytes(line_, end));
                    if (char d = fullWidthDigit(digit))
                        number.push_back({end, digit.size(), kDigits.substr(d - '0', 1)});
                    if (digit == kFullWidthPoint) number.push_back({end, digit.size(), "."});
                    end += digit.size();
                }
                if (end == line_.size() || standsBetweenWords(line_.substr(end, charBytes(line_, end)))) {
                    changes.insert(changes.end(), number.begin(), number.end());
                    mention(ch, kDigits.substr(fullWidthDigit(ch) - '0', 1));
                }
                previous = "0";
                at = end;
                continue;
            }
            previous = ch;
            at += n;
        }
        if (changes.empty()) return;
        size_t first = changes.front().at, last = changes.back().at + changes.back().bytes;
        std::string fixed;
        size_t copied = first;
        for (const Change& change : changes) {
            fixed.append(line_.substr(copied, change.at - copied));
            fixed.append(change.ascii);
            copied = change.at + change.bytes;
        }
        std::string_view part = line_.substr(first, last - first);
        warn(WarningKind::FullWidth, part, tx::format(tx::kFullWidth, {marks, asciiMarks}),
             Fix{first, part.size(), fixed, std::nullopt});
    }

    // A line indented with a Tab: the run skips only blanks before the first word,
    // so the Tab is part of it: "\t顯示" is no statement, "\t星星 = 1" fills
    // another variable. The rest of the line is read again once it is mended.
    bool checkTabIndent() {
        size_t indent = line_.find_first_not_of(" \t");
        std::string_view lead = line_.substr(0, indent);
        if (lead.find('\t') == std::string_view::npos || indent == std::string_view::npos) return false;
        std::string spaces;
        for (char c : lead) spaces += c == '\t' ? "  " : " ";
        std::string_view word = firstToken(line_.substr(indent));
        bool store = facts_.meaning.role == LineRole::Store;
        warn(WarningKind::DoesNothing, line_.substr(0, indent + word.size()),
             tx::format(store ? tx::kTabBeforeName : tx::kTabBeforeWord, {word}),
             Fix{0, indent, spaces, readLine(spaces + std::string(line_.substr(indent))).statement});
        return true;
    }

    bool checkEndWord() {
        std::optional<Statement> meant = meantEndStatement(line_);
        if (!meant || (facts_.meaning.statement == *meant && facts_.meaning.role == LineRole::Statement)) return false;
        std::string_view written = trim(line_);
        std::string correct = tx::word(statementEntry(*meant).displayName);
        // "EndIf" in an English program is mended in English: "Endif".
        if (std::all_of(written.begin(), written.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            std::string_view english;
            forEachSpelling(statementEntry(*meant).keywordsBig5, [&](std::string_view spelling) {
                if (english.empty() && static_cast<unsigned char>(spelling[0]) < 0x80) english = spelling;
            });
            if (!english.empty()) correct = std::string(english);
        }
        warn(WarningKind::EndWord, written, tx::format(tx::kEndWord, {written, correct}),
             Fix{offset(written), written.size(), correct, *meant});
        return true;
    }

    void checkGlued() {
        LineRole role = facts_.meaning.role;
        if (role != LineRole::DoesNothing && role != LineRole::FunctionCall) return;
        std::string_view glued;
        Statement statement = S::Comment;
        for (const StatementEntry& entry : statementTable())
            forEachSpelling(entry.keywordsBig5, [&](std::string_view spelling) {
                if (word_.size() > spelling.size() && word_.starts_with(spelling) && spelling.size() > glued.size()) {
                    glued = spelling;
                    statement = entry.kind;
                }
            });
        // The call snippet's word, which no list holds: "執行副程式問候".
        std::string_view callWord = keywords().callSnippetWord;
        if (word_.size() > callWord.size() && word_.starts_with(callWord)) {
            glued = callWord;
            statement = S::Call;
        }
        if (glued.empty()) return;
        size_t at = facts_.meaning.wordStart + glued.size();
        std::string_view after = trimRight(line_.substr(at));
        // "要不然如果", "ElseIf": the language has no else-if; the 如果 goes on a
        // line of its own.
        if (statement == S::Else && meaningOf(after).role == LineRole::Statement && meaningOf(after).statement == S::If) {
            warn(WarningKind::GluedWord, word_,
                 tx::format(tx::kElseIf, {span(word_, firstToken(after)), glued, after}));
            return;
        }
        // "Rectangle", "Showing": an English word of its own, not a statement word.
        auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
        if (isLetter(glued.back()) && isLetter(word_[glued.size()])) return;
        // "顯示你好": a text without its quotes, or a variable.
        const bool textOrName = statement == S::Show && firstToken(after) == after && !after.starts_with('"') &&
                                std::string_view(".0123456789").find(after[0]) == std::string_view::npos;
        warn(WarningKind::GluedWord, word_, tx::format(textOrName ? tx::kGluedWord : tx::kGlued, {glued, after}),
             Fix{at, 0, " ", statement});
    }

    // A line no list holds and that stores nothing: said, as the margin says it,
    // with what the learner most likely meant.
    void checkDoesNothing() {
        if (facts_.meaning.role != LineRole::DoesNothing) return;
        std::string_view rest = trimLeft(rest_);
        // "次數++", "次數 --", "分數 += 5": steps that other languages have.
        std::string_view name = word_;
        std::string_view op;
        for (std::string_view step : {"++", "--", "+=", "-=", "*=", "/="}) {
            if (name.size() > step.size() && name.ends_with(step)) {
                op = name.substr(name.size() - step.size());
                name.remove_suffix(step.size());
            } else if (rest.starts_with(step)) {
                op = rest.substr(0, step.size());
            }
            if (!op.empty()) break;
        }
        if (!op.empty()) {
            std::string_view amount = op[1] == op[0] ? std::string_view("1") : trim(line_.substr(offset(op) + 2));
            if (!amount.empty()) {
                std::string meant = std::string(name) + " = " + std::string(name) + " " + op[0] + " " +
                                    (op[1] == op[0] || firstToken(amount) == amount ? std::string(amount)
                                                                                      : "(" + std::string(amount) + ")");
                warn(WarningKind::DoesNothing, span(word_, trimRight(line_)),
                     tx::format(tx::kDoesNothingStep, {op, meant}),
                     Fix{facts_.meaning.wordStart, trimRight(line_).size() - facts_.meaning.wordStart, meant,
                         S::Assignment});
                return;
            }
        }
        // "我的 分數 = 3": a blank inside the name.
        if (size_t equals = rest.find('='); equals != std::string_view::npos && equals > 0) {
            std::string_view words = trimRight(rest.substr(0, equals));
            if (!words.empty() && words.find('"') == std::string_view::npos) {
                std::string joined(word_);
                for (char c : words)
                    if (c != ' ' && c != '\t') joined += c;
                std::string meant = joined + " " + std::string(rest.substr(equals));
                if (readLine(meant).statement == S::Assignment) {
                    warn(WarningKind::DoesNothing, span(word_, words),
                         tx::format(tx::kDoesNothingBlank, {word_, meant}),
                         Fix{facts_.meaning.wordStart, offset(words) + words.size() - facts_.meaning.wordStart, joined,
                             S::Assignment});
                    return;
                }
            }
        }
        // "BackGround": a statement word in a capitalisation the list lacks.
        std::string_view sameLetters;
        std::string_view lookAlike;
        for (const StatementEntry& entry : statementTable())
            forEachSpelling(entry.keywordsBig5, [&](std::string_view spelling) {
                if (spelling.size() == word_.size() && sameLetters.empty() &&
                    std::equal(spelling.begin(), spelling.end(), word_.begin(), [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    }))
                    sameLetters = spelling;
                // "顯視": one Chinese character off a two-character statement word.
                if (spelling.size() == 4 && word_.size() == 4 && lookAlike.empty() &&
                    static_cast<unsigned char>(spelling[0]) >= 0x80 && static_cast<unsigned char>(word_[0]) >= 0x80 &&
                    (spelling.substr(0, 2) == word_.substr(0, 2)) != (spelling.substr(2) == word_.substr(2)))
                    lookAlike = spelling;
            });
        if (!sameLetters.empty()) {
            warn(WarningKind::DoesNothing, word_, tx::format(tx::kDoesNothingCase, {word_, sameLetters}),
                 Fix{facts_.meaning.wordStart, word_.size(), std::string(sameLetters), readLine(sameLetters).statement});
            return;
        }
        // Words other languages use for one of ours.
        static const std::array<std::pair<std::string, std::string>, 17> otherWords = {{
            {tx::word("否則"), tx::word("要不然")},
            {tx::word("呼叫"), tx::word("執行")},
            {tx::word("清除畫面"), tx::word("背景 \"白色\"")},
            {tx::word("清除螢幕"), tx::word("背景 \"白色\"")},
            {tx::word("列印"), tx::word("顯示")},
            {tx::word("印出"), tx::word("顯示")},
            {tx::word("輸出"), tx::word("顯示")},
            {tx::word("結束"), tx::word("結束程式")},
            {"print", "Show"},
            {"Print", "Show"},
            {"PRINT", "Show"},
            {"cls", "BackGround \"white\""},
            {"CLS", "BackGround \"white\""},
            {"call", "Run"},
            {"Call", "Run"},
            {"elif", "Else"},
            {"End", "Quit"},
        }};
        std::string meant;
        for (const auto& [other, ours] : otherWords)
            if (word_ == other) meant = ours;
        if (meant.empty() && !lookAlike.empty()) meant = std::string(lookAlike);
        if (!meant.empty()) {
            warn(WarningKind::DoesNothing, word_, tx::format(tx::kDoesNothingLike, {word_, meant}));
            return;
        }
        warn(WarningKind::DoesNothing, word_, tx::format(tx::kDoesNothing, {word_}));
    }

    // A name the run reads as a statement word: "顏色 = 1", "f = 1". True when it is one.
    bool checkNameIsStatement() {
        const LineMeaning& m = facts_.meaning;
        if (m.role == LineRole::Blank || m.role == LineRole::Store || m.role == LineRole::FunctionCall) return false;
        std::string_view word = line_.substr(m.wordStart, m.wordLength);
        std::string_view rest = line_.substr(m.wordStart + m.wordLength);
        if (word.empty() || readAssignment(rest).form != AssignmentForm::Store) return false;
        const StatementEntry& entry = statementEntry(m.statement);
        std::string_view spelling = spellingHolding(word, entry.keywordsBig5);
        std::string name = tx::statementWord(m.statement);
        std::string suggestion = safeName(word);
        if (spelling == word)
            warn(WarningKind::NameIsStatement, word, tx::format(tx::kNameIsKeyword, {word, name, suggestion}));
        else
            warn(WarningKind::NameIsStatement, word,
                 tx::format(tx::kNameEndsKeyword, {word, spelling, name, suggestion}));
        return true;
    }

    // --- what the statement's parts read and give

    void readParts() {
        const LineMeaning& m = facts_.meaning;
        std::optional<ListShape> shape = m.role == LineRole::Statement ? listShape(m.statement) : std::nullopt;
        if (!shape) checkOpenQuote();
        switch (m.role) {
            case LineRole::Store: {
                std::string_view value = readAssignment(rest_).text;
                givesValue(firstToken(word_));
                if (givesNumber(value)) facts_.holdsNumber.emplace_back(firstToken(word_));
                expression(value);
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
        if (shape) {
            argumentList(trim(rest_), *shape);
            if (m.statement == S::SetFont) fontStyles(trim(rest_));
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
                if (!bareCondition(Interpreter::ifCondition(rest_))) condition(Interpreter::ifCondition(rest_), true);
                break;
            case S::While:
                facts_.opens = BlockKind::While;
                if (!bareCondition(rest_)) condition(rest_, false);
                break;
            case S::Case: {
                // "條件 6", "條件 \"A\" 或 \"a\"": values and no comparison.
                std::vector<NameUse> values;
                std::string_view rest = trim(rest_);
                bool bare = !rest.empty();
                for (bool wantValue = true; bare;) {
                    std::string_view token = takeToken(rest);
                    if (token.empty()) break;
                    bare = wantValue ? !isOperatorToken(token) && !isConnector(token) : isConnector(token);
                    if (wantValue && bare) {
                        std::string_view value = operand(token, rest);
                        values.push_back({std::string(value), offset(value), value.size()});
                    }
                    wantValue = !wantValue;
                }
                if (bare && !values.empty() && values.back().start + values.back().length == offset(trim(rest_)) + trim(rest_).size()) {
                    facts_.bareCase = values;
                    for (const NameUse& value : values) expression(line_.substr(value.start, value.length));
                    break;
                }
                caseRange();
                condition(rest_, false);
                break;
            }
            case S::For: {
                facts_.opens = BlockKind::For;
                Interpreter::ForHead head = Interpreter::forHead(rest_);
                givesValue(head.name);
                facts_.holdsNumber.emplace_back(head.name);
                expression(head.start);
                expression(head.end);
                if (head.hasStep) expression(head.step);
                loopHead(head);
                break;
            }
            case S::Select:
                if (!functionAsStatement()) facts_.opens = BlockKind::Select;
                facts_.selectValue = std::string(trim(rest_));
                break;
            case S::EndIf:
                facts_.closes = BlockKind::If;
                break;
            case S::Else: {
                // "要不然 如果 …": the rest of an else line is not read.
                std::string_view after = trim(rest_);
                LineMeaning meant = meaningOf(after);
                if (!after.empty() && meant.role == LineRole::Statement && meant.statement == S::If)
                    warn(WarningKind::Condition, after, tx::format(tx::kElseThenIf, {word_, after}));
                break;
            }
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
            case S::PlayMedia:
                mediaName();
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

    // 播放媒體 takes what follows it as the file name between quotes, as written:
    // a variable's value is not read.
    void mediaName() {
        std::string_view name = trim(rest_);
        if (name.empty() || name.find('"') != std::string_view::npos) return;
        if (name.find('.') != std::string_view::npos && firstToken(name) == name) {
            std::string quoted = "\"" + std::string(name) + "\"";
            warn(WarningKind::Arguments, name, tx::format(tx::kMediaNotQuoted, {word_, quoted}),
                 Fix{offset(name), name.size(), quoted, S::PlayMedia});
            return;
        }
        warn(WarningKind::Arguments, name, tx::format(tx::kMediaVariable, {word_, name}));
    }

    // "條件 平均 >= 80": one variable compared with a number, for the check that
    // two cases of a select can hold at once.
    void caseRange() {
        std::string_view condition = trim(rest_);
        std::string_view rest = condition;
        std::string_view variable = takeToken(rest);
        if (!isPlainWord(variable) || rest.starts_with('(')) return;
        rest = trimLeft(rest);
        std::string op(firstToken(rest));
        if ((op == "<" || op == ">") && rest.size() > 1 && rest[1] == '=') op += '=';
        rest.remove_prefix(std::min(op.size(), rest.size()));
        static const std::array<std::pair<std::string, std::string>, 6> kWords = {{
            {tx::word("大於"), ">"},
            {tx::word("小於"), "<"},
            {tx::word("不小於"), ">="},
            {tx::word("不大於"), "<="},
            {std::string(kFullEquals), "="},
            {"=", "="},
        }};
        for (const auto& [word, sign] : kWords)
            if (op == word) op = sign;
        if (op != ">" && op != ">=" && op != "<" && op != "<=" && op != "=") return;
        std::string_view number = takeToken(rest);
        if (!isNumberToken(number) || !trim(rest).empty()) return;
        double value = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec != std::errc() || end != number.data() + number.size()) return;
        facts_.caseRange = LineFacts::CaseRange{std::string(variable), op, value, std::string(number),
                                                offset(condition), condition.size()};
    }

    // "如果 答對 就": one value and nothing to compare it with; the run compares it
    // with the empty right side, 0. True when one is told.
    bool bareCondition(std::string_view text) {
        std::string_view value = trim(text);
        std::string_view rest = value;
        std::string_view first = takeToken(rest);
        if (first.empty() || isOperatorToken(first) || isConnector(first) || first[0] == '(') return false;
        operand(first, rest);
        if (!trim(rest).empty()) return false;
        expression(value);
        warn(WarningKind::Condition, value, tx::format(tx::kBareCondition, {value}));
        return true;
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
        if (amp == std::string_view::npos) {
            facts_.givesValue.emplace_back(name);
            return;
        }
        // "清單&i = 東西": "&" is worked out only where a name is read; stored, the
        // name is the text as written, which no read reaches.
        facts_.givesValueFamily.emplace_back(name.substr(0, amp));
        warn(WarningKind::AmpersandName, name, tx::format(tx::kAmpersandName, {name, name.substr(0, amp)}));
    }

    void read(std::string_view word) {
        if (!judgeReads_ || word.empty()) return;
        if (std::string_view(".0123456789$").find(word[0]) != std::string_view::npos) return;
        if (word.find('&') != std::string_view::npos || word.find('"') != std::string_view::npos) return;
        if (looksLikeFileName(word) || std::find(textsMeant_.begin(), textsMeant_.end(), word.data()) != textsMeant_.end())
            return notQuoted(word);
        facts_.reads.push_back({std::string(word), offset(word), word.size()});
    }

    // "小貓.bmp" written without quotes: a name with a file's ending.
    static bool looksLikeFileName(std::string_view word) {
        size_t dot = word.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return false;
        std::string ending(word.substr(dot + 1));
        for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        static constexpr std::string_view kEndings[] = {"bmp", "jpg", "jpeg", "gif", "png", "wav", "mid", "midi",
                                                        "mp3", "avi", "mpg", "txt", "htm", "html", "exe"};
        return std::find(std::begin(kEndings), std::end(kEndings), ending) != std::end(kEndings);
    }

    // A word where a text belongs, a file's or a colour's or a font's name: told
    // when no line gives it a value, mended by putting it in quotes.
    void notQuoted(std::string_view word) {
        std::string quoted = "\"" + std::string(word) + "\"";
        facts_.conditional.push_back({std::string(word), Holds::Nothing,
                                      Warning{WarningKind::Arguments, 0, offset(word), word.size(),
                                              tx::format(tx::kNotQuoted, {word, quoted}),
                                              Fix{offset(word), word.size(), quoted, std::nullopt}}});
    }

    // A piece that is one plain word, where a text is meant.
    void textMeant(std::string_view piece) {
        if (isPlainWord(piece)) textsMeant_.push_back(piece.data());
    }

    void inputNames() {
        std::string_view rest = trimRight(rest_);
        bool question = false;
        std::vector<std::string_view> names;
        while (!rest.empty()) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            question = question || token[0] == '"';
            if (token != "," && token[0] != '"') {
                givesValue(token);
                names.push_back(token);
            }
        }
        // "輸入 題目 回答": every name gets an answer; a question is only a text.
        if (!question && names.size() >= 2)
            facts_.inputQuestion = {std::string(names[0]), offset(names[0]), names[0].size()};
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
        // Groups inside groups are read down to a depth no learner writes; deeper
        // ones the run itself stops with its own message.
        if (depth_ >= kDeepestGroup) return;
        Deeper deeper(depth_);
        JoinReading join = readJoin(text);
        for (const JoinPart& part : join.parts) joinTrap(part, join);
        for (std::string_view name : join.workedOut) facts_.holdsNumber.emplace_back(name);
        std::vector<std::string_view> operands, operators;
        bool arithmetic = true;  // until the first quoted text
        auto endRun = [&] {
            if (arithmetic) rightToLeft(operands, operators);
            operands.clear();
            operators.clear();
        };
        std::string_view rest = text;
        std::string_view lastOperator;  // since the last operand
        while (true) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            if (isOperatorToken(token)) {
                if (token == "-" && (isMultiplicative(lastOperator) || lastOperator == "-")) negativeOperand(token, rest);
                lastOperator = token;
                if (isMultiplicative(token) && operands.size() == operators.size() + 1)
                    operators.push_back(token);
                else
                    endRun();
                continue;
            }
            lastOperator = {};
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

    void joinTrap(const JoinPart& part, const JoinReading& join) {
        // "\"=\" + 數 * k": a part meant to be worked out holds numbers, as its
        // mending will show.
        if (part.trap == JoinTrap::NotComputed)
            for (std::string_view name : workedOut(part.written)) facts_.holdsNumber.emplace_back(name);
        const tx::Text* text = &tx::kJoinNotComputed;
        switch (part.trap) {
            case JoinTrap::NumberFirst:
                text = part.variable.empty() ? &tx::kJoinNumberFirst : &tx::kJoinVariableFirst;
                break;
            case JoinTrap::NotCalled:
                text = &tx::kJoinNotCalled;
                break;
            case JoinTrap::ClockNotCalled:
                text = &tx::kJoinClock;
                break;
            case JoinTrap::NotComputed:
                break;
        }
        Warning warning{WarningKind::Join,
                        0,
                        offset(part.written),
                        part.written.size(),
                        tx::format(*text, {part.written, part.meant}),
                        Fix{offset(join.written), join.written.size(),
                            part.variable.empty() ? join.mended : join.mendedIfNumbers, facts_.meaning.statement}};
        if (part.variable.empty())
            facts_.warnings.push_back(std::move(warning));
        else
            facts_.conditional.push_back({std::string(part.variable), Holds::Number, std::move(warning)});
    }

    // A counted loop's head as the run reads it: the start and the end are one
    // word each, and without a step it counts up.
    void loopHead(const Interpreter::ForHead& head) {
        if (head.end.empty()) return;
        std::string_view afterEnd = trimLeft(line_.substr(offset(head.end) + head.end.size()));
        std::string_view stepWord = firstToken(afterEnd);
        std::string_view whole = trimRight(line_);
        if (head.hasStep && (stepWord == "+" || stepWord == "-" || isMultiplicative(stepWord))) {
            std::string_view tail = trimRight(head.step);
            std::string meant = "(" + std::string(head.end) + " " + std::string(stepWord) + " " + std::string(tail) + ")";
            std::optional<Fix> fix;
            if (firstToken(tail) == tail)  // nothing after it that could be a step of its own
                fix = Fix{offset(head.end), whole.size() - offset(head.end), meant, S::For};
            warn(WarningKind::LoopHead, span(head.end, tail),
                 tx::format(tx::kLoopEndOneWord, {head.end, span(stepWord, tail), meant}), fix);
            return;
        }
        // Bounds the loop reads as written whole numbers, as it reads them.
        std::optional<int> start = plainWholeNumber(head.start);
        if (head.hasStep || !head.endConstant) return;
        const bool english = static_cast<unsigned char>(word_[0]) < 0x80;
        std::string step = english ? "Step -1" : tx::word("累加") + " -1";
        if (start && *start > *head.endConstant) {
            warn(WarningKind::LoopHead, span(head.start, head.end),
                 tx::format(tx::kLoopDown, {head.start, head.end, step}), Fix{whole.size(), 0, " " + step, S::For});
            return;
        }
        // "從 剩下 = 秒數 到 1": from a variable down to 1 or 0, a count down meant.
        if (!start && *head.endConstant <= 1 && isPlainWord(head.start))
            warn(WarningKind::LoopHead, span(head.start, head.end),
                 tx::format(tx::kLoopDownFrom, {head.start, head.end, step}), Fix{whole.size(), 0, " " + step, S::For});
    }

    // "速度 * -1": the minus is read as an operator of its own, not as the sign of
    // the number after it; "(0 - 1)" is the number meant.
    void negativeOperand(std::string_view minus, std::string_view rest) {
        std::string_view operand = takeToken(rest);
        if (operand.empty() || operand[0] == '"' || operand[0] == '(' || isOperatorToken(operand)) return;
        if (rest.starts_with('(')) return;  // a function's value: left as it is
        std::string_view written = span(minus, operand);
        std::string meant = "(0 - " + std::string(operand) + ")";
        warn(WarningKind::NegativeOperand, written, tx::format(tx::kNegativeOperand, {written, meant}),
             Fix{offset(written), written.size(), meant, facts_.meaning.statement});
    }

    void rightToLeft(const std::vector<std::string_view>& operands, const std::vector<std::string_view>& operators) {
        size_t count = std::min(operands.size(), operators.size() + 1);
        if (count < 3) return;
        bool changes = false;  // a division with more of the run after it
        // "單價 * 數量 / 人數", a division last, is not told: worked out from the
        // right it is the same number but for the last digits of some fractions.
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
            // 滑鼠 gives a value to the variables its arguments name. "滑鼠(x, y)":
            // a name without quotes is read as a variable, which is right only
            // where it holds the name to fill.
            std::vector<std::string_view> bare;
            forEachPiece(arguments, [&](std::string_view piece, size_t) {
                if (isQuotedText(piece)) {
                    givesValue(piece.substr(1, piece.size() - 2));
                    return;
                }
                facts_.givesUnknownNames = true;
                if (isPlainWord(piece) && piece.find('&') == std::string_view::npos) bare.push_back(piece);
            });
            if (bare.empty() || !judgeReads_) return;
            std::string quoted;
            size_t copied = offset(bare.front());
            for (std::string_view name : bare) {
                quoted.append(line_.substr(copied, offset(name) - copied));
                quoted += "\"" + std::string(name) + "\"";
                copied = offset(name) + name.size();
            }
            std::string_view written = span(bare.front(), bare.back());
            std::string meant = std::string(name) + "(" + std::string(arguments.substr(0, offset(written) - offset(arguments))) +
                                quoted + std::string(line_.substr(copied, offset(arguments) + arguments.size() - copied)) + ")";
            facts_.conditional.push_back({std::string(bare.front()), Holds::Nothing,
                                          Warning{WarningKind::Arguments, 0, offset(written), written.size(),
                                                  tx::format(tx::kMouseName, {meant}),
                                                  Fix{offset(written), written.size(), quoted, std::nullopt}}});
            return;
        }
        argumentList(arguments, {});  // how many a function takes is not looked at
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
    void argumentList(std::string_view text, ListShape shape) {
        if (!commasInBrackets(text) || !quotesPaired(text, shape)) return;
        std::vector<std::string_view> pieces;
        forEachPiece(text, [&](std::string_view piece, size_t index) {
            if (std::find(shape.colours.begin(), shape.colours.end(), index) != shape.colours.end())
                colourArgument(piece);
            if (index == 0 && facts_.meaning.statement == S::SetFont && shape.arguments > 0) textMeant(piece);
            if (index == 2 && facts_.meaning.statement == S::ShowPicture && shape.arguments > 0) pictureEnding(piece);
            expression(piece);
            pieces.push_back(piece);
        });
        callsOverwrite(pieces);
    }

    // Every list is cut into one row of slots, a function's arguments too: a call
    // with arguments in a later piece writes its own into the first slots, over
    // the pieces written there before it ("畫線 100,100,取亂數(500),…" starts at 500).
    void callsOverwrite(const std::vector<std::string_view>& pieces) {
        for (size_t k = 1; k < pieces.size(); ++k) {
            std::string_view rest = pieces[k];
            while (true) {
                std::string_view token = takeToken(rest);
                if (token.empty()) break;
                if (token[0] == '"' || token[0] == '(' || !rest.starts_with('(')) continue;
                std::string_view group = firstToken(rest);
                rest.remove_prefix(group.size());
                size_t arguments = 0;
                if (!trim(inside(group)).empty()) forEachPiece(inside(group), [&](std::string_view, size_t) { ++arguments; });
                size_t lost = std::min(arguments, k);
                if (lost == 0) continue;
                std::string_view call = span(token, group);
                std::string_view covered = span(pieces[0], pieces[lost - 1]);
                warn(WarningKind::Arguments, call, tx::format(tx::kCallOverwrites, {call, covered}));
                return;
            }
        }
    }

    // 設定字型's style words count only in their own places: 粗體 fourth, 斜體
    // fifth, 底線 sixth, 刪除線 seventh.
    void fontStyles(std::string_view list) {
        static const std::array<std::string, 4> kStyles = {tx::word("\"粗體\""), tx::word("\"斜體\""),
                                                           tx::word("\"底線\""), tx::word("\"刪除線\"")};
        std::vector<std::string_view> pieces;
        forEachPiece(list, [&](std::string_view piece, size_t) { pieces.push_back(piece); });
        if (pieces.size() < 4) return;
        std::array<std::string_view, 4> placed{};
        std::string_view misplaced;
        bool mendable = true;
        for (size_t i = 3; i < pieces.size(); ++i) {
            auto style = std::find(kStyles.begin(), kStyles.end(), pieces[i]);
            if (style == kStyles.end()) {
                mendable = mendable && pieces[i].empty();
                continue;
            }
            size_t place = static_cast<size_t>(style - kStyles.begin());
            if (place + 3 != i && misplaced.empty()) misplaced = pieces[i];
            mendable = mendable && placed[place].empty();
            placed[place] = pieces[i];
        }
        if (misplaced.empty()) return;
        size_t place = static_cast<size_t>(std::find(kStyles.begin(), kStyles.end(), misplaced) - kStyles.begin());
        std::string number = tx::format(tx::kOrdinals[place + 3]);
        if (!mendable) {
            warn(WarningKind::Arguments, misplaced, tx::format(tx::kFontStyleWhere, {misplaced, number}));
            return;
        }
        size_t used = 4;
        while (used > 0 && placed[used - 1].empty()) --used;
        std::string styles;
        for (size_t i = 0; i < used; ++i) styles += "," + std::string(placed[i]);
        size_t from = offset(pieces[2]) + pieces[2].size();
        std::string_view tail = span(line_.substr(from, 0), pieces.back());
        std::string meant = std::string(trimRight(line_.substr(0, from))) + styles;
        warn(WarningKind::Arguments, misplaced, tx::format(tx::kFontStyle, {misplaced, number, meant}),
             Fix{from, tail.size(), styles, S::SetFont});
    }

    static size_t quoteCount(std::string_view text) {
        return static_cast<size_t>(std::count(text.begin(), text.end(), '"'));  // no Big5 byte of a character is '"'
    }

    // The text with its commas written full-width.
    static std::string fullWidthCommas(std::string_view text) {
        std::string out;
        for (size_t at = 0; at < text.size();) {
            size_t n = charBytes(text, at);
            if (n == 1 && text[at] == ',')
                out += "\xA1\x41";  // ，
            else
                out.append(text.substr(at, n));
            at += n;
        }
        return out;
    }

    // The quotes of each piece as the list is cut: a piece with an odd number of
    // them is a text cut at a comma ("你好,小明" in quotes) or one whose closing
    // quote was forgotten ("紅色,5). False (and a warning) when a piece has one.
    bool quotesPaired(std::string_view text, ListShape shape) {
        std::vector<std::string_view> pieces;
        forEachPiece(text, [&](std::string_view piece, size_t) { pieces.push_back(piece); });
        std::optional<Statement> statement = facts_.meaning.statement;
        for (size_t i = 0; i < pieces.size(); ++i) {
            std::string_view piece = pieces[i];
            if (quoteCount(piece) % 2 == 0) continue;
            if (quoteReported_) return false;
            quoteReported_ = true;
            if (!piece.starts_with('"')) {
                warn(WarningKind::QuoteNotClosed, piece, tx::format(tx::kQuotesUnpaired, {piece}));
                return false;
            }
            // Its closing quote a few pieces on, with bare pieces between: one text.
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                size_t quotes = quoteCount(pieces[j]);
                if (quotes == 0) continue;
                if (quotes == 1 && pieces[j].ends_with('"')) {
                    std::string_view cut = span(piece, pieces[j]);
                    warn(WarningKind::SplitComma, cut, tx::format(tx::kCommaInQuotes, {cut}),
                         Fix{offset(cut), cut.size(), fullWidthCommas(cut), statement});
                    return false;
                }
                break;
            }
            auto quotesAfter = [&](auto test) {
                return std::all_of(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, pieces.end(),
                                   [&](std::string_view p) { return test(quoteCount(p)); });
            };
            bool last = i + 1 == pieces.size();
            std::string closed = std::string(piece) + '"';
            if (last) {
                warn(WarningKind::QuoteNotClosed, piece, tx::format(tx::kQuoteNotClosed, {lastChar(piece), closed}),
                     Fix{offset(piece) + piece.size(), 0, "\"", statement});
            } else if (shape.arguments > 0 && pieces.size() <= shape.arguments &&
                       quotesAfter([](size_t q) { return q % 2 == 0; })) {
                // The pieces after it are arguments of their own: 畫圓 …,"紅色,5.
                warn(WarningKind::QuoteNotClosed, piece, tx::format(tx::kQuoteBeforeComma, {piece, closed}),
                     Fix{offset(piece) + piece.size(), 0, "\"", statement});
            } else if (shape.arguments > 0 && i < shape.arguments && quotesAfter([](size_t q) { return q == 0; })) {
                // More pieces than the statement takes: the text runs to the end.
                std::string_view cut = span(piece, pieces.back());
                std::string fixed = fullWidthCommas(cut) + '"';
                warn(WarningKind::QuoteNotClosed, cut, tx::format(tx::kQuoteToTheEnd, {cut, fixed}),
                     Fix{offset(cut), cut.size(), fixed, statement});
            } else {
                warn(WarningKind::QuoteNotClosed, piece, tx::format(tx::kQuotesUnpaired, {piece}));
            }
            return false;
        }
        return true;
    }

    // Whether a comma stands in the text outside quotes.
    static bool commaOutsideQuotes(std::string_view text) {
        bool inQuotes = false;
        for (size_t at = 0; at < text.size(); at += charBytes(text, at)) {
            if (text[at] == '"') inQuotes = !inQuotes;
            if (text[at] == ',' && !inQuotes) return true;
        }
        return false;
    }

    // False (and a warning) when a comma of the list stands inside brackets (one
    // inside quotes in them is the quotes' matter).
    bool commasInBrackets(std::string_view text) {
        std::string_view rest = text;
        while (!rest.empty()) {
            std::string_view token = takeToken(rest);
            if (token.empty()) break;
            if (token[0] == '(' && commaOutsideQuotes(token)) {
                warn(WarningKind::SplitComma, token, tx::format(tx::kCommaInBrackets, {token}));
                return false;
            }
        }
        return true;
    }

    // A quoted text that runs to the end of the line: the run takes its last
    // character for the closing quote. Closed where the text plainly ends: at the
    // end of the line, before an if's 就, before the name an input fills.
    void checkOpenQuote() {
        const LineMeaning& m = facts_.meaning;
        bool expressionLine = m.role == LineRole::Store || m.role == LineRole::FunctionCall;
        static constexpr Statement kTextStatements[] = {S::Show,      S::Input,    S::If,      S::While, S::Case,
                                                        S::PlayMedia, S::Internet, S::RunSoft, S::For};
        bool textStatement =
            m.role == LineRole::Statement &&
            std::find(std::begin(kTextStatements), std::end(kTextStatements), m.statement) != std::end(kTextStatements);
        if (!expressionLine && !textStatement) return;
        if (quoteCount(rest_) % 2 == 0) return;
        std::string_view open = rest_.substr(rest_.rfind('"'));
        std::string_view text = trimRight(open);
        if (text.size() <= 1) return;
        std::string_view dropped = lastChar(text);
        std::string_view body = text;  // where the closing quote goes after
        bool fixable = true;
        if (m.statement == S::If && m.role == LineRole::Statement) {
            // The run drops the then-word first: the text ends before it.
            std::string_view kept = Interpreter::ifCondition(rest_);
            size_t keptEnd = offset(kept) + kept.size();
            if (keptEnd <= offset(text)) return;
            body = trimRight(line_.substr(offset(text), keptEnd - offset(text)));
            dropped = lastChar(body);
        } else if (m.statement == S::Input && m.role == LineRole::Statement) {
            // 輸入 "你叫什麼名字? 名字: the last word is the name.
            size_t blank = body.rfind(' ');
            std::string_view name = blank == std::string_view::npos ? std::string_view() : body.substr(blank + 1);
            fixable = !name.empty() && firstToken(name) == name;
            if (fixable) body = trimRight(body.substr(0, blank));
        }
        // "你好 + 名字, "(a)": where the text was meant to end is not plain.
        for (std::string_view mark : {"+", "\xA1\xCF", ")", ","})
            if (body.find(mark) != std::string_view::npos) fixable = false;
        fixable = fixable && body.size() > 1;
        std::string_view part = span(open, text);
        quoteReported_ = true;
        if (!fixable) {
            warn(WarningKind::QuoteNotClosed, part, tx::format(tx::kQuoteNotClosedWhere, {dropped}));
            return;
        }
        std::string closed = std::string(body) + '"';
        warn(WarningKind::QuoteNotClosed, part, tx::format(tx::kQuoteNotClosed, {dropped, closed}),
             Fix{offset(body) + body.size(), 0, "\"", m.statement});
    }

    void colourArgument(std::string_view piece) {
        if (namesAColour(piece)) textMeant(piece);  // 紅色 without its quotes
        if (!isQuotedText(piece)) return;
        std::string_view name = piece.substr(1, piece.size() - 2);
        if (name.empty() || std::string_view(".0123456789").find(name[0]) != std::string_view::npos) return;
        if (namesAColour(name)) return partColourName(piece, name);
        facts_.colourNames.push_back({std::string(name), offset(piece), piece.size()});
    }

    // "藍": a part of a colour's name finds the first colour holding it, 深藍色,
    // where the learner meant 藍色.
    void partColourName(std::string_view piece, std::string_view name) {
        const NamedColor* found = nullptr;
        const NamedColor* meant = nullptr;
        const std::string whole = std::string(name) + tx::word("色");
        for (const NamedColor& colour : namedColors()) {
            if (!found && occursIn(name, colour.spellingsBig5)) found = &colour;
            if (holdsSpelling(colour.spellingsBig5, whole)) meant = &colour;
        }
        if (!found || !meant || found == meant || holdsSpelling(found->spellingsBig5, name)) return;
        std::string quoted = "\"" + meant->nameBig5 + "\"";
        warn(WarningKind::ColourName, piece, tx::format(tx::kPartColourName, {name, found->nameBig5, quoted}),
             Fix{offset(piece), piece.size(), quoted, facts_.meaning.statement});
    }

    // 顯示圖形 draws files whose last three letters are bmp, jpg or gif, all small or
    // all capital letters; "風景.jpeg" and "貓.png" draw nothing and say nothing.
    void pictureEnding(std::string_view piece) {
        if (!isQuotedText(piece)) return;
        std::string_view name = piece.substr(1, piece.size() - 2);
        if (name.size() < 4 || name.find('.') == std::string_view::npos) return;
        static constexpr std::string_view kEndings[] = {"bmp", "BMP", "jpg", "JPG", "gif", "GIF"};
        std::string_view ending = name.substr(name.size() - 3);
        if (std::find(std::begin(kEndings), std::end(kEndings), ending) != std::end(kEndings)) return;
        warn(WarningKind::Arguments, piece, tx::format(tx::kPictureEnding, {name}));
    }

    // --- conditions, taken apart as the run takes them apart

    void checkEndsInN() {
        std::string_view condition = trim(rest_);
        std::string_view last = lastChar(condition);
        if (last != "n" && last != "N") return;
        if (squeezed(copyChars(condition, charCount(condition) - 3, 4)) == "then") return;
        size_t end = offset(condition) + condition.size();
        std::string then = thenWordFor(word_);
        warn(WarningKind::Condition, condition, tx::format(tx::kEndsInN, {then}),
             Fix{end, 0, " " + then, facts_.meaning.statement});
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

    // A connector as the run tests it: a one-character token with a blank after it.
    static std::string connectorWord(std::string_view token) {
        std::string word(token);
        if (charCount(token) == 1) word += ' ';
        return word;
    }

    static bool isAndWord(std::string_view token) {
        return occursIn(connectorWord(token), keywords().andWords);
    }

    static bool isConnector(std::string_view token) {
        if (token.empty() || token[0] == '(') return false;
        return occursIn(connectorWord(token), keywords().orWords) || isAndWord(token);
    }

    void needsBrackets(std::string_view first, std::string_view rest) {
        std::string_view part = side(first, rest);
        std::optional<Fix> fix;
        // A side that starts with "=" has nothing to put in brackets.
        if (!isComparison(first))
            fix = Fix{offset(part), part.size(), "(" + std::string(part) + ")", facts_.meaning.statement};
        warn(WarningKind::Condition, part, tx::format(tx::kNeedsBrackets, {part}), std::move(fix));
    }

    void thenWord(std::string_view word, bool isIf) {
        if (isIf) {
            std::string then = thenWordFor(word_);
            warn(WarningKind::Condition, word, tx::format(tx::kThenWordIf, {word, then}),
                 Fix{offset(word), word.size(), then, facts_.meaning.statement});
        } else {
            warn(WarningKind::Condition, word, tx::format(tx::kThenWordOther, {word}),
                 Fix{offset(word), word.size(), "", facts_.meaning.statement});
        }
    }

    void condition(std::string_view text, bool isIf) {
        if (depth_ >= kDeepestGroup) return;
        Deeper deeper(depth_);
        std::string_view rest = trimRight(text);
        bool afterComparison = false;
        std::vector<std::string_view> comparisons, connectors;
        while (true) {
            std::string_view token = takeToken(rest);
            if (token.empty()) return chainOrder(comparisons, connectors);
            if (token[0] == '(' && !isComparison(firstToken(trimLeft(rest)))) {
                if (afterComparison) return extraWords(token, rest, isIf);
                condition(inside(token), false);
                comparisons.push_back(token);
                afterComparison = true;
                continue;
            }
            if (isConnector(token)) {
                connectors.push_back(token);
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
            if (comparisonSpelling(opText, rest)) return;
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
            // Compared by size: both sides are numbers in a program that runs.
            if (op != "=" && op != kFullEquals)
                for (std::string_view side : {left, right})
                    if (isPlainWord(side)) facts_.holdsNumber.emplace_back(side);
            expression(left);
            expression(right);
            comparisons.push_back(span(left, right));
            afterComparison = true;
        }
    }

    // "甲 或 乙 且 丙": the run joins the comparisons from the right, 甲 或 (乙 且 丙),
    // where a learner reads from the left. Told, with both readings, when 且 and 或
    // stand in one chain; which was meant only the learner knows.
    void chainOrder(const std::vector<std::string_view>& comparisons, const std::vector<std::string_view>& connectors) {
        if (comparisons.size() < 3 || connectors.size() != comparisons.size() - 1) return;
        bool mixed = std::any_of(connectors.begin(), connectors.end(), isAndWord) !=
                     std::all_of(connectors.begin(), connectors.end(), isAndWord);
        if (!mixed) return;
        size_t last = comparisons.size() - 1;
        std::string fromRight(comparisons[last]), fromLeft(comparisons[0]);
        for (size_t i = last; i-- > 0;) {
            fromRight = std::string(comparisons[i]) + " " + std::string(connectors[i]) + " " +
                        (i + 1 == last ? fromRight : "(" + fromRight + ")");
        }
        for (size_t i = 1; i <= last; ++i) {
            fromLeft = (i == 1 ? fromLeft : "(" + fromLeft + ")") + " " + std::string(connectors[i - 1]) + " " +
                       std::string(comparisons[i]);
        }
        std::string_view chain = span(comparisons.front(), comparisons.back());
        warn(WarningKind::ChainOrder, chain, tx::format(tx::kChainOrder, {fromRight, fromLeft}));
    }

    // "==", "=>", "=<" and "!=" of other languages: the run reads "=" and then a
    // right side that starts with an operator. Mended to the language's own sign.
    bool comparisonSpelling(std::string_view opText, std::string_view rest) {
        std::string meant;
        std::string_view written = opText;
        if (opText == "=" && !rest.empty() && (rest[0] == '=' || rest[0] == '>' || rest[0] == '<')) {
            written = line_.substr(offset(opText), 2);
            meant = rest[0] == '=' ? "=" : std::string(1, rest[0]) + "=";
        } else if (opText == "!" && rest.starts_with('=')) {
            written = line_.substr(offset(opText), 2);
            meant = "<>";
        } else {
            return false;
        }
        warn(WarningKind::Condition, written, tx::format(tx::kComparisonSpelling, {written, meant}),
             Fix{offset(written), written.size(), meant, facts_.meaning.statement});
        return true;
    }

    void extraWords(std::string_view token, std::string_view rest, bool isIf) {
        if (isThenLike(token) && trim(rest).empty()) return thenWord(token, isIf);
        std::string_view extra = span(token, trimRight(rest).empty() ? token : trimRight(rest));
        warn(WarningKind::Condition, extra, tx::format(tx::kExtraWords, {extra}));
    }

    std::string_view line_;
    LineFacts& facts_;
    std::string_view word_, rest_;
    static constexpr int kDeepestGroup = 64;
    struct Deeper {
        explicit Deeper(int& depth) : depth_(depth) { ++depth_; }
        ~Deeper() { --depth_; }
        int& depth_;
    };
    int depth_ = 0;  // groups being read, one inside the other
    bool judgeReads_ = true;
    std::vector<const char*> textsMeant_;  // where plain words stand for texts
    bool quoteReported_ = false;  // one warning on quotes is enough for a line
};

}  // namespace

LineFacts readLineFacts(std::string_view line) {
    LineFacts facts;
    facts.text = std::string(line);
    facts.meaning = meaningOf(line);
    LineCheck(line, facts).run();
    return facts;
}

bool isThenWord(std::string_view word) {
    return isThenLike(word);
}

std::string thenWordFor(std::string_view ifWord) {
    if (ifWord == "if") return "then";
    if (ifWord == "If") return "Then";
    if (ifWord == "IF") return "THEN";
    return std::string(kThen);
}

std::string_view statementSpellingHolding(std::string_view word, Statement statement) {
    return spellingHolding(word, statementEntry(statement).keywordsBig5);
}

std::string nameThatStores(std::string_view word) {
    return safeName(word);
}

}  // namespace tolvik::reading
