// The fine voltage profile of one line: the voltage at its input for every
// length 0, 0.0001, ..., 1 wavelength.
#pragma once

#include "FeedTypes.h"

namespace Duna::Search {

// Straight from the line formula, one LineWaveAt per entry.
void BuildProfileRowLiteral(const TFeedRow& row, const TComplex& Z0, bool CurrentMode, TProfileRow& out);
// Bit-identical to the literal build, faster. An inactive row (drive
// magnitude exactly 0) gets the zero value in every entry.
void BuildProfileRow(const TFeedRow& row, const TComplex& Z0, bool CurrentMode, TProfileRow& out);

} // namespace Duna::Search
