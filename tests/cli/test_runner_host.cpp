// The headless host: the transcript it writes, the plain output, and that the
// system is only reported unless it is handed a system to start things with.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/runner_host.h"
#include "encoding/big5.h"
#include "reading/fault_explanation.h"

namespace tolvik::cli {
namespace {

// Drives RunnerHost through the calls a running program makes and compares what it writes to two
// string streams. Chinese text goes in as Big5 through this helper and is expected back as UTF-8.
// The fixture holds the answers, screen, system and streams, and hosts given the same stream add
// to the same text. setTranscript(true) selects the logged form; without it, messages are printed
// plainly and system requests go to the error stream.
std::string b(const char* utf8) {
    return utf8ToBig5(utf8);
}

// Notes down what would be started without starting it, so a test can tell a request that reached
// the system from one that was just printed.
class RecordingSystem : public System {
public:
    std::vector<std::string> calls;
    void openAddress(const std::string& a) override { calls.push_back("open " + a); }
    void startProgram(const std::string& c) override { calls.push_back("exec " + c); }
};

struct HostFixture : ::testing::Test {
    // One answer per line, used up in order by whichever call asks next. GoogleTest builds a new
    // fixture for each test, so the list starts full again.
    AnswerList answers{"小明\n<cancel>\nY\n綠\nEnter\n5,6\n"};
    NullScreen screen{800, 600};
    RecordingSystem system;
    std::ostringstream out, err;
};

TEST_F(HostFixture, TranscriptTakesAnswersInOrderAndDefaultsWhenTheyRunOut) {
    RunnerHost host(answers, screen, nullptr, out, err);
    host.setTranscript(true);
    EXPECT_EQ(host.inputBox(b("標題"), b("名字")).text, b("小明"));
    EXPECT_FALSE(host.inputBox("c", "p").accepted);
    EXPECT_TRUE(host.askYesNo(b("好嗎")));
    // The scripted 綠 wins over the default 紅, the third argument, and comes back in Big5 like the
    // choices.
    EXPECT_EQ(host.choose("q", {b("紅"), b("綠")}, b("紅")), b("綠"));
    host.pause();  // takes no answer
    EXPECT_EQ(host.waitKey(0), "Enter");
    EXPECT_EQ(host.pickPoint().y, 6);
    // Out of answers from here on.
    EXPECT_FALSE(host.inputBox("c", "p").accepted);
    EXPECT_FALSE(host.askYesNo("q"));
    EXPECT_EQ(host.choose("q", {"first", "second"}, "first"), "first");
    // With no answers left, a key wait gives 沒有 instead of blocking, and the point picked next is
    // logged as 0,0.
    EXPECT_EQ(host.waitKey(100), b("沒有"));
    host.pickPoint();
    EXPECT_EQ(out.str(),
              "input: 標題 | 名字 -> 小明\n"
              "input: c | p -> <cancel>\n"
              "ask: 好嗎 -> 是\n"
              "choose: q | 紅 | 綠 -> 綠\n"
              "pause\n"
              "key: 0 -> Enter\n"
              "mouse: -> 5,6\n"
              "input: c | p -> <cancel>\n"
              "ask: q -> 否\n"
              "choose: q | first | second -> first\n"
              "key: 100 -> 沒有\n"
              "mouse: -> 0,0\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(HostFixture, SystemIsReportedAndStartedOnlyWhenAllowed) {
    RunnerHost reporting(answers, screen, nullptr, out, err);
    reporting.setTranscript(true);
    reporting.openAddress(b("http://例子.tw"));
    RunnerHost starting(answers, screen, &system, out, err);
    starting.setTranscript(true);
    starting.startProgram(b("\"/opt/a b/run\" x"));
    starting.beep();
    starting.playMedia(b("音樂\\歌.mid"));
    // The single backslash in the media path is doubled in the transcript, while the quotes in the
    // exec line stay as they are.
    EXPECT_EQ(out.str(), "open: http://例子.tw\nexec: \"/opt/a b/run\" x\nbeep\nmedia: 音樂\\\\歌.mid\n");
    // The first host was built with a null system, so its address is absent here; beep and media
    // leave no call either.
    EXPECT_EQ(system.calls, std::vector<std::string>{"exec \"/opt/a b/run\" x"});
}

TEST_F(HostFixture, EndOfRunInTranscriptAndPlainForm) {
    RunnerHost transcript(answers, screen, nullptr, out, err);
    transcript.setTranscript(true);
    transcript.setProgramFile("class/小明.txt");
    // Lines are counted from 0 in the call and from 1 in the output: 4 is printed as 5, and 7
    // further down as 8.
    transcript.reportFault("Division by zero", 4);
    transcript.reportEnd();
    EXPECT_EQ(out.str(), "fault: Division by zero\nend\n");
    EXPECT_EQ(err.str(), "class/小明.txt:5: Division by zero\n");

    // New streams, because the fixture's already hold the first host's output.
    std::ostringstream plainOut, plainErr;
    RunnerHost plain(answers, screen, nullptr, plainOut, plainErr);
    plain.setProgramFile("小明.txt");
    plain.reportFault("Division by zero", 4);
    plain.reportStopped("time limit", 7);
    plain.reportEnd();
    EXPECT_EQ(plainOut.str(), "");
    // Without the transcript, the fault is explained for the learner on the next
    // line; every line names the file and the line, as compilers write.
    EXPECT_EQ(plainErr.str(),
              "小明.txt:5: Division by zero\n小明.txt:5: " + big5ToUtf8(reading::explainFault("Division by zero", {})) +
                  "\n小明.txt:8: 停下來了：超過時間\n");
    // The expected text above comes from explainFault itself, so this checks some of its actual
    // wording independently.
    EXPECT_NE(plainErr.str().find("不能除以 0"), std::string::npos);
}

TEST_F(HostFixture, PlainRunPrintsMessagesAndReportsTheSystem) {
    RunnerHost host(answers, screen, nullptr, out, err);
    host.showMessage(b("你好\n世界"));
    // The input box still uses up an answer in plain form, but leaves no trace in either stream.
    EXPECT_EQ(host.inputBox("c", "p").text, b("小明"));
    host.openAddress("http://x");
    EXPECT_EQ(out.str(), "你好\n世界\n");
    EXPECT_EQ(err.str(), "open: http://x\n");
}

TEST_F(HostFixture, SurfaceSizeAndStopRequest) {
    RunnerHost host(answers, screen, nullptr, out, err);
    EXPECT_EQ(host.screen().width(), 800);
    EXPECT_EQ(host.screen().height(), 600);
    EXPECT_NO_THROW(host.screen().loadPicture(PictureKind::Bitmap, PictureMode::Opaque, "missing.bmp"));
    EXPECT_FALSE(host.stopRequested());
    bool stop = false;
    // The lambda holds stop by reference and is asked again on each check, so changing the
    // variable is enough to request the stop.
    host.setStopRequested([&] { return stop; });
    EXPECT_FALSE(host.stopRequested());
    stop = true;
    EXPECT_TRUE(host.stopRequested());
}

}  // namespace
}  // namespace tolvik::cli
