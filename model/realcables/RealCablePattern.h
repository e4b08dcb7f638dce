// The array's pattern with real cables: what the built feed system delivers
// to the layout at f0, currents and powers, for the geometry window's second
// trace and figures and for the command-line tool's pattern, so both refer
// the gain to the same power.
#pragma once

#include "design/Design.h"
#include "geometry/ArrayGeometry.h"

#include <optional>

namespace Duna::RealCables {

// The feed system's currents on the layout's elements (row k on element k,
// as the geometry window transfers them) and, from the same analysis, the
// power into the junction and into the elements; nothing when the analysis
// cannot be made for the present table (no element impedances, a cut list
// that does not compute, a cable without a loss figure, ...).
std::optional<Geometry::TFedDrive> FedDrive(const Design::TDesign& design);

} // namespace Duna::RealCables
