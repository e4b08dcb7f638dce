/*
 * Turns one feed row into the texts of its output cells, and derives the parallel impedance and
 * voltage locus from the same line formulas. ReadRowInputs parses the typed texts into a TFeedRow
 * and Z0. FillRowTexts then evaluates the line at one length and writes the cells in window order,
 * setting Done after each finished step so that a throw leaves a known prefix of cells.
 * ParallelImpedanceTexts works from the Rtr and Xtr texts already shown, not from the numbers.
 * ComputeLocus samples the wave formula at each locus length.
 */
#include "eval/RowTexts.h"

#include "display/DigitCount.h"
#include "elements/Elements.h"
#include "numbers/NumberText.h"

#include <cmath>

namespace Duna::Eval {

using Platform::FormatFixed;
using Platform::StrToFloat;

namespace {

QString Fixed(int width, int decimals, long double value, char sep)
{
    return QString::fromStdString(FormatFixed(width, decimals, value, sep));
}

// Conversion goes through Platform's parser, which throws Platform::EConvertError on text it
// cannot read; the header's contracts about half-read rows rest on that.
long double Number(const QString& text, char sep) { return StrToFloat(text.toStdString(), sep); }

} // namespace

void ReadRowInputs(const TRowInputTexts& texts, char sep, TFeedRow& row, TComplex& z0)
{
    // Magnitude is held in a local until Phase converts, so a bad phase text leaves Drive
    // untouched, while a bad R or X after it leaves the new Drive already stored.
    const long double m = Number(texts.Magnitude, sep);
    row.Drive = Elements::DriveOf(m, Number(texts.Phase, sep));
    const long double re = Number(texts.R, sep);
    const long double im = Number(texts.X, sep);
    row.Load = XMat::ComplexMake(re, im, 0, 0);
    z0 = XMat::ComplexMake(Number(texts.Z0, sep), 0, 0, 0);
}

int DisplayDecimals(long double value, bool& unfit)
{
    // A value that is not finite or beyond any integer counts as too long.
    const int n = Display::RoundedDigitCount(value).value_or(6);
    if (n > 5)
        unfit = true;
    // Callers print with width 5 minus this result, which equals n. For example, three rounded
    // digits give width 3 and 2 decimals, and six digits (also the fallback) give -1 decimals with
    // unfit set. unfit is only ever set here, never cleared, so one flag gathers every cell of a
    // row.
    return 5 - n;
}

QString LengthText(long double length, bool asFraction, char sep)
{
    // Degrees are the fraction times 360, so 0.25 wavelengths shows as 90.00 in one unit and
    // 0.2500 in the other.
    return asFraction ? Fixed(1, 4, length, sep) : Fixed(3, 2, length * 360.0L, sep);
}

void FillRowTexts(const TFeedRow& row, const TComplex& z0, long double length, bool currentMode, char sep,
                  TRowTexts& out)
{
    out.W = XMat::LineWaveAt(row.Drive, row.Load, z0, length, currentMode);
    const TComplex& W = out.W;

    out.LengthDegrees = LengthText(length, false, sep);
    out.LengthWavelengths = LengthText(length, true, sep);
    // Done advances only after a step's texts are written, so a throw from LineInputImpedance
    // leaves Done at StepJE with E, its hint and jE filled.
    out.Done = StepLength;

    // The hint shares E's width and decimals: it gets no budget of its own.
    int d = DisplayDecimals(W.Re, out.DoesNotFit);
    out.E = Fixed(5 - d, d, W.Re, sep);
    out.EHint = Fixed(5 - d, d, W.Modulus, sep) + QStringLiteral("  ") +
                Fixed(5 - d, d, W.Phase * 180.0L / XMat::Pi, sep);
    out.Done = StepE;

    d = DisplayDecimals(W.Im, out.DoesNotFit);
    out.JE = Fixed(5 - d, d, W.Im, sep);
    out.Done = StepJE;

    out.Zin = XMat::LineInputImpedance(row.Load, z0, length);
    out.Swr = XMat::LineSWR(out.Zin, z0);
    // SWR has a fixed width of 3 with two decimals, outside the five-digit rule, and never touches
    // DoesNotFit.
    out.SWR = Fixed(3, 2, out.Swr, sep);
    out.Done = StepSWR;

    d = DisplayDecimals(out.Zin.Re, out.DoesNotFit);
    out.Rtr = Fixed(5 - d, d, out.Zin.Re, sep);
    out.Done = StepRtr;
    d = DisplayDecimals(out.Zin.Im, out.DoesNotFit);
    out.Xtr = Fixed(5 - d, d, out.Zin.Im, sep);
    out.Done = StepXtr;
}

TRowTexts EvaluateRowTexts(const TFeedRow& row, const TComplex& z0, long double length, bool currentMode,
                           char sep)
{
    TRowTexts t;
    FillRowTexts(row, z0, length, currentMode, sep, t);
    return t;
}

TParallelTexts ParallelImpedanceTexts(const std::array<TParallelInput, RowCount + 1>& rows, char inputSep,
                                      char sep)
{
    bool haveSum = false;
    TComplex sum;
    // Index 0 is never read; rows run from 1 to RowCount as the window numbers them.
    for (int i = 1; i <= RowCount; ++i) {
        const long double magnitude = Number(rows[i].Magnitude, inputSep);
        // The magnitude is converted before the check box is tested, so an unconvertible magnitude
        // throws even on an unchecked row.
        if (magnitude == 0.0L || !rows[i].Checked)
            continue;
        const long double re = Number(rows[i].Rtr, sep);
        const long double im = Number(rows[i].Xtr, sep);
        const TComplex Z = XMat::ComplexMake(re, im, 0, 0);
        // A row whose Rtr and Xtr both read zero is left out of the product-over-sum entirely.
        if (Z.Re == 0.0L && Z.Im == 0.0L)
            continue;
        if (!haveSum) {
            sum = Z;
            haveSum = true;
        } else {
            // Z*sum/(Z+sum) folds in one row at a time: three rows of 150 ohms give 75 after the
            // second row and 50 after the third.
            sum = XMat::ComplexDiv(XMat::ComplexMul(Z, sum), XMat::ComplexAdd(Z, sum));
        }
    }
    TParallelTexts out;
    if (!haveSum)
        return out; // nothing joined: what an empty table shows
    // "0,00" carries a comma whatever the separator: the window always wrote it so.
    auto text = [sep](long double v) {
        return std::fabs(v) < 0.01L ? QStringLiteral("0,00") : Fixed(5, 1, v, sep);
    };
    out.R = text(sum.Re);
    out.X = text(sum.Im);
    out.Joined = true;
    out.Sum = sum;
    return out;
}

void ComputeLocus(const TFeedRow& row, const TComplex& z0, bool currentMode,
                  std::array<TComplex, LociPoints>& locus, double& maxRe, double& maxIm)
{
    // maxRe and maxIm are only raised, never reset, so the caller chooses their starting values
    // and can carry them across rows to get one common scale.
    for (int k = 0; k < LociPoints; ++k) {
        const TComplex v =
            XMat::LineWaveAt(row.Drive, row.Load, z0, LocusLength(k), currentMode);
        locus[k] = v;
        if (std::fabs(v.Re) > maxRe)
            maxRe = static_cast<double>(std::fabs(v.Re));
        if (std::fabs(v.Im) > maxIm)
            maxIm = static_cast<double>(std::fabs(v.Im));
    }
}

} // namespace Duna::Eval
