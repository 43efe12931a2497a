// The causes of a name with no value: first those its own line shows, then those
// of the program around it, each tried in the order that names the plainer cause.
#include "reading/name_causes.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_set>

#include "interpreter/colors.h"
#include "interpreter/functions.h"
#include "interpreter/interpreter.h"
#include "interpreter/text.h"
#include "reading/expression_words.h"
#include "reading/interface_language.h"
#include "reading/reading_texts.h"

namespace tolvik::reading {

namespace {

namespace tx = texts;
using S = Statement;

// Whether a character ends a word as the run cuts words, or stands around one
// (a bracket, a quote, a Tab).
bool separates(std::string_view ch) {
    if (ch.size() == 1) return std::strchr(" \t+-*/^<>=,()\"", ch[0]) != nullptr;
    static constexpr std::string_view kFullWidth[] = {"\xA1\x40", "\xA1\xCF", "\xA1\xD0",
                                                      "\xA1\xD1", "\xA1\xD2", "\xA1\xD7"};  // 　 ＋ － × ÷ ＝
    return std::find(std::begin(kFullWidth), std::end(kFullWidth), ch) != std::end(kFullWidth);
}

// The byte offset of the first place where `name` stands as a word of `line`;
// npos for none.
size_t findWord(std::string_view line, std::string_view name) {
    if (name.empty()) return std::string_view::npos;
    std::string_view previous;
    for (size_t at = 0; at < line.size(); at += charBytes(line, at)) {
        size_t end = at + name.size();
        if (line.substr(at).starts_with(name) && (previous.empty() || separates(previous)) &&
            (end >= line.size() || separates(line.substr(end, charBytes(line, end)))))
            return at;
        previous = line.substr(at, charBytes(line, at));
    }
    return std::string_view::npos;
}

bool isColourSpelling(std::string_view word) {
    return std::any_of(namedColors().begin(), namedColors().end(),
                       [&](const NamedColor& colour) { return holdsSpelling(colour.spellingsBig5, word); });
}

bool takesColours(const LineMeaning& meaning) {
    if (meaning.role != LineRole::Statement) return false;
    static constexpr Statement kDrawing[] = {S::BackGround, S::Line, S::Circle, S::Rect, S::Paint, S::SetFont};
    return std::find(std::begin(kDrawing), std::end(kDrawing), meaning.statement) != std::end(kDrawing);
}

size_t quotesIn(std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '"'));  // no Big5 byte of a character is '"'
}

// "那麼" ending a condition: the run looks for a variable of that name.
std::string thenWordCause(std::string_view line, const LineMeaning& meaning, std::string_view name) {
    if (!isThenWord(name) || meaning.role != LineRole::Statement) return {};
    if (meaning.statement != S::If && meaning.statement != S::While && meaning.statement != S::Case) return {};
    std::string_view written = trimRight(line);
    if (!written.ends_with(name)) return {};
    written.remove_suffix(name.size());
    if (!written.ends_with(' ') && !written.ends_with("\xA1\x40")) return {};
    if (meaning.statement != S::If) return tx::format(tx::kThenWordOther, {name});
    return tx::format(tx::kThenWordIf, {name, thenWordFor(line.substr(meaning.wordStart, meaning.wordLength))});
}

// A colour written without quotes, or a quoted colour word the language lacks,
// which the colour argument looks up as a variable.
std::string colourCause(std::string_view line, const LineMeaning& meaning, std::string_view name) {
    if (isColourSpelling(name)) return tx::format(tx::kCauseColourQuotes, {name});
    std::string quoted = '"' + std::string(name) + '"';
    if (takesColours(meaning) && line.find(quoted) != std::string_view::npos)
        return tx::format(tx::kCauseNotAColour, {name, colourNameList()});
    return {};
}

