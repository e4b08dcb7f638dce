/*
 * Reads the geometry window's texts into an array layout, computes its impedance matrix and writes
 * that back as impedance window texts. It also fills preset layouts and works out the radiation
 * pattern. The pattern's currents come from the table's drive, through the impedance window's
 * matrix in voltage mode, or from a feed system's delivered currents. Faults from the layout and
 * from the element model share one field enumeration, so one list carries them all and either
 * model's wording can be chosen when shown. Numbers are read and written under the design's
 * separator.
 */
#include "ArrayGeometry.h"

#include "array/Bearing.h"
#include "drive/DriveImpedance.h"
#include "elements/Elements.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Duna::Geometry {

namespace {

// Radians per degree, for the pattern's azimuths.
constexpr double Deg = std::numbers::pi / 180.0;

// A number as the presets and the transfer write it: the given decimals,
// trailing zeros dropped ("0.25", "10.556", "36.54").
QString Trimmed(double v, int decimals, char sep)
{
    // Trims only when a separator is present, so "100" keeps its zeros. For example, "0.250"
    // becomes "0.25" and "36.540" becomes "36.54". A text that trims to "-0" is written as "0".
    QString s = QString::fromStdString(Platform::FormatFixed(0, decimals, v, sep));
    if (s.contains(QLatin1Char(sep))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char(sep)))
            s.chop(1);
    }
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

// Reads one text; a fault is recorded, the value is then 0.
class TReader {
public:
    // Holds a reference to the caller's fault list, which must outlive the reader. Every read
    // appends to that one list, so faults keep the order of the reads.
    TReader(char sep, TFaults& faults) : m_sep(sep), m_faults(faults) {}

    std::optional<double> Read(const QString& text, TField field, int row = 0, int other = 0)
    {
        long double v = 0.0L;
        switch (Platform::ReadNumber(text, m_sep, v)) {
        case Platform::TTextFault::None:
            return static_cast<double>(v);
        case Platform::TTextFault::Empty:
            m_faults.push_back({field, row, other, TFault::Empty});
            return std::nullopt;
        // Any fault the switch does not return for ends as NotNumber below.
        case Platform::TTextFault::NotNumber:
            break;
        }
        m_faults.push_back({field, row, other, TFault::NotNumber});
        return std::nullopt;
    }

    // A number within (lo, hi) (or [lo, hi) with closedLow).
    std::optional<double> ReadIn(const QString& text, TField field, double lo, double hi, bool closedLow, int row = 0)
    {
        const auto v = Read(text, field, row);
        if (!v)
            return v;
        // For example, a dipole length of "360" or "0" is out of range (both ends open), while
        // "0.1" reads. Ground loss passes closedLow, so "0" reads there.
        const bool low = closedLow ? *v >= lo : *v > lo;
        if (!low || !(*v < hi) || !std::isfinite(*v)) {
            m_faults.push_back({field, row, 0, TFault::OutOfRange});
            return std::nullopt;
        }
        return v;
    }

private:
    char m_sep;
    TFaults& m_faults;
};

// Fields of the element model give an empty text here; their words come from the element model
// through ElementFault.
QString FieldRu(const TGeometryFault& f)
{
    switch (f.Field) {
    case TField::Frequency:
        return QStringLiteral("Частота (МГц)");
    case TField::Length:
        return QStringLiteral("Длина элементов (°)");
    case TField::WireRadius:
        return QStringLiteral("Радиус провода (мм)");
    case TField::Elevation:
        return QStringLiteral("Угол места (°)");
    case TField::X:
        return QStringLiteral("Элемент %1, x").arg(f.Row);
    case TField::Y:
        return QStringLiteral("Элемент %1, y").arg(f.Row);
    case TField::GroundLoss:
        return QStringLiteral("Элемент %1, потери в земле").arg(f.Row);
    case TField::Magnitude:
    case TField::Phase:
    case TField::SelfR:
    case TField::SelfX:
    case TField::MutualR:
    case TField::MutualX:
        break; // the element model's words
    }
    return QString();
}

