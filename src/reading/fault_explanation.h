// What a fault that ended the run, or a message box of the language, means, told
// for a child with what to try. The fault's own text stays as the language writes
// it; this is said beside it.
#pragma once

#include <string>
#include <string_view>

namespace tolvik::reading {

// The explanation (Big5) of a fault message (Big5, exact), empty for a text that is
// no fault of the language.
std::string explainFault(std::string_view message);

// The explanation (Big5) of one of the language's Chinese message boxes (找不到變數,
// 找不到副程式, 無法回到呼叫副程式的地方), empty for any other text.
std::string explainMessage(std::string_view message);

}  // namespace tolvik::reading
