// Files from and for other programs: a document written the way WordPad, Word and
// LibreOffice write, and pandoc reading our files and writing its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "rtf/reader.h"
#include "rtf/writer.h"
#include "rtf_test_support.h"

namespace tolvik::rtf {
namespace {

using Lines = std::vector<std::string>;

// Reads in binary mode, so line ends and 8-bit text reach the reader exactly as stored. A file
// that cannot be opened gives an empty string, which then shows up as a failed comparison of
// lines.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program of the comparison example, saved by another editor: Big5 as \'hh and
// as \uN with Big5 fallbacks, a style sheet, document information, a generator, a
// field, a picture, a font with panose and alternative names.
TEST(RtfFromOtherEditors, WordPadStyleProgramOpensWithItsTextAndFormats) {
    // TOLVIK_RTF_FIXTURES has to be a string literal, because it is joined to the file name by
    // literal concatenation.
    const Document d = readRtf(readFile(TOLVIK_RTF_FIXTURES "/wordpad_style.rtf"));
    EXPECT_EQ(d.lines(), (Lines{
                             "//  一個用來比較大小的程式",
                             "輸入 \"請輸入爸爸的年齡\" 爸爸, \"請輸入媽媽的年齡\" 媽媽",
                             "BB = 爸爸 * 100",
                             "如果  爸爸 > 媽媽  就 ",
                             "顯示 \"爸爸比較老\"",
                             "要不然",
                             "顯示 \"爸爸年齡的100倍是 \"+BB+\" 歲\"",
                             "結束如果",
                         }));
    // Fatal on purpose: the checks below index paragraphs up to 7, which would read past the end
    // of a shorter document.
    ASSERT_EQ(d.paragraphs.size(), 8u);

    // The expected formats start from a default CharFormat, so comparing whole runs also proves
    // that nothing unexpected, such as bold or a colour, was picked up.
    CharFormat ming;
    ming.font = "新細明體";
    CharFormat comment = ming;
    comment.italic = true;
    comment.color = Rgb{0, 128, 0};
    // One expected run means text of one format must come back joined. The type is written
    // rtf::Run because a test body is a member of a class derived from testing::Test, where plain
    // Run finds that class's own Run method.
    EXPECT_EQ(d.paragraphs[0].runs, (std::vector<rtf::Run>{{"//  一個用來比較大小的程式", comment}}));

    CharFormat arial;
    arial.font = "Arial";
    CharFormat arialBold = arial;
    arialBold.bold = true;
    // The format changes twice within one line: only BB is bold, the spaces around the equals sign
    // belong to the Arial run, and the Chinese part has its own font.
    EXPECT_EQ(d.paragraphs[2].runs, (std::vector<rtf::Run>{{"BB", arialBold}, {" = ", arial}, {"爸爸 * 100", ming}}));

    // The indents alternate 0, 480, 0, 480 over paragraphs 3 to 6, so an indent that leaked into
    // the next paragraph would be caught. RTF counts them in twips, twentieths of a point: 480 is
    // 24 points.
    EXPECT_EQ(d.paragraphs[3].format.leftIndent, 0);
    EXPECT_EQ(d.paragraphs[4].format.leftIndent, 480);
    EXPECT_EQ(d.paragraphs[5].format.leftIndent, 0);

    CharFormat shown = ming;
    shown.underline = true;
    shown.halfPoints = 28;
    shown.color = Rgb{255, 0, 0};
    EXPECT_EQ(d.paragraphs[6].runs, (std::vector<rtf::Run>{{"顯示 \"爸爸年齡的100倍是 \"+BB+\" 歲\"", shown}}));
    EXPECT_EQ(d.paragraphs[6].format.leftIndent, 480);

    ASSERT_FALSE(d.paragraphs[7].runs.empty());
    EXPECT_EQ(d.paragraphs[7].runs[0].format.font, "標楷體");
}

// ---- pandoc

class Pandoc : public ::testing::Test {
protected:
    // Skipping returns before the folder is made and keeps the test body from running. TearDown
    // still runs then, and remove_all accepts a folder that does not exist.
    void SetUp() override {
        if (std::system("pandoc --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "pandoc is not installed";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before its path is handed to pandoc.
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).string();
    }

    // pandoc's standard output for the given arguments.
    static std::string pandoc(const std::string& arguments) {
        // Reads to the end of the pipe before pclose, since closing early could make pandoc fail
        // while still writing. A non-zero exit status is reported without stopping the test, and a
        // pipe that cannot be opened gives an empty string.
        std::string output;
        FILE* pipe = popen(("pandoc " + arguments + " 2>/dev/null").c_str(), "r");
        if (!pipe) return output;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << "pandoc " << arguments;
        return output;
    }

private:
    // The test's name is part of the path, so tests running at the same time do not delete each
    // other's files. GoogleTest sets the current test before it constructs the fixture, so the
    // name is available here.
    std::filesystem::path folder_ =
        std::filesystem::path(::testing::TempDir()) /
        ("tolvik_rtf_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// The non-empty lines of pandoc's plain text: it puts a blank line between paragraphs.
Lines nonEmptyLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The text of each element of a style ("Strong", "Emph") in pandoc's JSON, where it
// holds plain strings only.
Lines styledText(const std::string& json, const std::string& style) {
    Lines found;
    const std::string start = R"({"t":")" + style + R"(","c":[)";
    // The delimiter "re" is needed because the pattern itself contains a closing parenthesis
    // followed by a quote, which would end a plain raw string.
    const std::regex str(R"re("t":"Str","c":"([^"]*)")re");
    for (size_t at = json.find(start); at != std::string::npos; at = json.find(start, at + 1)) {
        // Takes what lies between the opening bracket and the next closing one. For
        // {"t":"Strong","c":[{"t":"Str","c":"粗體"}]} that is the single Str object, from which the
        // pattern takes 粗體. Space elements do not match, so several words would come out run
        // together.
        const std::string content = json.substr(at + start.size(), json.find(']', at) - at - start.size());
        std::string text;
        for (std::sregex_iterator m(content.begin(), content.end(), str), end; m != end; ++m) text += (*m)[1];
        found.push_back(text);
    }
    return found;
}

TEST_F(Pandoc, ReadsTheTextAndStylesWeWrite) {
    CharFormat ming;
    ming.font = "新細明體";
    CharFormat bold = ming, italic = ming;
    bold.bold = true;
    italic.italic = true;
    CharFormat arial;
    arial.font = "Arial";
    // The second paragraph gathers what needs escaping: braces, a backslash, and 許功蓋, whose second
    // bytes in Big5 are all 0x5C, the backslash.
    Document d{{
        Paragraph{{{"顯示 \"你好\"", ming}}, {}},
        Paragraph{{{"許功蓋 a{b}c\\d", ming}}, {}},
        Paragraph{{{"粗體", bold}, {" 與 ", ming}, {"斜體", italic}}, {}},
        Paragraph{{{"Show 1", arial}}, {}},
    }};
    const std::string file = write("program.rtf", writeRtf(d));

    // Without --wrap=none pandoc may break a long paragraph over several lines, and lines would no
    // longer stand for paragraphs.
    EXPECT_EQ(nonEmptyLines(pandoc("-f rtf -t plain --wrap=none " + file)),
              (Lines{"顯示 \"你好\"", "許功蓋 a{b}c\\d", "粗體 與 斜體", "Show 1"}));
    const std::string json = pandoc("-f rtf -t json " + file);
    EXPECT_EQ(styledText(json, "Strong"), Lines{"粗體"}) << json;
    EXPECT_EQ(styledText(json, "Emph"), Lines{"斜體"}) << json;
}

TEST_F(Pandoc, WeReadTheRtfPandocWrites) {
    const std::string markdown = write("program.md", "顯示 你好 a{b}\n\n**粗體** 與 *斜體* text\n\nShow 1\n");
    // -s makes pandoc write a complete document with its RTF header instead of a bare fragment;
    // -smart keeps it from altering punctuation.
    const Document d = readRtf(pandoc("-f markdown-smart -t rtf -s " + markdown));
    EXPECT_EQ(d.lines(), (Lines{"顯示 你好 a{b}", "粗體 與 斜體 text", "Show 1"}));
    ASSERT_EQ(d.paragraphs.size(), 3u);
    const std::vector<rtf::Run>& runs = d.paragraphs[1].runs;
    // The four runs are the bold word, the plain 與 with its spaces, the italic word and the plain
    // " text".
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "粗體");
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_FALSE(runs[1].format.bold || runs[1].format.italic);
    EXPECT_EQ(runs[2].text, "斜體");
    EXPECT_TRUE(runs[2].format.italic);
}

}  // namespace
}  // namespace tolvik::rtf
