// A preset's beam direction chosen for the design: the document records it
// and types the direction's currents into the table, for the geometry
// window's direction box and anything else that chooses one.
#pragma once

#include "document/Document.h"
#include "geometry/PresetDirections.h"

#include <functional>

namespace Duna::Geometry {

// The direction chosen: the geometry settings record the preset and the
// direction, and the table's magnitude and phase cells are typed with its
// currents through the document. A table driving voltages is switched to
// currents first by toCurrents (the window's mode button does it, with its
// conversion of the rows). False, and nothing changed, for a direction the
// preset does not have or a table still driving voltages after the switch.
bool ChooseDirection(Document::TDocument& document, TPreset preset, int direction, char sep,
                     const std::function<void()>& toCurrents);

} // namespace Duna::Geometry
