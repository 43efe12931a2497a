// What one run of a class did, read from the runner's transcript with its trace:
// how it ended, on which line, and what it showed, each with the program line that
// showed it. Questions and their answers, and the variables, are left out: they are
// how a program asks, not what it shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvik::cli {

enum class RunEnding {
    Finished,    // after the last line or a quit
    Fault,       // a run-time fault
    StepLimit,   // --max-steps
    TimeLimit,   // --timeout, or killed when it did not stop by itself
    Unreadable,  // the program file could not be read; nothing ran
    Crashed,     // the runner ended without saying how the run ended
};

// One thing the program showed: a transcript line (UTF-8, as the transcript writes
// it) and the program line (from 1) that ran when it came; 0 before any line ran.
struct ShownLine {
    std::string text;
    int line = 0;
    bool operator==(const ShownLine&) const = default;
};

struct RunOutcome {
    RunEnding ending = RunEnding::Crashed;
    std::string faultMessage;  // UTF-8, the language's exact text
    int lastLine = 0;          // the line that ran last: the fault's line (from 1; 0 when none ran)
    std::vector<ShownLine> shown;
    bool shownCut = false;  // more was shown than is kept
};

// How many shown lines are kept of one run: a program that shows in an endless loop
// must not fill the memory; the first differing one comes long before.
inline constexpr size_t kMaxShownLines = 20000;

// Reads the transcript line by line as the run writes it.
class TranscriptReader {
public:
    // One line, without its line feed.
    void read(std::string_view line);
    // Whether "end" has come.
    bool ended() const { return ended_; }
    // What was read so far. Without "end" the run counts as crashed.
    const RunOutcome& outcome() const { return outcome_; }
    RunOutcome& outcome() { return outcome_; }

private:
    RunOutcome outcome_;
    bool ended_ = false;
    bool stopped_ = false;
};

// The transcript's escapes undone: "\\n" is a line feed, "\\r" a carriage
// return, "\\\\" a backslash.
std::string unescapeTranscript(std::string_view text);

// How a run ended, as the transcript's last line says it ("end", "fault: ...",
// "stopped: time limit"): what is compared with the model's ending.
std::string endingText(const RunOutcome& outcome);

}  // namespace tolvik::cli
