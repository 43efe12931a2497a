// The RTF reader: text in every encoding a program file may use, the formatting the
// editor shows, the parts of a document it passes over, and broken input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtf/reader.h"
#include "rtf_test_support.h"

namespace tolvik::rtf {
namespace {

using Lines = std::vector<std::string>;

struct TextCase {
    const char* what;
    std::string rtf;
    Lines lines;
};

// Uses EXPECT rather than ASSERT, so one failing case does not hide the others; the case's name
// and its RTF are printed with the failure.
void expectLines(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) EXPECT_EQ(readRtf(c.rtf).lines(), c.lines) << c.what << "\n" << c.rtf;
}

// A font's \cpg comes before its \fcharset, and that before the document's code page. Several
// cases never select a font: their text still decodes by \f0, the default when \deff is absent. A
// lead byte has to wait for its second half however that is written: \'a7A is 你, because A is
// 0x41. In raw Big5 the second half may be a backslash or a brace, and it must be consumed as text
// before control characters are looked for.
TEST(RtfReaderText, EightBitTextDecodesInTheCodePageOfItsFont) {
    expectLines({
        {"ASCII paragraphs", R"({\rtf1\ansi Hello\par World\par})", {"Hello", "World"}},
        {"Big5 as \\'hh under \\ansicpg950", R"({\rtf1\ansi\ansicpg950 \'a7\'41\'a6\'6e\par})", {"你好"}},
        {"a font's \\fcharset136 wins over \\ansicpg1252",
         R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fswiss Arial;}{\f1\fnil\fcharset136 PMingLiU;}})"
         R"(\f1\'a7\'41\f0\'e9\par})",
         {"你é"}},
        {"\\fcharset0 in a Big5 document is Windows-1252",
         R"({\rtf1\ansi\ansicpg950{\fonttbl{\f0\fcharset0 Arial;}}\'e9})",
         {"é"}},
        {"\\fcharset134 is GB2312", R"({\rtf1\ansi{\fonttbl{\f0\fcharset134 SimSun;}}\'c4\'e3\par})", {"你"}},
        {"\\cpg overrides the charset", R"({\rtf1\ansi{\fonttbl{\f0\fcharset0\cpg950 X;}}\'a7\'41})", {"你"}},
        {"a font without \\fcharset takes the document's code page",
         R"({\rtf1\ansi\ansicpg950{\fonttbl{\f0 X;}}\f0\'a7\'41})",
         {"你"}},
        {"the second byte may stand unescaped", R"({\rtf1\ansi\ansicpg950 \'a7A\'a6n})", {"你好"}},
        {"raw Big5 bytes, second halves \\ { } included",
         "{\\rtf1\\ansi\\ansicpg950 \xb3\x5c\xa5\x5c\xb5\x7b\xa4\x7d ok\\par}",
         {"許功程弓 ok"}},
        {"a byte that is no Big5 character", R"({\rtf1\ansi\ansicpg950 a\'ffb})", {"a\uFFFDb"}},
        {"\\mac", R"({\rtf1\mac \'8e})", {"é"}},
    });
}

TEST(RtfReaderText, UnicodeCharactersSkipTheirFallback) {
    expectLines({
        {"one fallback character by default", R"({\rtf1 \u20320?\u22909?x})", {"你好x"}},
        {"\\uc2 with Big5 bytes as the fallback", R"({\rtf1\ansicpg950\uc2\u20320\'a7\'41x})", {"你x"}},
        {"\\uc0", R"({\rtf1\uc0\u20320 x})", {"你x"}},
        {"negative numbers above 32767", R"({\rtf1 \u-26000?})", {"驰"}},
        {"a surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", {"😀"}},
        {"a lone surrogate", R"({\rtf1 \u-10179?x})", {"\uFFFDx"}},
        {"\\uc is restored with its group", R"({\rtf1{\uc2\u20320\'a7\'41}\u22909?x})", {"你好x"}},
        {"a group brace ends the fallback early", R"({\rtf1\uc3{\u20320}ab})", {"你ab"}},
        {"a control word counts as one fallback character", R"({\rtf1\uc2\u20320\tab\tab x})", {"你x"}},
    });
}

