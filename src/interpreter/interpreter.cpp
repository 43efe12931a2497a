// The run loop, the statement dispatch and the block scan.
#include "interpreter/interpreter.h"

#include "encoding/text_lines.h"

#include <new>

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
    eval_.setFunctionCaller(
        [this](std::string_view name, std::string_view group) { return functions_.call(name, group); });
}

std::string_view Interpreter::lineAt(int index) const {
    if (index < 0 || index >= lineCount_) return {};
    return lines_[static_cast<size_t>(index)];
}

const Interpreter::LineInfo& Interpreter::lineInfo(int index) {
    static const LineInfo pastTheEnd = [] {  // reads empty: a comment
        LineInfo info;
        info.known = true;
        return info;
    }();
    if (index < 0 || index >= lineCount_) return pastTheEnd;
    LineInfo& info = lineInfo_[static_cast<size_t>(index)];
    if (!info.known) {
        std::string_view line = lines_[static_cast<size_t>(index)];
        std::string_view trimmed = trimLeft(line);
        std::string_view token = firstToken(trimmed);
        std::string word(token);
        word += ' ';  // always, also to an empty word
        info.statement = classify(word);
        info.wordStart = static_cast<uint32_t>(line.size() - trimmed.size());
        info.wordLength = static_cast<uint32_t>(token.size());
        info.known = true;
    }
    return info;
}

Statement Interpreter::classify(std::string_view word) const {
    // `word` already carries its appended blank.
    for (size_t i = 0; i < kStatementCount; ++i)
        if (occursIn(word, kw_.statements[i])) return static_cast<Statement>(i);
    return Statement::Assignment;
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
    lineCount_ = static_cast<int>(lines_.size());
    lineInfo_.assign(lines_.size(), LineInfo{});
    forHeads_.clear();
    lineIndex_ = 0;
    running_ = true;
    whileStack_.clear();
    forStack_.clear();
    returnStack_.clear();

    RunResult result;
    while (running_) {
        if (options.maxSteps > 0 && result.steps >= options.maxSteps) {
            result.end = RunEnd::StepLimit;
            break;
        }
        if (result.steps % kPollEverySteps == 0) {
            host_.serveEvents();
            if (host_.stopRequested()) {
                result.end = RunEnd::Stopped;
                break;
            }
        }
        ++result.steps;
        int current = lineIndex_;
        const LineInfo& info = lineInfo(current);
        std::string_view line = lineAt(current);
        std::string_view word = line.substr(info.wordStart, info.wordLength);
        std::string_view rest = line.substr(info.wordStart + info.wordLength);
        try {
            execute(info.statement, word, rest);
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

void Interpreter::execute(Statement statement, std::string_view word, std::string_view rest) {
    switch (statement) {
        case Statement::Comment:
            break;
        case Statement::Input:
            runInput(rest);
            break;
        case Statement::Show:
            runShow(rest);
            break;
        case Statement::Beep:
            host_.beep();
            break;
        case Statement::Internet:
            runInternet(rest);
            break;
        case Statement::RunSoft:
            runSoftware(rest);
            break;
        case Statement::BackGround:
            runBackground(rest);
            break;
        case Statement::PlayMedia:
            runPlayMedia(rest);
            break;
        case Statement::ShowPicture:
            runShowPicture(rest);
            break;
        case Statement::Line:
            runLine(rest);
            break;
        case Statement::SetFont:
            runSetFont(rest);
            break;
        case Statement::TextOut:
            runTextOut(rest);
            break;
        case Statement::Circle:
            runCircle(rest);
            break;
        case Statement::Rect:
            runRect(rest);
            break;
        case Statement::Refresh:
            host_.refreshScreen();
            break;
        case Statement::Paint:
            runPaint(rest);
            break;
        case Statement::ShowMousePos:
            host_.showMouseCoordinates();
            break;
        case Statement::SaveScreen:
            host_.screen().saveScreen();
            break;
        case Statement::Pause:
            host_.pause();
            break;
        case Statement::LoadScreen:
            host_.screen().loadScreen();
            break;
        case Statement::While:
            runWhile(rest);
            break;
        case Statement::EndWhile:
            runEndWhile();
            break;
        case Statement::Next:
            runNext();
            break;
        case Statement::For:
            runFor(rest);
            break;
        case Statement::If:
            runIf(rest);
            break;
        case Statement::EndIf:
            break;
        case Statement::Else:
            runElse();
            break;
        case Statement::Case:
            runCase(rest);
            break;
        case Statement::Select:
            break;
        case Statement::EndSelect:
            break;
        case Statement::Quit:
            running_ = false;
            break;
        case Statement::Call:
            runCall(rest);
            break;
        case Statement::EndSub:
            runEndSub();
            break;
        case Statement::Assignment:
            // The editor's call snippet writes "執行副程式 name": a call as well.
            if (word == kw_.callSnippetWord)
                runCall(rest);
            else
                runAssignment(word, rest);
            break;
    }
}

int Interpreter::scanFrom(int start, Scan kind) {
    // The depth counts the nested blocks of the scan's own kind that are open.
    int depth = 0;
    auto is = [](std::string_view word, const std::string& list) {
        return !word.empty() && matchesWithBlank(word, list);  // a blank line matches nothing
    };
    for (int index = start + 1; index < lineCount_; ++index) {
        const LineInfo& info = lineInfo(index);
        std::string_view word = lines_[static_cast<size_t>(index)].substr(info.wordStart, info.wordLength);
        switch (kind) {
            case Scan::IfSkip:
            case Scan::ElseSkip:
                if (is(word, kw_.ifScan)) {
                    ++depth;
                } else if (is(word, kw_.of(Statement::EndIf))) {
                    if (depth == 0) return index;
                    --depth;
                } else if (kind == Scan::IfSkip && is(word, kw_.of(Statement::Else)) && depth == 0) {
                    return index;
                }
                break;
            case Scan::CaseSkip:
                // The next case of this select, or its end, is the next line to run.
                if (is(word, kw_.caseScan) && depth == 0) return index - 1;
                if (is(word, kw_.of(Statement::Select))) {
                    ++depth;
                } else if (is(word, kw_.of(Statement::EndSelect))) {
                    if (depth == 0) return index - 1;
                    --depth;
                }
                break;
            case Scan::WhileSkip:
            case Scan::ForSkip: {
                Statement open = kind == Scan::WhileSkip ? Statement::While : Statement::For;
                Statement close = kind == Scan::WhileSkip ? Statement::EndWhile : Statement::Next;
                if (is(word, kw_.of(open))) {
                    ++depth;
                } else if (is(word, kw_.of(close))) {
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
