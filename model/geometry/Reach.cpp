#include "geometry/Reach.h"

#include "geometry/ArrayGeometry.h"
#include "numbers/NumberText.h"

#include <cmath>

namespace Duna::Geometry {

namespace {

struct TReachText {
    QString Ru, En;
};

// The junction's coordinate and the slack read as the layout's positions
// do; the slack must be a length, so not negative.
std::optional<double> ReadPart(const QString& text, char sep, bool notNegative, const TReachText& name,
                               TReach& out)
{
    long double v = 0.0L;
    const Platform::TTextFault fault = Platform::ReadNumber(text, sep, v);
    if (fault == Platform::TTextFault::None && std::isfinite(v) && (!notNegative || v >= 0))
        return static_cast<double>(v);
    if (out.FaultRu.isEmpty()) {
        if (fault == Platform::TTextFault::Empty) {
            out.FaultRu = name.Ru + QStringLiteral(": пусто");
            out.FaultEn = name.En + QStringLiteral(": empty");
        } else if (fault == Platform::TTextFault::NotNumber) {
            out.FaultRu = name.Ru + QStringLiteral(": не число");
            out.FaultEn = name.En + QStringLiteral(": not a number");
        } else {
            out.FaultRu = name.Ru + QStringLiteral(": не может быть отрицательным");
            out.FaultEn = name.En + QStringLiteral(": must not be negative");
        }
    }
    return std::nullopt;
}

} // namespace

TReach ReachOf(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep)
{
    TReach out;
    out.Present = g.Present;
    if (!g.Present)
        return out;
    const TLayoutReading reading = ReadLayout(g, frequencyMHz, sep);
    // Only the positions count here (and the frequency that scales them);
    // the length or a ground loss is the pattern's business. A layout that
    // does not read asks nothing of the lines, as it gives the analysis no
    // impedances: the geometry window says what is wrong with it.
    const auto& elements = reading.Layout.Elements;
    out.Count = static_cast<int>(elements.size());
    for (const TGeometryFault& f : reading.Faults) {
        const bool position = f.Field == TField::X || f.Field == TField::Y;
        const bool scale = f.Field == TField::Frequency && g.InWavelengths;
        if ((position && f.Fault != TFault::SamePlace) || scale) {
            out.FaultRu = FaultTextRu(f);
            out.FaultEn = FaultTextEn(f);
            return out;
        }
    }
    const double unit = g.InWavelengths ? reading.Layout.Wavelength() : 1.0;
    double x = 0.0, y = 0.0;
    if (g.JunctionTyped) {
        x = ReadPart(g.JunctionX, sep, false, {QStringLiteral("Узел, x"), QStringLiteral("junction: x")}, out)
                .value_or(0.0) * unit;
        y = ReadPart(g.JunctionY, sep, false, {QStringLiteral("Узел, y"), QStringLiteral("junction: y")}, out)
                .value_or(0.0) * unit;
    } else {
        for (const auto& e : elements) {
            x += e.X;
            y += e.Y;
        }
        x /= out.Count;
        y /= out.Count;
    }
    out.SlackM = ReadPart(g.SlackM, sep, true, {QStringLiteral("Запас (м)"), QStringLiteral("slack (m)")}, out)
                     .value_or(0.0);
    out.JunctionX = x;
    out.JunctionY = y;
    for (int r = 1; r <= out.Count; ++r) {
        const auto& e = elements[static_cast<size_t>(r - 1)];
        out.Distance[r] = std::hypot(e.X - x, e.Y - y);
        CutList::TGeometricMinimum& m = out.Minimums[r];
        if (out.FaultRu.isEmpty())
            m.Metres = static_cast<long double>(out.Distance[r]) + out.SlackM;
        else
            m.Hint = QStringLiteral("по геометрии: ") + out.FaultRu;
    }
    return out;
}

CutList::TGeometricMinimums GeometricMinimumsOf(const Design::TDesign& design)
{
    return ReachOf(design.Geometry, design.CutListSettings.Frequency, design.Separator).Minimums;
}

} // namespace Duna::Geometry
