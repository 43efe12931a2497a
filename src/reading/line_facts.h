// What the line reading learns from one line alone: how it reads, the warnings the
// line shows by itself, and what the whole-program check needs from it (names given
// a value and read, blocks opened and closed, subroutines defined and called).
// Kept per line so that an edit reads again only the lines it changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/line_meaning.h"
#include "reading/warning.h"

namespace tolvik::reading {

// A name and where it stands in the line.
struct NameUse {
    std::string name;  // Big5
    size_t start = 0;
    size_t length = 0;
};

// A warning that holds only for what a variable holds, which the whole program
// tells: a join that starts with a variable drops it when it is a number; 滑鼠(x, y)
// fills the variables named by x and y, wrong when x and y name nothing.
enum class Holds { Number, Nothing };
struct ConditionalWarning {
    std::string variable;  // Big5
    Holds when;
    Warning warning;
};

enum class BlockKind { None, If, Select, While, For, Sub };

struct LineFacts {
    std::string text;  // the line itself (Big5), for mending it
    LineMeaning meaning;
    std::vector<Warning> warnings;              // of this line alone; `line` is left 0
    std::vector<std::string> givesValue;        // names this line gives a value
    std::vector<std::string> givesValueFamily;  // the part before "&" of names built with it
    bool givesUnknownNames = false;             // 滑鼠 with names that are worked out
    std::vector<NameUse> reads;                 // variables the line reads
    std::vector<NameUse> colourNames;           // quoted colour names no colour has
    std::vector<std::string> holdsNumber;       // names this line shows hold a number: given one, or worked out
    std::vector<ConditionalWarning> conditional;  // warnings that hold by what a variable holds
    BlockKind opens = BlockKind::None;
    BlockKind closes = BlockKind::None;
    std::string subName;  // a header's name, trimmed
    std::string selectValue;  // what a select line names after its word, trimmed
    std::vector<NameUse> bareCase;  // the values of a case line that holds no comparison
    // A case line comparing one variable with a number: "條件 平均 >= 80".
    struct CaseRange {
        std::string variable;  // Big5
        std::string op;        // ">", ">=", "<", "<=", "="
        double value = 0;
        std::string number;  // as written
        size_t start = 0, length = 0;  // the condition in the line
    };
    std::optional<CaseRange> caseRange;
    NameUse inputQuestion;  // "輸入 題目 回答": the first of the names an input fills, with no question text
    NameUse call;         // a call's name (empty for none)
};

LineFacts readLineFacts(std::string_view line);

// Pieces of the one-line reading that the explanations elsewhere share.
// A word learners end a condition with that the language lacks (那麼, then).
bool isThenWord(std::string_view word);
// The then-word (Big5) an if line written with `ifWord` takes: "If" takes "Then",
// "如果" 就; a mended line keeps the learner's own spelling.
std::string thenWordFor(std::string_view ifWord);
// The spelling of the statement's list that ends in `word` ("背景顏色" for 顏色).
std::string_view statementSpellingHolding(std::string_view word, Statement statement);
// A name like `word` that a line reads as an assignment ("我的顏色" for 顏色, "myColor"
// for Color).
std::string nameThatStores(std::string_view word);

}  // namespace tolvik::reading
