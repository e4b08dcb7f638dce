#include "drive/DriveImpedance.h"

#include "display/DigitCount.h"
#include "numbers/NumberText.h"

#include <cmath>
#include <stdexcept>

namespace Duna::Drive {

using XMat::ComplexAdd;
using XMat::ComplexDiv;
using XMat::ComplexMake;
using XMat::ComplexMul;

std::vector<TComplex> DriveImpedances(const std::vector<std::vector<TComplex>>& Z, const std::vector<TComplex>& I)
{
    const size_t n = I.size();
    if (Z.size() != n)
        throw std::invalid_argument("impedance matrix and currents differ in size");
    for (const auto& row : Z)
        if (row.size() != n)
            throw std::invalid_argument("impedance matrix is not square");

    std::vector<TComplex> result;
    result.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // The voltage at element i's terminals, then one division by its own
        // current: a zero current fails here with the division error.
        TComplex V = ComplexMake(0, 0, 0, 0);
        for (size_t j = 0; j < n; ++j)
            V = ComplexAdd(V, ComplexMul(Z[i][j], I[j]));
        result.push_back(ComplexDiv(V, I[i]));
    }
    return result;
}

long double InputPower(const TComplex& Zi, const TComplex& Ii)
{
    const long double p = Zi.Re * Ii.Modulus * Ii.Modulus;
    if (!std::isfinite(p))
        throw XMat::EOverflow();
    return p;
}

bool IsElement(const QString& magnitudeText) { return magnitudeText != QStringLiteral("0"); }

TTextFault ReadNumber(const QString& text, char sep, long double& value)
{
    if (text.trimmed().isEmpty())
        return TTextFault::Empty;
    long double v = 0.0L;
    if (!Platform::TryStrToFloat(text.toStdString(), sep, v))
        return TTextFault::NotNumber;
    value = v;
    return TTextFault::None;
}

QString FaultHint(TTextFault fault)
{
    switch (fault) {
    case TTextFault::Empty:
        return QStringLiteral("пусто");
    case TTextFault::NotNumber:
        return QStringLiteral("не число");
    case TTextFault::None:
        break;
    }
    return QString();
}

QString ShownValue(long double v, char sep)
{
    // A value with no digit count (not finite, or beyond any integer) is
    // shown whole, without decimals; the table then refuses it by FitsDisplay.
    const std::optional<int> n = Display::RoundedDigitCount(v);
    return QString::fromStdString(n ? Platform::FormatFixed(*n, 5 - *n, v, sep) : Platform::FormatFixed(0, 0, v, sep));
}

bool FitsDisplay(long double v)
{
    const std::optional<int> n = Display::RoundedDigitCount(v);
    return n && *n <= 5;
}

std::vector<TElementTexts> ElementsOf(const Design::TDesign& design)
{
    std::vector<TElementTexts> elements;
    for (int r = 1; r <= RowCount; ++r) {
        const Design::TRowDesign& row = design.Rows[static_cast<size_t>(r)];
        if (IsElement(row.Magnitude))
            elements.push_back({r, row.Magnitude, row.Phase});
    }
    return elements;
}

TDriveOutcome EvaluateDrive(const std::vector<TElementTexts>& elements, const TDriveSettings& settings, char sep)
{
    TDriveOutcome out;
    const size_t n = elements.size();

    auto read = [&](const QString& text, TField field, int row, int other) {
        long double v = 0.0L;
        const TTextFault f = ReadNumber(text, sep, v);
        if (f != TTextFault::None)
            out.Faults.push_back({field, row, other, f});
        return v;
    };

    std::vector<TComplex> I(n);
    for (size_t k = 0; k < n; ++k) {
        const TElementTexts& e = elements[k];
        const long double m = read(e.Magnitude, TField::Magnitude, e.Row, 0);
        const long double p = read(e.Phase, TField::Phase, e.Row, 0) * XMat::Pi / 180.0L;
        // Built as the table builds a drive, so a negative magnitude means
        // the same here as there.
        I[k] = ComplexMake(0, 0, m, p);
    }

    std::vector<std::vector<TComplex>> Z(n, std::vector<TComplex>(n));
    for (size_t k = 0; k < n; ++k) {
        const int r = elements[k].Row;
        const TImpedanceTexts& t = settings.Self[static_cast<size_t>(r)];
        const long double R = read(t.R, TField::SelfR, r, 0);
        const long double X = read(t.X, TField::SelfX, r, 0);
        Z[k][k] = ComplexMake(R, X, 0, 0);
    }
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            const int ra = elements[a].Row;
            const int rb = elements[b].Row;
            const TImpedanceTexts& t = settings.MutualOf(ra, rb);
            const long double R = read(t.R, TField::MutualR, ra, rb);
            const long double X = read(t.X, TField::MutualX, ra, rb);
            Z[a][b] = Z[b][a] = ComplexMake(R, X, 0, 0);
        }
    }
    if (!out.Faults.empty())
        return out;

    const std::vector<TComplex> drive = DriveImpedances(Z, I);
    long double total = 0.0L;
    for (size_t k = 0; k < n; ++k) {
        TElementResult e;
        e.Row = elements[k].Row;
        e.I = I[k];
        e.Z = drive[k];
        e.Power = InputPower(e.Z, e.I);
        e.ReturnsPower = e.Power < 0.0L;
        e.RText = ShownValue(e.Z.Re, sep);
        e.XText = ShownValue(e.Z.Im, sep);
        e.PowerText = ShownValue(e.Power, sep);
        e.FitsTable = FitsDisplay(e.Z.Re) && FitsDisplay(e.Z.Im);
        total += e.Power;
        out.Elements.push_back(e);
    }
    if (!std::isfinite(total))
        throw XMat::EOverflow();
    out.TotalPower = total;
    // A share means something only of a positive total; a set of inputs in
    // which the elements together give power back has none.
    if (total > 0.0L) {
        for (TElementResult& e : out.Elements) {
            e.SharePercent = 100.0L * e.Power / total;
            e.ShareText = QString::fromStdString(Platform::FormatFixed(1, 1, *e.SharePercent, sep));
        }
    }
    return out;
}

} // namespace Duna::Drive