// A word the learner wrote inside quotes that the run reads outside them: the
// quotes are not paired, or a comma of an argument list cut the text.
std::string quoteCause(std::string_view line, std::string_view name) {
    size_t at = findWord(line, name);
    if (at == std::string_view::npos) return {};
    size_t before = quotesIn(line.substr(0, at));
    bool insideAsWritten = before % 2 == 1;
    size_t opened = insideAsWritten ? line.rfind('"', at - 1) : at;
    bool commaBetween = line.substr(opened, at - opened).find(',') != std::string_view::npos;
    bool holdsQuote = name.find('"') != std::string_view::npos;
    if (commaBetween) return tx::format(tx::kCauseQuoteComma, {name});
    if (holdsQuote || (insideAsWritten && quotesIn(line) % 2 == 1)) return tx::format(tx::kCauseQuotes, {name});
    return {};
}

// "開根號 16": a function's name with no bracket right after it is read as a
// variable. Said for a one-character name only when what it was meant to take
// follows it.
std::string functionCause(std::string_view line, std::string_view name) {
    if (!isFunctionSpelling(name)) return {};
    size_t at = findWord(line, name);
    if (at == std::string_view::npos) return {};
    std::string_view rest = line.substr(at + name.size());
    std::string_view token = takeToken(rest);
    std::string meant(name);
    if (token.empty() || token[0] == '"' || std::strchr("+-*/^<>=,", token[0]) != nullptr) {
        if (charCount(name) < 2) return {};
        meant += tx::word("(…)");
    } else if (token[0] == '(') {
        meant.append(token);
    } else {
        meant += '(' + std::string(token) + ')';
    }
    return tx::format(tx::kCauseFunctionBrackets, {name, meant});
}

// "橘色" in a drawing statement, unquoted: a colour word the language lacks.
std::string colourWordCause(std::string_view line, const LineMeaning& meaning, std::string_view name) {
    static const std::string colour = tx::word("色"), colourWord = tx::word("顏色");
    if (!takesColours(meaning) || charCount(name) < 2 || !name.ends_with(colour) || name == colourWord) return {};
    if (findWord(line, name) == std::string_view::npos) return {};
    return tx::format(tx::kCauseNotAColour, {name, colourNameList()});
}

// The line without blanks and Tabs.
std::string squeezed(std::string_view line) {
    std::string out;
    for (size_t at = 0; at < line.size(); at += charBytes(line, at)) {
        std::string_view ch = line.substr(at, charBytes(line, at));
        if (ch != " " && ch != "\t" && ch != "\xA1\x40") out.append(ch);
    }
    return out;
}

// Whether a line reads as an attempt to store into `name`: "名字 += 1",
// "我的 分數 = 3", a Tab before the name, or an input that names it.
bool meantToStore(const LineFacts& facts, std::string_view name) {
    if (facts.meaning.role == LineRole::Store) return false;
    std::string written = squeezed(facts.text);
    if (written.starts_with(name) && written.size() > name.size()) {
        std::string_view after = std::string_view(written).substr(name.size());
        if (std::strchr("=+-*/", after[0]) != nullptr || after.starts_with("\xA1\xD7")) return true;
    }
    return facts.meaning.role == LineRole::Statement && facts.meaning.statement == S::Input &&
           findWord(facts.text, name) != std::string_view::npos;
}

// The first of the causes, tried in order, that is not empty.
template <class... Causes>
std::string firstCause(Causes&&... causes) {
    std::string found;
    ((found.empty() ? void(found = causes()) : void()), ...);
    return found;
}

// The characters of a text, each as its bytes.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size(); at += charBytes(text, at))
        characters.push_back(text.substr(at, charBytes(text, at)));
    return characters;
}

// Equal but for the case of ASCII letters (a Big5 trail byte may be a letter: the
// characters are compared whole).
bool sameButCase(std::string_view a, std::string_view b) {
    std::vector<std::string_view> x = charactersOf(a), y = charactersOf(b);
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](std::string_view p, std::string_view q) {
               if (p.size() != 1 || q.size() != 1) return p == q;
               return std::tolower(static_cast<unsigned char>(p[0])) == std::tolower(static_cast<unsigned char>(q[0]));
           });
}

// Two names of two characters or more that differ in one character: one changed,
// one left out or one added ("得份" and "得分", "總分" and "總分數").
bool oneCharacterApart(std::string_view a, std::string_view b) {
    std::vector<std::string_view> x = charactersOf(a), y = charactersOf(b);
    if (x.size() > y.size()) std::swap(x, y);
    if (x.size() < 2 || y.size() - x.size() > 1) return false;
    size_t head = 0;
    while (head < x.size() && x[head] == y[head]) ++head;
    size_t tail = 0;
    while (tail < x.size() - head && x[x.size() - 1 - tail] == y[y.size() - 1 - tail]) ++tail;
    return x.size() == y.size() ? head + tail + 1 == x.size() : head + tail == x.size();
}

