// A design brought to life as a freshly started window would show it after
// "OK" and after its lengths, ranges and fine steps were put back: the rows
// read from their texts, every active row checked (unless the design
// unchecked it) and evaluated at its length, the parallel impedance of the
// checked rows. No widget: the command-line tool prints from here, and a
// parity test holds it against the window.
#pragma once

#include "eval/RowTexts.h"
#include "eval/SearchPlan.h"
#include "search/SearchWindows.h"

#include "design/Design.h"
#include "solver/Solver.h"

#include <QString>

#include <array>

namespace Duna::Eval {

struct TFeedSession {
    std::array<TFeedRow, RowCount + 1> FeedRows{};
    std::array<TComplex, RowCount + 1> LineZ0{};
    std::array<QString, RowCount + 1> Magnitudes; // as typed, for the parallel impedance
    std::array<long double, RowCount + 1> LineLen{};
    std::array<int, RowCount + 1> MinArrow{};
    std::array<int, RowCount + 1> MaxArrow{};
    std::array<int, RowCount + 1> Slider{};
    std::array<int, RowCount + 1> FineCount{};
    std::array<bool, RowCount + 1> Checked{};
    bool CurrentMode = true;
    bool LenAsFraction = false;
    int ToleranceItem = 0;
    int SearchWindow = Eval::DefaultSearchWindow;
    char InputSeparator = '.';

    // A row with a drive of non-zero magnitude, as "OK" read it.
    bool Active(int r) const { return FeedRows[r].Drive.Modulus != 0.0L; }
    // "OK" computes nothing while row 1 is not active: no row is checked
    // and no locus drawn.
    bool Calculated() const { return Active(1); }
};

// Reads every row's texts in the window's order (row by row: magnitude,
// phase, R, X, Z0). A text that does not convert throws
// Platform::EConvertError. Only active rows can be checked.
TFeedSession OpenSession(const Design::TDesign& design);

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
TTableView ShowTable(const TFeedSession& session, char sep);

// The window's 101-point locus of row r (all zero for an inactive row).
std::array<TComplex, LociPoints> RowLocus(const TFeedSession& session, int r);

// The fine profile of row r as "OK" builds it for the search.
void RowProfile(const TFeedSession& session, int r, TProfileRow& out);

// "Поиск" from the session's present lengths with the given tolerance item
// and window; on success the moved rows get their new lengths and slider
// positions, as in the window.
TSearchAnswer SearchSession(TFeedSession& session, int toleranceItem, int window, char sep);

// "Все решения" over the session: the checked rows (reference first) and
// their ranked solutions, from the profiles "OK" builds.
struct TSolveAnswer {
    std::vector<int> Rows;
    std::vector<Solver::TSolution> Solutions;
};
TSolveAnswer SolveSession(const TFeedSession& session);

} // namespace Duna::Eval
