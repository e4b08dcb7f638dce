/*
 * Maps between the saved preset kind and the layout enum, and turns each preset's fixed role
 * currents and direction tables into per-element currents, table texts and a beam bearing. Roles
 * and PlacesWl hold the data for each preset. RoleCurrents makes complex currents from the roles,
 * and ElementCurrents hands them to elements through a direction's 1-based Elements list.
 * DirectionTexts does the same for the table's texts. BeamBearingDeg places the preset at a
 * one-metre wavelength, analyses it with those currents and reads the compass bearing of the
 * pattern's maximum.
 */
#include "geometry/PresetDirections.h"

#include "array/Bearing.h"

#include <cmath>
#include <numbers>

namespace Duna::Geometry {

// A preset value outside the three listed cases falls through to None.
Design::TPresetKind KindOf(TPreset preset)
{
    switch (preset) {
    case TPreset::Pair:
        return Design::TPresetKind::Pair;
    case TPreset::InLine:
        return Design::TPresetKind::InLine;
    case TPreset::FourSquare:
        return Design::TPresetKind::FourSquare;
    }
    return Design::TPresetKind::None;
}

// The inverse of KindOf: None and any unlisted kind give no preset.
std::optional<TPreset> PresetOf(Design::TPresetKind kind)
{
    switch (kind) {
    case Design::TPresetKind::None:
        return std::nullopt;
    case Design::TPresetKind::Pair:
        return TPreset::Pair;
    case Design::TPresetKind::InLine:
        return TPreset::InLine;
    case Design::TPresetKind::FourSquare:
        return TPreset::FourSquare;
    }
    return std::nullopt;
}

namespace {

// Degrees become radians before std::polar; e.g. Polar(2, -90) gives 2 at -π/2, about 0 - 2i, with
// a tiny rounding residue in the real part.
TComplexD Polar(double magnitude, double phaseDeg) { return std::polar(magnitude, phaseDeg * std::numbers::pi / 180.0); }

// Whole numbers, so DirectionTexts can print a role's current with no decimal part and
// RoleCurrents can make the same value complex.
struct TRole {
    int Magnitude;
    int PhaseDeg;
};

// The roles' currents as the builder types them: whole amperes and degrees.
std::vector<TRole> Roles(TPreset preset)
{
    switch (preset) {
    case TPreset::Pair:
        return {{1, 0}, {1, -90}};
    case TPreset::InLine:
        // The middle role takes twice the current of the ends, lagging 90°; the ends sit at 0° and
        // -180°.
        return {{1, 0}, {2, -90}, {1, -180}};
    case TPreset::FourSquare:
        // Roles 2 and 3 carry the same current, so swapping which elements play them leaves the
        // drive unchanged.
        return {{1, 0}, {1, -90}, {1, -90}, {1, -180}};
    }
    return {};
}

// Where WithPreset places the elements, in wavelengths.
std::vector<Array::TElement> PlacesWl(TPreset preset)
{
    switch (preset) {
    case TPreset::Pair:
        return {{0, 0, 0}, {0.25, 0, 0}};
    case TPreset::InLine:
        return {{0, 0, 0}, {0.25, 0, 0}, {0.5, 0, 0}};
    case TPreset::FourSquare:
        return {{0, 0, 0}, {0.25, 0, 0}, {0, 0.25, 0}, {0.25, 0.25, 0}};
    }
    return {};
}

} // namespace

// Role order is kept: entry k of the result is role k + 1's current.
std::vector<TComplexD> RoleCurrents(TPreset preset)
{
    std::vector<TComplexD> out;
    for (const TRole& r : Roles(preset))
        out.push_back(Polar(r.Magnitude, r.PhaseDeg));
    return out;
}

std::vector<TPresetDirection> Directions(TPreset preset)
{
    // The beam leans toward the element whose current lags: from role 1
    // toward the last role. The line's two ends swap; the square's corners
    // turn a quarter at a time, clockwise from the north-east diagonal
    // (element 1 stands south-west, 2 south-east, 3 north-west, 4
    // north-east).
    switch (preset) {
    case TPreset::Pair:
        return {{{1, 2}}, {{2, 1}}};
    case TPreset::InLine:
        return {{{1, 2, 3}}, {{3, 2, 1}}};
    case TPreset::FourSquare:
        // Each row lists, for roles 1..4, the element that plays it; e.g. {3, 1, 4, 2} gives
        // element 3 role 1's 0° current and element 2 role 4's -180° current.
        return {{{1, 2, 3, 4}}, {{3, 1, 4, 2}}, {{4, 3, 2, 1}}, {{2, 4, 1, 3}}};
    }
    return {};
}

// Scatters roles[k] to element direction.Elements[k]; e.g. InLine with {3, 2, 1} gives element 3
// the 0° current, element 2 the doubled -90° one and element 1 the -180° one. Each entry must lie
// in 1..role count; the loop stops at the shorter list, and an element no role reaches keeps a
// zero current.
std::vector<TComplexD> ElementCurrents(TPreset preset, const TPresetDirection& direction)
{
    const std::vector<TComplexD> roles = RoleCurrents(preset);
    std::vector<TComplexD> out(roles.size());
    for (size_t k = 0; k < roles.size() && k < direction.Elements.size(); ++k)
        out[size_t(direction.Elements[k] - 1)] = roles[k];
    return out;
}

double BeamBearingDeg(TPreset preset, const TPresetDirection& direction)
{
    Array::TArrayLayout layout;
    // With a one-metre wavelength, PlacesWl's positions in wavelengths serve as metres unchanged.
    layout.FrequencyHz = Array::LightSpeed; // a wavelength of one metre
    layout.Elements = PlacesWl(preset);
    const Array::TArrayAnalysis a = Array::AnalyseCurrents(layout, Array::ImpedanceMatrix(layout),
                                                           ElementCurrents(preset, direction), 0.0);
    // The bearing comes from the computed pattern's maximum, not from the direction table, so it
    // follows the currents actually handed out.
    return Array::BearingFromAzimuthDeg(a.Figures.MaxAzimuthDeg);
}

// Every row 1..RowCount is first set to "0", then the rows a direction names are overwritten with
// their role's whole magnitude and phase; e.g. Pair with {2, 1} writes row 2 "1"/"0" and row 1
// "1"/"-90".
TDriveTexts DirectionTexts(TPreset preset, const TPresetDirection& direction, char sep)
{
    (void)sep; // whole numbers: no decimal separator to write
    TDriveTexts out;
    // Index 0 of both arrays stays empty, since rows are 1-based.
    for (int r = 1; r <= RowCount; ++r) {
        out.Magnitude[size_t(r)] = QStringLiteral("0");
        out.Phase[size_t(r)] = QStringLiteral("0");
    }
    const std::vector<TRole> roles = Roles(preset);
    for (size_t k = 0; k < roles.size() && k < direction.Elements.size(); ++k) {
        // Element numbers index the arrays directly; they hold RowCount + 1 entries, so element
        // numbers must not exceed RowCount.
        const size_t r = size_t(direction.Elements[k]);
        out.Magnitude[r] = QString::number(roles[k].Magnitude);
        out.Phase[r] = QString::number(roles[k].PhaseDeg);
    }
    return out;
}

} // namespace Duna::Geometry
