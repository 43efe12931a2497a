// The message catalogue, converted to Big5 on first use.
#include "interpreter/messages.h"

#include "encoding/big5.h"

namespace tolvik {

// Builds the shared table of learner texts and the run-time fault texts that carry the offending
// input. The first call fills the table, and later calls return the same object. The fault
// builders keep no state and copy their argument byte for byte, so it must arrive already in Big5.
const Messages& messages() {
    static const Messages m = [] {
        Messages k;
        k.unknownVariable = utf8ToBig5("你的程式發生了錯誤, 找不到變數 ");
        k.subNotFoundOpen = utf8ToBig5("找不到副程式 [");
        // ASCII reads the same in Big5, so this needs no conversion.
        k.subNotFoundClose = "]";
        k.cannotReturn = utf8ToBig5("您的程式發生了錯誤, 使得程式無法回到呼叫副程式的地方");
        k.inputCaption = utf8ToBig5("輸入資料的對話框");
        k.inputFunctionCaption = utf8ToBig5("Tolvik輸入視窗");
        k.defaultPromptPrefix = utf8ToBig5("請輸入 ");
        k.applicationTitle = "Tolvik4.0";
        k.yes = utf8ToBig5("是");
        k.no = utf8ToBig5("否");
        k.noKey = utf8ToBig5("沒有");
        return k;
    }();
    return m;
}

namespace fault_text {

namespace {
// The closing quote brings its own blank, so `after` starts without one: 1x gives '1x' is not a
// valid integer value.
std::string quoted(std::string_view text, std::string_view after) {
    std::string s = "'";
    s.append(text);
    s += "' ";
    s.append(after);
    return s;
}
}  // namespace

std::string invalidFloat(std::string_view text) {
    return quoted(text, "is not a valid floating point value");
}
std::string invalidInteger(std::string_view text) {
    return quoted(text, "is not a valid integer value");
}
std::string cannotOpenFile(std::string_view path) {
    return "Cannot open file " + std::string(path);
}
std::string cannotCreateFile(std::string_view path) {
    return "Cannot create file " + std::string(path);
}

}  // namespace fault_text

}  // namespace tolvik
