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

std::vector<TElementTexts> ElementsOf(const Design::TDesign& design) { return Elements::DrivenElements(design); }

TDriveOutcome EvaluateDrive(const std::vector<TElementTexts>& elements, const TDriveSettings& settings, char sep)
{
    TDriveOutcome out;
    const size_t n = elements.size();

    // The currents first, then the matrix with every self impedance before
    // the pairs: the order the window lists what did not read.
    std::vector<TComplex> I(n);
    for (size_t k = 0; k < n; ++k) {
        const TElementTexts& e = elements[k];
        const long double m = Elements::ReadField(e.Magnitude, sep, TField::Magnitude, e.Row, 0, out.Faults);
        const long double p = Elements::ReadField(e.Phase, sep, TField::Phase, e.Row, 0, out.Faults);
        I[k] = Elements::DriveOf(m, p);
    }
    Elements::TMatrixReading matrix = Elements::ReadMatrix(settings, Elements::RowsOf(elements), sep);
    out.Faults.insert(out.Faults.end(), matrix.Faults.begin(), matrix.Faults.end());
    if (!out.Faults.empty())
        return out;
    const std::vector<std::vector<TComplex>>& Z = matrix.Z;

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
