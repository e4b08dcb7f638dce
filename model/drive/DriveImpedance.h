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

// A row is an element of the array when its magnitude text is anything but
// the text "0" (the same exact-text test the drive-mode switch uses).
bool IsElement(const QString& magnitudeText);

enum class TTextFault { None, Empty, NotNumber };

// Reads a number typed under sep; value is set only when the text reads.
TTextFault ReadNumber(const QString& text, char sep, long double& value);

// A short Russian hint for a field that did not read ("" for None).
QString FaultHint(TTextFault fault);

// Shows a value as the feed table's output cells do: the rounded integer
// part and the decimals make five digits together ("8.2124", "64.800",
// "12346"). A value of more than five digits keeps them all, without
// decimals, where the table would refuse it.
QString ShownValue(long double v, char sep);
// Whether the table's five-digit display can take the value.
bool FitsDisplay(long double v);

// ---- from texts to results

struct TElementTexts {
    int Row = 0;       // 1..4
    QString Magnitude; // the current as the table's texts give it
    QString Phase;     // degrees
};

// The elements of a design: its rows whose magnitude is not "0".
std::vector<TElementTexts> ElementsOf(const Design::TDesign& design);

// Where a text that did not read sits.
enum class TField { Magnitude, Phase, SelfR, SelfX, MutualR, MutualX };
struct TFieldFault {
    TField Field;
    int Row = 0;   // the element's row; the first row of a pair
    int Other = 0; // the second row of a pair, else 0
    TTextFault Fault = TTextFault::None;
};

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
