// What one program line is read as, decided by the interpreter's own reading of a
// line (readLine, readAssignment): the statement it runs, or that it does nothing,
// with a short name for the editor's margin, a kind for its colour and the
// statement's form told in words a child reads.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/statements.h"

namespace tolvik::reading {

// How a line reads, beyond its statement.
enum class LineRole {
    Blank,         // nothing but blanks: skipped
    Comment,       // 備註, //
    Statement,     // a statement of the table
    SubHeader,     // 副程式 name (read as the end-of-subroutine statement)
    Store,         // name = expression
    FunctionCall,  // a function written as a statement: 滑鼠("XX","YY")
    DoesNothing,   // no list holds its word, and it is neither of the two above
};

// The colour families of the margin.
enum class LineCategory { None, Comment, Talk, Screen, Block, Subroutine, Value, Nothing };

struct LineMeaning {
    Statement statement = Statement::Comment;
    LineRole role = LineRole::Blank;
    size_t wordStart = 0;  // the line's first word (bytes)
    size_t wordLength = 0;
};

LineMeaning meaningOf(std::string_view line);

// The short name shown beside the line (Big5), in the interface language of the
// moment: "顯示", "指定", "不會做任何事" or "Show", "Store", "Does nothing"; empty
// for a blank line.
const std::string& meaningName(const LineMeaning& meaning);

LineCategory categoryOf(const LineMeaning& meaning);

// What the line does, told for a child (Big5) in the interface language of the
// moment: the statement's form and its job.
const std::string& meaningExplanation(const LineMeaning& meaning);

}  // namespace tolvik::reading
