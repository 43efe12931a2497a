// The answers to a program's questions: where the answer lines come from (an
// answers file or the terminal) and what a line means for each kind of question.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/host.h"

namespace tolvik::cli {

// A supply of answer lines (UTF-8). nullopt means the answers have run out.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // The next line. `question` (UTF-8) says what is asked, for a source that asks
    // a person; a list of prepared answers ignores it.
    virtual std::optional<std::string> next(const std::string& question) = 0;
};

// Prepared answers, used in order.
class AnswerList : public AnswerSource {
public:
    AnswerList() = default;
    // The lines of an answers file: split at LF, a CR before it dropped, a UTF-8
    // byte order mark ignored, no empty last line made by the final LF.
    explicit AnswerList(std::string_view fileText);
    std::optional<std::string> next(const std::string& question) override;

private:
    std::deque<std::string> lines_;
};

// Asks on the terminal: the question goes to `prompts`, the answer is one line of
// `in`. End of input runs the answers out for good.
class TerminalAnswers : public AnswerSource {
public:
    TerminalAnswers(std::istream& in, std::ostream& prompts) : in_(in), prompts_(prompts) {}
    std::optional<std::string> next(const std::string& question) override;

private:
    std::istream& in_;
    std::ostream& prompts_;
};

// What an answer line means (results in Big5). nullopt is "the answers ran out".
// Input: the typed text, "<cancel>" or no answer cancels.
InputAnswer inputAnswer(const std::optional<std::string>& line);
// Yes/no: "是", "yes" or "y" in any case is Yes; anything else and no answer is No.
bool yesAnswer(const std::optional<std::string>& line);
// Choice: the text in the box; with no answer the text the box started with.
std::string choiceAnswer(const std::optional<std::string>& line, const std::string& initialText);
// Key wait: a key name; "沒有" (a time-out) when no answer or an empty line.
std::string keyAnswer(const std::optional<std::string>& line);
// Mouse pick: "X,Y"; 0,0 with no answer or a line of another form.
Point pointAnswer(const std::optional<std::string>& line);

}  // namespace tolvik::cli
