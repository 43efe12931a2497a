// The interpreter core without any window: dispatching program lines, evaluating
// typical expressions, and writing number texts. Only the public interfaces are
// used, so the numbers stay comparable while the insides change.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "encoding/big5.h"
#include "interpreter/host.h"
#include "interpreter/interpreter.h"
#include "interpreter/numbers.h"

using namespace tolvik;

namespace {

// A run of a program of N lines, comments and assignments taking turns.
void BM_LineDispatch(benchmark::State& state) {
    std::string text;
    for (long long k = 0; k < state.range(0); ++k) text += k % 2 ? "甲 = 甲 + 1\n" : "// 一行備註\n";
    const std::vector<std::string> lines = splitProgramLines(utf8ToBig5(text));
    NullScreen screen(640, 480);
    NullHost host(screen);
    ProcessState process;
    for (auto _ : state) {
        Interpreter interpreter(process, host);
        benchmark::DoNotOptimize(interpreter.run(lines, "/tmp/"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LineDispatch)->Arg(1000)->Arg(100000);

// Evaluator::evaluate on one typical expression each (the argument picks it).
const char* const kExpressions[] = {
    "2 + 3 * 4 - 10 / 4",          // numbers only
    "甲 * 2 + 乙 - 1",             // variables
    "(甲 + 1) * (乙 - 2) / 3",     // groups
    "開根號(甲) + 取餘數(乙, 7)",  // built-in functions
    "\"共\" + 甲 + \"元\"",        // a concatenation
};

// The expression is evaluated as a piece of the program being run (the run loop
// declares the program's text stable), or, with `inProgram` false, as a text made
// while running.
void evaluateExpression(benchmark::State& state, bool inProgram) {
    NullScreen screen(640, 480);
    NullHost host(screen);
    ProcessState process;
    Interpreter interpreter(process, host);
    Evaluator& evaluator = interpreter.evaluator();
    process.variables.set(utf8ToBig5("甲"), "16");
    process.variables.set(utf8ToBig5("乙"), "23");
    const std::string expression = utf8ToBig5(kExpressions[state.range(0)]);
    if (inProgram) evaluator.setStableText(expression);
    state.SetLabel(kExpressions[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.evaluate(expression));
    state.SetItemsProcessed(state.iterations());
}
void BM_EvaluateInProgram(benchmark::State& state) {
    evaluateExpression(state, true);
}
void BM_EvaluateMadeText(benchmark::State& state) {
    evaluateExpression(state, false);
}
BENCHMARK(BM_EvaluateInProgram)->DenseRange(0, 4);
BENCHMARK(BM_EvaluateMadeText)->DenseRange(0, 4);

// numberText on values of every form: whole, fraction, the 15-digit boundary,
// scientific at both ends.
void BM_NumberText(benchmark::State& state) {
    const long double values[] = {7.0L,  1.1f,    1.0f / 3, 2531.718994140625L, 123456789.0L, 1e15L,
                                  1e20f, 0.0001f, -0.5L,    16777217.0f};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(numberText(values[i++ % std::size(values)]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberText);

}  // namespace

BENCHMARK_MAIN();
