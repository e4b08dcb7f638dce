/*
 * Builds the search engine's input from the checked rows, then turns the engine's result back into
 * rows, new lengths and a tolerance text. Rows, Profiles and Starts are pushed together, so index
 * n in each refers to the same row. SearchOutcome relies on that to pair result.Positions[n] with
 * plan.Rows[n].
 */
#include "eval/SearchPlan.h"

#include "search/ProfilePositions.h"

#include "numbers/NumberText.h"

namespace Duna::Eval {

TSearchPlan PlanSearch(const std::array<bool, RowCount + 1>& checked,
                       const std::array<const TProfileRow*, RowCount + 1>& profiles,
                       const std::array<long double, RowCount + 1>& lineLen, int window, int toleranceItem)
{
    TSearchPlan plan;
    for (int r = 1; r <= RowCount; ++r) {
        if (!checked[r])
            continue;
        plan.Rows.push_back(r);
        plan.Input.Profiles.push_back(profiles[r]);
        plan.Input.Starts.push_back(PositionOfLength(lineLen[r]));
    }
    plan.Input.Window = window;
    plan.Input.Range = Search::RangeForItem(toleranceItem);
    return plan;
}

TSearchAnswer SearchOutcome(const TSearchPlan& plan, const Search::TSearchResult& result, char sep)
{
    TSearchAnswer answer;
    answer.Tolerance = result.Tolerance;
    // The row count is tested before Found, so a one-row plan reports TooFewRows whatever the
    // result holds. Tolerance is copied in every case.
    if (plan.Rows.size() < 2) {
        answer.Outcome = TSearchOutcome::TooFewRows;
        return answer;
    }
    if (!result.Found) {
        answer.Outcome = TSearchOutcome::NotFound;
        return answer;
    }
    answer.Outcome = TSearchOutcome::Found;
    answer.Rows = plan.Rows;
    for (size_t n = 0; n < plan.Rows.size(); ++n)
        answer.Lengths.push_back(PositionLength(result.Positions[n]));
    answer.ToleranceText = QString::fromStdString(Platform::FormatFixed(3, 2, result.Tolerance, sep)) +
                           QStringLiteral("%");
    return answer;
}

TSearchAnswer RunSearch(const TSearchPlan& plan, char sep)
{
    // With fewer than two rows the engine is not run, and a default-constructed result is read
    // instead.
    if (plan.Rows.size() < 2)
        return SearchOutcome(plan, Search::TSearchResult{}, sep);
    return SearchOutcome(plan, Search::FastSearch(plan.Input), sep);
}

} // namespace Duna::Eval
