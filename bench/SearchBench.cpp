// The search and the profile build, literal and fast side by side.
//
//   orvet-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchDesigns.h"
#include "search/SearchEngine.h"
#include "search/SearchWindows.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

using namespace Duna::Search;
using Duna::TComplex;
using Duna::TFeedRow;
using Duna::TProfileRow;

namespace {

using Bench::Polar;
using Bench::Rect;

// Four rows in current mode on 50-ohm lines. Rows 1 to 3 are the same line;
// row 4 is driven five times harder, so its voltage is nowhere within 10 %
// of theirs (the load's SWR is about 2.2, far below the factor 5).
const Bench::TBenchDesign& TheDesign()
{
    static const Bench::TBenchDesign d({TFeedRow{Polar(1, 0), Rect(30, 20)}, TFeedRow{Polar(1, 0), Rect(30, 20)},
                                        TFeedRow{Polar(1, 0), Rect(30, 20)}, TFeedRow{Polar(5, 0), Rect(30, 20)}},
                                       true);
    return d;
}

// Window "0.25", range "2.5-10", all rows at length 0.3; no solution.
TSearchInput WorstCase()
{
    const Bench::TBenchDesign& d = TheDesign();
    TSearchInput in;
    in.Profiles = {d.Profile[0].get(), d.Profile[1].get(), d.Profile[2].get(), d.Profile[3].get()};
    in.Starts = {3000, 3000, 3000, 3000};
    in.Window = Duna::Eval::WidestSearchWindow;
    in.Range = RangeForItem(4);
    return in;
}

// Rows 1 to 3 at equal lengths, range "0,05-0,2": solved at once.
TSearchInput EarlyCase()
{
    const Bench::TBenchDesign& d = TheDesign();
    TSearchInput in;
    in.Profiles = {d.Profile[0].get(), d.Profile[1].get(), d.Profile[2].get()};
    in.Starts = {3000, 3000, 3000};
    in.Window = Duna::Eval::WidestSearchWindow;
    in.Range = RangeForItem(0);
    return in;
}

template <TSearchResult (*Search)(const TSearchInput&)>
void RunSearch(benchmark::State& state, const TSearchInput& in, bool expectFound)
{
    if (Search(in).Found != expectFound) {
        state.SkipWithError("the scenario does not give the expected outcome");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Search(in));
}

void BM_WorstCase_Literal(benchmark::State& state)
{
    RunSearch<&LiteralSearch>(state, WorstCase(), false);
}
void BM_WorstCase_Fast(benchmark::State& state)
{
    RunSearch<&FastSearch>(state, WorstCase(), false);
}
void BM_FirstTolerance_Literal(benchmark::State& state)
{
    RunSearch<&LiteralSearch>(state, EarlyCase(), true);
}
void BM_FirstTolerance_Fast(benchmark::State& state)
{
    RunSearch<&FastSearch>(state, EarlyCase(), true);
}

template <void (*Build)(const TFeedRow&, const TComplex&, bool, TProfileRow&)>
void BuildFourRows(benchmark::State& state)
{
    const bool currentMode = state.range(0) != 0;
    const std::array<TFeedRow, 4> rows = {
        TFeedRow{Polar(1, 0), Rect(30, 20)}, TFeedRow{Polar(0.8L, 45), Rect(50, -10)},
        TFeedRow{Polar(1.2L, -30), Rect(70, 0)}, TFeedRow{Polar(0.5L, 170), Rect(12, 35)}};
    const TComplex z0 = Rect(50, 0);
    std::array<std::unique_ptr<TProfileRow>, 4> out;
    for (auto& o : out)
        o = std::make_unique<TProfileRow>();
    for (auto _ : state) {
        for (std::size_t r = 0; r < 4; ++r)
            Build(rows[r], z0, currentMode, *out[r]);
        benchmark::ClobberMemory();
    }
}

void BM_Profile_Literal(benchmark::State& state)
{
    BuildFourRows<&BuildProfileRowLiteral>(state);
}
void BM_Profile_Fast(benchmark::State& state)
{
    BuildFourRows<&BuildProfileRow>(state);
}

} // namespace

BENCHMARK(BM_WorstCase_Literal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorstCase_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstTolerance_Literal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstTolerance_Fast)->Unit(benchmark::kMicrosecond);
// Argument: 1 = current mode, 0 = voltage mode.
BENCHMARK(BM_Profile_Literal)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Profile_Fast)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
