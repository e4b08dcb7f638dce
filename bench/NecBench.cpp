// The NEC-2 engine as the program runs it, process start included: the
// four-square's matrix at one frequency (budget 0.3 s wall) and a 61-point
// sweep of it in one deck (budget 3 s).
#include "nec/NecLayout.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Duna;

// Quarter-wave monopoles of 1 mm wire at 3.55 MHz on a quarter-wave square.
Nec::TDeck FourSquare()
{
    Design::TGeometrySettings g;
    g.Present = true;
    g.InWavelengths = true;
    g.WireRadiusMm = QStringLiteral("1");
    g.Count = 4;
    g.Elements[2].X = g.Elements[4].X = QStringLiteral("0.25");
    g.Elements[3].Y = g.Elements[4].Y = QStringLiteral("0.25");
    return Nec::DeckOfLayout(g, QStringLiteral("3.55"), '.').Deck;
}

void RunNec(benchmark::State& state, std::vector<double> mhz)
{
    if (Nec::FindEngine(QStringLiteral("nec2c")).isEmpty()) {
        state.SkipWithError("nec2c is not installed");
        return;
    }
    const Nec::TRunRequest request{FourSquare(), std::move(mhz)};
    for (auto _ : state) {
        const Nec::TRunResult r = Nec::RunBlocking(request);
        if (!r.Ok()) {
            state.SkipWithError("the run failed");
            break;
        }
        benchmark::DoNotOptimize(r.Matrices.data());
    }
}

void BM_NecFourSquareOneFrequency(benchmark::State& state) { RunNec(state, {3.55}); }
BENCHMARK(BM_NecFourSquareOneFrequency)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NecFourSquareSweep61(benchmark::State& state)
{
    std::vector<double> mhz;
    for (int k = 0; k < 61; ++k)
        mhz.push_back(3.55 * (0.97 + 0.06 * k / 60.0));
    RunNec(state, mhz);
}
BENCHMARK(BM_NecFourSquareSweep61)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
