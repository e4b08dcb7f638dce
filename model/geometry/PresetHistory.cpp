/*
 * Compares and copies element placements, and keeps the last preset's placement with a single undo
 * step. Placed records the layout before a preset and the previous baseline. Undo restores both
 * once and clears the step. Reworded keeps the baseline in step when the preset's own layout is
 * only rewritten, and Forget drops both.
 */
#include "geometry/PresetHistory.h"

#include <algorithm>

namespace Duna::Geometry {

using Design::TGeometrySettings;

bool SamePlacement(const TGeometrySettings& a, const TGeometrySettings& b)
{
    if (a.Count != b.Count)
        return false;
    // The counts are already equal; the clamp keeps a count outside 0..RowCount from reading rows
    // out of range.
    const int rows = std::clamp(a.Count, 0, RowCount);
    for (int r = 1; r <= rows; ++r)
        if (a.Elements[r].X != b.Elements[r].X || a.Elements[r].Y != b.Elements[r].Y)
            return false;
    return true;
}

TGeometrySettings WithPlacement(TGeometrySettings g, const TGeometrySettings& placement)
{
    g.Count = placement.Count;
    g.InWavelengths = placement.InWavelengths;
    for (int r = 1; r <= RowCount; ++r) {
        g.Elements[r].X = placement.Elements[r].X;
        g.Elements[r].Y = placement.Elements[r].Y;
    }
    return g;
}

const TGeometrySettings& TPresetHistory::Baseline() const
{
    // Before any preset the baseline is a default-built settings object, made once and shared.
    static const TGeometrySettings defaults;
    return m_placed ? *m_placed : defaults;
}

bool TPresetHistory::WouldLoseLayout(const TGeometrySettings& shown, const TGeometrySettings& next) const
{
    return !SamePlacement(shown, Baseline()) && !SamePlacement(shown, next);
}

void TPresetHistory::Placed(const TGeometrySettings& before, const TGeometrySettings& placed)
{
    // Only one step is kept: a second preset overwrites the first one's undo.
    m_undo = TStep{before, m_placed};
    m_placed = placed;
}

void TPresetHistory::Reworded(const TGeometrySettings& before, const TGeometrySettings& after)
{
    // Only a layout still as the preset left it follows the rewording; an edited layout keeps the
    // old baseline, so it still counts as the user's.
    if (SamePlacement(before, Baseline()))
        m_placed = after;
}

std::optional<TGeometrySettings> TPresetHistory::Undo(const TGeometrySettings& shown)
{
    if (!m_undo)
        return std::nullopt;
    const TStep step = *m_undo;
    m_undo.reset();
    m_placed = step.Baseline;
    // Only the count, unit and positions come back; every other setting in shown stays.
    return WithPlacement(shown, step.Before);
}

void TPresetHistory::Forget()
{
    m_placed.reset();
    m_undo.reset();
}

} // namespace Duna::Geometry
