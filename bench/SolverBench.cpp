// All solutions over the whole wavelength, brute force and fast side by
// side, for four rows (three compared rows at the widest tolerance).
//
//   orvet-bench --benchmark_filter=Solve --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchDesigns.h"
#include "solver/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

// Heap bytes in use and their peak, for the memory figure of the solver.
namespace {
std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};
} // namespace

void* operator new(std::size_t size)
{
    // The size is kept in front of the block so delete can count it back.
    void* p = std::malloc(size + 16);
    if (p == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const long long now = g_inUse += static_cast<long long>(size);
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(p) + 16;
}

void operator delete(void* p) noexcept
{
    if (p == nullptr)
        return;
    char* block = static_cast<char*>(p) - 16;
    g_inUse -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

using Duna::TComplex;
using Duna::TFeedRow;
using Duna::TProfileRow;

namespace {

using Bench::Polar;
using Bench::Rect;
using Design = Bench::TBenchDesign;

// Four identical lines: every compared row has a long run at every
// reference position, and the one solution goes round the whole circle.
const Design& Identical()
{
    static const Design d({TFeedRow{Polar(1, 0), Rect(30, 20)}, TFeedRow{Polar(1, 0), Rect(30, 20)},
                           TFeedRow{Polar(1, 0), Rect(30, 20)}, TFeedRow{Polar(1, 0), Rect(30, 20)}},
                          true);
    return d;
}

// A four-element array with drives and impedances close to one another:
// many runs, splits and separate solutions.
const Design& Array()
{
    static const Design d({TFeedRow{Polar(1, 0), Rect(36, -12)}, TFeedRow{Polar(1.05L, -8), Rect(41, 6)},
                           TFeedRow{Polar(0.95L, 6), Rect(33, -20)}, TFeedRow{Polar(1.1L, -4), Rect(45, 12)}},
                          true);
    return d;
}

template <std::vector<Duna::Solver::TSolution> (*Solve)(const std::vector<const TProfileRow*>&)>
void Run(benchmark::State& state, const Design& d)
{
    const std::vector<const TProfileRow*> rows = d.Profiles();
    std::size_t count = 0;
    long long most = 0;
    for (auto _ : state) {
        const long long before = g_inUse.load();
        g_peak = before;
        const auto all = Solve(rows);
        count = all.size();
        most = std::max(most, g_peak.load() - before);
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["solutions"] = static_cast<double>(count);
    state.counters["peak_MB"] = static_cast<double>(most) / (1024.0 * 1024.0);
}

void BM_SolveIdentical_BruteForce(benchmark::State& state)
{
    Run<&Duna::Solver::BruteForceSolveAll>(state, Identical());
}
void BM_SolveIdentical_Fast(benchmark::State& state)
{
    Run<&Duna::Solver::SolveAll>(state, Identical());
}
void BM_SolveArray_BruteForce(benchmark::State& state)
{
    Run<&Duna::Solver::BruteForceSolveAll>(state, Array());
}
void BM_SolveArray_Fast(benchmark::State& state)
{
    Run<&Duna::Solver::SolveAll>(state, Array());
}

} // namespace

BENCHMARK(BM_SolveIdentical_BruteForce)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SolveIdentical_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveArray_BruteForce)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SolveArray_Fast)->Unit(benchmark::kMillisecond);
