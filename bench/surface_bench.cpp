// The drawing surface under load: the flood fill of a whole full-HD surface, lines
// drawn on the surface directly, and 畫線 statements run by the interpreter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>

#include "encoding/big5.h"
#include "interpreter/interpreter.h"
#include "runwindow/buffers.h"
#include "runwindow/surface.h"

using namespace tolvik;
using namespace tolvik::runwindow;

namespace {

const QSize kFullHd(1920, 1080);

// A host that only draws: every dialog is answered at once.
class DrawingHost : public NullHost {
public:
    using NullHost::NullHost;
    std::string waitKey(int) override { return "Enter"; }
};

// Fills the whole white or red surface with the other colour, each time.
void BM_FloodFillWholeSurface(benchmark::State& state) {
    OffscreenBuffers buffers;
    Surface surface([] { return kFullHd; }, buffers);
    unsigned colors[] = {0x0000FF, 0xFFFFFF};
    int turn = 0;
    for (auto _ : state) {
        surface.setBrushColor(colors[turn++ % 2]);
        surface.floodFill(960, 540);
    }
    state.SetItemsProcessed(state.iterations() * kFullHd.width() * kFullHd.height());
}
BENCHMARK(BM_FloodFillWholeSurface)->Unit(benchmark::kMillisecond);

// A fan of lines across the surface, some reaching far off it; the pen width is
// the argument.
void BM_SurfaceLine(benchmark::State& state) {
    OffscreenBuffers buffers;
    Surface surface([] { return kFullHd; }, buffers);
    surface.setPenWidth(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % 1000;
        surface.line(k, 0, 1919 - k * 2, 1079 + (k % 7) * 1000);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SurfaceLine)->Arg(1)->Arg(5);

// 畫線 statements through the interpreter: a program of 1000 lines with changing
// coordinates and colours.
void BM_LineStatements(benchmark::State& state) {
    std::string text;
    for (int k = 0; k < 1000; ++k)
        text += "畫線 " + std::to_string(k) + ",0," + std::to_string(1919 - k) + ",1079,\"紅色\"," +
                std::to_string(1 + k % 2 * 2) + "\n";
    const std::vector<std::string> lines = splitProgramLines(utf8ToBig5(text));
    OffscreenBuffers buffers;
    Surface surface([] { return kFullHd; }, buffers);
    DrawingHost host(surface);
    ProcessState process;
    for (auto _ : state) {
        Interpreter interpreter(process, host);
        benchmark::DoNotOptimize(interpreter.run(lines, "/tmp/"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(lines.size()));
}
BENCHMARK(BM_LineStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
