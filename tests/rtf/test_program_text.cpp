// Program files as text: RTF or plain text, and the encoding of plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/big5.h"
#include "rtf/program_text.h"

namespace tolvik::rtf {
namespace {

using Lines = std::vector<std::string>;

TEST(ProgramText, PlainTextBecomesUtf8) {
    const std::string program = "顯示 \"你好\"";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {program, program},
        {"\xEF\xBB\xBF" + program, program},
        {utf8ToBig5(program), program},
        {std::string("\xFF\xFEh\0i\0`O", 8), "hi你"},  // UTF-16 little-endian
        {std::string("\xFE\xFF\0h\0i", 6), "hi"},      // UTF-16 big-endian
        {"", ""},
    };
    for (const auto& [bytes, utf8] : cases) EXPECT_EQ(plainTextToUtf8(bytes), utf8) << bytes;
}

TEST(ProgramText, LinesOfRtfAndOfPlainText) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {utf8ToBig5("顯示 1\r\n顯示 2\r\n"), {"顯示 1", "顯示 2"}},
        {"{\\rtf1\\ansi\\ansicpg950 {\\b \\'c5\\'e3\\'a5\\'dc} 1\\par\r\n\\pard\\li720 Show 2\\par\r\n}",
         {"顯示 1", "Show 2"}},
        {"  {\\rtf1 a\\par}", {"a"}},
        {"{\\rt not RTF\n", {"{\\rt not RTF"}},
    };
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(programFileLines(bytes), lines) << bytes;
}

}  // namespace
}  // namespace tolvik::rtf