QString FieldEn(const TGeometryFault& f)
{
    switch (f.Field) {
    case TField::Frequency:
        return QStringLiteral("frequency (MHz)");
    case TField::Length:
        return QStringLiteral("element length (degrees)");
    case TField::WireRadius:
        return QStringLiteral("wire radius (mm)");
    case TField::Elevation:
        return QStringLiteral("elevation (degrees)");
    case TField::X:
        return QStringLiteral("element %1: x").arg(f.Row);
    case TField::Y:
        return QStringLiteral("element %1: y").arg(f.Row);
    case TField::GroundLoss:
        return QStringLiteral("element %1: ground loss").arg(f.Row);
    case TField::Magnitude:
    case TField::Phase:
    case TField::SelfR:
    case TField::SelfX:
    case TField::MutualR:
    case TField::MutualX:
        break; // the element model's words
    }
    return QString();
}

// The table's drive and the impedance window's matrix are read by the
// element model; its faults join the layout's under the same fields, which
// close this subject's list in the element model's order.
constexpr int FirstElementField = static_cast<int>(TField::Magnitude);
// The geometry fields from Magnitude on must mirror the element model's fields up to MutualX.
// Adding or taking FirstElementField then maps one list onto the other, and this check fails the
// build when the counts part.
static_assert(static_cast<int>(TField::MutualX) - FirstElementField == static_cast<int>(Elements::TField::MutualX));

// The element model's faults come under the geometry's fields at the shifted index. Anything but
// Empty is taken as NotNumber.
void AddFaults(const Elements::TFaults& from, TFaults& to)
{
    for (const Elements::TFault& f : from)
        to.push_back({static_cast<TField>(FirstElementField + static_cast<int>(f.Field)), f.Row, f.Other,
                      f.Fault == Elements::TTextFault::Empty ? TFault::Empty : TFault::NotNumber});
}

// The inverse of AddFaults. Only Empty or NotNumber faults on element-model fields go back to the
// element model's wording; a range or place fault stays here.
std::optional<Elements::TFault> ElementFault(const TGeometryFault& f)
{
    if (static_cast<int>(f.Field) < FirstElementField || (f.Fault != TFault::Empty && f.Fault != TFault::NotNumber))
        return std::nullopt;
    return Elements::TFault{static_cast<Elements::TField>(static_cast<int>(f.Field) - FirstElementField), f.Row,
                            f.Other, f.Fault == TFault::Empty ? Elements::TTextFault::Empty : Elements::TTextFault::NotNumber};
}

} // namespace

QString FaultTextRu(const TGeometryFault& f)
{
    // An element-model fault is worded as the element model words it for a pattern.
    if (const auto e = ElementFault(f))
        return Elements::FaultTextRu(*e, Elements::TForm::Pattern);
    switch (f.Fault) {
    case TFault::Empty:
        return FieldRu(f) + QStringLiteral(": пусто");
    case TFault::NotNumber:
        return FieldRu(f) + QStringLiteral(": не число");
    case TFault::SamePlace:
        return QStringLiteral("Элементы %1 и %2 стоят в одной точке").arg(f.Row).arg(f.Other);
    case TFault::OutOfRange:
        break;
    }
    // Only OutOfRange reaches this switch; its text depends on the field's rule.
    switch (f.Field) {
    case TField::Frequency:
        return FieldRu(f) + QStringLiteral(": должна быть больше 0");
    case TField::WireRadius:
        return FieldRu(f) + QStringLiteral(": должен быть больше 0");
    case TField::Length:
        return FieldRu(f) + QStringLiteral(": от 0 до 180° у штырей, до 360° у диполей, не включая концы");
    case TField::Elevation:
        return FieldRu(f) + QStringLiteral(": от 0 до 90°, не включая 90");
    case TField::GroundLoss:
        return FieldRu(f) + QStringLiteral(": не может быть отрицательными");
    default:
        return FieldRu(f) + QStringLiteral(": вне допустимых пределов");
    }
}