// Just one space after a control word is its delimiter, so the second space in "\b  two" is text.
// A paragraph is closed by \par, \line, an escaped line break, U+2028 (8232) or U+2029 (8233).
// Text left at the end forms a last paragraph, but a final \par followed by no text adds none, so
// the line count matches the program's.
TEST(RtfReaderText, EscapesAndSpecialCharacters) {
    expectLines({
        {"escaped braces and backslash", R"({\rtf1 a\\b\{c\}})", {"a\\b{c}"}},
        {"a control word's delimiting space is not text", R"({\rtf1 \b  two\b0\par})", {" two"}},
        {"tab, cell", R"({\rtf1 a\tab b\cell c})", {"a\tb\tc"}},
        {"\\line and a backslash before a line break end paragraphs", "{\\rtf1 a\\line b\\\nc\\par}", {"a", "b", "c"}},
        {"Unicode line and paragraph separators end paragraphs", R"({\rtf1 a\u8232?b\u8233?c})", {"a", "b", "c"}},
        {"line breaks in the file are not text", "{\\rtf1 a\r\nb\rc\nd}", {"abcd"}},
        {"named characters", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~})", {"—–•‘’“”\u00A0"}},
        {"optional hyphen and unknown symbols vanish", R"({\rtf1 a\-b\|c\:d})", {"abcd"}},
        {"unknown control words are passed over", R"({\rtf1\frobnicate42 a\nosuchword b})", {"ab"}},
        {"empty paragraphs stay", R"({\rtf1 \par\par})", {"", ""}},
        {"text after the last \\par is a paragraph", R"({\rtf1 a\par b})", {"a", "b"}},
        {"nothing after the last \\par adds none", R"({\rtf1 a\par {\b}})", {"a"}},
    });
}

// The count after \bin starts behind the delimiting space, and its bytes are never parsed. In the
// picture, \bin4 takes two closing and two opening braces, which would otherwise upset the
// nesting. Outside it, \bin3 takes a closing brace, an opening brace and a backslash, so the
// following b is plain text and the result is "ab".
TEST(RtfReaderText, DestinationsWithoutTextArePassedOver) {
    expectLines({
        {"\\* destinations, known or not", R"({\rtf1{\*\generator Riched20 10.0;}{\*\unknown a{b}c}x})", {"x"}},
        {"document information and style sheet",
         R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}{\s1 Heading;}}x})",
         {"x"}},
        {"pictures with binary data holding braces", "{\\rtf1{\\pict\\pngblip\\bin4 }}{{ 89ab}x}", {"x"}},
        {"a \\bin outside a picture", "{\\rtf1 a\\bin3 }{\\b}", {"ab"}},
        {"headers, footers, footnotes", R"({\rtf1{\header h}{\footer f}x{\footnote n}y})", {"xy"}},
        {"a field shows its result", R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})", {"link"}},
        {"old-style list numbering", R"({\rtf1{\pntext\f0 1.\tab}{\*\pn\pnlvlbody{\pntxta .}}item\par})", {"item"}},
        {"hidden text", R"({\rtf1 a{\v hidden}b\v c\v0 d})", {"abd"}},
        {"text before the document's group", "junk{\\rtf1 a}", {"a"}},
    });
}

