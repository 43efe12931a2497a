// The shell-like word split of 執行軟體's command line.
#include <gtest/gtest.h>

#include "cli/command_line.h"

namespace tolvik::cli {
namespace {

using Words = std::vector<std::string>;

// Double quotes hold blanks together and may open inside a word, so --name="x y"z is the single
// word --name=x yz. An empty pair gives an empty word, and an unclosed quote runs to the end.
// Backslashes, single quotes, $ and ; are ordinary characters.
TEST(CommandLine, SplitsAsAShellSplitsWords) {
    const std::vector<std::pair<std::string, Words>> cases = {
        {"", {}},
        {"   \t ", {}},
        {"notepad", {"notepad"}},
        {"  gedit   a.txt\tb.txt  ", {"gedit", "a.txt", "b.txt"}},
        {"\"/opt/my tools/run\" --flag", {"/opt/my tools/run", "--flag"}},
        {"echo \"a  b\" c", {"echo", "a  b", "c"}},
        {"cmd --name=\"x y\"z", {"cmd", "--name=x yz"}},
        {"cmd \"\" end", {"cmd", "", "end"}},
        {"cmd \"unclosed  tail", {"cmd", "unclosed  tail"}},
        {"c:\\tools\\a.exe 'single' $HOME ; ls", {"c:\\tools\\a.exe", "'single'", "$HOME", ";", "ls"}},
        {"顯示器 \"中文 路徑\"", {"顯示器", "中文 路徑"}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(splitCommandLine(line), words) << line;
}

}  // namespace
}  // namespace tolvik::cli
