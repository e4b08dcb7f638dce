// The feed system across the band: four coupled elements on RG-213 lines,
// 201 points, the element impedances asked of a callback at every point as
// the window's sweep does. The target is 5 ms per sweep.
//
//   orvet-bench --benchmark_filter=FeedSystem --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "feedsystem/FeedNetwork.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using Duna::FeedSystem::Complex;
using Duna::FeedSystem::TFeedSystem;
using Duna::FeedSystem::TImpedances;

TImpedances FourElements(long double mhz)
{
    // A line of four elements: self impedances drifting with frequency,
    // mutual ones falling off with spacing.
    TImpedances z(4);
    const long double detune = 400.0L * (mhz - 3.55L);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            z(r, c) = r == c ? Complex{36.5L, detune}
                             : Complex{20.4L, -14.2L} / static_cast<long double>(std::abs(r - c));
    return z;
}

TFeedSystem FourOnRg213()
{
    TFeedSystem s;
    s.F0 = 3.55L;
    s.Z = FourElements(s.F0);
    s.Design = {Complex{1, 0}, Complex{0, -1}, Complex{-1, 0}, Complex{0, 1}};
    const Duna::FeedSystem::TLossConstants rg213{0.5574L, 0.005643L};
    s.Lines = {{50, 1.2204L, 0.66L, rg213}, {50, 1.4262L, 0.66L, rg213}, {50, 1.3697L, 0.66L, rg213},
               {50, 1.4841L, 0.66L, rg213}};
    return s;
}

void FeedSystemSweep(benchmark::State& state)
{
    const TFeedSystem system = FourOnRg213();
    Duna::FeedSystem::TSweep sweep;
    sweep.Points = 201;
    sweep.ImpedancesAt = FourElements;
    for (auto _ : state) {
        auto points = Duna::FeedSystem::Sweep(system, sweep);
        benchmark::DoNotOptimize(points.data());
        if (!points.back().Ok())
            state.SkipWithError("the benchmark's network is singular");
    }
}
BENCHMARK(FeedSystemSweep)->Unit(benchmark::kMillisecond);

} // namespace
