// What a preset drives, not only where it stands: each common layout comes
// with the currents its elements take and the directions it can beam in.
// The currents belong to roles (role 1 gets the first current, ...); a
// direction says which element plays each role, so turning the beam is a
// matter of handing the same currents to other elements, as a relay box
// does with one set of lines.
#pragma once

#include "design/GeometrySettings.h"
#include "geometry/ArrayGeometry.h"

#include <QString>

#include <optional>
#include <vector>

namespace Duna::Geometry {

// The saved kind and the layout the preset buttons place, one for the other.
Design::TPresetKind KindOf(TPreset preset);
std::optional<TPreset> PresetOf(Design::TPresetKind kind); // None: none

// The currents of the roles, role 1 first.
std::vector<TComplexD> RoleCurrents(TPreset preset);

// One beam direction: Elements[k] is the element (1-based row) that plays
// role k + 1.
struct TPresetDirection {
    std::vector<int> Elements;
};
std::vector<TPresetDirection> Directions(TPreset preset);

// The current each element takes (element 1 first) in the direction.
std::vector<TComplexD> ElementCurrents(TPreset preset, const TPresetDirection& direction);

// Where the beam of the direction points on the preset's own layout
// (monopoles a quarter wave high, at the ground): the compass bearing of the
// pattern's maximum, from the pattern itself.
double BeamBearingDeg(TPreset preset, const TPresetDirection& direction);

// The table's magnitude and phase texts for rows 1..RowCount: the
// direction's currents, "0" on the rows the preset does not use.
struct TDriveTexts {
    std::array<QString, RowCount + 1> Magnitude{};
    std::array<QString, RowCount + 1> Phase{};
};
TDriveTexts DirectionTexts(TPreset preset, const TPresetDirection& direction, char sep);

} // namespace Duna::Geometry
