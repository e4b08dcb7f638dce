// Every place on the whole wavelength where the input voltages of the
// checked lines can be joined, each with how well they agree there, best
// first. Works on the voltage profile table alone, without widgets.
//
// Words used below. The reference row is the first profile, the compared
// rows the others. Position k of a row is its profile entry k (length
// k / 10000 wavelength for the real table); positions go round a circle,
// the last one being next to 0. The deviation of a candidate voltage from a
// reference voltage is the larger of its two part deviations as the search's
// match test computes them. For one reference position and one compared
// row, the positions within the widest search tolerance (10 %) form runs of
// consecutive positions. A solution is a connected stretch of reference
// positions over which every compared row keeps a run (a run continues from
// one reference position to the next when the next one overlaps it or lies
// next to it; splits and merges stay in the solution). Its representative
// takes, in every compared row, the position of smallest deviation within
// the run, and the reference position where the largest of those is
// smallest; that largest deviation is the solution's quality.
#pragma once

#include "FeedTypes.h"

#include <span>
#include <vector>

namespace Duna::Solver {

// The widest tolerance of the search (percent): the bound for a solution.
inline constexpr double WorstTolerance = 10.0;

struct TSolution {
    // The deviation (percent) of the representative: the largest over the
    // compared rows.
    double Quality = 0.0;
    // The representative's position in every row, reference first.
    std::vector<int> Positions;

    bool operator==(const TSolution&) const = default;
};

// One row's voltages round the circle: entry k is position k.
using TCircle = std::span<const TComplex>;

// The deviation of Cand from Ref (percent): the larger part deviation of the
// match test; a value that is not a number when either part's is.
double VoltageDeviation(const TComplex& Ref, const TComplex& Cand);

// All solutions over the profile rows (reference first, 2 to 4 of them; the
// positions are 0 to 9999), ranked: best quality first, then the smaller
// total length, then the smaller lengths in row order. Anything else than 2
// to 4 rows gives no solution.
std::vector<TSolution> SolveAll(const std::vector<const TProfileRow*>& profiles);

// The same over circles of any one size (every row as long as the first).
std::vector<TSolution> SolveAllOnCircle(const std::vector<TCircle>& rows);

// Written straight from the definitions, evaluating every pair of
// positions: the reference for the tests and the benchmark.
std::vector<TSolution> BruteForceSolveAll(const std::vector<const TProfileRow*>& profiles);
std::vector<TSolution> BruteForceOnCircle(const std::vector<TCircle>& rows);

// The first 10000 entries of a profile row: entry 10000 is position 0 again.
TCircle CircleOf(const TProfileRow& profile);

} // namespace Duna::Solver
