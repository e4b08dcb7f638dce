#include "session/Reset.h"

#include "session/LengthMoves.h"
#include "session/RowTextsOps.h"
#include "session/TableInputs.h"

namespace Duna::Session {

void IResetSteps::RowUnchecked(TSession& s, int r)
{
    CheckRow(s, r, false);
}

void IResetSteps::RangeReset(TSession& s, int r)
{
    MoveLowerArrow(s, r, 0);
    MoveUpperArrow(s, r, 10);
}

void Reset(TSession& s, IResetSteps& steps)
{
    s.Calculated = false;
    for (int r = 1; r <= RowCount; ++r) {
        ZeroRowTexts(s, r);
        s.Inputs[r] = StartInputs()[r];
        steps.RowCleared(r);
        steps.RowUnchecked(s, r);
        ResetRow(s, r);
        steps.SliderReset(r);
    }
    // Unchecking the boxes above evaluated the rows from the inputs of the
    // last Calculate, which are no longer on screen: the output cells of a
    // cleared table read "0", as at start-up.
    for (int r = 1; r <= RowCount; ++r) {
        ZeroRowTexts(s, r);
        s.EHint[r] = QString();
        steps.RowTextsCleared(r);
    }
    steps.SumsCleared();
    for (int r = 1; r <= RowCount; ++r)
        steps.RangeReset(s, r);
}

} // namespace Duna::Session
