/*
 * Reads a ground from its kind or its typed texts, analyses a perfect-ground pattern's currents
 * over that ground, and turns the result into cuts and texts. AnalyseGround copies the base's
 * layout, matrix and currents into its result. ElevationCut and ElevationPlane rebuild the same
 * ground field from that copy, so they need only the result, and they give nothing unless its
 * status is Ok. The hemisphere figures come from the ground field. The azimuth F/B and beamwidth
 * come from the perfect-ground analysis at the takeoff elevation.
 */
#include "GroundPattern.h"

#include "array/Bearing.h"
#include "numbers/NumberText.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Duna::Geometry {

namespace {

constexpr double Deg = std::numbers::pi / 180.0;

// Reads one number under sep and checks it against lo, which is itself accepted: with lo 1, epsR 1
// passes and 0.5 fails. Infinity and NaN are range faults too. On failure it stores the fault,
// tagged with which text failed, and gives nothing.
std::optional<double> ReadAtLeast(const QString& text, char sep, double lo, bool sigma,
                                  std::optional<TGroundFault>& fault)
{
    long double v = 0.0L;
    switch (Platform::ReadNumber(text, sep, v)) {
    case Platform::TTextFault::None:
        break;
    case Platform::TTextFault::Empty:
        fault = TGroundFault{sigma, TFault::Empty};
        return std::nullopt;
    case Platform::TTextFault::NotNumber:
        fault = TGroundFault{sigma, TFault::NotNumber};
        return std::nullopt;
    }
    const double d = static_cast<double>(v);
    if (!std::isfinite(d) || d < lo) {
        fault = TGroundFault{sigma, TFault::OutOfRange};
        return std::nullopt;
    }
    return d;
}

QString Fixed(double v, int decimals, char sep)
{
    return QString::fromStdString(Platform::FormatFixed(0, decimals, v, sep));
}

} // namespace

QString GroundFaultTextRu(const TGroundFault& f)
{
    const QString field = f.Sigma ? QStringLiteral("Земля, σ (См/м)") : QStringLiteral("Земля, εr");
    switch (f.Fault) {
    case TFault::Empty:
        return field + QStringLiteral(": пусто");
    case TFault::NotNumber:
        return field + QStringLiteral(": не число");
    // Only OutOfRange reaches here from ReadAtLeast. The wording follows the bounds ReadGround
    // passes: 0 for sigma, 1 for epsR.
    default:
        return field + (f.Sigma ? QStringLiteral(": не может быть отрицательной")
                                : QStringLiteral(": должна быть не меньше 1"));
    }
}

QString GroundFaultTextEn(const TGroundFault& f)
{
    const QString field = f.Sigma ? QStringLiteral("ground conductivity (S/m)") : QStringLiteral("ground permittivity");
    switch (f.Fault) {
    case TFault::Empty:
        return field + QStringLiteral(": empty");
    case TFault::NotNumber:
        return field + QStringLiteral(": not a number");
    default:
        return field + (f.Sigma ? QStringLiteral(": must not be negative") : QStringLiteral(": must be 1 or more"));
    }
}

// The named classes take fixed grounds and never fault. Only Typed reads the texts, and on a fault
// Ground keeps its default value.
TGroundReading ReadGround(Design::TGroundKind kind, const QString& eps, const QString& sigma, char sep)
{
    using Design::TGroundKind;
    TGroundReading out;
    switch (kind) {
    case TGroundKind::Perfect:
        out.Ground = Array::PerfectGround;
        break;
    case TGroundKind::Poor:
        out.Ground = Array::PoorGround;
        break;
    case TGroundKind::Average:
        out.Ground = Array::AverageGround;
        break;
    case TGroundKind::Good:
        out.Ground = Array::GoodGround;
        break;
    case TGroundKind::Sea:
        out.Ground = Array::SeaWater;
        break;
    case TGroundKind::Typed: {
        const auto e = ReadAtLeast(eps, sep, 1.0, false, out.Fault);
        // Sigma is read only once eps has read, so Fault keeps the first failure and is never
        // overwritten by the second text.
        const auto s = e ? ReadAtLeast(sigma, sep, 0.0, true, out.Fault) : std::nullopt;
        if (e && s)
            out.Ground = {false, *e, *s};
        break;
    }
    }
    return out;
}

