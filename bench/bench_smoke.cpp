/*
 * Times how long one complex value takes to build from rectangular parts.
 */
#include "XMat.h"
#include <benchmark/benchmark.h>
static void BM_Make(benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(XMat::ComplexMake(3, 4, 0, 0)); }
BENCHMARK(BM_Make);
