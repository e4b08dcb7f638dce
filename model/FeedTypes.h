// The values one feed row holds and the sizes of the per-row tables, with no
// widget in sight: the window, the engines and the command-line tool share
// them.
#pragma once

#include "XMat.h"

#include <array>

namespace Duna {

using XMat::TComplex;

inline constexpr int RowCount = 4;
inline constexpr int LociPoints = 101;      // lengths 0, 0.01, ..., 1.00
inline constexpr int ProfilePoints = 10001; // lengths 0, 0.0001, ..., 1

struct TFeedRow {
    TComplex Drive;
    TComplex Load;
};

// The columns of a feed row, left to right (1-based like the rows).
enum TRowColumn {
    DriveMagEdit = 1,
    DrivePhaseEdit,
    REdit,
    XEdit,
    EEdit,
    JEEdit,
    SWREdit,
    RtrEdit,
    XtrEdit,
    LenEdit,
    Z0Box,
};

using TProfileRow = std::array<TComplex, ProfilePoints>;

} // namespace Duna
