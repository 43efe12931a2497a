// The words beside the statement words, converted to Big5 on first use.
#include "interpreter/keywords.h"

#include "encoding/big5.h"

namespace tolvik {

const Keywords& keywords() {
    static const Keywords k{
        utf8ToBig5(words::kIfScan),    utf8ToBig5(words::kCaseScan),    utf8ToBig5(words::kSubHeader),
        utf8ToBig5(words::kOr),        utf8ToBig5(words::kAnd),         utf8ToBig5(words::kCallSnippet),
        utf8ToBig5(words::kBold),      utf8ToBig5(words::kItalic),      utf8ToBig5(words::kUnderline),
        utf8ToBig5(words::kStrikeOut), utf8ToBig5(words::kTransparent), utf8ToBig5(words::kStill),
    };
    return k;
}

}  // namespace tolvik
