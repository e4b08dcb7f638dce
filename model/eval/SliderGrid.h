// A row's slider grid: 101 positions evenly spread over the row's length
// range. LenMin and LenStep are in hundredths of a wavelength, as the range
// arrows set them; lengths in wavelengths.
#pragma once

#include <cstdint>

namespace Duna::Eval {

long double LengthForPosition(int position, long double lenMin, long double lenStep);

// The nearest position, halves to even, not clamped to 0..100: the slider
// clamps it.
int PositionForLength(long double length, long double lenMin, long double lenStep);

// The range arrows' ends: an arrow at position a stands for 10 * a
// hundredths; lenStep = (lenMax - lenMin) / 100.
long double RangeEndOf(int arrow);
long double LenStepBetween(long double lenMin, long double lenMax);
long double LenMinOf(int lowerArrow);
long double LenStepOf(int lowerArrow, int upperArrow);

// One fine step of the spin buttons, in wavelengths.
inline constexpr long double FineStep = 0.0001L;

// The fine steps in one slider position: Round(lenStep * 100), halves to
// even (10 to 100 for the arrows' ranges).
int64_t FineStepsPerPosition(long double lenStep);

// A row's length controls as the spin button finds and leaves them.
struct TFineState {
    int Slider = 0;        // the slider's position, 0 to 100
    int32_t FineCount = 0; // fine steps since the slider last moved
    long double LineLen = 0;

    bool operator==(const TFineState&) const = default;
};

// One click of the spin button. The length moves by FineStep on every click
// (up: not past 1, where it goes round to the start; down: not below 0),
// summed in extended precision, so many clicks accumulate the rounding of
// each sum; the slider follows one position per FineStepsPerPosition + 1
// clicks. At the slider's end in that direction nothing moves and the count
// goes back to 0: false, and at holds that.
bool FineStepUp(TFineState& at, long double lenStep);
bool FineStepDown(TFineState& at, long double lenStep);

} // namespace Duna::Eval
