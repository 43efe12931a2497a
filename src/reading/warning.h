// A warning of the line reading: a place in a program line where what is written
// and how the computer reads it differ, with its explanation for the learner and,
// where one is safe, the fix. Texts are Big5; places are byte offsets in the line.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/statements.h"

namespace tolvik::reading {

enum class WarningKind {
    NameIsStatement,      // "顏色 = 1" runs 背景顏色
    Condition,            // more than one thing on a side of a comparison, or a stray word
    SplitComma,           // a comma inside quotes or brackets of a list cut at every comma
    EndWord,              // "EndIf", "結束 如果": an end word the language does not have
    NotClosed,            // a block without its end line
    ClosedTwice,          // an end line without its block
    GluedWord,            // "顯示\"你好\"": no blank after the statement word
    RightToLeft,          // "8 / 4 / 2": * and / are worked out from the right
    FullWidth,            // "，（）＊／“”「」" where the language needs its own
    NoValue,              // a variable read but never given a value
    NoSuchSub,            // a call of a 副程式 that no line defines
    WalkedIntoSub,        // a 副程式 the run reaches from the line above
    ColourName,           // a quoted colour name the language does not know
    FunctionAsStatement,  // "選擇(…)" alone on a line runs the statement, not the function
    QuoteNotClosed,       // "顯示 \"你好": the last character is taken for the closing quote
    DoesNothing,          // "次數++", "我的 分數 = 3", "顯視 \"hi\"": no statement, no "= expression"
    NegativeOperand,      // "速度 * -1": a minus after *, / or - is no negative number
    LoopHead,             // "從 i = 10 到 1" runs no time; "到 寬 - 1": the end is one word
    AmpersandName,        // "清單&i = 東西" stores under the name 清單&i itself
    Arguments,            // "畫線 100,100,取亂數(500),…", "播放媒體 音樂": arguments shift, vanish or are not read
    ChainOrder,           // "甲 或 乙 且 丙" is 甲 或 (乙 且 丙): 且 and 或 join from the right
    CaseOverlap,          // "條件 平均 >= 90", then "條件 平均 >= 80": both run for 95
    BareCase,             // "條件 6" under "選擇 星期": a value and no comparison
    Join,                 // "總分 + \" 分\"", "\"有 \" + 長度(名字)": a value dropped or not worked out
    NoValueYet,           // "總和 = 總和 + i" the first time: 總和 has nothing yet
    LoopVariableGone,     // "顯示 i" after the loop over i: the loop removed it at its end
};

// Replace `length` bytes at `start` of the line by `replacement`. A fix is offered
// only when the mended line, read again, lost the warning, gained none, and runs
// the statement the learner wrote (`readsAs`, where the fix names one).
struct Fix {
    size_t start = 0;
    size_t length = 0;
    std::string replacement;  // Big5
    std::optional<Statement> readsAs;
};

// The line with the fix applied.
inline std::string applyFix(std::string_view line, const Fix& fix) {
    std::string fixed(line.substr(0, std::min(fix.start, line.size())));
    fixed += fix.replacement;
    if (fix.start + fix.length < line.size()) fixed.append(line.substr(fix.start + fix.length));
    return fixed;
}

struct Warning {
    WarningKind kind;
    int line = 0;      // 0-based
    size_t start = 0;  // the part of the line the warning is about
    size_t length = 0;
    std::string text;  // Big5
    std::optional<Fix> fix;
};

}  // namespace tolvik::reading
