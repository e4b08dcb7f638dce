// The four-square at a quarter-wave side, 3.55 MHz, positions in metres:
// currents 1∠0, 1∠-90, 1∠-90, 1∠-180 (R 36, Z0 50), every line a quarter
// wave of RG-213 (13.934 m, short of the corners 14.928 m from the centre),
// and the layout's own element impedances typed in when asked for.
#pragma once

#include "design/Design.h"
#include "geometry/ArrayGeometry.h"

inline Duna::Design::TDesign FourSquareDesign(bool withImpedances = true)
{
    using namespace Duna;
    Design::TDesign d;
    d.Separator = '.';
    d.CurrentMode = true;
    const char* phases[] = {"0", "-90", "-90", "-180"};
    for (int r = 1; r <= 4; ++r) {
        d.Rows[r] = {QStringLiteral("1"), QString::fromLatin1(phases[r - 1]), QStringLiteral("36"), QStringLiteral("0"),
                     QStringLiteral("50"), true};
        d.Rows[r].LineLen = 0.25L;
    }
    Geometry::TFaults faults;
    d.Geometry.Present = true;
    d.Geometry =
        *Geometry::WithPreset(d.Geometry, Geometry::TPreset::FourSquare, d.CutListSettings.Frequency, '.', faults);
    if (withImpedances)
        d.DriveSettings = Geometry::WithImpedances(
            d.DriveSettings, Geometry::ComputeImpedances(d.Geometry, d.CutListSettings.Frequency, '.').Z, '.');
    return d;
}