QString FaultTextEn(const TGeometryFault& f)
{
    if (const auto e = ElementFault(f))
        return Elements::FaultTextEn(*e, Elements::TForm::Pattern);
    switch (f.Fault) {
    case TFault::Empty:
        return FieldEn(f) + QStringLiteral(": empty");
    case TFault::NotNumber:
        return FieldEn(f) + QStringLiteral(": not a number");
    case TFault::SamePlace:
        return QStringLiteral("elements %1 and %2 stand at one place").arg(f.Row).arg(f.Other);
    case TFault::OutOfRange:
        break;
    }
    switch (f.Field) {
    case TField::Frequency:
    case TField::WireRadius:
        return FieldEn(f) + QStringLiteral(": must be above 0");
    case TField::Length:
        return FieldEn(f) + QStringLiteral(": must lie between 0 and 180 for monopoles, 360 for dipoles, ends excluded");
    case TField::Elevation:
        return FieldEn(f) + QStringLiteral(": must lie from 0 up to (not including) 90");
    case TField::GroundLoss:
        return FieldEn(f) + QStringLiteral(": must not be negative");
    default:
        return FieldEn(f) + QStringLiteral(": out of range");
    }
}

// For example, a count of 0 gives 1, and a count above RowCount gives RowCount.
int ElementCount(const Design::TGeometrySettings& g) { return std::clamp(g.Count, 1, RowCount); }

// Every field is read even after a fault, so the user sees all faults at once. A failed value
// stands in as 0 (90° for the length), so the layout is always complete.
TLayoutReading ReadLayout(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep)
{
    TLayoutReading out;
    TReader read(sep, out.Faults);
    const double inf = std::numeric_limits<double>::infinity();
    const auto f = read.ReadIn(frequencyMHz, TField::Frequency, 0.0, inf, false);
    const double limit = g.Dipoles ? 360.0 : 180.0;
    const auto len = read.ReadIn(g.LengthDeg, TField::Length, 0.0, limit, false);
    Array::TArrayLayout& layout = out.Layout;
    layout.Kind = g.Dipoles ? Array::TElementKind::Dipole : Array::TElementKind::GroundedMonopole;
    layout.FrequencyHz = f.value_or(0.0) * 1e6;
    layout.LengthDeg = len.value_or(90.0);
    // Positions in wavelengths are multiplied by the layout's wavelength. When the frequency did
    // not read, the scale stays 1, and the frequency's fault already stops the result.
    const double scale = g.InWavelengths && f ? layout.Wavelength() : 1.0;
    const int n = ElementCount(g);
    for (int r = 1; r <= n; ++r) {
        const Design::TGeometryElement& e = g.Elements[r];
        const auto x = read.Read(e.X, TField::X, r);
        const auto y = read.Read(e.Y, TField::Y, r);
        const auto loss = read.ReadIn(e.GroundLoss, TField::GroundLoss, 0.0, inf, true, r);
        layout.Elements.push_back({x.value_or(0.0) * scale, y.value_or(0.0) * scale, loss.value_or(0.0)});
    }
    // The place check runs only when every number read; failed reads become 0 and would make
    // elements seem to share a place.
    if (!out.Faults.empty())
        return out;
    // Each pair is checked once, with exact equality, and recorded under X with both rows.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (layout.Elements[i].X == layout.Elements[j].X && layout.Elements[i].Y == layout.Elements[j].Y)
                out.Faults.push_back({TField::X, i + 1, j + 1, TFault::SamePlace});
    return out;
}

// The wire radius is read even when the layout has faults, so its fault joins the others. It is
// given in millimetres and stored in metres.
TImpedances ComputeImpedances(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep)
{
    TImpedances out;
    TLayoutReading reading = ReadLayout(g, frequencyMHz, sep);
    out.Faults = std::move(reading.Faults);
    out.Layout = std::move(reading.Layout);
    // Off the half-wave length the self reactance depends on the wire.
    TReader read(sep, out.Faults);
    const auto radius =
        read.ReadIn(g.WireRadiusMm, TField::WireRadius, 0.0, std::numeric_limits<double>::infinity(), false);
    if (!out.Faults.empty())
        return out;
    out.Layout.WireRadius = *radius / 1000.0;
    out.Z = Array::ImpedanceMatrix(out.Layout);
    return out;
}

QString ImpedanceText(double ohms, char sep) { return Trimmed(ohms, 3, sep); }

