// Program files as text: RTF or plain text, and the encoding of plain text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "encoding/big5.h"
#include "rtf/code_pages.h"
#include "rtf/program_text.h"

namespace tolvik::rtf {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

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

// Plain text is written back in the form it was read in: its encoding, its byte
// order mark and its line ends.
TEST(ProgramText, PlainTextIsWrittenAsItWasRead) {
    const std::string program = "顯示 \"你好\"\n顯示 2\n";
    const std::string crlf = "顯示 \"你好\"\r\n顯示 2\r\n";
    const std::vector<std::string> files = {
        program,
        crlf,
        "\xEF\xBB\xBF" + program,
        utf8ToBig5(program),
        utf8ToBig5(crlf),
        std::string("\xFF\xFEh\0\r\0\n\0`O", 10),  // UTF-16 little-endian
        std::string("\xFE\xFF\0h\0\n", 6),         // UTF-16 big-endian
        "",
    };
    for (const std::string& bytes : files) {
        std::string text = plainTextToUtf8(bytes);
        std::erase(text, '\r');  // the editor holds lines, not line ends
        EXPECT_EQ(plainTextBytes(text, plainTextForm(bytes)), bytes) << bytes;
    }
}

// Big5 that cannot hold the text gives way to UTF-8: nothing is lost.
TEST(ProgramText, TextBeyondBig5IsWrittenAsUtf8) {
    const PlainTextForm big5{PlainEncoding::Big5, false};
    EXPECT_EQ(plainTextBytes("顯示 1", big5), utf8ToBig5("顯示 1"));
    EXPECT_EQ(plainTextBytes("顯示 🐱", big5), "顯示 🐱");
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

TEST(ProgramText, BinaryDataIsNoText) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {std::string("\x7F"
                     "ELF\x02\x01\x01\0\0",
                     9),
         true},
        {std::string("顯示 1\n\0", 10), true},
        {std::string("\xFF\xFEh\0i\0", 6), false},  // UTF-16 holds NUL bytes
        {std::string("\xFE\xFF\0h\0i", 6), false},
        {utf8ToBig5("顯示 \"你好\"\r\n\t\x1B"), false},
        {"{\\rtf1 a\\par}", false},
        {"", false},
        {"{\\rtf1 a\\par}\0"s, false},  // the old editor's files end with a NUL
        {"\r\n {\\rtf1 a\0b\\par}"s, false},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, true},
        {"\0\0{\\rtf1 a\\par}"s, true},  // RTF is only what begins as RTF
        {"{\\rt\0"s, true},
    };
    for (const auto& [bytes, binary] : cases) EXPECT_EQ(isBinaryData(bytes), binary) << bytes;
}

std::string fixture(const std::string& name) {
    std::ifstream in(TOLVIK_RTF_FIXTURES "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Files of the old editor's RichEdit control: Big5 as \'hh, CR LF or LF line ends,
// a NUL byte after the document and stray ones inside it. The NUL bytes are no
// text, and the file is no binary file.
TEST(ProgramText, TheOldEditorsFilesAreRtf) {
    const Lines program = {"// 比較大小的程式", "甲 = 5", "如果 甲 > 3 就", "顯示 \"甲比較大\"", "結束如果"};
    for (const std::string name : {"richedit_crlf_nul.rtf", "richedit_stray_nuls.rtf"}) {
        const std::string bytes = fixture(name);
        ASSERT_NE(bytes.find('\0'), std::string::npos) << name;
        EXPECT_FALSE(isBinaryData(bytes)) << name;
        EXPECT_EQ(programFileLines(bytes), program) << name;
    }
}

// Some converters hold back a character that a combining mark could still join:
// the end of each run of text gives it out, before what comes next.
TEST(ProgramText, CodePagesKeepTheLastCharacter) {
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {1258, "Ab", "Ab"},
        {1255, "Ab", "Ab"},
        {1255, "\xE0\xE1", "\u05D0\u05D1"},  // alef bet
        {1258,
         "a\x81"
         "b",
         "a\uFFFD"
         "b"},  // a byte with no character keeps its neighbours
        {1252, "caf\xE9", "caf\u00E9"},
    };
    for (const auto& [codePage, bytes, utf8] : cases)
        EXPECT_EQ(decodeCodePage(codePage, bytes), utf8) << codePage << " " << bytes;
}

}  // namespace
}  // namespace tolvik::rtf
