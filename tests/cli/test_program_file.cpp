// Reading program files: encoding detection, line splitting, unreadable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/program_file.h"
#include "encoding/big5.h"
#include "reading/interface_language.h"

namespace tolvik::cli {
namespace {

// Checks how the bytes of a program file become Big5 lines, and which files are refused with which
// message. Conversion of text and of host paths is tested on strings in memory. Reading goes
// through a fixture that makes a folder before a test and deletes it afterwards: write() puts
// exact bytes there and returns the path, and readProgramFile turns a path into lines or an error.
TEST(ProgramFile, TextBecomesBig5) {
    const std::string big5 = utf8ToBig5("顯示 \"你好\"");
    // The UTF-16 rows state their length because their zero bytes would otherwise end the string
    // early: a mark of 2 bytes and 7 characters of 2 bytes make 16.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"顯示 \"你好\"", big5},              // UTF-8
        {"\xEF\xBB\xBF顯示 \"你好\"", big5},  // UTF-8 with a byte order mark
        {big5, big5},                         // Big5 runs as it is
        {"\xEF\xBB\xBFShow 1", "Show 1"},     // ASCII with a byte order mark
        {"Show 1", "Show 1"},
        {std::string("\xFF\xFE\x6F\x98\x3A\x79 \0\x22\0\x60\x4F\x7D\x59\x22\0", 16), big5},  // UTF-16 LE
        {std::string("\xFE\xFF\x98\x6F\x79\x3A\0 \0\x22\x4F\x60\x59\x7D\0\x22", 16), big5},  // UTF-16 BE
        {"", ""},
    };
    for (const auto& [bytes, want] : cases) EXPECT_EQ(programTextToBig5(bytes), want) << bytes;
}

class ProgramFileOnDisk : public ::testing::Test {
protected:
    // One folder per test: CTest runs the tests of this fixture side by side.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("tolvik_program_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps \r\n and NUL bytes as given. The unnamed stream is destroyed at the
        // end of this statement, so the file is flushed and closed before its path reaches a
        // reader.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
};

TEST_F(ProgramFileOnDisk, ReadsLinesWithAnyLineEnd) {
    ProgramFile p = readProgramFile(write("p.tlv", "a = 1\r\n顯示 a\rb\n"));
    ASSERT_TRUE(p.ok()) << p.error;
    // \r\n counts as one line end and a lone \r as another; the closing \n ends "b" without adding
    // an empty fourth line.
    EXPECT_EQ(p.lines, (std::vector<std::string>{"a = 1", utf8ToBig5("顯示 a"), "b"}));
}

TEST_F(ProgramFileOnDisk, RtfProgramsGiveTheTextOfTheirParagraphs) {
    ProgramFile p = readProgramFile(write("p.rtf",
                                          "{\\rtf1\\ansi\\ansicpg950{\\fonttbl{\\f0\\fcharset136 PMingLiU;}}\r\n"
                                          "\\pard\\f0{\\b \\'c5\\'e3\\'a5\\'dc} \"\\'b3\\'5c\"\\par\r\n"
                                          "\\pard\\li720 \\u20320?\\par\\par a\\line b\\par}"));
    ASSERT_TRUE(p.ok()) << p.error;
    // \par and \line both end a line, and two \par in a row leave an empty one. Neither the font
    // name nor the file's raw \r\n shows up in the text.
    EXPECT_EQ(p.lines, (std::vector<std::string>{utf8ToBig5("顯示 \"許\""), utf8ToBig5("你"), "", "a", "b"}));
}

// The old editor's files: RTF with a NUL byte after it (and now and then one
// inside), which is no binary file.
TEST_F(ProgramFileOnDisk, TheOldEditorsFilesAreRead) {
    // Both fixture files must give these same five lines, wherever their NUL bytes stand.
    std::vector<std::string> program;
    for (const char* line : {"// 比較大小的程式", "甲 = 5", "如果 甲 > 3 就", "顯示 \"甲比較大\"", "結束如果"})
        program.push_back(utf8ToBig5(line));
    for (const char* name : {"richedit_crlf_nul.rtf", "richedit_stray_nuls.rtf"}) {
        ProgramFile p = readProgramFile(std::string(TOLVIK_RTF_FIXTURES "/") + name);
        ASSERT_TRUE(p.ok()) << name << ": " << p.error;
        EXPECT_EQ(p.lines, program) << name;
    }
}

TEST_F(ProgramFileOnDisk, MissingFileAndFolderAreErrors) {
    EXPECT_FALSE(readProgramFile((folder / "missing.tlv").string()).ok());
    // A folder exists but holds no text to read; the message must still name its path.
    ProgramFile dir = readProgramFile(folder.string());
    EXPECT_FALSE(dir.ok());
    EXPECT_NE(dir.error.find(folder.string()), std::string::npos);
}

TEST_F(ProgramFileOnDisk, FilesThatHoldNoProgramAreRefusedWithTheReason) {
    const std::string big = write("big.tlv", "Show 1\n"), gigabyte = write("gigabyte.tlv", "Show 1\n");
    std::filesystem::resize_file(big, 65 * 1024 * 1024);  // sparse: refused before reading
    std::filesystem::resize_file(gigabyte, 1 << 30);
    // /dev/zero never ends and has no useful size, so the limit must also hold while reading. The
    // ELF literal is split because \x7F would otherwise take the E as another hex digit. In
    // late.rtf the NUL bytes come before the RTF header, which makes it count as binary. 100001
    // newlines are one line too many.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {big, "cannot read " + big + ": it is larger than 64 MB"},
        {gigabyte, "cannot read " + gigabyte + ": it is larger than 64 MB"},
        {"/dev/zero", "cannot read /dev/zero: it is larger than 64 MB"},
        {write("a.out", std::string("\x7F"
                                    "ELF\x02\x01\x01\0\0\0",
                                    10)),
         "cannot run " + (folder / "a.out").string() + ": it is not a text file, so it holds no program"},
        {write("picture.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
         "cannot run " + (folder / "picture.png").string() + ": it is not a text file, so it holds no program"},
        {write("late.rtf", std::string("\0\0{\\rtf1 a\\par}", 15)),
         "cannot run " + (folder / "late.rtf").string() + ": it is not a text file, so it holds no program"},
        {write("long.tlv", std::string(100001, '\n')),
         "cannot run " + (folder / "long.tlv").string() + ": it has more than 100000 lines, too many for a program"},
    };
    // Error texts follow the interface language, so it is set before the reads whose exact wording
    // is compared.
    setInterfaceLanguage(InterfaceLanguage::English);
    for (const auto& [path, error] : cases) {
        ProgramFile p = readProgramFile(path);
        EXPECT_EQ(p.error, error) << path;
        EXPECT_TRUE(p.lines.empty()) << path;
    }
    setInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(readProgramFile("/dev/zero").error, "讀不到 /dev/zero：它比 64 MB 還大");
    // cases[3] is a.out; a row inserted before it would change what this line checks. The file is
    // still there, since TearDown runs after the test body.
    EXPECT_EQ(readProgramFile(cases[3].first).error, "不能執行 " + cases[3].first + "：它不是文字檔，裡面沒有程式");
}

TEST_F(ProgramFileOnDisk, AProgramAtTheLimitsIsRead) {
    ProgramFile p = readProgramFile(write("p.tlv", std::string(99999, '\n') + "Show 1"));
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.lines.size(), 100000u);
    EXPECT_EQ(p.lines.back(), "Show 1");
}

TEST(HostPaths, Big5PathBecomesAFileName) {
    // The second Big5 byte of 許, 功 and 蓋 is 5C, the code of a backslash. Replacing byte by byte
    // would break all three characters; just the real separator may become a slash.
    EXPECT_EQ(big5PathToFileName(utf8ToBig5("圖\\許功蓋.bmp")), "圖/許功蓋.bmp");
    EXPECT_EQ(big5PathToFileName("/tmp/a/b.bmp"), "/tmp/a/b.bmp");
}

}  // namespace
}  // namespace tolvik::cli
