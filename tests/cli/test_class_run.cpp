// The class run's pieces: reading a run's transcript, comparing a pupil's run with
// the model's, the pictures' pixels, the printed lines and the report's escaping.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "cli/class_run/class_lines.h"
#include "cli/class_run/html_text.h"
#include "cli/class_run/output_compare.h"
#include "cli/class_run/png_pixels.h"
#include "cli/class_run/pupil_run.h"
#include "cli/class_run/transcript_reading.h"
#include "reading/interface_language.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tolvik::cli {
namespace {

// Feeds made-up transcripts, runs and pictures to the parts that judge a pupil's program, and
// checks what each makes of them. Transcript lines go through one reader in order, since a "line:"
// record sets the line number for the records after it, and the outcome is taken at the end. Such
// outcomes, with file and picture digests, are what two runs are compared by, and the results are
// then worded in either interface language. The last tests start a real child process, a shell
// script whose output is read as a transcript.
RunOutcome read(const std::vector<std::string>& transcript) {
    TranscriptReader reader;
    for (const std::string& line : transcript) reader.read(line);
    return reader.outcome();
}

TEST(TranscriptReading, KeepsWhatIsShownWithTheLineThatShowedIt) {
    const RunOutcome outcome = read({"line: 1", "input: Tolvik | 名字? -> 小明", "set: 名字 = 小明", "line: 2",
                                     "show: 你好, 小明", "line: 3", "ask: 再玩? -> 是", "key: 0 -> Enter",
                                     "mouse: -> 1,2", "choose: 選? | 甲 -> 甲", "pause", "beep", "unset: i", "end"});
    EXPECT_EQ(outcome.ending, RunEnding::Finished);
    EXPECT_EQ(outcome.lastLine, 3);
    EXPECT_EQ(outcome.shown, (std::vector<ShownLine>{{"show: 你好, 小明", 2}, {"beep", 3}}));
}

// "end" also follows a fault or a stop, so it means Finished only when neither came before it, and
// a transcript without it is a crash. With no line record at all, lastLine stays 0.
TEST(TranscriptReading, TellsHowTheRunEnded) {
    struct Case {
        std::vector<std::string> transcript;
        RunEnding ending;
        int lastLine;
    };
    const Case cases[] = {
        {{"line: 4", "fault: 'a\\\\b' is not a valid integer value", "end"}, RunEnding::Fault, 4},
        {{"line: 2", "line: 3", "stopped: step limit", "end"}, RunEnding::StepLimit, 3},
        {{"line: 7", "stopped: time limit", "end"}, RunEnding::TimeLimit, 7},
        {{"line: 1", "show: cut off before the end"}, RunEnding::Crashed, 1},
        {{"end"}, RunEnding::Finished, 0},
    };
    for (const Case& c : cases) {
        const RunOutcome outcome = read(c.transcript);
        EXPECT_EQ(outcome.ending, c.ending) << c.transcript.front();
        EXPECT_EQ(outcome.lastLine, c.lastLine) << c.transcript.front();
    }
    // The literal's four backslashes are two in the transcript, and undoing the escape leaves the
    // one expected here.
    EXPECT_EQ(read(cases[0].transcript).faultMessage, "'a\\b' is not a valid integer value");
}

// The five lines past the limit are dropped, and shownCut tells that the list is incomplete.
TEST(TranscriptReading, KeepsABoundedNumberOfShownLines) {
    TranscriptReader reader;
    for (size_t i = 0; i < kMaxShownLines + 5; ++i) reader.read("show: again");
    EXPECT_EQ(reader.outcome().shown.size(), kMaxShownLines);
    EXPECT_TRUE(reader.outcome().shownCut);
}

// The lone backslash at the end has nothing after it to escape, so it is kept.
TEST(TranscriptReading, UndoesTheEscapes) {
    EXPECT_EQ(unescapeTranscript("a\\nb\\rc\\\\d\\"), "a\nb\rc\\d\\");
}

// A run that showed `shown` (each on the line after the one before) and ended so.
RunProducts run(std::vector<std::string> shown, RunEnding ending = RunEnding::Finished, int lastLine = 9) {
    RunProducts products;
    int line = 1;
    // Text number n gets line n, so the line a comparison reports is also the position of the text
    // that differed.
    for (std::string& text : shown) products.outcome.shown.push_back({std::move(text), line++});
    products.outcome.ending = ending;
    products.outcome.lastLine = lastLine;
    if (ending == RunEnding::Fault) products.outcome.faultMessage = "Division by zero";
    // Both runs of a comparison start with the same digest, so the picture makes no difference
    // until a test changes it.
    products.pictureDigest = 42;
    return products;
}

TEST(CompareRuns, FindsTheFirstDifferenceAndThePupilsLine) {
    struct Case {
        const char* what;
        RunProducts pupil, model;
        Difference difference;
        int line;
        std::string pupilText, modelText;
    };
    const std::vector<Case> cases = {
        {"the same", run({"show: a", "beep"}), run({"show: a", "beep"}), Difference::None, 0, "", ""},
        {"a shown text differs", run({"show: a", "show: b"}), run({"show: a", "show: c"}), Difference::Shown, 2,
         "show: b", "show: c"},
        {"the pupil shows more", run({"show: a", "show: b"}), run({"show: a"}), Difference::Shown, 2, "show: b", "end"},
        {"the pupil stops early", run({"show: a"}, RunEnding::Fault, 5), run({"show: a", "show: b"}), Difference::Shown,
         5, "fault: Division by zero", "show: b"},
        {"a fault after the same things", run({"show: a"}, RunEnding::Fault, 6), run({"show: a"}), Difference::Shown, 6,
         "fault: Division by zero", "end"},
        {"both stopped by the clock at other places", run({"show: a"}, RunEnding::TimeLimit),
         run({"show: a", "show: a"}, RunEnding::StepLimit), Difference::None, 0, "", ""},
        {"stopped by the clock after something else", run({"show: b"}, RunEnding::TimeLimit),
         run({"show: a"}, RunEnding::TimeLimit), Difference::Shown, 1, "show: b", "show: a"},
    };
    for (const Case& c : cases) {
        const Comparison comparison = compareRuns(c.pupil, c.model);
        EXPECT_EQ(comparison.difference, c.difference) << c.what;
        EXPECT_EQ(comparison.line, c.line) << c.what;
        EXPECT_EQ(comparison.pupilText, c.pupilText) << c.what;
        EXPECT_EQ(comparison.modelText, c.modelText) << c.what;
    }
}

// The picture digests differ from the start, 7 against 42, yet the file is reported, because files
// are compared before the picture. A file counts by name and digest: b.bmp is in both lists but
// with 2 against 3.
TEST(CompareRuns, ThenTheFilesWrittenThenThePicture) {
    RunProducts pupil = run({"show: a"}), model = run({"show: a"});
    pupil.files = {{"a.bmp", 1}, {"b.bmp", 2}};
    model.files = {{"a.bmp", 1}, {"b.bmp", 3}};
    pupil.pictureDigest = 7;
    Comparison comparison = compareRuns(pupil, model);
    EXPECT_EQ(comparison.difference, Difference::File);
    EXPECT_EQ(comparison.pupilText, "b.bmp");

    // Now b.bmp is written by the pupil alone, so the model's side of the difference is empty.
    model.files = {{"a.bmp", 1}};
    comparison = compareRuns(pupil, model);
    EXPECT_EQ(comparison.difference, Difference::File);
    EXPECT_EQ(comparison.pupilText, "b.bmp");
    EXPECT_EQ(comparison.modelText, "");

    // With equal files the picture digests decide at last.
    model.files = pupil.files;
    EXPECT_EQ(compareRuns(pupil, model).difference, Difference::Picture);
    model.pictureDigest = 7;
    EXPECT_TRUE(compareRuns(pupil, model).same());
}

// Encodes in memory: the buffer writes straight into `bytes`, so no file is needed.
std::string png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST(PngPixels, TellsABlankPictureAndDigestsThePixelsWhateverTheFormat) {
    QImage white(64, 48, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage dotted = white;
    // The smallest possible mark: the last pixel, with one channel one step below white. It must
    // still make the picture not blank.
    dotted.setPixel(63, 47, qRgb(255, 255, 254));
    QImage drawn = white;
    // Draws 64 different colours, 65 with the white. That fits the 256-entry table of Indexed8, so
    // the conversion below loses no colour and the digest can be expected to match.
    for (int x = 0; x < 64; ++x) drawn.setPixel(x, x % 48, qRgb(x * 4, 100, 200 - x));

    const PictureSummary blank = summarizePng(png(white));
    EXPECT_TRUE(blank.read);
    EXPECT_TRUE(blank.blank);
    EXPECT_EQ(blank.width, 64);
    const PictureSummary dot = summarizePng(png(dotted));
    EXPECT_FALSE(dot.blank);
    EXPECT_NE(dot.digest, blank.digest);

    const unsigned long long digest = summarizePng(png(drawn)).digest;
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_Indexed8, QImage::Format_RGB888}) {
        const PictureSummary same = summarizePng(png(drawn.convertToFormat(format)));
        EXPECT_TRUE(same.read) << format;
        EXPECT_EQ(same.digest, digest) << format;
    }
    EXPECT_TRUE(summarizePng(png(white.convertToFormat(QImage::Format_Grayscale8))).blank);
}

