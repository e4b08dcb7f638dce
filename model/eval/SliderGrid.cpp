/*
 * Converts between slider positions and line lengths, and drives the spin buttons' fine steps. A
 * length is lenMin plus position times lenStep, in hundredths, divided by 100 to give wavelengths.
 * FineStepUp and FineStepDown move LineLen by one fine step and count clicks, so the slider
 * position follows.
 */
#include "eval/SliderGrid.h"

#include "numbers/NumberText.h"

#include <limits>

namespace Duna::Eval {

long double LengthForPosition(int position, long double lenMin, long double lenStep)
{
    // Arrows at 1 and 9 give lenMin 10 and lenStep 0.8, so position 50 is (40 + 10) / 100 = 0.5
    // wavelengths; PositionForLength maps 0.5 back to (0.5 - 0.1) * 100 / 0.8 = 50.
    return (static_cast<long double>(position) * lenStep + lenMin) / 100.0L;
}

int PositionForLength(long double length, long double lenMin, long double lenStep)
{
    return Platform::RoundHalfEvenClamped((length - lenMin / 100.0L) * 100.0L / lenStep,
                                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int64_t FineStepsPerPosition(long double lenStep)
{
    return Platform::RoundHalfEven(lenStep * 100.0L);
}

bool FineStepUp(TFineState& at, long double lenStep)
{
    if (at.Slider >= 100) {
        at.FineCount = 0;
        return false;
    }
    // With lenStep 0.8 there are 80 fine steps per position, so the count passes 80 and the slider
    // moves on the 81st click.
    at.FineCount += 1;
    // Compared as 64-bit integers: a count left above a narrowed range's
    // steps moves the slider at once.
    if (static_cast<int64_t>(at.FineCount) > FineStepsPerPosition(lenStep)) {
        at.Slider += 1;
        at.FineCount = 0;
    }
    if (at.LineLen < 1)
        at.LineLen = at.LineLen + FineStep;
    if (at.LineLen > 1)
        at.LineLen = at.LineLen - 1;
    return true;
}

bool FineStepDown(TFineState& at, long double lenStep)
{
    if (at.Slider <= 0) {
        at.FineCount = 0;
        return false;
    }
    at.FineCount -= 1;
    if (at.FineCount < 0) {
        at.Slider -= 1;
        // Going down, the count restarts at the full step count after the slider moves, which
        // mirrors the reset to 0 on the way up.
        at.FineCount = static_cast<int32_t>(FineStepsPerPosition(lenStep));
    }
    if (at.LineLen > 0)
        at.LineLen = at.LineLen - FineStep;
    return true;
}

long double RangeEndOf(int arrow) { return 10.0L * arrow; }

long double LenStepBetween(long double lenMin, long double lenMax) { return (lenMax - lenMin) / 100.0L; }

long double LenMinOf(int lowerArrow) { return RangeEndOf(lowerArrow); }

long double LenStepOf(int lowerArrow, int upperArrow)
{
    return LenStepBetween(LenMinOf(lowerArrow), RangeEndOf(upperArrow));
}

} // namespace Duna::Eval
