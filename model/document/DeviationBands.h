// The deviation bands of the number display, without widgets.
#pragma once

#include "colours/Colour.h"

#include <array>
#include <cstdint>

namespace Duna {

// The colours a cell is cleared to.
inline constexpr Platform::TColor BandWhite = 0xFFFFFF;
inline constexpr Platform::TColor BandBlack = 0x000000;

// Deviation in 1/1000 percent of a shown value from the evaluated row's
// shown value, as the colouring uses it. A row that does not take part
// gets NotTakingPart.
inline constexpr int32_t NotTakingPart = 30000;
// What a deviation that cannot be computed or does not fit counts as: above
// the highest band.
inline constexpr int32_t BeyondBands = 30000;
int32_t Deviation(double value, double reference);

struct TBandColours {
    Platform::TColor Background;
    Platform::TColor Font;
};

// The cell colours for a deviation, given the current colours of the cell
// (kept for a negative deviation) and the seven band colours (1..7).
TBandColours BandColours(int32_t d, Platform::TColor currentBackground,
                         const std::array<Platform::TColor, 8>& devColors);

} // namespace Duna
