// The run loop, the statement dispatch and the block scan.
#include "interpreter/interpreter.h"

#include <algorithm>
#include <new>

#include "encoding/text_lines.h"
#include "interpreter/fault.h"
#include "interpreter/host.h"
#include "interpreter/messages.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

// How often the run loop lets the host look at its window system: often enough to
// stop a runaway program at once, rarely enough to cost nothing.
constexpr long long kPollEverySteps = 256;

}  // namespace

std::vector<std::string> splitProgramLines(std::string_view text) {
    return splitLines(text);
}

Interpreter::Interpreter(ProcessState& process, Host& host)
    : process_(process),
      host_(host),
      eval_(process.variables, process.args, host),
      functions_(eval_, workingFolder_),
      kw_(keywords()) {
    eval_.setFunctionTable(&functions_);
}

Interpreter::~Interpreter() {
    process_.args.ownTexts();  // the program's text goes with the interpreter
}

std::string_view Interpreter::lineAt(int index) const {
    if (index < 0 || index >= lineCount_) return {};
    return lines_[static_cast<size_t>(index)];
}

const Interpreter::LineInfo& Interpreter::readLineInfo(int index) {
    static const LineInfo pastTheEnd = [] {  // reads empty: a comment
        LineInfo info;
        info.known = true;
        return info;
    }();
    if (index < 0 || index >= lineCount_) return pastTheEnd;
    LineInfo& info = lineInfo_[static_cast<size_t>(index)];
    if (!info.known) {
        LineReading reading = readLine(lines_[static_cast<size_t>(index)]);
        info.statement = reading.statement;
        info.wordStart = static_cast<uint32_t>(reading.wordStart);
        info.wordLength = static_cast<uint32_t>(reading.wordLength);
        info.rest = lines_[static_cast<size_t>(index)].substr(reading.wordStart + reading.wordLength);
        info.known = true;
    }
    return info;
}

std::string_view Interpreter::wordOf(int index) {
    const LineInfo& info = lineInfo(index);
    return lineAt(index).substr(info.wordStart, info.wordLength);
}

std::string_view Interpreter::currentWord() {
    return wordOf(lineIndex_);
}

RunResult Interpreter::run(std::vector<std::string> lines, std::string workingFolder, RunOptions options) {
    // One buffer for the whole program, so that the evaluator can tell the texts
    // that lie in it.
    program_.clear();
    for (const std::string& line : lines) program_ += line;
    lines_.clear();
    size_t at = 0;
    for (const std::string& line : lines) {
        lines_.emplace_back(program_.data() + at, line.size());
        at += line.size();
    }
    eval_.setStableText(program_);
    workingFolder_ = std::move(workingFolder);
    functions_.seedRandom(options.randomSeed);
    lineCount_ = static_cast<int>(lines_.size());
    lineInfo_.assign(lines_.size(), LineInfo{});
    forHeads_.clear();
    lineIndex_ = 0;
    running_ = true;
    whileStack_.clear();
    forStack_.clear();
    returnStack_.clear();
    RunWatcher* watcher = host_.runWatcher();
    process_.variables.setWatcher(watcher);
    // The slots outlive the program's text, which they may borrow from.
    struct AfterRun {
        ProcessState& process;
        ~AfterRun() {
            process.variables.setWatcher(nullptr);
            process.args.ownTexts();
        }
    } afterRun{process_};

    return watcher ? runLines<true>(options, watcher) : runLines<false>(options, nullptr);
}

// Inlined into the run loop: one call less for every line.
[[gnu::always_inline]] inline void Interpreter::execute(Statement statement, std::string_view rest) {
    switch (statement) {
#define TOLVIK_DISPATCH(kind, keywords, handler) \
    case Statement::kind:                        \
        handler(rest);                           \
        break;
        TOLVIK_STATEMENTS(TOLVIK_DISPATCH)
#undef TOLVIK_DISPATCH
    }
}

