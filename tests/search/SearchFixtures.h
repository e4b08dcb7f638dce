// Small builders shared by the search tests: hand-made profile rows and the
// values the tests put into them.
#pragma once

#include "FeedTypes.h"
#include "search/ProfileBuilder.h"
#include "search/SearchEngine.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ClassicDesign.h"
#include "Complex.h"

namespace SearchTesting {

using Duna::TComplex;
using Duna::TProfileRow;

using TestComplex::kPi;
using TestComplex::Polar;
using TestComplex::Rect;

// A line as the oracle tests describe it: drive (magnitude, degrees), load
// (r + jx) and line impedance.
struct LineInputs {
    long double magnitude, degrees, r, x, z0;
};

// Lines that share a load and a line impedance and differ a little in drive
// give voltages close enough to meet within the tolerances; unrelated lines
// mostly never meet. These three are the search tests' lines.
inline constexpr LineInputs kSearchLines[] = {
    {1.0L, 0.0L, 50.0L, 0.0L, 50.0L},
    {2.0L, 35.0L, 30.0L, -40.0L, 75.0L},
    {0.7L, -120.0L, 150.0L, 80.0L, 300.0L},
};

// A row of the classic design as a line.
inline constexpr LineInputs ClassicLine(int index)
{
    const ClassicDesign::Row& r = ClassicDesign::kRows[index];
    return {r.magnitude, r.degrees, r.r, r.x, r.z0};
}

// A profile row is 640 KB: tests keep them on the heap.
using RowPtr = std::unique_ptr<TProfileRow>;

inline RowPtr FilledRow(const TComplex& v)
{
    auto row = std::make_unique<TProfileRow>();
    row->fill(v);
    return row;
}

// The whole profile of a line in the given drive mode.
inline void BuildLineProfile(const LineInputs& line, bool currentMode, TProfileRow& out)
{
    Duna::Search::BuildProfileRow(Duna::TFeedRow{Polar(line.magnitude, line.degrees), Rect(line.r, line.x)},
                                  Rect(line.z0, 0), currentMode, out);
}

inline Duna::Search::TSearchInput MakeInput(const std::vector<const TProfileRow*>& rows,
                                            const std::vector<int>& starts, int window, int rangeItem)
{
    Duna::Search::TSearchInput in;
    in.Profiles = rows;
    in.Starts = starts;
    in.Window = window;
    in.Range = Duna::Search::RangeForItem(rangeItem);
    return in;
}

// The relative deviation of one part as the match rule defines it, written
// out here so that the tests can place values exactly on a tolerance.
inline double PartDeviation(long double ref, long double cand, long double refModulus)
{
    if (ref != 0.0L)
        return static_cast<double>(std::fabs((ref - cand) * 100.0L / ref));
    return static_cast<double>(std::fabs(cand) * 100.0L / std::fabs(refModulus));
}

// The candidate part furthest from `ref` on the side `side` (+1 above, -1
// below) whose deviation is still within `tol`; with `beyond`, the next
// extended value past it, the nearest one that fails. Needs a nonzero
// reference modulus when the reference part is 0.
inline long double BoundaryPart(long double ref, long double refModulus, double tol, int side, bool beyond)
{
    const long double scale = ref != 0.0L ? std::fabs(ref) : std::fabs(refModulus);
    const long double away = side > 0 ? INFINITY : -INFINITY;
    long double c = ref + side * static_cast<long double>(tol) / 100.0L * scale;
    for (int n = 0; n < 100000 && PartDeviation(ref, c, refModulus) > tol; ++n)
        c = std::nextafter(c, ref);
    for (int n = 0; n < 100000 && PartDeviation(ref, std::nextafter(c, away), refModulus) <= tol; ++n)
        c = std::nextafter(c, away);
    return beyond ? std::nextafter(c, away) : c;
}

// The tolerances a range tries, in order, by the double sums of the search.
inline std::vector<double> TolerancesTried(const Duna::Search::TToleranceRange& r)
{
    std::vector<double> out;
    for (double t = r.Start; t <= r.End; t += r.Step)
        out.push_back(t);
    return out;
}

} // namespace SearchTesting