// What the reader recovers from broken input, and that it ends at all.
TEST(RtfReaderText, BrokenInputGivesTheTextThatCanBeRecovered) {
    expectLines({
        {"cut short in a group", R"({\rtf1 a\par{\b b)", {"a", "b"}},
        {"cut short in a control word", R"({\rtf1 a\pa)", {"a"}},
        {"cut short after a backslash", "{\\rtf1 a\\", {"a"}},
        {"cut short in \\'h", R"({\rtf1 a\'4)", {"a"}},
        {"cut short in a font table", R"({\rtf1{\fonttbl{\f0 Ari)", {}},
        {"the document ends at its own closing brace", R"({\rtf1 a}} b})", {"a"}},
        {"a closing brace before the document", "}{\\rtf1 a}", {"a"}},
        {"no group at all", "plain text", {}},
        {"a lead byte at the very end", "{\\rtf1\\ansicpg950 a\xa7", {"a\uFFFD"}},
        {"\\'' without hex digits", R"({\rtf1 a\'zzb})", {"azzb"}},
        {"binary junk", std::string("{\\rtf1 a\0\x01\x02\x7f", 12) + "b}", {"ab"}},
        {"huge numbers saturate",
         R"({\rtf1\fs99999999999999999999999\li-99999999999999 a\u99999999999?\uc99999999999\u20320 b})",
         {"a\uFFFD你"}},
        {"\\bin longer than the input", "{\\rtf1 a\\bin999999999999 bcd}", {"a"}},
        {"a negative \\bin", "{\\rtf1 a\\bin-5 b}", {"ab"}},
        {"\\fonttbl and \\info cannot swallow the document", R"({\rtf1\fonttbl\info a})", {"a"}},
    });
}

// Each input repeats one element up to a million times. A reader that recursed for each brace
// could exhaust the call stack, and one that rescanned earlier input at each step would hardly
// finish.
TEST(RtfReaderText, HugeAndDeepInputEnds) {
    // The closing braces match the opening ones exactly, so c stands in the document's own group
    // again and must still be read.
    const std::string deep = "{\\rtf1 a" + std::string(1'000'000, '{') + "b" + std::string(1'000'000, '}') + "c}";
    EXPECT_EQ(readRtf(deep).lines(), Lines{"abc"});

    EXPECT_EQ(readRtf("{\\rtf1 a" + std::string(1'000'000, '{')).lines(), Lines{"a"});
    // The x lies deep inside a skipped \* destination, so the skipping must hold through all
    // nested groups.
    EXPECT_EQ(readRtf("{\\rtf1 a{\\*\\skip" + std::string(1'000'000, '{') + "x").lines(), Lines{"a"});
    // The first closing brace already ends the document; the others and the b are ignored.
    EXPECT_EQ(readRtf("{\\rtf1 a" + std::string(1'000'000, '}') + "b").lines(), Lines{"a"});

    const std::string longWord = "{\\rtf1 a\\" + std::string(1'000'000, 'x') + " b}";
    EXPECT_EQ(readRtf(longWord).lines(), Lines{"ab"});

    // The number is far beyond any integer type and must saturate while its digits are read; the
    // space after it is still only the delimiter.
    std::string digits = "{\\rtf1 a\\fs" + std::string(1'000'000, '9') + " b}";
    EXPECT_EQ(readRtf(digits).lines(), Lines{"ab"});

    // Endless table entries and font names.
    std::string tables = "{\\rtf1{\\colortbl" + std::string(1'000'000, ';') + "}{\\fonttbl";
    // These entries stand directly in the font table, separated by semicolons without groups of
    // their own. Then \f1 is defined a second time, with a name of a million characters.
    for (int i = 0; i < 100'000; ++i) tables += "\\f" + std::to_string(i) + " x;";
    tables += "{\\f1 " + std::string(1'000'000, 'n') + ";}}a}";
    EXPECT_EQ(readRtf(tables).lines(), Lines{"a"});
}

// A 20 MB document of formatted Chinese text in many paragraphs and runs.
TEST(RtfReaderText, TwentyMegabytesOfFormattedText) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg950{\\fonttbl{\\f0\\fcharset136 PMingLiU;}}";
    // Each line opens with \pard, so its indent is set afresh and does not depend on the line
    // before.
    std::string line = "\\pard\\li360{\\b \\'a7\\'41}";
    for (int i = 0; i < 50; ++i) line += "\\'a6\\'6e";
    // The leading space is text, since a \'hh escape has no delimiter; it joins the run of 好
    // before it.
    line += " \\i x\\i0\\u20320?\\par\n";
    int lines = 0;
    // One line is about 445 bytes, so the loop makes roughly 45,000 paragraphs.
    while (rtf.size() < 20'000'000) {
        rtf += line;
        ++lines;
    }
    rtf += "}";
    Document d = readRtf(rtf);
    // The counts agree only if the closing brace after the last \par adds no empty paragraph.
    ASSERT_EQ(d.paragraphs.size(), static_cast<size_t>(lines));
    std::string want = "你";
    for (int i = 0; i < 50; ++i) want += "好";
    EXPECT_EQ(d.paragraphs.back().text(), want + " x你");
    EXPECT_EQ(d.paragraphs.back().format.leftIndent, 360);
    // The four runs are the bold 你, the fifty 好 with the space, the italic x and the plain 你.
    EXPECT_EQ(d.paragraphs.back().runs.size(), 4u);
}

