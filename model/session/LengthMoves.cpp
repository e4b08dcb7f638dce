/*
 * Operations that change only a row's length fields in the session. The slider and spin set the
 * length directly. An arrow moves a range end only while it stays strictly on its side of the
 * other end. After such a move, FollowRange recomputes the step and puts the slider where the
 * unchanged length now sits.
 */
#include "session/LengthMoves.h"

#include "eval/SliderGrid.h"

#include <algorithm>

namespace Duna::Session {

void MoveSlider(TSession& s, int r, int position)
{
    s.Slider[r] = position;
    s.LineLen[r] = Eval::LengthForPosition(position, s.LenMin[r], s.LenStep[r]);
}

namespace {

// The slider clamps the position it is given.
void FollowRange(TSession& s, int r)
{
    s.LenStep[r] = Eval::LenStepBetween(s.LenMin[r], s.LenMax[r]);
    // The length keeps its value even when it falls outside the range; only the slider is clamped
    // to 0..100.
    s.Slider[r] = std::clamp(Eval::PositionForLength(s.LineLen[r], s.LenMin[r], s.LenStep[r]), 0, 100);
}

} // namespace

bool MoveLowerArrow(TSession& s, int r, int arrow)
{
    // The arrow position is stored even when the move is refused, so MinArrow and LenMin can then
    // disagree.
    s.MinArrow[r] = arrow;
    const long double v = Eval::RangeEndOf(arrow);
    if (!(v < s.LenMax[r]))
        return false;
    s.LenMin[r] = v;
    FollowRange(s, r);
    return true;
}

bool MoveUpperArrow(TSession& s, int r, int arrow)
{
    s.MaxArrow[r] = arrow;
    const long double v = Eval::RangeEndOf(arrow);
    if (!(v > s.LenMin[r]))
        return false;
    s.LenMax[r] = v;
    FollowRange(s, r);
    return true;
}

bool SpinStep(TSession& s, int r, bool up)
{
    Eval::TFineState at{s.Slider[r], s.FineCount[r], s.LineLen[r]};
    const bool stepped = up ? Eval::FineStepUp(at, s.LenStep[r]) : Eval::FineStepDown(at, s.LenStep[r]);
    // The fine count is written back whether or not the step happened; the slider and the length
    // change only on success.
    s.FineCount[r] = at.FineCount;
    if (!stepped)
        return false;
    s.Slider[r] = at.Slider;
    s.LineLen[r] = at.LineLen;
    return true;
}

void ResetRow(TSession& s, int r)
{
    s.Slider[r] = 0;
    for (TComplex& p : s.Loci[r])
        p = XMat::ComplexMake(0, 0, 0, 0);
}

} // namespace Duna::Session
