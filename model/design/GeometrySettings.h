// The array's layout as the user typed it in the geometry window: where the
// elements stand, their kind and length. Texts as typed, under the design's
// separator. The frequency is the design's (the cut list's).
#pragma once

#include "FeedTypes.h"

#include <QString>

#include <array>

namespace Duna::Design {

struct TGeometryElement {
    QString X = QStringLiteral("0");          // metres, or wavelengths with InWavelengths
    QString Y = QStringLiteral("0");
    QString GroundLoss = QStringLiteral("0"); // ohms added to the self resistance
    friend bool operator==(const TGeometryElement&, const TGeometryElement&) = default;
};

struct TGeometrySettings {
    // A design never given a layout (and every older file) has none.
    bool Present = false;
    bool Dipoles = false;                        // false: monopoles over perfect ground
    QString LengthDeg = QStringLiteral("90");    // electrical degrees
    bool InWavelengths = false;                  // positions typed in wavelengths, not metres
    // The wire's radius in millimetres: the self reactance of an element
    // off the half-wave dipole's (quarter-wave monopole's) length needs it.
    QString WireRadiusMm = QStringLiteral("10");
    QString Elevation = QStringLiteral("0");     // degrees, for the pattern
    int Count = 2;                               // the elements in use: rows 1..Count
    std::array<TGeometryElement, RowCount + 1> Elements{}; // 1..4, the table's rows
    friend bool operator==(const TGeometrySettings&, const TGeometrySettings&) = default;
};

} // namespace Duna::Design
