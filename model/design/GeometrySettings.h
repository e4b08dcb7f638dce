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

// The layout a preset placed, so its beam directions (and the relay states
// that switch between them) stay known after the elements are moved.
enum class TPresetKind { None, Pair, InLine, FourSquare };

// The ground under the array for the far field: the usual classes, or the
// user's own relative permittivity and conductivity.
enum class TGroundKind { Perfect, Poor, Average, Good, Sea, Typed };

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
    // Where the lines meet: the layout's centre unless the user typed a
    // point (metres, or wavelengths with InWavelengths), and the spare
    // length each line gets beyond the straight distance to its element.
    bool JunctionTyped = false;
    QString JunctionX = QStringLiteral("0");
    QString JunctionY = QStringLiteral("0");
    QString SlackM = QStringLiteral("1");
    // The preset that placed the elements and the beam direction chosen
    // among its directions (an index into them).
    TPresetKind Preset = TPresetKind::None;
    int Direction = 0;
    // The ground for the far field; the typed values only with Typed
    // (relative permittivity, conductivity in S/m).
    TGroundKind Ground = TGroundKind::Perfect;
    QString GroundEps = QStringLiteral("13");
    QString GroundSigma = QStringLiteral("0");
    friend bool operator==(const TGeometrySettings&, const TGeometrySettings&) = default;
};

} // namespace Duna::Design
