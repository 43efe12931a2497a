// The parts of a join as the run reads them: the tokens before the first text (its
// head), then the runs of tokens between texts, each cut at its + signs.
#include "reading/join_reading.h"

#include <algorithm>
#include <span>

#include "interpreter/functions.h"
#include "interpreter/text.h"
#include "reading/expression_words.h"

namespace tolvik::reading {

namespace {

enum class TokenKind { Text, Group, Number, Operator, Call, Word };

struct Token {
    TokenKind kind;
    std::string_view text;  // a call holds its name and its group
};

// The tokens of an expression, a function's name and the group right after it as
// one call.
std::vector<Token> tokens(std::string_view expression) {
    std::vector<Token> out;
    std::string_view rest = trimRight(expression);
    while (true) {
        std::string_view token = takeToken(rest);
        if (token.empty()) break;
        TokenKind kind = TokenKind::Word;
        if (token[0] == '"') {
            kind = TokenKind::Text;
        } else if (token[0] == '(') {
            kind = TokenKind::Group;
        } else if (isNumberToken(token)) {
            kind = TokenKind::Number;
        } else if (isOperatorToken(token)) {
            kind = TokenKind::Operator;
        } else if (rest.starts_with('(')) {
            std::string_view group = firstToken(rest);
            rest.remove_prefix(group.size());
            token = {token.data(), token.size() + group.size()};
            kind = TokenKind::Call;
        }
        out.push_back({kind, token});
    }
    return out;
}

std::string_view callName(std::string_view call) {
    return call.substr(0, call.find('('));
}

FunctionValue callValue(const Token& token) {
    return functionValue(callName(token.text));
}

std::string_view span(std::span<const Token> run) {
    const char* start = run.front().text.data();
    const char* end = run.back().text.data() + run.back().text.size();
    return {start, static_cast<size_t>(end - start)};
}

std::string bracketed(std::string_view text) {
    return "(" + std::string(text) + ")";
}

// A run cut at its + signs into the values the learner joins or adds.
std::vector<std::span<const Token>> partsOf(std::span<const Token> run) {
    std::vector<std::span<const Token>> parts;
    size_t start = 0;
    for (size_t i = 0; i <= run.size(); ++i) {
        if (i < run.size() && !(run[i].kind == TokenKind::Operator && isPlus(run[i].text))) continue;
        if (i > start) parts.push_back(run.subspan(start, i - start));
        start = i + 1;
    }
    return parts;
}

// A value a join takes as it is: a variable's text or a group worked out.
bool joinsAsWritten(std::span<const Token> part) {
    return part.size() == 1 && (part[0].kind == TokenKind::Word || part[0].kind == TokenKind::Group);
}

// A part that is meant to be worked out: a number or an operator other than + in it.
bool isSum(std::span<const Token> part) {
    return std::any_of(part.begin(), part.end(), [](const Token& t) {
        return t.kind == TokenKind::Number || t.kind == TokenKind::Operator;
    });
}

// The tokens before the first text, with the + that joins them to it dropped.
void readHead(std::span<const Token> head, std::vector<JoinPart>& out) {
    while (!head.empty() && head.back().kind == TokenKind::Operator && isPlus(head.back().text))
        head = head.first(head.size() - 1);
    if (head.empty()) return;
    std::string_view written = span(head);
    std::string meant = "\"\" + " + (head.size() == 1 && head[0].kind == TokenKind::Group ? std::string(written)
                                     : head.size() == 1 ? std::string(written)
                                                        : bracketed(written));
    const Token& first = head.front();
    if (first.kind == TokenKind::Word) {
        // A variable holding a text starts the join itself: "名字 + \" 你好\"".
        bool onlyVariables = std::all_of(head.begin(), head.end(), [](const Token& t) {
            return t.kind == TokenKind::Word || (t.kind == TokenKind::Operator && isPlus(t.text));
        });
        out.push_back({JoinTrap::NumberFirst, written, meant, onlyVariables ? first.text : std::string_view()});
        return;
    }
    if (first.kind == TokenKind::Call) {
        FunctionValue value = callValue(first);
        if (value != FunctionValue::Number && value != FunctionValue::Clock) return;  // a text joins
    }
    if (head.size() == 1 && first.kind == TokenKind::Call) meant = "\"\" + " + bracketed(written);
    out.push_back({JoinTrap::NumberFirst, written, meant, {}});
}

// A run of tokens between two texts, or after the last.
void readBetween(std::span<const Token> run, std::vector<JoinPart>& out) {
    std::vector<std::span<const Token>> parts = partsOf(run);
    if (std::all_of(parts.begin(), parts.end(), joinsAsWritten)) return;
    bool sum = parts.size() == 1 ? isSum(parts[0]) : std::any_of(parts.begin(), parts.end(), isSum);
    if (sum) {
        // Written from its first part to its last: "年齡 + 1" is one value meant.
        std::string_view written = span({parts.front().data(), parts.back().data() + parts.back().size()});
        out.push_back({JoinTrap::NotComputed, written, bracketed(written), {}});
        return;
    }
    for (std::span<const Token> part : parts) {
        if (joinsAsWritten(part) || part.size() != 1 || part[0].kind != TokenKind::Call) continue;
        JoinTrap trap = callValue(part[0]) == FunctionValue::Clock ? JoinTrap::ClockNotCalled : JoinTrap::NotCalled;
        out.push_back({trap, part[0].text, bracketed(part[0].text), {}});
    }
}

// `written` with the parts' replacements, those of variables' values only when asked.
std::string mendedText(std::string_view written, const std::vector<JoinPart>& parts, bool numbers) {
    std::string out;
    const char* copied = written.data();
    for (const JoinPart& part : parts) {
        if (!part.variable.empty() && !numbers) continue;
        out.append(copied, part.written.data());
        out += part.meant;
        copied = part.written.data() + part.written.size();
    }
    out.append(copied, written.data() + written.size());
    return out;
}

std::vector<JoinPart> joinParts(const std::vector<Token>& all) {
    std::span<const Token> rest(all);
    auto firstText = std::find_if(all.begin(), all.end(), [](const Token& t) { return t.kind == TokenKind::Text; });
    if (firstText == all.end()) return {};
    std::vector<JoinPart> out;
    size_t head = static_cast<size_t>(firstText - all.begin());
    readHead(rest.first(head), out);
    rest = rest.subspan(head + 1);
    while (!rest.empty()) {
        auto next = std::find_if(rest.begin(), rest.end(), [](const Token& t) { return t.kind == TokenKind::Text; });
        size_t length = static_cast<size_t>(next - rest.begin());
        if (length > 0) readBetween(rest.first(length), out);
        rest = rest.subspan(std::min(rest.size(), length + 1));
    }
    return out;
}

// The variables worked out with -, * or / before the first text.
std::vector<std::string_view> workedOutOf(const std::vector<Token>& all) {
    auto worksOut = [](const Token& t) {
        return t.kind == TokenKind::Operator && !isPlus(t.text) && isArithmetic(t.text);
    };
    std::vector<std::string_view> names;
    for (size_t i = 0; i < all.size() && all[i].kind != TokenKind::Text; ++i) {
        if (all[i].kind != TokenKind::Word) continue;
        if ((i > 0 && worksOut(all[i - 1])) || (i + 1 < all.size() && worksOut(all[i + 1]))) names.push_back(all[i].text);
    }
    return names;
}

}  // namespace

JoinReading readJoin(std::string_view expression) {
    JoinReading reading;
    const std::vector<Token> all = tokens(expression);
    reading.workedOut = workedOutOf(all);
    reading.parts = joinParts(all);
    if (reading.parts.empty()) return reading;
    const JoinPart& first = reading.parts.front();
    const JoinPart& last = reading.parts.back();
    reading.written = {first.written.data(),
                       static_cast<size_t>(last.written.data() + last.written.size() - first.written.data())};
    reading.mended = mendedText(reading.written, reading.parts, false);
    reading.mendedIfNumbers = mendedText(reading.written, reading.parts, true);
    return reading;
}

bool givesNumber(std::string_view expression) {
    std::vector<Token> all = tokens(expression);
    bool number = false;
    for (const Token& token : all) {
        if (token.kind == TokenKind::Text) return false;
        if (token.kind == TokenKind::Number) number = true;
        if (token.kind == TokenKind::Operator && !isPlus(token.text)) number = true;
        if (token.kind == TokenKind::Call &&
            (callValue(token) == FunctionValue::Number || callValue(token) == FunctionValue::Clock))
            number = true;
    }
    return number;
}

std::vector<std::string_view> workedOut(std::string_view expression) {
    return workedOutOf(tokens(expression));
}

}  // namespace tolvik::reading
