// The array's layout as the geometry window holds it, put to the NEC-2
// engine: its deck, and the engine's matrices with each element's
// ground-loss resistance added to its self impedance (the wires stand on
// perfect ground, as the thin-wire model's do).
#pragma once

#include "geometry/ArrayGeometry.h"
#include "nec/NecRun.h"

#include <QString>

#include <optional>

namespace Duna::Nec {

struct TLayoutDeck {
    Geometry::TFaults Faults; // the layout's texts that did not read
    Array::TArrayLayout Layout;
    TDeck Deck;
    bool Ok() const { return Faults.empty(); }
};

// The layout's deck at the cut list's frequency (the wires' lengths and
// places are fixed there); radiusMm, when given, overrides the layout's.
TLayoutDeck DeckOfLayout(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep,
                         const std::optional<double>& radiusMm = std::nullopt);

// The ground losses of the layout's elements on the diagonal of every matrix.
void AddGroundLosses(TRunResult& result, const Array::TArrayLayout& layout);

} // namespace Duna::Nec
