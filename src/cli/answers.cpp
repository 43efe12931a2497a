// Answer lines and their meaning for each kind of question.
#include "cli/answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <istream>
#include <ostream>

#include "encoding/big5.h"

namespace tolvik::cli {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Compared byte for byte with the untrimmed line, so " <cancel>" or "<Cancel>" counts as typed
// text.
constexpr std::string_view kCancel = "<cancel>";
constexpr std::string_view kNoKey = "沒有";  // UTF-8 here; converted on the way out

std::string_view trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The unsigned char parameter matters: bytes of a UTF-8 character may be negative as plain char,
// which std::tolower must not be given.
std::string asciiLower(std::string_view s) {
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A whole number, possibly signed, with blanks around it and nothing else.
std::optional<int> wholeNumber(std::string_view s) {
    s = trimmed(s);
    // std::from_chars reads a leading minus but rejects a plus, so the plus is taken off first.
    if (s.starts_with('+')) s.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The pointer check refuses leftovers: "3.5" stops at the dot and gives nullopt. A number too
    // large for int is refused through ec.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

AnswerList::AnswerList(std::string_view text) {
    // Left in place, the mark would become part of the first answer.
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.emplace_back(line);
        // Without a final LF the rest is consumed whole, because npos + 1 wraps to 0 and the loop
        // would never end. "a\n\nb\n" gives "a", "" and "b": an empty line in the middle is an
        // answer of its own.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

std::optional<std::string> AnswerList::next(const std::string&) {
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

std::optional<std::string> TerminalAnswers::next(const std::string& question) {
    // Once the input has ended, the question is no longer printed either.
    if (!in_.good()) return std::nullopt;
    prompts_ << question << " > " << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
        // Nobody pressed Enter, so the prompt's line is ended here.
        prompts_ << '\n';
        return std::nullopt;
    }
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

InputAnswer inputAnswer(const std::optional<std::string>& line) {
    // An empty line is not a cancel: it is accepted as empty text.
    if (!line || *line == kCancel) return {};
    return {true, utf8ToBig5(*line)};
}

bool yesAnswer(const std::optional<std::string>& line) {
    if (!line) return false;
    std::string answer = asciiLower(trimmed(*line));
    return answer == "是" || answer == "yes" || answer == "y";
}

std::string choiceAnswer(const std::optional<std::string>& line, const std::string& initialText) {
    return line ? utf8ToBig5(*line) : initialText;
}

std::string keyAnswer(const std::optional<std::string>& line) {
    std::string_view name = line ? trimmed(*line) : std::string_view();
    // A line of blanks only is trimmed to nothing and so also becomes the time-out.
    return utf8ToBig5(name.empty() ? kNoKey : name);
}

Point pointAnswer(const std::optional<std::string>& line) {
    if (!line) return {};
    // The first comma splits the line: " 12 , 7 " gives 12 and 7, while "3,4,5" leaves "4,5" as
    // the second part, which is no whole number, so the point stays at its default.
    size_t comma = line->find(',');
    if (comma == std::string::npos) return {};
    auto x = wholeNumber(std::string_view(*line).substr(0, comma));
    auto y = wholeNumber(std::string_view(*line).substr(comma + 1));
    if (!x || !y) return {};
    return {*x, *y};
}

}  // namespace tolvik::cli