// An empty string, a bare PNG signature and a PNG cut after 60 bytes. A picture that cannot be
// read must not pass for a blank one, so both flags are false.
TEST(PngPixels, AnythingElseIsNoBlankPicture) {
    for (std::string bytes :
         {std::string(), std::string("\x89PNG\r\n\x1a\n"), png(QImage(8, 8, QImage::Format_RGB32)).substr(0, 60)}) {
        const PictureSummary summary = summarizePng(bytes);
        EXPECT_FALSE(summary.read);
        EXPECT_FALSE(summary.blank);
    }
}

TEST(HtmlText, EscapesAndEncodes) {
    EXPECT_EQ(escapeHtml("<b a=\"1\" c='2'>&</b> 你好"), "&lt;b a=&quot;1&quot; c=&#39;2&#39;&gt;&amp;&lt;/b&gt; 你好");
    using namespace std::string_literals;
    // The s suffix keeps the zero byte, where a plain literal would end after two bytes. The
    // vectors cover each padding: one byte over a multiple of three gives "==", two give "=", none
    // gives no padding.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\x00"s, "//4A"}};
    for (const auto& [bytes, encoded] : vectors) EXPECT_EQ(base64(bytes), encoded);
}

// The lines of one pupil through its endings and comparisons, then the closing
// count of two, in the interface language.
std::vector<std::string> classLines() {
    std::vector<std::string> lines;
    PupilResult pupil;
    pupil.program.fileName = "小華.tlv";
    // One pupil is reused for all the lines, so whatever a later step does not change carries
    // over: the time limit set below serves two lines.
    pupil.run.products = run({}, RunEnding::Fault, 3);
    pupil.warnings = {{2, "…"}};
    pupil.comparison = Comparison{Difference::Shown, 3, "", ""};
    lines.push_back(pupilLine(pupil));
    pupil.run.products.outcome.ending = RunEnding::TimeLimit;
    pupil.warnings.clear();
    pupil.comparison = Comparison{Difference::Picture, 0, "", ""};
    lines.push_back(pupilLine(pupil));
    pupil.comparison = Comparison{Difference::File, 0, "", "太陽.bmp"};
    lines.push_back(pupilLine(pupil));
    // Having no comparison differs from an equal one: the line then says nothing about the model.
    pupil.comparison.reset();
    pupil.run.products.outcome.ending = RunEnding::StepLimit;
    lines.push_back(pupilLine(pupil));
    // The read error outranks the rest: the ending is still StepLimit, but the line says
    // unreadable.
    pupil.readError = "cannot read 小華.tlv: it is a folder";
    lines.push_back(pupilLine(pupil));

    ClassResult result;
    // The first copy counts as unreadable, not as a step limit. The second, with its error cleared
    // and a default comparison, counts as one step limit and one same. The closing line therefore
    // has 1 step limit, 1 unreadable and 1 same.
    result.pupils = {pupil, pupil};
    result.pupils[1].readError.clear();
    result.pupils[1].comparison = Comparison{};
    result.modelName = "範例.tlv";
    lines.push_back(closingLine(result));
    return lines;
}

