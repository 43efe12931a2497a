// Reading the transcript: each tagged line sorted into what the program showed,
// what it asked, the trace and the run's end.
#include "cli/class_run/transcript_reading.h"

#include <array>
#include <charconv>

namespace tolvik::cli {

namespace {

// The tags of a program's questions and of the trace's variables: not compared.
constexpr std::array<std::string_view, 8> kNotShown = {
    "input: ", "ask: ", "choose: ", "key: ", "mouse: ", "set: ", "unset: ", "pause"};

// The test is on the line's beginning only. "pause" has no colon, so a bare "pause" line matches
// too.
bool isNotShown(std::string_view line) {
    for (std::string_view tag : kNotShown)
        if (line.starts_with(tag)) return true;
    return false;
}

// The number of "line: N", or 0 when it is none.
int traceLine(std::string_view line) {
    constexpr std::string_view kTag = "line: ";
    if (!line.starts_with(kTag)) return 0;
    int number = 0;
    line.remove_prefix(kTag.size());
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), number);
    // The whole rest must be digits: "line: 12" gives 12, "line: 12x" gives 0.
    return ec == std::errc() && end == line.data() + line.size() ? number : 0;
}

}  // namespace

std::string unescapeTranscript(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Taking the escaped character here keeps it from being read again: two backslashes and an
        // "n" become one backslash and an "n", not a line feed.
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

void TranscriptReader::read(std::string_view line) {
    if (ended_) return;
    // 0 means no trace line, and the tests below go on.
    if (int number = traceLine(line)) {
        outcome_.lastLine = number;
    } else if (line == "end") {
        ended_ = true;
        // Crashed is the starting value, so finding it here means that no fault was told before; a
        // fault keeps its ending.
        if (!stopped_ && outcome_.ending == RunEnding::Crashed) outcome_.ending = RunEnding::Finished;
    } else if (line.starts_with("fault: ")) {
        outcome_.ending = RunEnding::Fault;
        // 7 is the length of "fault: ".
        outcome_.faultMessage = unescapeTranscript(line.substr(7));
    } else if (line == "stopped: time limit" || line == "stopped: step limit") {
        stopped_ = true;
        outcome_.ending = line.ends_with("time limit") ? RunEnding::TimeLimit : RunEnding::StepLimit;
    } else if (!isNotShown(line)) {
        // Each line gets the number of the last trace line: after "line: 3" a message is kept with
        // 3. Past the limit only the flag is set.
        if (outcome_.shown.size() < kMaxShownLines)
            outcome_.shown.push_back({std::string(line), outcome_.lastLine});
        else
            outcome_.shownCut = true;
    }
}

std::string endingText(const RunOutcome& outcome) {
    switch (outcome.ending) {
        case RunEnding::Finished:
            return "end";
        case RunEnding::Fault:
            // The message is unescaped here, so it may hold real line feeds.
            return "fault: " + outcome.faultMessage;
        case RunEnding::StepLimit:
            return "stopped: step limit";
        case RunEnding::TimeLimit:
            return "stopped: time limit";
        case RunEnding::Unreadable:
            return "unreadable";
        case RunEnding::Crashed:
            break;
    }
    return "crashed";
}

}  // namespace tolvik::cli
