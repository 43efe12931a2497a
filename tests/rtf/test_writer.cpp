// The RTF writer: what it writes reads back the same, and in the form that other
// readers (with or without Unicode) take.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "encoding/big5.h"
#include "rtf/reader.h"
#include "rtf/writer.h"
#include "rtf_test_support.h"

namespace tolvik::rtf {
namespace {

// Starts from a default CharFormat, sets the font and then lets `change` alter the rest, so a test
// case names just the properties it is about.
CharFormat face(std::string font, auto change) {
    CharFormat f;
    f.font = std::move(font);
    change(f);
    return f;
}

CharFormat face(std::string font) {
    return face(std::move(font), [](CharFormat&) {});
}

Paragraph paragraph(std::vector<rtf::Run> runs, ParagraphFormat format = {}) {
    return Paragraph{std::move(runs), format};
}

// `what` labels the case in the failure message.
struct RoundTrip {
    const char* what;
    Document document;
};

// Each document is written, read back and compared with its normalised() form and not with itself,
// so differences that normalising removes do not count as failures.
TEST(RtfWriter, WhatIsWrittenReadsBackTheSame) {
    const CharFormat ming = face("新細明體");
    const CharFormat arial = face("Arial");
    const std::vector<RoundTrip> cases = {
        {"empty document", {}},
        {"one empty paragraph", {{paragraph({})}}},
        {"Chinese program lines",
         {{paragraph({{"顯示 \"你好\"", ming}}), paragraph({}), paragraph({{"如果 a > 1 就", ming}})}}},
        {"text that RTF escapes", {{paragraph({{"a\\b{c}d\te;f", arial}})}}},
        {"characters Big5 lacks, in and beyond the 16-bit range",
         {{paragraph({{"é ☃ 😀 ü 𠀀 你", ming}}), paragraph({{"ñ", arial}})}}},
        {"Big5 characters whose second byte is \\ { }", {{paragraph({{"許功程弓", ming}})}}},
        {"character formats, one at a time and together",
         {{paragraph({{"b", face("Arial", [](CharFormat& f) { f.bold = true; })},
                      {"i", face("Arial", [](CharFormat& f) { f.italic = true; })},
                      {"u", face("Arial", [](CharFormat& f) { f.underline = true; })},
                      {"s", face("Arial", [](CharFormat& f) { f.strikeOut = true; })},
                      {"all", face("標楷體",
                                   [](CharFormat& f) {
                                       f.bold = f.italic = f.underline = f.strikeOut = true;
                                       // An odd number of half-points, 20.5 points, which would be
                                       // lost if sizes were rounded to whole points.
                                       f.halfPoints = 41;
                                       f.color = Rgb{1, 2, 3};
                                   })},
                      {"plain", arial}}),
           paragraph({{"next line keeps nothing", ming}})}}},
        {"sizes and colours",
         {{paragraph({{"small", face("Arial", [](CharFormat& f) { f.halfPoints = 16; })},
                      {"red", face("Arial",
                                   [](CharFormat& f) {
                                       f.color = Rgb{255, 0, 0};
                                   })},
                      {"big green", face("Arial",
                                         [](CharFormat& f) {
                                             f.halfPoints = 72;
                                             f.color = Rgb{0, 128, 0};
                                         })},
                      {"red again", face("Arial",
                                         [](CharFormat& f) {
                                             // Red returns after a run in green, so a run must not
                                             // simply keep the colour written last.
                                             f.color = Rgb{255, 0, 0};
                                         })},
                      {"black", face("Arial",
                                     [](CharFormat& f) {
                                         // Black set explicitly, next to a run that has no colour
                                         // set.
                                         f.color = Rgb{0, 0, 0};
                                     })},
                      {"automatic", arial}})}}},
        {"paragraph formats",
         {{paragraph({{"a", ming}}, {720, -360, Alignment::Left}),
           paragraph({{"b", ming}}, {0, 360, Alignment::Center}), paragraph({{"c", ming}}, {1440, 0, Alignment::Right}),
           paragraph({{"d", ming}}, {0, 0, Alignment::Justify}), paragraph({{"e", ming}})}}},
        {"font names with spaces and Chinese", {{paragraph({{"x", face("AR PL UMing TW")}, {"y", face("細明體")}})}}},
    };
    for (const RoundTrip& c : cases) {
        const std::string rtf = writeRtf(c.document);
        // Output that is not RTF ends the whole test, while a mismatch in the next check lets the
        // remaining cases run and prints the RTF concerned.
        ASSERT_TRUE(isRtf(rtf)) << c.what;
        EXPECT_EQ(readRtf(rtf), normalised(c.document)) << c.what << "\n" << rtf;
    }
}

TEST(RtfWriter, RunsWithoutAFontGetTheEditorsDefaultFace) {
    Document d{{paragraph({{"a", CharFormat{}}})}};
    Document back = readRtf(writeRtf(d));
    // Ends the test before paragraphs[0] could be read from an empty list.
    ASSERT_EQ(back.paragraphs.size(), 1u);
    EXPECT_EQ(back.paragraphs[0].runs, (std::vector<rtf::Run>{{"a", face(kDefaultFontName)}}));
}

TEST(RtfWriter, WritesBig5WithUnicodeAndChineseFontCharsets) {
    // The runs cover the choices of font charset: a Chinese face with Chinese text, a Latin face
    // with ASCII, a Latin face with é, and a Chinese face with a Latin name and ASCII text.
    Document d{{paragraph({{"你{", face("新細明體")},
                           {"x", face("Arial")},
                           {"é", face("Times New Roman")},
                           {"y", face("AR PL UKai TW")}})}};
    const std::string rtf = writeRtf(d);
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg950")) << rtf;
    EXPECT_NE(rtf.find("\\uc2"), std::string::npos) << rtf;
    // A Chinese face by name, and a Latin face that holds text beyond ASCII, are Big5
    // fonts; a Latin face with ASCII only is not.
    EXPECT_NE(rtf.find("\\fcharset136\\u26032\\'b7\\'73\\u32048\\'b2\\'d3\\u26126\\'a9\\'fa\\u-25900\\'c5\\'e9;"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("\\fcharset0 Arial;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fcharset136 Times New Roman;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fcharset136 AR PL UKai TW;"), std::string::npos) << rtf;
    // 你 is code 20320 and the bytes A7 41 in Big5; the second byte goes out in hex although 0x41
    // is a printable letter. The brace from the text is escaped, so that it does not open a group.
    EXPECT_NE(rtf.find("\\u20320\\'a7\\'41\\{"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\u233\\'3f\\'3f"), std::string::npos) << rtf;
    // The last paragraph is closed by \par like the others, before the brace that ends the
    // document.
    EXPECT_TRUE(rtf.ends_with("\\par\r\n}\r\n")) << rtf;
    // The loop variable is unsigned because, where plain char is signed, a byte of 0x80 or more
    // would be negative and pass the comparison.
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "the file is 7-bit";
}

// A reader that knows no \uN reads the Big5 bytes that follow each one.
TEST(RtfWriter, ReadersWithoutUnicodeReadTheBig5Fallback) {
    Document d{{paragraph({{"顯示 \"許功蓋\" ☃", face("新細明體")}}), paragraph({{"a{b}", face("Arial")}})}};
    const std::string withoutUnicode = std::regex_replace(writeRtf(d), std::regex(R"(\\u-?[0-9]+ ?)"), "");
    // The one ☃ comes back as two question marks, one per fallback byte, and 許功蓋 comes back whole
    // although the second byte of each character is a backslash.
    EXPECT_EQ(readRtf(withoutUnicode).lines(), (std::vector<std::string>{"顯示 \"許功蓋\" ??", "a{b}"}))
        << withoutUnicode;
}

}  // namespace
}  // namespace tolvik::rtf