bool readsName(const LineFacts& facts, std::string_view name) {
    return std::any_of(facts.reads.begin(), facts.reads.end(), [&](const NameUse& read) { return read.name == name; });
}

// A store that reads the name it stores into: "總和 = 總和 + i".
bool readsOwnName(const LineFacts& facts) {
    return facts.meaning.role == LineRole::Store && !facts.givesValue.empty() &&
           readsName(facts, facts.givesValue.front());
}

// The rest of a line after its first word.
std::string_view restOf(const LineFacts& facts) {
    return std::string_view(facts.text).substr(facts.meaning.wordStart + facts.meaning.wordLength);
}

// A name for keeping a loop variable's last value.
std::string keepingName(std::string_view name) {
    static constexpr tx::Text kLast{"最後的", "last"};
    std::string keeping = tx::madeName(kLast, name);
    return readLine(keeping + " = 1").statement == S::Assignment ? keeping : nameThatStores(keeping);
}

// What a sum or a product starts from: 1 for a product, 0 for a sum.
std::string startingValue(std::string_view expression, std::string_view name) {
    std::string_view rest = expression, previous;
    for (std::string_view token = takeToken(rest); !token.empty(); previous = token, token = takeToken(rest)) {
        if (token != name) continue;
        std::string_view probe = rest;
        for (std::string_view op : {previous, takeToken(probe)})
            if (op == "*" || op == "/" || op == "\xA1\xD1" || op == "\xA1\xD2") return "1";
        break;
    }
    return "0";
}

// A store of the empty text: "這層 = \"\"".
bool storesEmptyText(const LineFacts& facts) {
    return facts.meaning.role == LineRole::Store && trim(readAssignment(restOf(facts)).text) == "\"\"";
}

// A variable is removed at its loop's end only while it is among the first
// pairs of the table; with this many names made before the loop it is not.
constexpr size_t kRemovablePairs = 15;

}  // namespace

const std::string& colourNameList() {
    // Chinese names for a Chinese interface, the English spellings for an English one.
    static const std::array<std::string, 2> lists = [] {
        std::array<std::string, 2> made;
        for (const NamedColor& colour : namedColors()) {
            if (!made[0].empty()) made[0] += tx::word("、");
            if (!made[1].empty()) made[1] += ", ";
            made[0] += colour.nameBig5;
            std::string_view spellings = colour.spellingsBig5;
            spellings.remove_prefix(std::min(spellings.size(), spellings.find(' ') + 1));
            made[1] += spellings.substr(0, spellings.find(' '));
        }
        return made;
    }();
    return lists[interfaceLanguage() == InterfaceLanguage::English ? 1 : 0];
}

std::string whyNoValueInLine(std::string_view line, std::string_view name) {
    LineMeaning meaning = meaningOf(line);
    return firstCause([&] { return thenWordCause(line, meaning, name); },
                      [&] { return colourCause(line, meaning, name); }, [&] { return quoteCause(line, name); },
                      [&] { return functionCause(line, name); }, [&] { return colourWordCause(line, meaning, name); });
}

