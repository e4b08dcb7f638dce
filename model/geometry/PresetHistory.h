// A preset placed over the layout the user typed: whether it would lose
// anything, and the way back. The geometry window keeps one of these, so
// "the same layout" means one thing wherever it is asked.
#pragma once

#include "design/GeometrySettings.h"

#include <optional>

namespace Duna::Geometry {

// Whether a and b hold the same layout as typed: the count and the
// positions of the rows in use. The kind, the lengths, the ground losses
// and the elevation do not count, nor does the unit: a preset keeps the
// unit, so switching it loses nothing a preset would replace.
bool SamePlacement(const Design::TGeometrySettings& a, const Design::TGeometrySettings& b);

// g with the count, the unit and every row's position taken from placement;
// the rest of g stays.
Design::TGeometrySettings WithPlacement(Design::TGeometrySettings g, const Design::TGeometrySettings& placement);

class TPresetHistory {
public:
    // Whether putting next in place of shown loses a layout the user made:
    // shown is neither what the last preset placed (before any preset: the
    // default layout) nor next itself.
    bool WouldLoseLayout(const Design::TGeometrySettings& shown, const Design::TGeometrySettings& next) const;

    // A preset put placed where before was.
    void Placed(const Design::TGeometrySettings& before, const Design::TGeometrySettings& placed);

    // The same places written otherwise (positions converted to the other
    // unit): a layout as the last preset left it stays one.
    void Reworded(const Design::TGeometrySettings& before, const Design::TGeometrySettings& after);

    bool CanUndo() const { return m_undo.has_value(); }

    // shown with the placement from before the last preset; that preset is
    // forgotten. Nothing when there is no preset to take back.
    std::optional<Design::TGeometrySettings> Undo(const Design::TGeometrySettings& shown);

    // Another design: nothing placed by a preset, nothing to go back to.
    void Forget();

private:
    const Design::TGeometrySettings& Baseline() const;

    struct TStep {
        Design::TGeometrySettings Before;
        std::optional<Design::TGeometrySettings> Baseline;
    };
    // What the last preset placed; nothing: no preset yet.
    std::optional<Design::TGeometrySettings> m_placed;
    std::optional<TStep> m_undo;
};

} // namespace Duna::Geometry