TEST(ClassLines, SayHowEachProgramEndedAndComparedInEnglish) {
    setInterfaceLanguage(InterfaceLanguage::English);
    const std::vector<std::string> lines = classLines();
    // The language is shared by the whole process, so it goes back to Chinese for the tests that
    // run after this one.
    setInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "小華.tlv: error line 3 (Division by zero); 1 warning; differs line 3",
                         "小華.tlv: time limit; 0 warnings; differs picture",
                         "小華.tlv: time limit; 0 warnings; differs file 太陽.bmp",
                         "小華.tlv: step limit; 0 warnings",
                         "小華.tlv: unreadable (cannot read 小華.tlv: it is a folder)",
                         "2 programs: 0 finished, 0 error, 0 time limit, 1 step limit, 1 unreadable; 0 with warnings; "
                         "1 same, 0 differs",
                     }));
}

// The fault and read error texts are passed through untranslated; the words around them change,
// and so does the punctuation, which is full width.
TEST(ClassLines, SayHowEachProgramEndedAndComparedInChinese) {
    setInterfaceLanguage(InterfaceLanguage::Chinese);
    EXPECT_EQ(classLines(), (std::vector<std::string>{
                                "小華.tlv：第 3 行出錯（Division by zero）；1 個提醒；第 3 行和範例不同",
                                "小華.tlv：超過時間；0 個提醒；畫面和範例不同",
                                "小華.tlv：超過時間；0 個提醒；存的檔案 太陽.bmp 和範例不同",
                                "小華.tlv：超過步數；0 個提醒",
                                "小華.tlv：讀不到（cannot read 小華.tlv: it is a folder）",
                                "共 2 個程式：完成 0 個，出錯 0 個，超過時間 0 個，超過步數 1 個，讀不到 1 個；"
                                "有提醒的 0 個；和範例相同 1 個，不同 0 個",
                            }));
}

