// The impedance matrix of a measured network at one frequency: the S, Z or
// Y values interpolated linearly (real and imaginary parts) between the two
// measured points around it, then made Z. No extrapolation: a frequency
// outside the measured range is a problem, as is a network that has no
// impedance matrix there: I - S or Y singular (a one-port's open circuit,
// a series element or a tee between ports), or so nearly singular (its
// condition number above 10^12) that no digit of the Z it gives is known.
#pragma once

#include "touchstone/TouchstoneNetwork.h"

namespace Duna::Touchstone {

enum class TImpedanceProblem { None, OutOfRange, NoImpedance, UnequalReference };

struct TImpedanceOutcome {
    TImpedanceProblem Problem = TImpedanceProblem::None;
    QString English;
    QString Russian;
    // Ports x Ports, row by row, ohms.
    std::vector<TComplexL> Z;

    bool Ok() const { return Problem == TImpedanceProblem::None; }
};

// hz: the frequency in Hz. The Russian text writes its numbers with the
// window's decimal separator, sep; the English one always with a point.
TImpedanceOutcome ImpedanceAt(const TNetwork& network, long double hz, char sep = '.');

// The inverse of an n x n matrix (row by row) by Gauss-Jordan elimination
// with partial pivoting; empty when a pivot is zero.
std::vector<TComplexL> Inverse(std::vector<TComplexL> m, int n);

// The condition number of m in the 1-norm, |m| |m^-1|, from its inverse
// (Inverse's result); infinite when there is none. log10 of it is about
// the count of digits a result made with the inverse loses.
long double Condition(const std::vector<TComplexL>& m, const std::vector<TComplexL>& inverse, int n);

} // namespace Duna::Touchstone
