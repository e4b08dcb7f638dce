// The equal-voltage search over the voltage profile table, without widgets.
#pragma once

#include "FeedTypes.h"

#include <vector>

namespace Duna::Search {

struct TToleranceRange {
    double Start;
    double End;
    double Step;
};

// The tolerance range of the tolerance combo's item; any other index (a
// typed text gives -1) is the widest range.
TToleranceRange RangeForItem(int itemIndex);

// The match test of two voltages at tolerance Tol (percent).
bool VoltagesMatch(const TComplex& Ref, const TComplex& Cand, double Tol);

// The deviation (percent) of one part of a candidate from the reference's
// part, as the match test judges it: a part matches at Tol exactly when its
// deviation is <= Tol. A reference part of exactly 0 is judged against the
// reference's magnitude; a reference of magnitude 0 gives 0 for an exact 0
// and infinity for anything else.
double PartDeviation(long double ref, long double cand, long double refModulus);

// The first position of a row's window: LineLen * 10000, rounded half to even.
int WindowStart(long double lineLen);

// The length a found position stands for: k / 10000, less one wavelength
// above 1 (exactly 1 stays 1).
long double LengthForPosition(int k);

struct TSearchInput {
    // The compared rows' profiles, reference first, in ascending row order
    // (2 to 4 of them).
    std::vector<const TProfileRow*> Profiles;
    // The first window position of each compared row (same order).
    std::vector<int> Starts;
    int Window = 300;
    TToleranceRange Range{};
};

struct TSearchResult {
    bool Found = false;
    // The tolerance of the solution; without one, the first tolerance past
    // the end of the range (the value the loop stopped at).
    double Tolerance = 0.0;
    // On success, the matched position of each compared row (same order).
    std::vector<int> Positions;
};

// The search written straight from its definition: the reference.
TSearchResult LiteralSearch(const TSearchInput& in);
// The same answer, fast.
TSearchResult FastSearch(const TSearchInput& in);

} // namespace Duna::Search