// A stand-in for the runner: a shell script that writes a transcript as it likes.
struct FakeRunner {
    std::filesystem::path folder;
    ClassRunSettings settings;
    ChildRun run;
    explicit FakeRunner(const std::string& script) {
        // The process id and the test's name keep the folders apart when several tests run at
        // once.
        folder =
            std::filesystem::temp_directory_path() / ("tolvik-class-child-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        settings.runner = (folder / "runner.sh").string();
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before it is started.
        std::ofstream(settings.runner) << "#!/bin/sh\n" << script;
        ::chmod(settings.runner.c_str(), 0755);
        settings.timeoutSeconds = 0.2;
        run = {"program.tlv", std::nullopt, folder, folder / "picture.png", folder / "errors.txt"};
    }
    // Runs even when an expectation has failed, so no folder is left behind in the temporary
    // directory.
    ~FakeRunner() { std::filesystem::remove_all(folder); }
};

// "exec" puts sleep in the shell's own process, so killing the child ends the sleep too instead of
// leaving it with the output still open. What was printed before the kill is kept: the line number
// and the shown text.
TEST(PupilRun, AChildThatDoesNotStopIsKilledAfterItsLimitAndTheGrace) {
    FakeRunner fake("echo 'line: 3'\necho 'show: 你好'\nexec sleep 60\n");
    const ChildResult result = runChild(fake.settings, fake.run);
    EXPECT_TRUE(result.killed);
    EXPECT_EQ(result.outcome.ending, RunEnding::TimeLimit);
    EXPECT_EQ(result.outcome.lastLine, 3);
    EXPECT_EQ(result.outcome.shown, (std::vector<ShownLine>{{"show: 你好", 3}}));
}

// The transcript has no "end", which makes it a crash. The status is the script's own 139, and
// what it wrote to standard error comes back apart from the transcript.
TEST(PupilRun, AChildThatEndsWithoutSayingHowHasCrashed) {
    FakeRunner fake("echo 'show: half'\necho 'Segmentation fault' >&2\nexit 139\n");
    const ChildResult result = runChild(fake.settings, fake.run);
    EXPECT_FALSE(result.killed);
    EXPECT_EQ(result.exitStatus, 139);
    EXPECT_EQ(result.outcome.ending, RunEnding::Crashed);
    EXPECT_EQ(result.errorText, "Segmentation fault\n");
}

TEST(PupilRun, TheChildGetsTheClassSettingsAndTheProgramLast) {
    // A "for" without a list walks the script's arguments unsplit, so each one returns as a shown
    // line, even one with a space in it.
    FakeRunner fake("for a; do echo \"show: $a\"; done\necho end\n");
    fake.settings.seed = 7;
    fake.settings.maxSteps = 100;
    fake.run.answersPath = "a b.answers";
    const ChildResult result = runChild(fake.settings, fake.run);
    std::vector<std::string> args;
    // Cuts off "show: ", which is six characters, leaving the bare argument.
    for (const ShownLine& shown : result.outcome.shown) args.push_back(shown.text.substr(6));
    EXPECT_EQ(result.outcome.ending, RunEnding::Finished);
    EXPECT_EQ(args, childArguments(fake.settings, fake.run));
    // The "--" before the program keeps a file name that starts with a dash from being read as an
    // option.
    EXPECT_EQ(std::vector<std::string>(args.end() - 4, args.end()),
              (std::vector<std::string>{"--answers", "a b.answers", "--", "program.tlv"}));
    EXPECT_NE(std::find(args.begin(), args.end(), "--seed"), args.end());
}

}  // namespace
}  // namespace tolvik::cli
