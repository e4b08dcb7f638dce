// The currents the built feed system really delivers, put on the elements
// of the array's layout, so the pattern they make can be drawn beside the
// design's.
#pragma once

#include "array/Impedances.h"
#include "design/Design.h"
#include "feedsystem/FeedNetwork.h"

#include <optional>
#include <vector>

namespace Duna::FeedSystem {

struct TLayoutDrive {
    // One for each element of the layout (row k is element k, as the
    // geometry window transfers them; a row the table does not drive
    // carries none).
    std::vector<Array::TComplexD> Currents;
    // The analysis the currents come from: its powers refer a gain to the
    // junction.
    TNetworkResult Network;
};

// The feed system's element currents at f0 and the analysis behind them;
// nothing when the analysis cannot be made for the present table.
std::optional<TLayoutDrive> ActualLayoutDrive(const Design::TDesign& design);

} // namespace Duna::FeedSystem