// ---- formatting

const CharFormat kPlain{};

// Lets an expected format be written inside a case table as its differences from the default.
CharFormat with(auto change) {
    CharFormat f;
    change(f);
    return f;
}

struct FormatCase {
    const char* what;
    std::string rtf;
    std::vector<rtf::Run> runs;  // of the first paragraph
};

// Runs are compared whole, so these cases check both where the text is split and what each piece
// looks like; neighbouring pieces of equal format must come back as one run.
TEST(RtfReaderFormat, CharacterFormats) {
    const Rgb red{255, 0, 0}, green{0, 128, 0};
    const std::string fonts =
        R"({\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fnil\fcharset136 \'b7\'73\'b2\'d3\'a9\'fa\'c5\'e9;})"
        R"({\f2\fcharset136{\*\panose 0}\u27161?\u26999?\u39636?;}})";
    // The leading semicolon is the empty entry 0, the automatic colour, so red is \cf1 and green
    // \cf2.
    const std::string colors = R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})";
    const CharFormat times = with([](CharFormat& f) { f.font = "Times New Roman"; });
    const CharFormat ming = with([](CharFormat& f) { f.font = "新細明體"; });
    const CharFormat kai = with([](CharFormat& f) { f.font = "標楷體"; });
    const std::vector<FormatCase> cases = {
        {"bold, italic, underline, strike-out and their ends",
         R"({\rtf1 \b b\b0\i i\i0\ul u\ulnone\strike s\strike0 n})",
         {{"b", with([](CharFormat& f) { f.bold = true; })},
          {"i", with([](CharFormat& f) { f.italic = true; })},
          {"u", with([](CharFormat& f) { f.underline = true; })},
          {"s", with([](CharFormat& f) { f.strikeOut = true; })},
          {"n", kPlain}}},
        {"other underlines; \\ul0",
         R"({\rtf1 \uldb a\ul0 b\ulwave c})",
         {{"a", with([](CharFormat& f) { f.underline = true; })}, {"b", kPlain}, {"c", with([](CharFormat& f) {
                                                                                      f.underline = true;
                                                                                  })}}},
        {"a group restores the format",
         R"({\rtf1 \b a{\i\fs40 b}c})",
         {{"a", with([](CharFormat& f) { f.bold = true; })},
          {"b", with([](CharFormat& f) {
               f.bold = f.italic = true;
               f.halfPoints = 40;
           })},
          {"c", with([](CharFormat& f) { f.bold = true; })}}},
        {"\\plain resets",
         R"({\rtf1 \b\i\ul\fs40 a\plain b})",
         {{"a", with([](CharFormat& f) {
               f.bold = f.italic = f.underline = true;
               f.halfPoints = 40;
           })},
          {"b", kPlain}}},
        {"sizes; \\fs0 is the default",
         R"({\rtf1 \fs21 a\fs0 b})",
         {{"a", with([](CharFormat& f) { f.halfPoints = 21; })}, {"b", kPlain}}},
        {"fonts by name, Big5 and \\uN names, \\deff",
         "{\\rtf1\\deff1" + fonts + R"(a\f0 b\plain c\f2 d})",
         {{"a", ming}, {"b", times}, {"c", ming}, {"d", kai}}},
        {"an unknown font has no name", "{\\rtf1" + fonts + R"(\f7 a})", {{"a", kPlain}}},
        {"colours; \\cf0 is automatic",
         "{\\rtf1" + colors + R"(\cf1 a\cf2 b\cf0 c\cf9 d})",
         {{"a", with([&](CharFormat& f) { f.color = red; })},
          {"b", with([&](CharFormat& f) { f.color = green; })},
          {"cd", kPlain}}},
        {"a control word as a \\uN fallback is dropped", R"({\rtf1 \u20320\b b})", {{"你b", kPlain}}},
    };
    for (const FormatCase& c : cases) {
        Document d = readRtf(c.rtf);
        // Stops the whole test, because the next line reads the first paragraph.
        ASSERT_FALSE(d.paragraphs.empty()) << c.what;
        EXPECT_EQ(d.paragraphs[0].runs, c.runs) << c.what << "\n" << c.rtf;
    }
}

