// The block statements: if/else, select/case, while, for, subroutine calls and
// returns. Blocks keep no state of their own beyond the stacks of the run;
// a skipped block is passed over with a block scan that counts nested blocks of
// its own kind in a depth text.
#include <algorithm>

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

// A depth text counts open nested blocks, one letter each.
void closeOne(std::string& depth) { depth.pop_back(); }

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
    return std::find(stack.begin(), stack.end(), index) != stack.end();
}

// Drops n leading tokens and the blanks before what is left.
std::string_view mySkipTokens(std::string_view text, int n) {
    for (int i = 0; i < n; ++i) takeToken(text);
    return myTrimLeft(text);
}

}  // namespace

bool Interpreter::myRunIf(std::string_view rest) {
    std::string_view condition = myTrim(rest);
    std::string_view last = lastChar(condition);
    if (last == kThenChinese) {
        condition.remove_suffix(last.size());
    } else if (last == "n" || last == "N") {
        // "then" in any case: its last four characters go, whatever they are.
        condition = myCopy(condition, 1, myLength(condition) - 4);
    }
    return myCondition(condition, eval_) != -1;
}

void Interpreter::myRunIfLine(std::string_view rest) {
    if (myRunIf(rest)) return;
    // Skip to the else at this level, or past the end of the if.
    std::string depth, word;
    while (scanNextWord(word)) {
        if (occursIn(word, kw_.ifScan)) {
            depth += 'I';
        } else if (occursIn(word, kw_.of(Statement::EndIf))) {
            if (depth.empty()) return;
            closeOne(depth);
        } else if (occursIn(word, kw_.of(Statement::Else)) && depth.empty()) {
            return;
        }
    }
}

void Interpreter::myRunElse() {
    // The then-part has run: pass over the else-part to the end of the if.
    std::string depth, word;
    while (scanNextWord(word)) {
        if (occursIn(word, kw_.ifScan)) {
            depth += 'I';
        } else if (occursIn(word, kw_.of(Statement::EndIf))) {
            if (depth.empty()) return;
            closeOne(depth);
        }
    }
}

void Interpreter::myRunCase(std::string_view rest) {
    if (myCondition(rest, eval_) != -1) return;
    // Skip to the next case of this select, or to its end; both run next.
    std::string depth, word;
    while (scanNextWord(word)) {
        if (occursIn(word, kw_.caseScan) && depth.empty()) {
            --lineIndex_;
            return;
        }
        if (occursIn(word, kw_.of(Statement::Select))) {
            depth += 'C';
        } else if (occursIn(word, kw_.of(Statement::EndSelect))) {
            if (depth.empty()) {
                --lineIndex_;
                return;
            }
            closeOne(depth);
        }
    }
}

void Interpreter::myRunWhile(std::string_view rest) {
    if (!isOnStack(whileStack_, lineIndex_)) whileStack_.push_back(lineIndex_);
    if (myCondition(rest, eval_) != -1) return;
    popLine(whileStack_);
    std::string depth, word;
    while (scanNextWord(word)) {
        if (occursIn(word, kw_.of(Statement::While))) {
            depth += 'N';
        } else if (occursIn(word, kw_.of(Statement::EndWhile))) {
            if (depth.empty()) return;
            closeOne(depth);
        }
    }
}

void Interpreter::myRunEndWhile() { jumpTo(topOf(whileStack_) - 1); }

void Interpreter::myRunForLine(std::string_view rest) {
    std::string marked;
    if (!isOnStack(forStack_, lineIndex_)) {
        forStack_.push_back(lineIndex_);
        marked = "1 ";  // the first-pass mark
        marked.append(rest);
        rest = marked;
    }
    if (myRunFor(rest)) return;
    popLine(forStack_);
    std::string depth, word;
    while (scanNextWord(word)) {
        if (occursIn(word, kw_.of(Statement::For))) {
            depth += 'N';
        } else if (occursIn(word, kw_.of(Statement::Next))) {
            if (depth.empty()) return;
            closeOne(depth);
        }
    }
}

bool Interpreter::myRunFor(std::string_view rest) {
    VariableTable& vars = process_.variables;
    std::string_view w = takeToken(rest);
    bool firstPass = w == "1";
    std::string name(w);
    if (firstPass) {
        name = std::string(takeToken(rest));
        std::string_view start = myGetToken(mySkipTokens(rest, 1));
        vars.set(name, eval_.myNumber(start));
    }
    std::string value = vars.get(name);
    rest = mySkipTokens(rest, 3);  // "=", the start, "到": not examined
    std::string_view endToken = myGetToken(rest);
    rest.remove_prefix(endToken.size());
    std::string end = eval_.myNumber(endToken);
    rest = myTrimLeft(rest);
    int step = rest.empty() ? 1 : toInteger(eval_.myNumber(mySkipTokens(rest, 1)));
    int current = toInteger(value);
    if (!firstPass) {
        // Whole numbers of 32 bits that wrap around, as the language has always counted.
        current = static_cast<int>(static_cast<unsigned>(current) + static_cast<unsigned>(step));
    }
    int last = toInteger(end);
    if ((current > last && step > 0) || (current < last && step < 0)) {
        vars.remove(name);
        return false;
    }
    vars.set(name, integerText(current));
    return true;
}

void Interpreter::myRunNext() { jumpTo(topOf(forStack_) - 1); }

void Interpreter::myRunCall(std::string_view rest) {
    std::string_view name = myTrimLeft(rest);
    std::string_view wanted = myTrimRight(name);
    for (int i = 0; i < lineCount_; ++i) {
        std::string_view line = lineAt(i);
        std::string_view word = takeToken(line);
        if (occursIn(word, kw_.subHeader) && myTrimRight(myTrimLeft(line)) == wanted) {
            returnStack_.push_back(lineIndex_);
            jumpTo(i);
            return;
        }
    }
    const Messages& m = messages();
    host_.showMessage(m.subNotFoundOpen + std::string(name) + m.subNotFoundClose);
}

void Interpreter::myRunReturn() {
    if (returnStack_.empty()) {
        host_.showMessage(messages().cannotReturn);
        return;
    }
    int index = returnStack_.back();
    returnStack_.pop_back();
    jumpTo(index);
}

}  // namespace tolvik
