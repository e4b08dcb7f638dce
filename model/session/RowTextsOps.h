// The output cells' texts as operations on the session: a row evaluated at
// its length, cleared, or shown in the other length unit. The window writes
// its cells from what these leave in the session.
#pragma once

#include "session/Session.h"

#include "eval/RowTexts.h"

#include <exception>

namespace Duna::Session {

// Row r's texts at length under sep, from the row, line and mode the last
// Calculate read: the one evaluation behind the window's cells and the
// tool's table. Throws XMat::EMathError from the line formulas, with out
// holding the steps done before it.
void RowTextsAt(const TSession& s, int r, long double length, char sep, Eval::TRowTexts& out);

// Whether every value RowTextsAt shows of row r at length keeps within the
// window's five digits (no DoesNotFit): the same numbers, no texts. Throws
// XMat::EMathError as RowTextsAt does.
bool FitsAt(const TSession& s, int r, long double length);

// Evaluates row r at its length and writes the texts into the session's
// cells in the order they are computed. A fault in the line formulas stops
// it with the earlier texts written; it is returned (null when none), and
// out holds the steps done, for the window to write its cells the same way
// before it lets the fault go on.
std::exception_ptr EvaluateRow(TSession& s, int r, char sep, Eval::TRowTexts& out);

// Every output cell of row r reads "0" (the E cell's hint stays).
void ZeroRowTexts(TSession& s, int r);

// The length column switches between degrees and wavelengths.
void ToggleLengthUnit(TSession& s, char sep);

} // namespace Duna::Session