// Only the diagonal and the upper triangle are written, through MutualOf(i, j) with j > i, and
// only up to RowCount. The texts carry three trimmed decimals, within what the sweep's comparison
// with the layout allows.
Drive::TDriveSettings WithImpedances(Drive::TDriveSettings drive, const Array::TImpedanceMatrix& z, char sep)
{
    const int n = static_cast<int>(z.size());
    for (int i = 1; i <= n && i <= RowCount; ++i) {
        drive.Self[i] = {ImpedanceText(z[i - 1][i - 1].real(), sep), ImpedanceText(z[i - 1][i - 1].imag(), sep)};
        for (int j = i + 1; j <= n && j <= RowCount; ++j)
            drive.MutualOf(i, j) = {ImpedanceText(z[i - 1][j - 1].real(), sep),
                                    ImpedanceText(z[i - 1][j - 1].imag(), sep)};
    }
    return drive;
}

std::optional<Design::TGeometrySettings> WithPreset(Design::TGeometrySettings g, TPreset preset,
                                                    const QString& frequencyMHz, char sep, TFaults& faults)
{
    // With settings in metres, the frequency is read only here, and its fault reaches the caller's
    // list only on failure. Otherwise a wavelength is the unit and the frequency is not needed.
    double unit = 1.0; // a wavelength in the settings' unit
    if (!g.InWavelengths) {
        TFaults mine;
        const auto f = TReader(sep, mine).ReadIn(frequencyMHz, TField::Frequency, 0.0,
                                                 std::numeric_limits<double>::infinity(), false);
        if (!f) {
            faults.insert(faults.end(), mine.begin(), mine.end());
            return std::nullopt;
        }
        unit = Array::LightSpeed / (*f * 1e6);
    }
    struct TPlace {
        double X, Y; // wavelengths
    };
    std::vector<TPlace> places;
    // Places in wavelengths: elements a quarter wave apart along x, and for FourSquare a
    // quarter-wave square.
    switch (preset) {
    case TPreset::Pair:
        places = {{0, 0}, {0.25, 0}};
        break;
    case TPreset::InLine:
        places = {{0, 0}, {0.25, 0}, {0.5, 0}};
        break;
    case TPreset::FourSquare:
        places = {{0, 0}, {0.25, 0}, {0, 0.25}, {0.25, 0.25}};
        break;
    }
    // Elements past the preset's count keep their old texts but are no longer counted. Length,
    // radius and elevation are left as they were.
    g.Count = static_cast<int>(places.size());
    for (int r = 1; r <= g.Count; ++r) {
        g.Elements[r].X = Trimmed(places[r - 1].X * unit, 3, sep);
        g.Elements[r].Y = Trimmed(places[r - 1].Y * unit, 3, sep);
    }
    g.Present = true;
    return g;
}

TPatternInputs PatternInputsOf(const Design::TDesign& d)
{
    TPatternInputs in;
    in.Geometry = d.Geometry;
    // The pattern's frequency is the cut list's, the same f0 the feed system is set up at.
    in.FrequencyMHz = d.CutListSettings.Frequency;
    in.CurrentMode = d.CurrentMode;
    for (int r = 1; r <= RowCount; ++r) {
        in.Magnitude[r] = d.Rows[r].Magnitude;
        in.Phase[r] = d.Rows[r].Phase;
    }
    in.Drive = d.DriveSettings;
    in.Separator = d.Separator;
    return in;
}