// The run loop; a watched run tells its watcher of every line first (a separate
// copy, so that an unwatched run does not even test for one).
template <bool kWatched>
RunResult Interpreter::runLines(const RunOptions& options, RunWatcher* watcher) {
    RunResult result;
    long long lookAt = 0;  // the next step that is a multiple of the poll or the step limit
    while (running_) {
        if (result.steps == lookAt) {
            if (options.maxSteps > 0 && result.steps >= options.maxSteps) {
                result.end = RunEnd::StepLimit;
                break;
            }
            if (result.steps % kPollEverySteps == 0) {
                host_.serveEvents();
                if (host_.stopRequested()) {
                    result.end = RunEnd::Stopped;
                    result.faultLine = lineIndex_ < lineCount_ ? lineIndex_ : -1;
                    break;
                }
            }
            lookAt = (result.steps / kPollEverySteps + 1) * kPollEverySteps;
            if (options.maxSteps > result.steps) lookAt = std::min(lookAt, options.maxSteps);
        }
        int current = lineIndex_;
        if (kWatched && current < lineCount_) {
            watcher->beforeLine(current, returnStack_);
            if (host_.stopRequested()) {
                result.end = RunEnd::Stopped;
                result.faultLine = current;
                break;
            }
        }
        ++result.steps;
        const LineInfo& info = lineInfo(current);
        try {
            execute(info.statement, info.rest);
        } catch (const RunFault& fault) {
            result.end = RunEnd::Fault;
            result.faultMessage = fault.what();
            result.faultLine = current;
            break;
        } catch (const std::bad_alloc&) {
            result.end = RunEnd::Fault;
            result.faultMessage = fault_text::kOutOfMemory;
            result.faultLine = current;
            break;
        }
        if (++lineIndex_ > lineCount_) running_ = false;
    }
    return result;
}

int Interpreter::scanFrom(int start, Scan kind) {
    // The depth counts the nested blocks of the scan's own kind that are open.
    int depth = 0;
    auto is = [](std::string_view word, const std::string& list) {
        return !word.empty() && matchesWithBlank(word, list);  // a blank line matches nothing
    };
    auto isStatement = [&is](std::string_view word, Statement statement) {
        return is(word, statementEntry(statement).keywordsBig5);
    };
    for (int index = start + 1; index < lineCount_; ++index) {
        std::string_view word = wordOf(index);
        switch (kind) {
            case Scan::IfSkip:
            case Scan::ElseSkip:
                if (is(word, kw_.ifScan)) {
                    ++depth;
                } else if (isStatement(word, Statement::EndIf)) {
                    if (depth == 0) return index;
                    --depth;
                } else if (kind == Scan::IfSkip && isStatement(word, Statement::Else) && depth == 0) {
                    return index;
                }
                break;
            case Scan::CaseSkip:
                // The next case of this select, or its end, is the next line to run.
                if (is(word, kw_.caseScan) && depth == 0) return index - 1;
                if (isStatement(word, Statement::Select)) {
                    ++depth;
                } else if (isStatement(word, Statement::EndSelect)) {
                    if (depth == 0) return index - 1;
                    --depth;
                }
                break;
            case Scan::WhileSkip:
            case Scan::ForSkip: {
                Statement open = kind == Scan::WhileSkip ? Statement::While : Statement::For;
                Statement close = kind == Scan::WhileSkip ? Statement::EndWhile : Statement::Next;
                if (isStatement(word, open)) {
                    ++depth;
                } else if (isStatement(word, close)) {
                    if (depth == 0) return index;
                    --depth;
                }
                break;
            }
        }
    }
    // Every line from here on reads empty and matches nothing: the block has no
    // end, and the run ends as after the last line.
    return -1;
}

void Interpreter::skipBlock(Scan kind) {
    int& end = lineInfo_[static_cast<size_t>(lineIndex_)].scanEnd;
    if (end == LineInfo::kUnknown) end = scanFrom(lineIndex_, kind);
    if (end < 0) {
        running_ = false;
        lineIndex_ = lineCount_;
    } else {
        lineIndex_ = end;
    }
}

}  // namespace tolvik
