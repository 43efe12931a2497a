// Every fault of the language, and its own message boxes, explained.
#include <gtest/gtest.h>

#include "interpreter/messages.h"
#include "reading/fault_explanation.h"
#include "reading_testing.h"

namespace tolvik::reading {
namespace {

struct FaultCase {
    std::string message;  // Big5, exact
    const char* saying;   // a part of the explanation (UTF-8)
};

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsExplainedWithWhatWentWrong) {
    std::string explanation = big5ToUtf8(explainFault(GetParam().message, {}));
    EXPECT_NE(explanation.find(GetParam().saying), std::string::npos) << explanation;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(FaultCase{fault_text::invalidInteger(utf8ToBig5("遠")), "整數（像 10），可是拿到的是「遠」"},
                      FaultCase{fault_text::invalidInteger(""), "空的"},
                      FaultCase{fault_text::invalidFloat("abc"), "「abc」"},
                      FaultCase{fault_text::invalidFloat(""), "空的"},
                      FaultCase{std::string(fault_text::kDivisionByZero), "不能除以 0"},
                      FaultCase{std::string(fault_text::kFloatDivisionByZero), "不能除以 0"},
                      FaultCase{std::string(fault_text::kFloatOverflow), "太大"},
                      FaultCase{std::string(fault_text::kInvalidFloatOperation), "沒有答案"},
                      FaultCase{fault_text::cannotOpenFile("/tmp/a.bmp"), "打不開檔案「/tmp/a.bmp」"},
                      FaultCase{fault_text::cannotCreateFile("/x/b.bmp"), "「/x/b.bmp」"},
                      FaultCase{std::string(fault_text::kOutOfMemory), "記憶體"},
                      FaultCase{std::string(fault_text::kNestedTooDeeply), "太深"},
                      FaultCase{std::string(fault_text::kCallsTooDeep), "結束副程式"}));

TEST(FaultExplanation, IsEmptyForAnyOtherText) {
    EXPECT_TRUE(explainFault("something else", {}).empty());
    EXPECT_TRUE(explainMessage("something else", {}).empty());
}

TEST(MessageExplanation, ExplainsTheLanguagesOwnMessageBoxes) {
    const Messages& m = messages();
    EXPECT_NE(big5ToUtf8(explainMessage(m.unknownVariable + utf8ToBig5("分數"), {})).find("「分數」還沒有放進東西"),
              std::string::npos);
    EXPECT_NE(big5ToUtf8(explainMessage(m.subNotFoundOpen + utf8ToBig5("歡呼") + m.subNotFoundClose, {}))
                  .find("「歡呼」的副程式"),
              std::string::npos);
    EXPECT_NE(big5ToUtf8(explainMessage(m.cannotReturn, {})).find("結束程式"), std::string::npos);
}

}  // namespace
}  // namespace tolvik::reading
