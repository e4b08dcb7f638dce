/*
 * Sets the session's tolerance bounds from the chosen item, plans and runs the search over one
 * profile per row, and then writes each moved row's new length and slider position. rowMoved runs
 * for each row before the next row is changed.
 */
#include "session/SessionSearch.h"

#include "eval/SliderGrid.h"
#include "search/SearchEngine.h"

#include <algorithm>

namespace Duna::Session {

Eval::TSearchAnswer RunSearch(TSession& s, int toleranceItem, char sep, const std::function<void(int)>& rowMoved)
{
    s.ToleranceItem = toleranceItem;
    const Search::TToleranceRange range = Search::RangeForItem(toleranceItem);
    s.Tolerance = range.Start;
    s.ToleranceEnd = range.End;

    // Index 0 stays null because the rows count from 1, as in the session's arrays.
    std::array<const TProfileRow*, RowCount + 1> profiles{};
    for (int r = 1; r <= RowCount; ++r)
        profiles[r] = &s.ProfileOf(r);
    const Eval::TSearchPlan plan = Eval::PlanSearch(s.Checked, profiles, s.LineLen, s.SearchWindow, toleranceItem);

    // The guard clears SearchRunning however the function ends, including an exception from the
    // search or from rowMoved.
    struct EndRunning {
        bool& running;
        ~EndRunning() { running = false; }
    } endRunning{s.SearchRunning};
    if (s.Tolerance <= s.ToleranceEnd)
        s.SearchRunning = true;
    const Eval::TSearchAnswer answer = Eval::RunSearch(plan, sep);
    s.Tolerance = answer.Tolerance;
    if (answer.Outcome != Eval::TSearchOutcome::Found)
        return answer;
    for (size_t n = 0; n < answer.Rows.size(); ++n) {
        const int r = answer.Rows[n];
        s.LineLen[r] = answer.Lengths[n];
        // The slider clamps the position it is given.
        s.Slider[r] = std::clamp(Eval::PositionForLength(s.LineLen[r], s.LenMin[r], s.LenStep[r]), 0, 100);
        rowMoved(r);
    }
    return answer;
}

} // namespace Duna::Session
