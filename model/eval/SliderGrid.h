// A row's slider grid: 101 positions evenly spread over the row's length
// range. LenMin and LenStep are in hundredths of a wavelength, as the range
// arrows set them; lengths in wavelengths.
#pragma once

namespace Duna::Eval {

long double LengthForPosition(int position, long double lenMin, long double lenStep);

// The nearest position, halves to even, not clamped to 0..100: the slider
// clamps it.
int PositionForLength(long double length, long double lenMin, long double lenStep);

// The range arrows' ends: lenMin = 10 * lower, lenStep = (10 * upper -
// lenMin) / 100.
long double LenMinOf(int lowerArrow);
long double LenStepOf(int lowerArrow, int upperArrow);

// One fine step of the spin buttons, in wavelengths.
inline constexpr long double FineStep = 0.0001L;

} // namespace Duna::Eval
