/*
 * Checks the direction against the preset, makes sure the table drives currents, records the
 * preset and direction in the geometry settings, then types each row's magnitude and phase through
 * the document.
 */
#include "document/PresetChoice.h"

namespace Duna::Geometry {

bool ChooseDirection(Document::TDocument& document, TPreset preset, int direction, char sep,
                     const std::function<void()>& toCurrents)
{
    const std::vector<TPresetDirection> all = Directions(preset);
    if (direction < 0 || direction >= int(all.size()))
        return false;
    if (!document.Table().CurrentMode && toCurrents)
        toCurrents();
    // Checked again because toCurrents may be absent or leave voltages on; returning here has
    // changed nothing yet.
    if (!document.Table().CurrentMode)
        return false;
    Design::TGeometrySettings g = document.Settings().Geometry;
    g.Preset = KindOf(preset);
    g.Direction = direction;
    document.SetGeometrySettings(g);
    const TDriveTexts texts = DirectionTexts(preset, all[size_t(direction)], sep);
    for (int r = 1; r <= RowCount; ++r) {
        document.TypeInput(r, DriveMagEdit, texts.Magnitude[size_t(r)]);
        document.TypeInput(r, DrivePhaseEdit, texts.Phase[size_t(r)]);
    }
    return true;
}

} // namespace Duna::Geometry