NameCauses::NameCauses(const LinesView& lines, int firstLine) : lines_(lines), firstLine_(firstLine) {
    auto index = std::make_shared<Index>();
    index->firstSub = lines.size();
    index->outermostLoop.assign(static_cast<size_t>(lines.size()), -1);
    struct Open {
        BlockKind kind;
        int head;
    };
    std::vector<Open> open;
    for (int i = 0; i < lines.size(); ++i) {
        const LineFacts& facts = lines[i];
        if (facts.meaning.role == LineRole::SubHeader && index->firstSub == lines.size()) index->firstSub = i;
        const bool main = i < index->firstSub;
        if (facts.givesUnknownNames) index->unknownGivers.push_back(i);
        for (const std::string& family : facts.givesValueFamily) index->familyGivers.emplace_back(i, family);
        if (main && readsOwnName(facts)) {
            index->selfStores.push_back(i);
            index->follow(facts.givesValue.front());
        }
        if (facts.opens == BlockKind::For || facts.opens == BlockKind::While) open.push_back({facts.opens, i});
        if (!open.empty()) index->outermostLoop[static_cast<size_t>(i)] = open.front().head;
        if (facts.closes != BlockKind::For && facts.closes != BlockKind::While) continue;
        auto match = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.kind == facts.closes; });
        if (match == open.rend()) continue;
        // A for head gives its variable a value (one built with "&" is a family).
        const std::vector<std::string>& variable = lines[match->head].givesValue;
        if (match->kind == BlockKind::For && main && !variable.empty())
            index->follow(variable.front()).loops.push_back({match->head, i});
        open.erase(std::next(match).base());
    }
    if (!index->followed.empty())
        for (int i = 0; i < lines.size(); ++i)
            for (const std::string& name : lines[i].givesValue)
                for (Followed& known : index->followed)
                    if (known.name == name) known.givers.push_back(i);
    index_ = std::move(index);
}

bool NameCauses::alikeForNames(const LineFacts& a, const LineFacts& b) {
    auto readNames = [](const LineFacts& facts) {
        std::vector<std::string_view> names;
        for (const NameUse& read : facts.reads) names.push_back(read.name);
        return names;
    };
    return (a.meaning.role == LineRole::SubHeader) == (b.meaning.role == LineRole::SubHeader) &&
           a.givesValue == b.givesValue && a.givesValueFamily == b.givesValueFamily &&
           a.givesUnknownNames == b.givesUnknownNames && a.opens == b.opens && a.closes == b.closes &&
           readsOwnName(a) == readsOwnName(b) && readNames(a) == readNames(b);
}

// Few names are followed (a program's loop variables and sums): looked up in turn.
const NameCauses::Followed* NameCauses::Index::find(std::string_view name) const {
    for (const Followed& f : followed)
        if (f.name == name) return &f;
    return nullptr;
}

NameCauses::Followed& NameCauses::Index::follow(std::string_view name) {
    for (Followed& f : followed)
        if (f.name == name) return f;
    return followed.emplace_back(Followed{std::string(name), {}, {}});
}

bool NameCauses::givenBetween(const Followed& name, int after, int before) const {
    auto inRange = [&](const std::vector<int>& lines) {
        auto next = std::upper_bound(lines.begin(), lines.end(), after);
        return next != lines.end() && *next < before;
    };
    if (inRange(name.givers) || inRange(index_->unknownGivers)) return true;
    return std::any_of(index_->familyGivers.begin(), index_->familyGivers.end(), [&](const auto& family) {
        return family.first > after && family.first < before && name.name.starts_with(family.second);
    });
}

const std::vector<int>& NameCauses::warnedLines() const {
    if (!warnedLines_) {
        warnedLines_.emplace();
        for (int i = 0; i < lines_.size(); ++i)
            if (!lines_[i].warnings.empty()) warnedLines_->push_back(i);
    }
    return *warnedLines_;
}

const std::vector<std::string>& NameCauses::givenNames() const {
    if (!givenNames_) {
        givenNames_.emplace();
        std::unordered_set<std::string> seen;
        for (int i = 0; i < lines_.size(); ++i)
            for (const std::string& name : lines_[i].givesValue)
                if (seen.insert(name).second) givenNames_->push_back(name);
    }
    return *givenNames_;
}

