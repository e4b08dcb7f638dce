// Drive impedances of coupled elements. In an array every element's current
// induces a voltage in every other element through the mutual impedances,
// so the impedance an element's feed line actually sees is
//     Z_i = sum over j of Z_ij * I_j / I_i,
// which is what the feed table wants as the element's R + jX. No widgets:
// the element impedance window and the command-line tool share all of it.
#pragma once

#include "FeedTypes.h"
#include "design/Design.h"
#include "design/DriveSettings.h"
#include "elements/Elements.h"

#include <QString>

#include <optional>
#include <vector>

namespace Duna::Drive {

// ---- the arithmetic

// Z is n rows of n impedances (Z[i][j] = Z_ij, zero-based), I the n element
// currents. Computed with the XMat operations, so their errors are the
// user's: a zero current throws XMat::EZeroDivide (XMat::EInvalidOp when
// the induced sum is zero as well). A Z that is not n x n throws
// std::invalid_argument.
std::vector<TComplex> DriveImpedances(const std::vector<std::vector<TComplex>>& Z, const std::vector<TComplex>& I);

// The power the element takes in: Re(Z_i) * |I_i|^2. Negative when the
// element hands power back to the array. Throws XMat::EOverflow when it
// does not fit.
long double InputPower(const TComplex& Zi, const TComplex& Ii);

// ---- texts

// Which rows are elements, how a row's texts read and what is wrong with
// them: the one rule of model/elements, under the names this subject has
// always used.
using Elements::TElementTexts;
using Platform::ReadNumber;
using Platform::TTextFault;
using TField = Elements::TField;
using TFieldFault = Elements::TFault;
inline bool IsElement(const QString& magnitudeText) { return Elements::IsDriven(magnitudeText); }

// Shows a value as the feed table's output cells do: the rounded integer
// part and the decimals make five digits together ("8.2124", "64.800",
// "12346"). A value of more than five digits keeps them all, without
// decimals, where the table would refuse it.
QString ShownValue(long double v, char sep);
// Whether the table's five-digit display can take the value.
bool FitsDisplay(long double v);

// ---- from texts to results

// The elements of a design: its driven rows (the rule of model/elements).
std::vector<TElementTexts> ElementsOf(const Design::TDesign& design);

struct TElementResult {
    int Row = 0;
    TComplex I;        // the current as read
    TComplex Z;        // the drive impedance
    long double Power = 0.0L;
    bool ReturnsPower = false;                // Power < 0
    std::optional<long double> SharePercent; // of the total, when the total is positive
    QString RText, XText, PowerText, ShareText;
    bool FitsTable = false; // R and X both fit the table's display
};

struct TDriveOutcome {
    // Every text that did not read, in the order the fields are read. When
    // there is any, nothing was computed.
    std::vector<TFieldFault> Faults;
    std::vector<TElementResult> Elements; // in the order given
    long double TotalPower = 0.0L;
};

// Reads every text under sep (currents: magnitude and phase in degrees;
// then the self impedances; then the pairs), and when all read computes
// every element's drive impedance and power. Arithmetic errors throw as
// DriveImpedances does, before any result is returned.
TDriveOutcome EvaluateDrive(const std::vector<TElementTexts>& elements, const TDriveSettings& settings, char sep);

} // namespace Duna::Drive