TPatternResult AnalysePattern(const TPatternInputs& in)
{
    TPatternResult out;
    // The layout, elevation, drive and, in voltage mode, matrix faults all gather in one list
    // before anything is computed.
    TImpedances imp = ComputeImpedances(in.Geometry, in.FrequencyMHz, in.Separator);
    out.Faults = std::move(imp.Faults);
    TReader read(in.Separator, out.Faults);
    const auto elevation =
        read.ReadIn(in.Elevation.value_or(in.Geometry.Elevation), TField::Elevation, 0.0, 90.0, true);
    // Element k of the layout is row k: its drive, and in voltage mode its
    // impedances, all rows 1..Count (an undriven element is a shorted one).
    const int n = ElementCount(in.Geometry);
    Elements::TFaults driveFaults;
    std::vector<TComplexD> drive(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
        const long double m =
            Elements::ReadField(in.Magnitude[r], in.Separator, Elements::TField::Magnitude, r, 0, driveFaults);
        const long double p = Elements::ReadField(in.Phase[r], in.Separator, Elements::TField::Phase, r, 0, driveFaults);
        drive[r - 1] = Elements::PatternDrive(static_cast<double>(m), static_cast<double>(p));
    }
    AddFaults(driveFaults, out.Faults);
    Array::TImpedanceMatrix zWindow;
    // In voltage mode the currents come from the impedance window's matrix, not the computed one,
    // which still serves the figures.
    if (!in.CurrentMode) {
        const Elements::TMatrixReading matrix =
            Elements::ReadMatrix(in.Drive, Elements::LayoutRows(n), in.Separator, Elements::TOrder::ByRow);
        AddFaults(matrix.Faults, out.Faults);
        // The pattern's arithmetic is double.
        zWindow.assign(n, std::vector<TComplexD>(n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                zWindow[i][j] = TComplexD(static_cast<double>(matrix.Z[i][j].Re), static_cast<double>(matrix.Z[i][j].Im));
    }
    if (!out.Faults.empty())
        return out;
    out.Layout = std::move(imp.Layout);
    out.Z = std::move(imp.Z);
    // Has a value here, since a failed read would have left a fault above.
    out.ElevationDeg = *elevation;
    if (in.CurrentMode) {
        out.Currents = drive;
    } else {
        const auto currents = Array::CurrentsFromVoltages(zWindow, drive);
        // A singular window matrix leaves the currents empty and the status says why.
        if (!currents) {
            out.Status = TPatternStatus::SingularMatrix;
            return out;
        }
        out.Currents = *currents;
    }
    return AnalyseOtherCurrents(out, out.Currents);
}

TPatternResult AnalyseOtherCurrents(const TPatternResult& base, const std::vector<TComplexD>& currents)
{
    // The layout, matrix and elevation of base are kept. Only the currents, the status and the
    // figures change.
    TPatternResult out = base;
    out.Currents = currents;
    const Array::TArrayAnalysis a = Array::AnalyseCurrents(out.Layout, out.Z, currents, out.ElevationDeg);
    out.Status = a.Outcome == Array::TArrayOutcome::Ok ? TPatternStatus::Ok : TPatternStatus::NoRadiation;
    out.Figures = a.Figures;
    return out;
}

TPatternResult AnalyseFedDrive(const TPatternResult& base, const TFedDrive& fed)
{
    // A base that failed passes its status on. A good base with a different current count gives
    // BadInput, and the result is otherwise empty.
    if (base.Status != TPatternStatus::Ok || fed.Currents.size() != base.Currents.size()) {
        TPatternResult none;
        none.Status = base.Status == TPatternStatus::Ok ? TPatternStatus::BadInput : base.Status;
        return none;
    }
    TPatternResult out = AnalyseOtherCurrents(base, fed.Currents);
    if (out.Status != TPatternStatus::Ok)
        return out;
    // NaN fails the comparisons with 0 and is caught as well.
    if (!(fed.JunctionPower > 0.0) || !(fed.ElementPower > 0.0) || !std::isfinite(fed.JunctionPower)) {
        out.Status = TPatternStatus::NoJunctionPower;
        return out;
    }
    // Refers the gain to the junction rather than the elements. For example, 100 W at the junction
    // with 80 W reaching the elements takes 10·log10(1.25) = 0.969 dB off the gain.
    out.Figures.GainDb -= 10.0 * std::log10(fed.JunctionPower / fed.ElementPower);
    return out;
}

QString PatternStatusTextRu(TPatternStatus status)
{
    switch (status) {
    case TPatternStatus::Ok:
        return QString();
    case TPatternStatus::BadInput:
        return QStringLiteral("Диаграмма не построена: не все данные прочитаны");
    case TPatternStatus::SingularMatrix:
        return QStringLiteral("Матрица сопротивлений в окне сопротивлений вырождена: токи по напряжениям не "
                              "находятся, диаграммы нет");
    case TPatternStatus::NoRadiation:
        return QStringLiteral("Токи всех элементов равны 0: диаграммы нет");
    case TPatternStatus::NoJunctionPower:
        return QStringLiteral("Фидерная система не берёт мощности в точке соединения или не отдаёт её элементам: "
                              "усиление с реальными кабелями не к чему отнести");
    }
    return QString();
}

QString PatternStatusTextEn(TPatternStatus status)
{
    switch (status) {
    case TPatternStatus::Ok:
        return QString();
    case TPatternStatus::BadInput:
        return QStringLiteral("no pattern: some inputs did not read");
    case TPatternStatus::SingularMatrix:
        return QStringLiteral("the impedance matrix is singular: the currents do not follow from the voltages");
    case TPatternStatus::NoRadiation:
        return QStringLiteral("every element's current is zero: no pattern");
    case TPatternStatus::NoJunctionPower:
        return QStringLiteral("the feed system takes no power at its junction or gives none to the elements: "
                              "no gain with real cables");
    }
    return QString();
}

TFigureTexts FigureTexts(const Array::TArrayFigures& f, char sep, const QString& infinity, const QString& none)
{
    auto fixed = [sep](double v, int decimals) {
        return QString::fromStdString(Platform::FormatFixed(0, decimals, v, sep));
    };
    // An infinite front-to-back or front-to-rear ratio shows the given infinity text, and a
    // missing beamwidth shows none.
    auto ratio = [&](double v) { return std::isinf(v) ? infinity : fixed(v, 2); };
    return {fixed(f.GainDb, 3), ratio(f.FrontToBackDb), ratio(f.FrontToRearDb), fixed(f.MaxAzimuthDeg, 1),
            f.BeamwidthDeg ? fixed(*f.BeamwidthDeg, 1) : none, fixed(Array::BearingFromAzimuthDeg(f.MaxAzimuthDeg), 1)};
}

namespace {

// The points at angles 0, step, ... below 360, each turned to the azimuth
// the pattern is computed in by toAzimuth.
template <class F>
std::vector<TPatternPoint> RelativePoints(const TPatternResult& r, double stepDeg, const F& toAzimuth)
{
    std::vector<TPatternPoint> out;
    // A step of zero, a negative step or NaN gives no points.
    if (r.Status != TPatternStatus::Ok || !(stepDeg > 0.0))
        return out;
    const Array::TPattern p(r.Layout, r.Currents, r.ElevationDeg);
    // Values are relative to the power at the maximum's azimuth, so that direction reads 0 dB.
    const double peak = p.ArrayPower(r.Figures.MaxAzimuthDeg * Deg);
    // The 1e-9 keeps 360 from repeating 0. For example, a step of 5 gives 72 points, 0 to 355, and
    // a step of 7 gives 52 points, ending at 357.
    const int count = static_cast<int>(std::floor(360.0 / stepDeg - 1e-9)) + 1;
    for (int i = 0; i < count; ++i) {
        const double az = toAzimuth(i * stepDeg);
        // v is the power relative to the peak.
        const double v = p.ArrayPower(az * Deg) / peak;
        // A null that rounding leaves at 1e-32 of the peak is a null.
        out.push_back({az, v <= 1e-20 ? -std::numeric_limits<double>::infinity() : 10.0 * std::log10(v),
                       Array::BearingFromAzimuthDeg(az)});
    }
    return out;
}

} // namespace

std::vector<TPatternPoint> RelativePattern(const TPatternResult& r, double stepDeg)
{
    return RelativePoints(r, stepDeg, [](double a) { return a; });
}

std::vector<TPatternPoint> RelativePatternByBearing(const TPatternResult& r, double stepDeg)
{
    // Angles are stepped in bearing and turned to azimuth for the computation.
    auto points = RelativePoints(r, stepDeg, [](double b) { return Array::AzimuthFromBearingDeg(b); });
    // The bearing as stepped, not as turned there and back.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].BearingDeg = static_cast<double>(i) * stepDeg;
    return points;
}

} // namespace Duna::Geometry