TEST(RtfReaderFormat, ParagraphFormats) {
    struct Case {
        const char* what;
        std::string rtf;
        std::vector<ParagraphFormat> formats;
    };
    // Members left out of an expected format keep their defaults, so {} is an unindented paragraph
    // with default alignment. A paragraph takes the format in force at its \par: \qr written after
    // the a still aligns it right, and a \par inside a group uses that group's indent before it is
    // restored. Indents are limited to 31680 twips either way, which is 22 inches of 1440.
    const std::vector<Case> cases = {
        {"indents and alignment hold until \\pard",
         R"({\rtf1\li720\fi-360\qc a\par b\par\pard c\par})",
         {{720, -360, Alignment::Center}, {720, -360, Alignment::Center}, {}}},
        {"the format at the \\par is the paragraph's",
         R"({\rtf1 a\qr\par\pard\qj\li100 b})",
         {{0, 0, Alignment::Right}, {100, 0, Alignment::Justify}}},
        {"a group restores the paragraph format", R"({\rtf1{\li500 a\par}b\par})", {{500, 0}, {}}},
        {"indents are cut to a page's width", R"({\rtf1\li99999999\fi-99999999 a})", {{31680, -31680}}},
    };
    for (const Case& c : cases) {
        Document d = readRtf(c.rtf);
        std::vector<ParagraphFormat> got;
        // Collecting the formats first makes the comparison cover the number of paragraphs as
        // well.
        for (const Paragraph& p : d.paragraphs) got.push_back(p.format);
        EXPECT_EQ(got, c.formats) << c.what << "\n" << c.rtf;
    }
}

// Only white space or a UTF-8 byte order mark may come before the group, and "{\rtf" is enough
// without a version number. This is stricter than readRtf, which finds the group even after other
// text: a program that merely mentions "{\rtf1" in a string has to stay plain text.
TEST(RtfDetection, RtfStartsWithTheRtfGroup) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"{\\rtf1\\ansi a}", true},
        {" \r\n\t{\\rtf1 a}", true},
        {"\xEF\xBB\xBF{\\rtf1 a}", true},
        {"{\\rtf", true},
        {"", false},
        {"   ", false},
        {"{\\rt", false},
        {"x{\\rtf1}", false},
        {"{ \\rtf1}", false},
        {"顯示 \"{\\rtf1\"", false},
    };
    for (const auto& [bytes, rtf] : cases) EXPECT_EQ(isRtf(bytes), rtf) << bytes;
}

}  // namespace
}  // namespace tolvik::rtf
