// libFuzzer target: arbitrary program text and answers run through the interpreter
// with a bound on the executed lines. The input is the program's bytes (run as
// Big5, as they are), then optionally a NUL byte and the answers, one per line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/host.h"
#include "interpreter/interpreter.h"

namespace {

using namespace tolvik;

// Answers every dialog from the fuzzer's answer lines and draws nothing.
class FuzzHost : public NullHost {
public:
    explicit FuzzHost(std::vector<std::string> answers) : NullHost(screen_), answers_(std::move(answers)) {}

    InputAnswer inputBox(const std::string&, const std::string&) override {
        std::string a = next();
        return {a != "<cancel>", a};
    }
    bool askYesNo(const std::string&) override { return next() == "y"; }
    std::string choose(const std::string&, const std::vector<std::string>&, const std::string& initial) override {
        std::string a = next();
        return a.empty() ? initial : a;
    }
    std::string waitKey(int) override { return next(); }
    Point pickPoint() override { return {static_cast<int>(next().size()), 7}; }

private:
    std::string next() { return at_ < answers_.size() ? answers_[at_++] : std::string(); }
    NullScreen screen_{320, 200};  // the base keeps only its address
    std::vector<std::string> answers_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string_view program = input.substr(0, split);
    std::string_view answers = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    ProcessState process;
    FuzzHost host(splitProgramLines(answers));
    Interpreter interpreter(process, host);
    interpreter.run(splitProgramLines(program), "/tmp/tolvik-fuzz/", RunOptions{2000});
    return 0;
}
