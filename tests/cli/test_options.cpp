// Option parsing of tolvik-run: what is accepted, and that every mistake is caught.
#include <gtest/gtest.h>

#include "cli/options.h"

namespace tolvik::cli {
namespace {

// Parses argument lists and checks the options or the error that comes back. A parse either is ok,
// and its options can be used, or carries an error text, which is why the tests that read options
// assert ok() first. What counts as a valid list depends on the mode: a plain run takes exactly
// one program, --check takes one or more, --class takes a folder instead, and help or version need
// nothing else.
TEST(Options, DefaultsWithOnlyAProgram) {
    ParsedOptions p = parseOptions({"hello.tlv"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.program, "hello.tlv");
    EXPECT_FALSE(p.options.answersFile);
    EXPECT_FALSE(p.options.workdir);
    EXPECT_EQ(p.options.surfaceWidth, 1024);
    EXPECT_EQ(p.options.surfaceHeight, 768);
    EXPECT_FALSE(p.options.transcript);
    // Zero means the option was not given; as a typed value it is refused, as the mistakes below
    // show.
    EXPECT_EQ(p.options.maxSteps, 0);
    EXPECT_FALSE(p.options.allowExec);
    EXPECT_FALSE(p.options.window);
}

TEST(Options, EveryOptionTakesEffect) {
    ParsedOptions p =
        parseOptions({"--answers", "a.txt", "--workdir", "/tmp/w", "--surface", "out.png", "--size", "640x480",
                      "--transcript", "--max-steps", "100", "--allow-exec", "--window", "prog.tlv"});
    ASSERT_TRUE(p.ok()) << p.error;
    const Options& o = p.options;
    EXPECT_EQ(o.program, "prog.tlv");
    EXPECT_EQ(o.answersFile, "a.txt");
    EXPECT_EQ(o.workdir, "/tmp/w");
    EXPECT_EQ(o.surfaceFile, "out.png");
    EXPECT_EQ(o.surfaceWidth, 640);
    EXPECT_EQ(o.surfaceHeight, 480);
    EXPECT_TRUE(o.transcript);
    EXPECT_EQ(o.maxSteps, 100);
    EXPECT_TRUE(o.allowExec);
    EXPECT_TRUE(o.window);
}

// A value may be joined to its option by an equals sign. After "--" nothing is read as an option,
// so a program name may begin with a dash.
TEST(Options, ValueAfterEqualsSignAndProgramAfterDoubleDash) {
    ParsedOptions p = parseOptions({"--size=800x600", "--max-steps=5", "--", "-odd name.tlv"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.surfaceWidth, 800);
    EXPECT_EQ(p.options.surfaceHeight, 600);
    EXPECT_EQ(p.options.maxSteps, 5);
    EXPECT_EQ(p.options.program, "-odd name.tlv");
}

TEST(Options, CheckTakesEveryProgramNamed) {
    ParsedOptions p = parseOptions({"--check", "a.tlv", "b.rtf", "c.tlv"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.options.check);
    EXPECT_EQ(p.options.programs, (std::vector<std::string>{"a.tlv", "b.rtf", "c.tlv"}));
    // Checking lifts the limit of one program, but it still needs at least one.
    EXPECT_FALSE(parseOptions({"--check"}).ok());
}

TEST(Options, ClassTakesAFolderAndNoProgram) {
    ParsedOptions p = parseOptions({"--class", "作業", "--model", "範例.rtf", "--report", "r.html", "--timeout", "2"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.classFolder, "作業");
    EXPECT_EQ(p.options.modelProgram, "範例.rtf");
    EXPECT_EQ(p.options.reportFile, "r.html");
    // The error names the stray program, so the user sees which word was not expected.
    EXPECT_NE(parseOptions({"--class", "作業", "a.tlv"}).error.find("a.tlv"), std::string::npos);
    // --model and --report belong to a class run; with a plain program each is an error that names
    // the option, not something silently ignored.
    EXPECT_NE(parseOptions({"--model", "m.tlv", "a.tlv"}).error.find("--model"), std::string::npos);
    EXPECT_FALSE(parseOptions({"--class", "作業", "--check"}).ok());
    EXPECT_FALSE(parseOptions({"--class", "作業", "--window"}).ok());
    EXPECT_NE(parseOptions({"--report", "r.html", "a.tlv"}).error.find("--report"), std::string::npos);
}

TEST(Options, HelpAndVersionNeedNoProgram) {
    // Pointers to members let one loop check a different flag of Options for each argument.
    const std::vector<std::pair<const char*, bool Options::*>> cases = {
        {"--help", &Options::help},
        {"-h", &Options::help},
        {"--version", &Options::version},
    };
    for (const auto& [flag, member] : cases) {
        ParsedOptions p = parseOptions({flag});
        EXPECT_TRUE(p.ok()) << flag;
        EXPECT_TRUE(p.options.*member) << flag;
    }
}

// Nearly every list with a bad option also has a valid program, so the rejection cannot come from
// a missing one. Numbers must be read to their end: "12abc" is refused, not taken as 12.
TEST(Options, MistakesAreRejected) {
    const std::vector<std::vector<std::string>> cases = {
        {},                                 // no program
        {"a.tlv", "b.tlv"},                 // two programs
        {"--bogus", "a.tlv"},               // unknown option
        {"a.tlv", "--answers"},             // missing value
        {"--transcript=yes", "a.tlv"},      // a flag with a value
        {"--size", "1024", "a.tlv"},        // no x
        {"--size", "0x768", "a.tlv"},       // zero width
        {"--size", "1024x-5", "a.tlv"},     // negative height
        {"--size", "1024x768x2", "a.tlv"},  // trailing text
        {"--size", "99999x768", "a.tlv"},   // absurdly large
        {"--size", "x", "a.tlv"},           // no numbers
        {"--max-steps", "0", "a.tlv"},      // not positive
        {"--max-steps", "-3", "a.tlv"},     // negative
        {"--max-steps", "12abc", "a.tlv"},  // trailing text
        {"--max-steps", "", "a.tlv"},       // empty
    };
    for (const auto& args : cases) {
        ParsedOptions p = parseOptions(args);
        std::string shown;
        // The brackets make an empty argument visible in the failure message, as in
        // [--max-steps][][a.tlv].
        for (const auto& a : args) shown += "[" + a + "]";
        EXPECT_FALSE(p.ok()) << shown;
    }
}

TEST(Options, ErrorNamesTheOption) {
    EXPECT_NE(parseOptions({"--max-steps", "x", "a.tlv"}).error.find("--max-steps"), std::string::npos);
    EXPECT_NE(parseOptions({"--frobnicate", "a.tlv"}).error.find("--frobnicate"), std::string::npos);
}

TEST(Options, UsageDocumentsTheExitStatusesInBothLanguages) {
    // Both languages are searched for the same words, so an option documented in one text but
    // forgotten in the other fails here.
    for (InterfaceLanguage language : {InterfaceLanguage::Chinese, InterfaceLanguage::English}) {
        std::string usage = usageText(language);
        for (const char* needle : {"--answers", "--max-steps", "--allow-exec", "--window", "--class", "--report", "130",
                                   "Ctrl+C", "en_US.UTF-8"})
            EXPECT_NE(usage.find(needle), std::string::npos) << needle << " in " << languageCode(language);
    }
    EXPECT_TRUE(usageText(InterfaceLanguage::Chinese).starts_with("用法：tolvik-run"));
    EXPECT_TRUE(usageText(InterfaceLanguage::English).starts_with("Usage: tolvik-run"));
}

}  // namespace
}  // namespace tolvik::cli
