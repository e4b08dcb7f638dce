// A design of a preset's layout in wavelengths at 3.55 MHz: its impedances
// in the impedance window, the direction's currents in the table, 50-ohm
// lines of RG-213 of unequal lengths, each at least 20 m (lossy, so the
// built system is off the design); texts under sep.
#pragma once

#include "design/Design.h"
#include "design/DesignJson.h"
#include "geometry/ArrayGeometry.h"
#include "geometry/PresetDirections.h"

inline Duna::Design::TDesign PresetDesign(Duna::Geometry::TPreset preset, int direction, char sep = '.')
{
    using namespace Duna;
    Design::TDesign d;
    d.CutListSettings.Frequency = QStringLiteral("3.55");
    Geometry::TFaults faults;
    d.Geometry.InWavelengths = true;
    d.Geometry = *Geometry::WithPreset(d.Geometry, preset, d.CutListSettings.Frequency, '.', faults);
    d.Geometry.Preset = Geometry::KindOf(preset);
    d.Geometry.Direction = direction;
    const Geometry::TImpedances z = Geometry::ComputeImpedances(d.Geometry, d.CutListSettings.Frequency, '.');
    d.DriveSettings = Geometry::WithImpedances(d.DriveSettings, z.Z, '.');
    d.CurrentMode = true;
    const Geometry::TDriveTexts texts =
        Geometry::DirectionTexts(preset, Geometry::Directions(preset)[size_t(direction)], '.');
    const int sliders[] = {0, 21, 37, 18, 44};
    for (int r = 1; r <= d.Geometry.Count; ++r) {
        d.Rows[size_t(r)].Magnitude = texts.Magnitude[size_t(r)];
        d.Rows[size_t(r)].Phase = texts.Phase[size_t(r)];
        d.Rows[size_t(r)].Checked = true;
        d.Rows[size_t(r)].Slider = sliders[r];
        d.Rows[size_t(r)].LineLen = sliders[r] / 100.0L;
        d.CutListSettings.Rows[size_t(r)].MinimumLength = QStringLiteral("20");
    }
    return Design::WithSeparator(d, sep);
}
