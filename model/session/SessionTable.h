// A design brought to life as a freshly started window would show it after
// "OK" and after its lengths, ranges and fine steps were put back: the rows
// read from their texts, every active row checked (unless the design
// unchecked it) and evaluated at its length, the parallel impedance of the
// checked rows. No widget: the command-line tool prints from here, and a
// parity test holds it against the window.
#pragma once

#include "session/Session.h"

#include "eval/RowTexts.h"
#include "eval/SearchPlan.h"
#include "search/SearchWindows.h"

#include "design/Design.h"
#include "solver/Solver.h"

#include <QString>

#include <array>

namespace Duna::Session {

using Eval::TParallelTexts;
using Eval::TRowTexts;
using Eval::TSearchAnswer;

// Runs "OK" over the design's texts (Calculate, without the button's length
// reset), then puts back its lengths, ranges, fine steps and unchecked rows.
// A text that does not convert throws Platform::EConvertError. Only active
// rows can be checked.
TSession OpenSession(const Design::TDesign& design);

struct TRowView {
    bool Active = false;
    bool Checked = false;
    long double LineLen = 0;
    // "0" in every cell for a row never evaluated.
    TRowTexts Texts;
};

struct TTableView {
    bool Calculated = false;
    std::array<TRowView, RowCount + 1> Rows{};
    TParallelTexts Parallel;
    // Some value the window evaluates, at "OK" (length 0) or at the row's
    // length, rounds to more than five digits: the window would show its
    // guard and close.
    bool DoesNotFit = false;
};

// The table under the display separator sep. Throws XMat::EMathError from
// the line formulas and Platform::EConvertError from the parallel
// impedance, as the window would stop there.
TTableView ShowTable(const TSession& session, char sep);

// The window's 101-point locus of row r (all zero for an inactive row).
std::array<TComplex, LociPoints> RowLocus(const TSession& session, int r);

// The fine profile of row r as "OK" builds it for the search.
void RowProfile(const TSession& session, int r, TProfileRow& out);

// "Поиск" from the session's present lengths with the given tolerance item
// and window; on success the moved rows get their new lengths and slider
// positions, as in the window.
TSearchAnswer SearchSession(TSession& session, int toleranceItem, int window, char sep);

// "Все решения" over the session: the checked rows (reference first) and
// their ranked solutions, from the profiles "OK" builds.
struct TSolveAnswer {
    std::vector<int> Rows;
    std::vector<Solver::TSolution> Solutions;
};
TSolveAnswer SolveSession(const TSession& session);

} // namespace Duna::Session
