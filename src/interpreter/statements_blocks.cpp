// The block statements: if/else, select/case, while, for, subroutine calls and
// returns, and the quit. Blocks keep no state of their own beyond the stacks of the
// run; a skipped block is passed over with a block scan that counts nested blocks
// of its own kind.
#include <algorithm>
#include <optional>

#include "interpreter/condition.h"
#include "interpreter/fault.h"
#include "interpreter/host.h"
#include "interpreter/interpreter.h"
#include "interpreter/messages.h"
#include "interpreter/numbers.h"
#include "interpreter/text.h"

namespace tolvik {

namespace {

constexpr std::string_view kThenChinese = "\xB4N";  // 就

// The line a closing line goes back to: the newest entry. A closing line with no
// open loop reads an empty entry, which is no whole number.
int topOf(const std::vector<int>& stack) {
    if (stack.empty()) throw RunFault(fault_text::invalidInteger(""));
    return stack.back();
}

void popLine(std::vector<int>& stack) {
    if (!stack.empty()) stack.pop_back();
}

bool isOnStack(const std::vector<int>& stack, int index) {
    // A loop head comes back from its own closing line with itself on top, so the
    // newest entry answers at once on every pass after the first.
    if (!stack.empty() && stack.back() == index) return true;
    return std::find(stack.begin(), stack.end(), index) != stack.end();
}

// Drops n leading tokens and the blanks before what is left.
std::string_view skipTokens(std::string_view text, int n) {
    for (int i = 0; i < n; ++i) takeToken(text);
    return trimLeft(text);
}

}  // namespace

std::string_view Interpreter::ifCondition(std::string_view rest) {
    std::string_view condition = trim(rest);
    std::string_view last = lastChar(condition);
    if (last == kThenChinese) {
        condition.remove_suffix(last.size());
    } else if (last == "n" || last == "N") {
        // "then" in any case: its last four characters go, whatever they are.
        condition = copyChars(condition, 1, charCount(condition) - 4);
    }
    return condition;
}

bool Interpreter::ifConditionHolds(std::string_view rest) {
    LineInfo& info = lineInfo_[static_cast<size_t>(lineIndex_)];
    if (!info.conditionKnown) {
        info.condition = ifCondition(rest);
        info.conditionKnown = true;
    }
    return evaluateCondition(info.condition, eval_, info.conditionParts) != -1;
}

// 如果 / If
void Interpreter::runIf(std::string_view rest) {
    // False: skip to the else at this level, or past the end of the if.
    if (!ifConditionHolds(rest)) skipBlock(Scan::IfSkip);
}

// 要不然 / Else: the then-part has run, so pass over the else-part to the end of the if.
void Interpreter::runElse(std::string_view) {
    skipBlock(Scan::ElseSkip);
}

// 結束如果 / EndIf: only the block scans look for it.
void Interpreter::runEndIf(std::string_view) {}

// 選擇 / Select: its cases decide; the line itself does nothing.
void Interpreter::runSelect(std::string_view) {}

// 條件 / Case
void Interpreter::runCase(std::string_view rest) {
    // False: the next case of this select, or its end, runs next.
    const CompiledCondition*& parts = lineInfo_[static_cast<size_t>(lineIndex_)].conditionParts;
    if (evaluateCondition(rest, eval_, parts) == -1) skipBlock(Scan::CaseSkip);
}

// 結束選擇 / EndCase: only the block scans look for it.
void Interpreter::runEndSelect(std::string_view) {}

// 當 / While
void Interpreter::runWhile(std::string_view rest) {
    if (!isOnStack(whileStack_, lineIndex_)) whileStack_.push_back(lineIndex_);
    if (evaluateCondition(rest, eval_, lineInfo_[static_cast<size_t>(lineIndex_)].conditionParts) != -1) return;
    popLine(whileStack_);
    skipBlock(Scan::WhileSkip);
}

// 結束當 / EndWhile
void Interpreter::runEndWhile(std::string_view) {
    jumpTo(topOf(whileStack_) - 1);
}

// 從 / For
void Interpreter::runFor(std::string_view rest) {
    LineInfo& info = lineInfo_[static_cast<size_t>(lineIndex_)];
    // A loop back from its own closing line, with itself on top of the stack.
    if (bool more = false; info.forHead >= 0 && !forStack_.empty() && forStack_.back() == lineIndex_ &&
                           countOn(forHeads_[static_cast<size_t>(info.forHead)], more)) {
        if (more) return;
        popLine(forStack_);
        skipBlock(Scan::ForSkip);
        return;
    }
    runForHead(info, rest);
}

// The rest of runFor: a first pass, or a pass that reads the line's texts.
void Interpreter::runForHead(LineInfo& info, std::string_view rest) {
    bool firstPass = false;
    if (!isOnStack(forStack_, lineIndex_)) {
        forStack_.push_back(lineIndex_);
        firstPass = true;
    }
    if (info.forHead < 0) {
        forHeads_.push_back(forHead(rest));
        info.forHead = static_cast<int>(forHeads_.size()) - 1;
    }
    const ForHead& cached = forHeads_[static_cast<size_t>(info.forHead)];
    bool more;
    if (cached.name == "1" && !firstPass) {
        // A variable named "1" reads as the first-pass mark: every pass is a first
        // pass, of what follows that word.
        std::string_view after = rest;
        takeToken(after);
        more = forPass(forHead(after), true);
    } else {
        more = forPass(cached, firstPass);
    }
    if (more) return;
    popLine(forStack_);
    skipBlock(Scan::ForSkip);
}

Interpreter::ForHead Interpreter::forHead(std::string_view rest) {
    // "從 name = start 到 end [累加 step]": the words after the name are read by
    // their positions, not examined.
    ForHead head;
    head.name = takeToken(rest);
    head.start = firstToken(skipTokens(rest, 1));
    rest = skipTokens(rest, 3);
    head.end = firstToken(rest);
    rest = trimLeft(rest.substr(head.end.size()));
    head.hasStep = !rest.empty();
    if (head.hasStep) head.step = skipTokens(rest, 1);
    head.endConstant = plainWholeNumber(head.end);
    if (head.hasStep) head.stepConstant = plainWholeNumber(head.step);
    head.countsByConstants = head.endConstant && (!head.hasStep || head.stepConstant) && head.name != "1";
    return head;
}

bool Interpreter::countOn(const ForHead& head, bool& more) {
    // A count the loop set, bounds written as numbers: no text to read.
    VariableTable& vars = process_.variables;
    int current = 0;
    if (!head.countsByConstants || !vars.heldWhole(head.place, current)) return false;
    int step = head.hasStep ? *head.stepConstant : 1;
    current = static_cast<int>(static_cast<unsigned>(current) + static_cast<unsigned>(step));
    more = !((current > *head.endConstant && step > 0) || (current < *head.endConstant && step < 0));
    if (more)
        vars.setWhole(head.name, current, &head.place);
    else
        vars.remove(head.name);
    return true;
}

bool Interpreter::forPass(const ForHead& head, bool firstPass) {
    VariableTable& vars = process_.variables;
    if (bool more = false; !firstPass && countOn(head, more)) return more;
    if (firstPass) vars.set(head.name, eval_.evaluateNumber(head.start), &head.place);
    // The variable is read before the bounds are evaluated and converted after them:
    // as its whole number when that is known, else as its text.
    int current = 0;
    bool currentKnown = vars.wholeValue(head.name, current, &head.place);
    std::string value = currentKnown ? std::string() : vars.get(head.name, &head.place);
    // A bound written as a plain whole number is known from the line alone.
    Evaluator::Value end = head.endConstant ? Evaluator::Value{} : eval_.evaluateNumberValue(head.end);
    int step = !head.hasStep       ? 1
               : head.stepConstant ? *head.stepConstant
                                   : eval_.evaluateNumberValue(head.step).toWhole();
    if (!currentKnown) current = toInteger(value);
    if (!firstPass) {
        // Whole numbers of 32 bits that wrap around, as the language has always counted.
        current = static_cast<int>(static_cast<unsigned>(current) + static_cast<unsigned>(step));
    }
    int last = head.endConstant ? *head.endConstant : end.toWhole();
    if ((current > last && step > 0) || (current < last && step < 0)) {
        vars.remove(head.name);
        return false;
    }
    vars.setWhole(head.name, current, &head.place);
    return true;
}

// 下一個 / Next
void Interpreter::runNext(std::string_view) {
    jumpTo(topOf(forStack_) - 1);
}

int Interpreter::findSubroutine(std::string_view name) {
    std::string_view wanted = trimRight(name);
    for (int i = 0; i < lineCount_; ++i) {
        const LineInfo& info = lineInfo(i);
        std::string_view line = lines_[static_cast<size_t>(i)];
        std::string_view word = line.substr(info.wordStart, info.wordLength);
        if (occursIn(word, kw_.subHeader) &&
            trimRight(trimLeft(line.substr(info.wordStart + info.wordLength))) == wanted)
            return i;
    }
    return -1;
}

// 執行 / Run, and the 執行副程式 of the editor's snippet
void Interpreter::runCall(std::string_view rest) {
    std::string_view name = trimLeft(rest);
    // The first header of that name, found once per call line.
    int& target = lineInfo_[static_cast<size_t>(lineIndex_)].callTarget;
    if (target == LineInfo::kUnknown) target = findSubroutine(name);
    if (target >= 0) {
        if (returnStack_.size() >= kMaxOpenCalls) throw RunFault(std::string(fault_text::kCallsTooDeep));
        returnStack_.push_back(lineIndex_);
        jumpTo(target);
        return;
    }
    const Messages& m = messages();
    host_.showMessage(m.subNotFoundOpen + std::string(name) + m.subNotFoundClose);
}

// 結束副程式 / EndSub
void Interpreter::runEndSub(std::string_view) {
    if (returnStack_.empty()) {
        host_.showMessage(messages().cannotReturn);
        return;
    }
    int index = returnStack_.back();
    returnStack_.pop_back();
    jumpTo(index);
}

// 結束程式 / Quit
void Interpreter::runQuit(std::string_view) {
    running_ = false;
}

}  // namespace tolvik