TGroundResult AnalyseGround(const TPatternResult& base, const Array::TGround& ground)
{
    TGroundResult r;
    r.Ground = ground;
    // A base without figures leaves the default NoBase status, with empty layout and currents.
    if (base.Status != TPatternStatus::Ok)
        return r;
    if (base.Layout.Kind != Array::TElementKind::GroundedMonopole) {
        r.Status = TGroundStatus::Dipoles;
        return r;
    }
    // These copies let the cuts rebuild the field later without the base.
    r.Layout = base.Layout;
    r.Z = base.Z;
    r.Currents = base.Currents;
    const Array::TGroundField field(r.Layout, r.Z, r.Currents, ground);
    const auto figures = Array::AnalyseOverGround(field);
    if (!figures) {
        r.Status = TGroundStatus::NoRadiation;
        return r;
    }
    r.Status = TGroundStatus::Ok;
    r.Figures = *figures;
    r.BearingDeg = Array::BearingFromAzimuthDeg(figures->AzimuthDeg);
    // The azimuth cut at the takeoff elevation is the array factor's there:
    // the element's factor, ground and all, is the same at every azimuth.
    const Array::TArrayAnalysis az = Array::AnalyseCurrents(r.Layout, r.Z, r.Currents, figures->TakeoffDeg);
    // If this analysis fails, the status is still Ok, but F/B stays 0 and the beamwidth stays
    // empty.
    if (az.Outcome == Array::TArrayOutcome::Ok) {
        r.FrontToBackDb = az.Figures.FrontToBackDb;
        r.BeamwidthDeg = az.Figures.BeamwidthDeg;
    }
    return r;
}

QString GroundStatusTextRu(TGroundStatus status)
{
    switch (status) {
    case TGroundStatus::Dipoles:
        return QStringLiteral("Модель земли — только для штырей на земле");
    case TGroundStatus::NoRadiation:
        return QStringLiteral("Решётка не излучает");
    default:
        return QString();
    }
}

QString GroundStatusTextEn(TGroundStatus status)
{
    switch (status) {
    case TGroundStatus::Dipoles:
        return QStringLiteral("the ground model takes ground-mounted monopoles only, not dipoles");
    case TGroundStatus::NoRadiation:
        return QStringLiteral("the array radiates nothing over this ground");
    default:
        return QString();
    }
}

std::vector<TElevationPoint> ElevationCut(const TGroundResult& r, double stepDeg)
{
    std::vector<TElevationPoint> out;
    // The negated test also turns away a NaN step.
    if (r.Status != TGroundStatus::Ok || !(stepDeg > 0.0))
        return out;
    const Array::TGroundField field(r.Layout, r.Z, r.Currents, r.Ground);
    const double phi = r.Figures.AzimuthDeg * Deg;
    // The field power at the takeoff elevation and bearing is the reference for the null threshold
    // below.
    const double peak = field.FieldPower(r.Figures.TakeoffDeg * Deg, phi);
    // The small epsilon keeps a step such as 0.1 from losing its last point to rounding. A step of
    // 5 gives 18 + 1 = 19 points from 0 to 90. A step of 7 gives 12 + 1 = 13 points, the last at
    // 84, so 90 is not reached.
    const int count = static_cast<int>(std::floor(90.0 / stepDeg + 1e-9)) + 1;
    for (int i = 0; i < count; ++i) {
        const double psi = i * stepDeg * Deg;
        // The zenith's cos 90 is 6e-17, not 0: a null all the same.
        const bool null = field.FieldPower(psi, phi) <= 1e-20 * peak;
        out.push_back({i * stepDeg, null ? -std::numeric_limits<double>::infinity() : field.GainDbi(psi, phi)});
    }
    return out;
}

std::vector<double> ElevationPlane(const TGroundResult& r, int n)
{
    std::vector<double> out;
    if (r.Status != TGroundStatus::Ok || n <= 0)
        return out;
    const Array::TGroundField field(r.Layout, r.Z, r.Currents, r.Ground);
    const double front = r.Figures.AzimuthDeg * Deg;
    const double peak = field.FieldPower(r.Figures.TakeoffDeg * Deg, front);
    for (int i = 0; i <= n; ++i) {
        // With n = 4 the angles are 0, 45, 90, 135 and 180.
        const double a = 180.0 * i / n;
        // Past the zenith the plane folds over to the opposite bearing. For example, a = 120 is
        // elevation 60 at front + π.
        const double p = a <= 90.0 ? field.FieldPower(a * Deg, front)
                                   : field.FieldPower((180.0 - a) * Deg, front + std::numbers::pi);
        // Values are relative to the takeoff maximum, so the peak point reads about 0 dB.
        out.push_back(p <= 1e-20 * peak ? -std::numeric_limits<double>::infinity() : 10.0 * std::log10(p / peak));
    }
    return out;
}

TGroundTexts GroundTexts(const TGroundResult& r, char sep, const QString& infinity, const QString& none)
{
    if (r.Status != TGroundStatus::Ok)
        return {none, none, none, none, none, none, none};
    const Array::TGroundFigures& f = r.Figures;
    auto angle = [&](const std::optional<double>& v) { return v ? Fixed(*v, 3, sep) : none; };
    return {Fixed(f.TakeoffDeg, 3, sep),
            Fixed(r.BearingDeg, 1, sep),
            Fixed(f.GainDbi, 3, sep),
            angle(f.LowDeg),
            angle(f.HighDeg),
            std::isinf(r.FrontToBackDb) ? infinity : Fixed(r.FrontToBackDb, 2, sep),
            r.BeamwidthDeg ? Fixed(*r.BeamwidthDeg, 1, sep) : none};
}

} // namespace Duna::Geometry
