/*
 * Analyses the feed system for each relay state of a switched array, where a state maps each feed
 * line to the element it drives. AnalyseDirections builds the setup from the design and takes the
 * maps given, or derives them from the layout's preset. It checks that each map is a permutation
 * of the setup's rows, computes the pattern once and passes it with each map to AnalyseOne.
 * AnalyseOne reorders the impedance matrix through Relayed, analyses the network and reports two
 * sets of figures: one for the design's currents moved onto the new elements, one for the
 * network's real currents there.
 */
#include "feedsystem/Directions.h"

#include "array/Bearing.h"
#include "geometry/ArrayGeometry.h"
#include "geometry/PresetDirections.h"

#include <algorithm>
#include <cmath>

namespace Duna::FeedSystem {

namespace {

// Index of row in rows, or -1.
int IndexOf(const std::vector<int>& rows, int row)
{
    const auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : int(it - rows.begin());
}

// The lists are compared as sorted multisets, so a repeated element makes them differ: {1,1} is
// not a permutation of {1,2}.
bool IsPermutationOf(const std::vector<int>& rows, const std::vector<int>& elementOf)
{
    if (elementOf.size() != rows.size())
        return false;
    std::vector<int> a = rows, b = elementOf;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// The preset's directions as line-to-element maps: the line of the row
// that plays role k in the design's chosen direction goes to the element
// playing role k in each direction.
std::optional<std::vector<std::vector<int>>> PresetMaps(const Design::TDesign& design, const std::vector<int>& rows)
{
    const std::optional<Geometry::TPreset> preset = Geometry::PresetOf(design.Geometry.Preset);
    if (!preset)
        return std::nullopt;
    const std::vector<Geometry::TPresetDirection> all = Geometry::Directions(*preset);
    // A chosen direction that is out of range falls back to the first direction.
    const int chosen = design.Geometry.Direction >= 0 && design.Geometry.Direction < int(all.size())
                           ? design.Geometry.Direction
                           : 0;
    const std::vector<int>& base = all[size_t(chosen)].Elements;
    std::vector<std::vector<int>> maps;
    for (const Geometry::TPresetDirection& d : all) {
        std::vector<int> map;
        for (int row : rows) {
            const int role = IndexOf(base, row);
            // A row outside the chosen direction's elements gives an empty list rather than
            // nothing, which the caller then reports as NotThePreset.
            if (role < 0)
                return std::vector<std::vector<int>>{};
            // With base {1,2,3,4}, rows {3,1} and direction {2,3,4,1}, the roles are 2 and 0, so
            // the map for that direction is {4,2}.
            map.push_back(d.Elements[size_t(role)]);
        }
        maps.push_back(map);
    }
    return maps;
}

struct TFigures {
    std::optional<double> BearingDeg, GainDb, FrontToBackDb;
};

TFigures FiguresOf(const Geometry::TPatternResult& r)
{
    // Any status other than Ok leaves all three figures empty.
    if (r.Status != Geometry::TPatternStatus::Ok)
        return {};
    return {Array::BearingFromAzimuthDeg(r.Figures.MaxAzimuthDeg), r.Figures.GainDb, r.Figures.FrontToBackDb};
}

// Per line, the value moved onto the element it reaches; nothing when an
// element is not in the layout.
std::optional<std::vector<Array::TComplexD>> OnElements(size_t layoutSize, const std::vector<int>& elementOf,
                                                       const std::vector<Array::TComplexD>& perLine)
{
    std::vector<Array::TComplexD> out(layoutSize);
    for (size_t k = 0; k < elementOf.size(); ++k) {
        // elementOf is 1-based, and element 0 wraps to a huge index that fails the size check.
        // Elements no line reaches keep a default-constructed value.
        const size_t e = size_t(elementOf[k] - 1);
        if (e >= layoutSize)
            return std::nullopt;
        out[e] = perLine[k];
    }
    return out;
}

TDirectionRow AnalyseOne(const TSystemSetup& setup, const Geometry::TPatternResult& pattern,
                         const std::vector<int>& elementOf)
{
    TDirectionRow row;
    row.ElementOfLine = elementOf;
    const std::optional<TFeedSystem> system = Relayed(setup.System, setup.Rows, elementOf);
    row.Network = Analyse(*system);
    row.Worst = WorstError({row.Network});
    if (pattern.Status != Geometry::TPatternStatus::Ok)
        return row;

    // The design's currents are the pattern's on the rows' own elements.
    std::vector<Array::TComplexD> design;
    // A row beyond the pattern's current list contributes a default-constructed current.
    for (int r : setup.Rows)
        design.push_back(size_t(r - 1) < pattern.Currents.size() ? pattern.Currents[size_t(r - 1)]
                                                                  : Array::TComplexD{});
    if (const auto moved = OnElements(pattern.Currents.size(), elementOf, design)) {
        const TFigures f = FiguresOf(Geometry::AnalyseOtherCurrents(pattern, *moved));
        row.DesignBearingDeg = f.BearingDeg;
        row.DesignGainDb = f.GainDb;
        row.DesignFrontToBackDb = f.FrontToBackDb;
    }
    // Without a working network, the row returns carrying only the design figures.
    if (!row.Network.Ok())
        return row;
    std::vector<Array::TComplexD> real;
    long double elementPower = 0;
    for (const TElementResult& e : row.Network.Elements) {
        real.push_back({double(e.Current.real()), double(e.Current.imag())});
        // Element powers are summed alongside the network's input power so that the fed-drive
        // analysis receives both totals.
        elementPower += e.Power;
    }
    if (const auto moved = OnElements(pattern.Currents.size(), elementOf, real)) {
        const Geometry::TFedDrive fed{*moved, double(row.Network.InputPower), double(elementPower)};
        const TFigures f = FiguresOf(Geometry::AnalyseFedDrive(pattern, fed));
        row.RealBearingDeg = f.BearingDeg;
        row.RealGainDb = f.GainDb;
        row.RealFrontToBackDb = f.FrontToBackDb;
    }
    return row;
}

} // namespace

std::optional<TFeedSystem> Relayed(const TFeedSystem& system, const std::vector<int>& rows,
                                   const std::vector<int>& elementOf)
{
    // Fails unless elementOf reorders exactly the same rows and the matrix has one line per row.
    if (!IsPermutationOf(rows, elementOf) || system.Z.Size() != int(rows.size()))
        return std::nullopt;
    const int n = int(rows.size());
    std::vector<int> at(static_cast<size_t>(n));
    // at[k] is the matrix index of the row whose element line k now feeds. For example, rows
    // {2,5,7} with elementOf {5,7,2} give at {1,2,0}, so out.Z(0,0) takes system.Z(1,1).
    for (int k = 0; k < n; ++k)
        at[size_t(k)] = IndexOf(rows, elementOf[size_t(k)]);
    TFeedSystem out = system;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            out.Z(i, j) = system.Z(at[size_t(i)], at[size_t(j)]);
    return out;
}

TDirections AnalyseDirections(const Design::TDesign& design, const std::vector<std::vector<int>>& permutations)
{
    TDirections out;
    const TSystemSetup setup = SetupFromDesign(design, TSweepLookup::HeldOnly);
    if (!setup.Ok()) {
        out.Problem = TDirectionsProblem::Setup;
        out.Faults = setup.Faults;
        return out;
    }
    out.Rows = setup.Rows;
    std::vector<std::vector<int>> maps = permutations;
    if (maps.empty()) {
        const auto preset = PresetMaps(design, setup.Rows);
        if (!preset) {
            out.Problem = TDirectionsProblem::NoPreset;
            return out;
        }
        maps = *preset;
        // Only the first preset map is tested here. The loop below tests every map, given or
        // derived, and reports the 1-based index of the first bad one.
        const bool fits = !maps.empty() && IsPermutationOf(setup.Rows, maps.front());
        if (!fits) {
            out.Problem = TDirectionsProblem::NotThePreset;
            return out;
        }
    }
    for (size_t p = 0; p < maps.size(); ++p)
        if (!IsPermutationOf(setup.Rows, maps[p])) {
            out.Problem = TDirectionsProblem::BadPermutation;
            out.Permutation = int(p) + 1;
            return out;
        }
    // The pattern is computed once and shared by every direction's analysis.
    const Geometry::TPatternResult pattern = Geometry::AnalysePattern(Geometry::PatternInputsOf(design));
    for (const std::vector<int>& map : maps)
        out.Directions.push_back(AnalyseOne(setup, pattern, map));
    return out;
}

QString DirectionsProblemText(const TDirections& d)
{
    switch (d.Problem) {
    case TDirectionsProblem::None:
        return QString();
    case TDirectionsProblem::Setup:
        // A setup failure with no recorded fault gives an empty text.
        return d.Faults.empty() ? QString() : FaultText(d.Faults.front());
    case TDirectionsProblem::NoPreset:
        return QStringLiteral("Расстановку не ставил образец: направления неизвестны");
    case TDirectionsProblem::NotThePreset:
        return QStringLiteral("Элементы таблицы не те, что расставил образец: направления неизвестны");
    case TDirectionsProblem::BadPermutation:
        return QStringLiteral("Перестановка %1 не называет каждый элемент по одному разу").arg(d.Permutation);
    }
    return QString();
}

std::string DirectionsProblemTextEnglish(const TDirections& d)
{
    switch (d.Problem) {
    case TDirectionsProblem::None:
        return {};
    case TDirectionsProblem::Setup:
        return d.Faults.empty() ? std::string() : FaultTextEnglish(d.Faults.front());
    case TDirectionsProblem::NoPreset:
        return "the layout was not placed by a preset: give --permutation for each relay state";
    case TDirectionsProblem::NotThePreset:
        return "the table's elements are not the preset's: give --permutation for each relay state";
    case TDirectionsProblem::BadPermutation:
        return "permutation " + std::to_string(d.Permutation) + ": expected each element's row once";
    }
    return {};
}

} // namespace Duna::FeedSystem
