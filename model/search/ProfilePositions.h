// Positions of the voltage profile table and the lengths they stand for:
// position k is k/10000 wavelength. The search's windows reach beyond one
// wavelength; since the voltage pattern repeats every wavelength, such a
// position reads the table again from its start and stands for the length
// less one wavelength. One wavelength itself is the table's last entry and
// the length 1, never 0: a line found there keeps its full wavelength.
//
// Header only: the search engine, the solver, the window and the
// command-line tool all read positions through here.
#pragma once

#include "FeedTypes.h"

#include <climits>
#include <cmath>

namespace Duna::Eval {

inline constexpr int PositionsPerWavelength = ProfilePoints - 1; // 10000

// The profile entry position k reads (k from 0 to two wavelengths).
constexpr int ProfileEntry(int k)
{
    return k > PositionsPerWavelength ? k - PositionsPerWavelength : k;
}

// The length (wavelengths) position k stands for: k/10000 in extended
// precision, less one wavelength above 1. The subtraction comes after the
// division, so 10150 gives (10150/10000) - 1, not 150/10000: the two differ
// in the last bit.
inline long double PositionLength(int k)
{
    long double len = static_cast<long double>(k) / static_cast<long double>(PositionsPerWavelength);
    if (len > 1.0L)
        len -= 1.0L;
    return len;
}

// The position nearest to a length, halves to even. Lengths come from the
// sliders (0 to 1); anything that does not even fit an int gives no
// meaningful position and reads as 0.
inline int PositionOfLength(long double length)
{
    const long double k = std::nearbyint(length * static_cast<long double>(PositionsPerWavelength));
    if (!(k >= static_cast<long double>(INT_MIN) && k <= static_cast<long double>(INT_MAX)))
        return 0;
    return static_cast<int>(k);
}

} // namespace Duna::Eval
