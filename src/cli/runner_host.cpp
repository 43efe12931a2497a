// The headless host: answers, transcript and plain output, system reports.
#include "cli/runner_host.h"

#include <ostream>

#include "cli/runner_texts.h"
#include "encoding/big5.h"
#include "interpreter/transcript.h"
#include "reading/fault_explanation.h"
#include "reading/reading_texts.h"

namespace tolvik::cli {

namespace {

// The question put to a person at the terminal (UTF-8).
std::string listQuestion(const std::string& question, const std::vector<std::string>& choices) {
    std::string text = big5ToUtf8(question) + " [";
    for (size_t i = 0; i < choices.size(); ++i) text += (i ? " | " : "") + big5ToUtf8(choices[i]);
    return text + "]";
}

// Why the run stopped, for a person reading the error stream.
std::string stoppedWords(const std::string& limit) {
    if (limit == "step limit") return texts::say(texts::kStoppedStepLimit);
    if (limit == "time limit") return texts::say(texts::kStoppedTimeLimit);
    return texts::say(texts::kStoppedInterrupted);
}

}  // namespace

void RunnerHost::record(const std::string& line) {
    if (transcript_) out_ << line << '\n' << std::flush;
}

void RunnerHost::report(const std::string& line) {
    (transcript_ ? out_ : err_) << line << '\n' << std::flush;
}

// "FILE:LINE: " for a line of the error stream; "FILE: " where no line is known.
std::string RunnerHost::where(int lineIndex) const {
    return programFile_ + (lineIndex >= 0 ? ":" + std::to_string(lineIndex + 1) : std::string()) + ": ";
}

// The transcript names the fault; the error stream also says where it happened.
void RunnerHost::reportFault(const std::string& message, int lineIndex) {
    record(transcript::fault(message));
    err_ << where(lineIndex) << big5ToUtf8(message) << '\n';
    // Beside the language's exact text, what it means for the learner.
    if (!transcript_) {
        std::string explanation = reading::explainFault(message, reading::MessagePlace(program_, lineIndex));
        if (!explanation.empty()) err_ << where(lineIndex) << big5ToUtf8(explanation) << '\n';
    }
    err_ << std::flush;
}

void RunnerHost::reportEnd() {
    record(transcript::end());
}

void RunnerHost::reportStopped(const std::string& limit, int lineIndex) {
    if (transcript_)
        record(transcript::stopped(limit));
    else
        err_ << where(lineIndex) << stoppedWords(limit) << '\n' << std::flush;
}

void RunnerHost::showMessage(const std::string& text) {
    if (transcript_) return record(transcript::show(text));
    out_ << big5ToUtf8(text) << '\n' << std::flush;
    // The language's own error messages are explained beside them, as faults are,
    // by the cause the running line and the program show.
    const int line = runningLine_ ? runningLine_() : -1;
    std::string explanation = reading::explainMessage(text, reading::MessagePlace(program_, line));
    if (!explanation.empty()) err_ << where(line) << big5ToUtf8(explanation) << '\n' << std::flush;
}

InputAnswer RunnerHost::inputBox(const std::string& caption, const std::string& prompt) {
    out_ << std::flush;
    InputAnswer answer = inputAnswer(answers_.next(big5ToUtf8(caption) + ": " + big5ToUtf8(prompt)));
    record(transcript::input(caption, prompt, answer));
    return answer;
}

bool RunnerHost::askYesNo(const std::string& question) {
    out_ << std::flush;
    // The prompt a person at the terminal reads; both answers are taken in either language.
    static constexpr reading::texts::Text kYesNo{"%1 (是/否)", "%1 (yes/no)"};
    bool yes = yesAnswer(answers_.next(reading::texts::formatUtf8(kYesNo, {big5ToUtf8(question)})));
    record(transcript::ask(question, yes));
    return yes;
}

std::string RunnerHost::choose(const std::string& question, const std::vector<std::string>& choices,
                               const std::string& initialText) {
    out_ << std::flush;
    std::string answer = choiceAnswer(answers_.next(listQuestion(question, choices)), initialText);
    record(transcript::choose(question, choices, answer));
    return answer;
}

std::string RunnerHost::waitKey(int timeoutMs) {
    out_ << std::flush;
    std::string name = keyAnswer(answers_.next(texts::say(texts::kKeyPrompt)));
    record(transcript::key(timeoutMs, name));
    return name;
}

void RunnerHost::pause() {
    record(transcript::pause());
}

Point RunnerHost::pickPoint() {
    out_ << std::flush;
    Point point = pointAnswer(answers_.next(texts::say(texts::kMousePrompt)));
    record(transcript::mouse(point));
    return point;
}

void RunnerHost::beep() {
    if (transcript_)
        record(transcript::beep());
    else
        err_ << '\a' << std::flush;
}

void RunnerHost::openAddress(const std::string& address) {
    report(transcript::open(address));
    if (system_) system_->openAddress(big5ToUtf8(address));
}

void RunnerHost::startProgram(const std::string& commandLine) {
    report(transcript::exec(commandLine));
    if (system_) system_->startProgram(big5ToUtf8(commandLine));
}

void RunnerHost::playMedia(const std::string& path) {
    report(transcript::media(path));  // the headless runner plays nothing
}

}  // namespace tolvik::cli
