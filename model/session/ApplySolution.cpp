#include "session/ApplySolution.h"

#include "eval/SliderGrid.h"
#include "search/ProfilePositions.h"
#include "session/LengthMoves.h"
#include "solver/SolutionTable.h"

#include <algorithm>

namespace Duna::Session {

QString ApplySolution(TSession& s, const std::vector<int>& rows, const Solver::TSolution& solution, char sep,
                      const std::function<void(int)>& rowMoved)
{
    // While the rows are evaluated the result label is left alone, as
    // during a search; an error on the way must not leave it so.
    s.SearchRunning = true;
    struct EndRunning {
        bool& running;
        ~EndRunning() { running = false; }
    } endRunning{s.SearchRunning};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int r = rows[n];
        const int k = solution.Positions[n];
        s.LineLen[r] = Eval::PositionLength(k);
        // Widen the range to the tenths around the length, so the slider
        // can stand for it; never narrow it. The arrows stop at their ends
        // (0 to 9 below, 1 to 10 above).
        if (s.LineLen[r] < s.LenMin[r] / 100.0L)
            MoveLowerArrow(s, r, std::clamp(k / 1000, 0, 9));
        if (s.LineLen[r] > s.LenMax[r] / 100.0L)
            MoveUpperArrow(s, r, std::clamp((k + 999) / 1000, 1, 10));
        // The slider clamps the position it is given.
        s.Slider[r] = std::clamp(Eval::PositionForLength(s.LineLen[r], s.LenMin[r], s.LenStep[r]), 0, 100);
        rowMoved(r);
    }
    return Solver::QualityText(solution.Quality, sep) + QStringLiteral("%");
}

} // namespace Duna::Session
