// The transcript's escaping and line forms.
#include <gtest/gtest.h>

#include "encoding/big5.h"
#include "interpreter/transcript.h"

namespace tolvik {
namespace {

// Feeds the transcript functions Big5 text, made here from UTF-8 literals, and compares the UTF-8
// lines that come back in full. The escaping is tested alone on UTF-8 first, then together with
// the conversion in the line builders.
std::string b(const char* utf8) {
    return utf8ToBig5(utf8);
}

TEST(Transcript, EscapesBackslashAndLineBreaks) {
    // A backslash typed before an n is doubled, so it stays distinct from a real line break, which
    // becomes one backslash and an n.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},         {"plain 你好", "plain 你好"}, {"a\\b", "a\\\\b"}, {"one\r\ntwo", "one\\r\\ntwo"},
        {"\\n", "\\\\n"}, {"tab\tstays", "tab\tstays"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(transcript::escape(in), want) << in;
}

TEST(Transcript, LinesConvertFromBig5) {
    // 許 ends in the byte 0x5C in Big5; it must not come out as an escaped backslash.
    EXPECT_EQ(transcript::show(b("許功蓋\\n")), "show: 許功蓋\\\\n");
    EXPECT_EQ(transcript::show(b("a\nb")), "show: a\\nb");
    EXPECT_EQ(transcript::input(b("輸入資料的對話框"), b("x"), {true, b("小明")}),
              "input: 輸入資料的對話框 | x -> 小明");
    // An answer left at its defaults reads as a cancelled box; plain ASCII needs no b().
    EXPECT_EQ(transcript::input("cap", "p", {}), "input: cap | p -> <cancel>");
    EXPECT_EQ(transcript::ask(b("好嗎"), true), "ask: 好嗎 -> 是");
    EXPECT_EQ(transcript::ask(b("好嗎"), false), "ask: 好嗎 -> 否");
    EXPECT_EQ(transcript::choose(b("顏色"), {b("紅"), b("綠")}, b("綠")), "choose: 顏色 | 紅 | 綠 -> 綠");
    EXPECT_EQ(transcript::key(500, b("空白")), "key: 500 -> 空白");
    EXPECT_EQ(transcript::mouse({12, 34}), "mouse: -> 12,34");
    EXPECT_EQ(transcript::media(b("音樂\\歌.mid")), "media: 音樂\\\\歌.mid");
    EXPECT_EQ(transcript::fault("Floating point division by zero"), "fault: Floating point division by zero");
}

}  // namespace
}  // namespace tolvik
