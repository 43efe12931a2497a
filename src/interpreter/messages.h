// The catalogue of texts the interpreter shows: messages to the learner and the
// run-time fault texts, exact to the byte (Big5 at run time).
#pragma once

#include <string>
#include <string_view>

namespace tolvik {

struct Messages {
    std::string unknownVariable;  // followed by the word
    std::string subNotFoundOpen;  // followed by the name and subNotFoundClose
    std::string subNotFoundClose;
    std::string cannotReturn;
    std::string inputCaption;          // the input statement's box
    std::string inputFunctionCaption;  // the 輸入 function's box
    std::string defaultPromptPrefix;   // followed by the variable's name
    std::string applicationTitle;
    std::string yes, no;  // results of the yes/no question
    std::string noKey;    // a key wait that named no key
};

const Messages& messages();

// Fault texts: fixed ASCII, with the offending text put in for %s.
namespace fault_text {
std::string invalidFloat(std::string_view text);
std::string invalidInteger(std::string_view text);
std::string cannotOpenFile(std::string_view path);
std::string cannotCreateFile(std::string_view path);
inline constexpr std::string_view kFloatDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kFloatOverflow = "Floating point overflow";
inline constexpr std::string_view kInvalidFloatOperation = "Invalid floating point operation";
inline constexpr std::string_view kDivisionByZero = "Division by zero";
inline constexpr std::string_view kOutOfMemory = "Out of memory";
inline constexpr std::string_view kNestedTooDeeply = "Expression nested too deeply";
inline constexpr std::string_view kCallsTooDeep = "Subroutine calls nested too deeply";
}  // namespace fault_text

}  // namespace tolvik
