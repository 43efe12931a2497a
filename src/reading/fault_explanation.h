// What a fault that ended the run, or a message box of the language, means, told
// for a child with what to try, in the interface language of the moment. The
// fault's own text stays as the language writes it; this is said beside it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tolvik::reading {

// Where a message or a fault came from: the line that was running (Big5) and,
// when the caller has them, all the program's lines with that line's index.
struct MessagePlace {
    MessagePlace() = default;
    // The line alone.
    explicit MessagePlace(std::string_view runningLine) : line(runningLine) {}
    // Line `index` of `lines` (an index outside them: no line). `lines` may be a
    // part of the learner's text (the selected lines), starting at its line
    // `firstLine`: the explanation names lines by their numbers in the text.
    MessagePlace(std::span<const std::string> lines, int index, int firstLine = 0);

    std::string_view line;
    std::span<const std::string> program;
    int lineIndex = -1;
    int firstLine = 0;
};

// The explanation (Big5) of a fault message (Big5, exact), empty for a text that is
// no fault of the language.
std::string explainFault(std::string_view message, const MessagePlace& place);

// The explanation (Big5) of one of the language's Chinese message boxes (找不到變數,
// 找不到副程式, 無法回到呼叫副程式的地方), empty for any other text. A variable not
// found is explained by what its line and the program show of the cause.
std::string explainMessage(std::string_view message, const MessagePlace& place);

}  // namespace tolvik::reading
