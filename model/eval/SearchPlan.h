// The equal-voltage search as a plan in and an outcome out: which rows take
// part and where their windows start, then what the window does with the
// engine's result. The messages stay with whoever shows them.
#pragma once

#include "FeedTypes.h"
#include "search/SearchEngine.h"

#include <QString>

#include <array>
#include <vector>

namespace Duna::Eval {

struct TSearchPlan {
    std::vector<int> Rows; // the checked rows, ascending; the first is the reference
    Search::TSearchInput Input;
};

// Every checked row takes part with its profile, its window starting at its
// present length. toleranceItem is the tolerance combo's item (-1 for a
// typed text); window is in profile positions.
TSearchPlan PlanSearch(const std::array<bool, RowCount + 1>& checked,
                       const std::array<const TProfileRow*, RowCount + 1>& profiles,
                       const std::array<long double, RowCount + 1>& lineLen, int window, int toleranceItem);

enum class TSearchOutcome {
    TooFewRows, // fewer than two checked rows: nothing to compare
    NotFound,   // no tolerance of the range admits a match
    Found,
};

struct TSearchAnswer {
    TSearchOutcome Outcome = TSearchOutcome::TooFewRows;
    std::vector<int> Rows;             // the rows moved (Found only)
    std::vector<long double> Lengths;  // their new lengths, same order
    double Tolerance = 0.0;            // of the solution, or where the search stopped
    QString ToleranceText;             // "%3.2f%" of the tolerance (Found only)
};

TSearchAnswer SearchOutcome(const TSearchPlan& plan, const Search::TSearchResult& result, char sep);

// Plan, run the fast search, read the outcome.
TSearchAnswer RunSearch(const TSearchPlan& plan, char sep);

} // namespace Duna::Eval
