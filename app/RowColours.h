// The rows' colours. A row keeps its colour in every window that names or
// draws it (the table's row labels, the vector diagram, the cut list, the
// drive impedances, the geometry window, the sweep of the feed system), so
// the user knows a row by its colour wherever it appears. One table, read
// by all of them.
#pragma once

#include "colours/Colour.h"

namespace Duna {

// Rows 1 to 4: red (255, 0, 0), blue (0, 0, 255), green (0, 128, 0),
// fuchsia (255, 0, 255); as colour values, red in the lowest byte.
inline constexpr Platform::TColor RowColours[4] = {0x0000FF, 0xFF0000, 0x008000, 0xFF00FF};

// The colour of a row; any row beyond the table's four takes the last.
constexpr Platform::TColor RowColor(int row) { return RowColours[row >= 1 && row <= 4 ? row - 1 : 3]; }

} // namespace Duna