std::string NameCauses::whyNoValue(int line, std::string_view name) const {
    const LineFacts& facts = lines_[line];
    std::string_view text = facts.text;
    auto given = [&] {
        const std::vector<std::string>& names = givenNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    return firstCause([&] { return thenWordCause(text, facts.meaning, name); },
                      [&] { return colourCause(text, facts.meaning, name); }, [&] { return quoteCause(text, name); },
                      [&] { return storedAsStatement(name); }, [&] { return lineMeantToStore(line, name); },
                      [&] { return loopRemoved(line, name); }, [&] { return firstPass(line, name); },
                      [&] { return functionCause(text, name); },
                      [&] { return given() ? std::string() : colourWordCause(text, facts.meaning, name); },
                      [&] { return spelledLike(name); });
}

// "x = 5" runs 輸入: the line meant to store into the name stores nothing.
std::string NameCauses::storedAsStatement(std::string_view name) const {
    for (int k : warnedLines()) {
        const LineFacts& facts = lines_[k];
        for (const Warning& warning : facts.warnings) {
            if (warning.kind != WarningKind::NameIsStatement ||
                std::string_view(facts.text).substr(warning.start, warning.length) != name)
                continue;
            std::string_view spelling = statementSpellingHolding(name, facts.meaning.statement);
            return tx::format(tx::kCauseStoredAsStatement,
                              {name, numberOf(k), trim(facts.text), spelling.empty() ? name : spelling,
                               tx::statementWord(facts.meaning.statement), nameThatStores(name)});
        }
    }
    return {};
}

// Another line meant to store into the name that reads otherwise ("分數 += 10").
std::string NameCauses::lineMeantToStore(int line, std::string_view name) const {
    for (int k : warnedLines())
        if (k != line && meantToStore(lines_[k], name))
            return tx::format(tx::kCauseLineMeantToStore, {name, numberOf(k)});
    return {};
}

// The for loop that removed the name before the line reads it, with nothing
// giving it a value in between. Lines of 副程式 are not judged: they may run
// inside the loop.
const NameCauses::ForLoop* NameCauses::loopThatRemoved(int line, std::string_view name) const {
    const Followed* variable = followed(name);
    if (!inMainProgram(line) || !variable) return nullptr;
    // The last loop that ended before the line.
    auto after = std::partition_point(variable->loops.begin(), variable->loops.end(),
                                      [&](const ForLoop& loop) { return loop.next < line; });
    if (after == variable->loops.begin()) return nullptr;
    const ForLoop& loop = *std::prev(after);
    if (givenBetween(*variable, loop.next, line) || givenInSubs(*variable)) return nullptr;
    // The names made before the loop, itself aside.
    std::unordered_set<std::string_view> made;
    for (int i = 0; i < loop.head && made.size() < kRemovablePairs; ++i)
        for (const std::string& given : lines_[i].givesValue)
            if (given != name) made.insert(given);
    return made.size() < kRemovablePairs ? &loop : nullptr;
}

std::string NameCauses::loopRemoved(int line, std::string_view name) const {
    const ForLoop* loop = loopThatRemoved(line, name);
    if (!loop) return {};
    return tx::format(tx::kCauseLoopRemoved, {name, numberOf(loop->head), keepingName(name)});
}

std::vector<Warning> NameCauses::firstPassWarnings(int line) const {
    const LineFacts& facts = lines_[line];
    const std::string& name = facts.givesValue.front();
    const Followed* stored = followed(name);
    if (!stored || givenInSubs(*stored)) return {};
    // 滑鼠 or "A&I = …" before it may have given the name its value.
    auto givesBefore = [&](int given) { return given < line; };
    if (std::any_of(index_->unknownGivers.begin(), index_->unknownGivers.end(), givesBefore) ||
        std::any_of(index_->familyGivers.begin(), index_->familyGivers.end(),
                    [&](const auto& family) { return family.first < line && name.starts_with(family.second); }))
        return {};
    const NameUse& read =
        *std::find_if(facts.reads.begin(), facts.reads.end(), [&](const NameUse& r) { return r.name == name; });
    auto warnHere = [&](std::string text, std::optional<Fix> fix = std::nullopt) {
        return Warning{WarningKind::NoValueYet, line, read.start, read.length, std::move(text), std::move(fix)};
    };
    std::string_view expression = trimLeft(readAssignment(restOf(facts)).text);
    const bool joinsText = expression.find('"') != std::string_view::npos;
    auto previous = std::lower_bound(stored->givers.begin(), stored->givers.end(), line);
    const bool givenBefore = previous != stored->givers.begin();
    // Given a value before, only the empty text is none.
    if (givenBefore && (!joinsText || !storesEmptyText(lines_[*std::prev(previous)]))) return {};
    if (joinsText) {
        // Started with a text, the join takes an empty name.
        if (firstToken(expression) != name) return {};
        const Fix startWithText{static_cast<size_t>(expression.data() - facts.text.data()), 0, "\"\" + ",
                                S::Assignment};
        const std::string meant(trim(applyFix(facts.text, startWithText)));
        return {warnHere(tx::format(givenBefore ? tx::kCauseEmptyText : tx::kCauseFirstPassText, {name, meant}),
                         startWithText)};
    }
    if (int misspelt = misspeltStore(line, name); misspelt >= 0) {
        const LineFacts& other = lines_[misspelt];
        std::string_view written =
            std::string_view(other.text).substr(other.meaning.wordStart, other.meaning.wordLength);
        return {warnHere(tx::format(tx::kCauseStoredElsewhere, {name, numberOf(misspelt), written})),
                Warning{WarningKind::NoValueYet, misspelt, other.meaning.wordStart, other.meaning.wordLength,
                        tx::format(tx::kSpeltOtherwise, {written, numberOf(line), name}),
                        Fix{other.meaning.wordStart, other.meaning.wordLength, name, S::Assignment}}};
    }
    std::string start = startingValue(expression, name);
    int loop = outermostLoop(line);
    if (loop >= 0) return {warnHere(tx::format(tx::kCauseFirstPassInLoop, {name, numberOf(loop), start}))};
    return {warnHere(tx::format(tx::kCauseFirstPass, {name, start}))};
}

// A store before `line`, in the main program, into a name spelt like `name`
// that no line reads: "總合 = 0" meant for the 總和 the loop adds to.
int NameCauses::misspeltStore(int line, std::string_view name) const {
    for (int k = 0; k < line; ++k) {
        const LineFacts& facts = lines_[k];
        if (facts.meaning.role != LineRole::Store || facts.givesValue.empty()) continue;
        const std::string& written = facts.givesValue.front();
        if (written == name || (!sameButCase(written, name) && !oneCharacterApart(written, name))) continue;
        bool read = false;
        for (int i = 0; i < lines_.size() && !read; ++i) read = readsName(lines_[i], written);
        if (!read) return k;
    }
    return -1;
}

// "總和 = 總和 + i" as the first store: the first time it runs, 總和 has nothing.
std::string NameCauses::firstPass(int line, std::string_view name) const {
    if (!std::binary_search(index_->selfStores.begin(), index_->selfStores.end(), line) ||
        lines_[line].givesValue.front() != name)
        return {};
    for (const Warning& warning : firstPassWarnings(line))
        if (warning.line == line) return warning.text;
    return {};
}

std::string NameCauses::spelledLike(std::string_view name) const {
    const std::vector<std::string>& names = givenNames();
    for (const std::string& given : names)
        if (given != name && sameButCase(given, name)) return tx::format(tx::kCauseSpelling, {name, given});
    for (const std::string& given : names)
        if (given != name && oneCharacterApart(given, name)) return tx::format(tx::kCauseSpelling, {name, given});
    return {};
}

void NameCauses::checkFirstStores(std::vector<Warning>& out, int onlyLine) const {
    for (int i : index_->selfStores) {
        // Another line is warned only for the store that gives the name its first value.
        const Followed* stored = followed(lines_[i].givesValue.front());
        if (onlyLine >= 0 && i != onlyLine && (!stored || stored->givers.front() != i)) continue;
        for (Warning& warning : firstPassWarnings(i))
            if (onlyLine < 0 || warning.line == onlyLine) out.push_back(std::move(warning));
    }
}

void NameCauses::checkLoopVariables(std::vector<Warning>& out, int onlyLine) const {
    const std::vector<Followed>& followed = index_->followed;
    if (std::none_of(followed.begin(), followed.end(), [](const Followed& f) { return !f.loops.empty(); })) return;
    int first = onlyLine >= 0 ? onlyLine : 0;
    int last = onlyLine >= 0 ? onlyLine + 1 : std::min(index_->firstSub, lines_.size());
    for (int i = first; i < last; ++i)
        for (const NameUse& read : lines_[i].reads)
            if (std::string text = loopRemoved(i, read.name); !text.empty())
                out.push_back(
                    {WarningKind::LoopVariableGone, i, read.start, read.length, std::move(text), std::nullopt});
}

}  // namespace tolvik::reading
