// One feed row's results as the window shows them, computed without a
// window: the texts of the output cells under a given decimal separator,
// the parallel impedance of the checked rows from those texts, the reading
// of a row's input texts and the voltage locus. The window and the
// command-line tool both call these, so they print the same characters.
#pragma once

#include "FeedTypes.h"

#include <QString>

#include <array>

namespace Duna::Eval {

// The texts of a row's five input boxes.
struct TRowInputTexts {
    QString Magnitude;
    QString Phase;
    QString R;
    QString X;
    QString Z0;
};

// Reads the texts in the window's order: magnitude, phase (giving Drive),
// R, X (giving Load), Z0. A text that does not convert throws
// Platform::EConvertError; what was read before it is already stored, as
// the window keeps a half-read row.
void ReadRowInputs(const TRowInputTexts& texts, char sep, TFeedRow& row, TComplex& z0);

// The steps of a row evaluation, in the order the window writes the cells.
enum TRowStep {
    StepNone = 0,
    StepLength, // both length texts
    StepE,      // E and its hint
    StepJE,
    StepSWR,
    StepRtr,
    StepXtr,
};

struct TRowTexts {
    QString LengthDegrees;     // "%3.2f" of the length times 360
    QString LengthWavelengths; // "%1.4f" of the length
    QString E, EHint, JE, SWR, Rtr, Xtr;
    // The numbers behind the texts.
    TComplex W;   // the voltage at the line input
    TComplex Zin; // the impedance seen there
    long double Swr = 0;
    // A value rounded to more than five digits: the window's guard. Its
    // text then has no decimals and more than five characters.
    bool DoesNotFit = false;
    // The last step done. An arithmetic fault stops the evaluation with the
    // earlier steps' texts filled in.
    TRowStep Done = StepNone;
};

// Fills out step by step; throws XMat::EMathError from the line formulas
// (out then holds the steps done before the fault).
void FillRowTexts(const TFeedRow& row, const TComplex& z0, long double length, bool currentMode, char sep,
                  TRowTexts& out);
TRowTexts EvaluateRowTexts(const TFeedRow& row, const TComplex& z0, long double length, bool currentMode,
                           char sep);

// The length column's text in the chosen unit.
QString LengthText(long double length, bool asFraction, char sep);

// The decimals of the number display rule: five digits between the rounded
// integer part and the decimals. unfit is set when the value has more than
// five (or cannot be rounded at all); the decimals are then negative.
int DisplayDecimals(long double value, bool& unfit);

// What the parallel impedance reads of a row: its magnitude text as typed
// (under the input separator), its check box, and its Rtr and Xtr texts as
// shown (under the display separator).
struct TParallelInput {
    QString Magnitude;
    bool Checked = false;
    QString Rtr;
    QString Xtr;
};

struct TParallelTexts {
    QString R = QStringLiteral("0");
    QString X = QStringLiteral("0");
    bool Joined = false; // at least one row took part
    TComplex Sum;
};

// Rows whose magnitude converts to something other than 0 and that are
// checked are joined in parallel from their shown Rtr and Xtr, in row order.
// Throws Platform::EConvertError for a text that does not convert (before
// any result: the display keeps its texts) and XMat::EMathError.
TParallelTexts ParallelImpedanceTexts(const std::array<TParallelInput, RowCount + 1>& rows, char inputSep,
                                      char sep);

// The length (wavelengths) of point k of a locus: k/100 in extended
// precision.
inline long double LocusLength(int k)
{
    return static_cast<long double>(k) / static_cast<long double>(LociPoints - 1);
}

// Fills the 101 points of a row's locus (lengths 0, 0.01, ..., 1) in order
// and raises maxRe and maxIm to the largest |Re| and |Im| seen. A fault in
// the line formula leaves the points before it.
void ComputeLocus(const TFeedRow& row, const TComplex& z0, bool currentMode,
                  std::array<TComplex, LociPoints>& locus, double& maxRe, double& maxIm);

} // namespace Duna::Eval
