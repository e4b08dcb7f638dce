// The array's pattern redrawn while a slider moves: a four-element pattern
// of 3600 points must take well under a millisecond; and the impedance
// matrix, by the closed form and by the numerical integral.
//
//   orvet-bench --benchmark_filter=Array
#include "array/Impedances.h"
#include "array/Pattern.h"
#include "geometry/ArrayGeometry.h"

#include <benchmark/benchmark.h>

#include <complex>
#include <numbers>
#include <vector>

using namespace Duna::Array;

namespace {

TArrayLayout FourSquare(double lengthDeg)
{
    const double lambda = LightSpeed / 7.1e6;
    const double s = lambda / 4.0;
    return {TElementKind::GroundedMonopole, 7.1e6, lengthDeg, 0.01, {{0, 0, 5}, {s, 0, 5}, {0, s, 5}, {s, s, 5}}};
}

std::vector<TComplexD> FourSquareCurrents()
{
    const double d = std::numbers::pi / 180.0;
    return {std::polar(1.0, 0.0), std::polar(1.0, -90 * d), std::polar(1.0, -90 * d), std::polar(1.0, -180 * d)};
}

void BM_ArrayPattern3600(benchmark::State& state)
{
    const TArrayLayout layout = FourSquare(90.0);
    const std::vector<TComplexD> currents = FourSquareCurrents();
    std::vector<double> out(3600);
    for (auto _ : state) {
        const TPattern p(layout, currents, 20.0);
        p.Sample(out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ArrayPattern3600)->Unit(benchmark::kMicrosecond);

// Everything a slider step asks for: the pattern and its figures.
void BM_ArrayFigures(benchmark::State& state)
{
    const TArrayLayout layout = FourSquare(90.0);
    const TImpedanceMatrix z = ImpedanceMatrix(layout);
    const std::vector<TComplexD> currents = FourSquareCurrents();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseCurrents(layout, z, currents, 0.0));
}
BENCHMARK(BM_ArrayFigures)->Unit(benchmark::kMicrosecond);

// The matrix, closed form (90 degrees) and integral (80 degrees).
void BM_ArrayMatrix(benchmark::State& state)
{
    const TArrayLayout layout = FourSquare(static_cast<double>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ImpedanceMatrix(layout));
}
BENCHMARK(BM_ArrayMatrix)->Arg(90)->Arg(80)->Unit(benchmark::kMicrosecond);

// What the geometry window does when the elements' length changes: read
// the texts, the matrix (the integral off 90 degrees), the currents, the
// figures, then the 720 points it draws.
void BM_GeometryWindowRedraw(benchmark::State& state)
{
    using namespace Duna::Geometry;
    TPatternInputs in;
    in.Geometry.Count = 4;
    in.Geometry.InWavelengths = true;
    in.Geometry.LengthDeg = QString::number(state.range(0));
    const char* xy[5][2] = {{}, {"0", "0"}, {"0.25", "0"}, {"0", "0.25"}, {"0.25", "0.25"}};
    const char* phase[5] = {"", "0", "-90", "-90", "-180"};
    for (int r = 1; r <= 4; ++r) {
        in.Geometry.Elements[r].X = QString::fromLatin1(xy[r][0]);
        in.Geometry.Elements[r].Y = QString::fromLatin1(xy[r][1]);
        in.Magnitude[r] = QStringLiteral("1");
        in.Phase[r] = QString::fromLatin1(phase[r]);
    }
    in.FrequencyMHz = QStringLiteral("7.1");
    std::vector<double> out(720);
    for (auto _ : state) {
        const TPatternResult r = AnalysePattern(in);
        const TPattern p(r.Layout, r.Currents, r.ElevationDeg);
        p.Sample(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_GeometryWindowRedraw)->Arg(90)->Arg(80)->Unit(benchmark::kMicrosecond);

} // namespace
