/*
 * Builds a session from a saved design in the state the window reaches, then reads tables, loci,
 * profiles, search results and solve results from it. OpenSession runs Calculate on the design's
 * texts first and only then restores lengths, ranges and checks, because the checks depend on
 * Calculated and Active. ShowTable, RowLocus and RowProfile only read the session. SearchSession
 * rebuilds the profiles before it searches, and SolveSession builds a separate profile for each
 * checked row.
 */
#include "session/SessionTable.h"

#include "eval/SliderGrid.h"
#include "session/Calculate.h"
#include "session/RowTextsOps.h"
#include "session/SessionSearch.h"
#include "session/TableInputs.h"

#include "search/ProfileBuilder.h"
#include "solver/SolverInput.h"

#include <algorithm>
#include <memory>

namespace Duna::Session {

using namespace Eval;

TSession OpenSession(const Design::TDesign& design)
{
    TSession s;
    s.CurrentMode = design.CurrentMode;
    s.LenAsFraction = design.LenAsFraction;
    s.ToleranceItem = design.ToleranceItem;
    s.SearchWindow = design.SearchWindow;
    std::array<TRowInputTexts, RowCount + 1> inputs;
    for (int r = 1; r <= RowCount; ++r) {
        const Design::TRowDesign& d = design.Rows[r];
        inputs[r] = {d.Magnitude, d.Phase, d.R, d.X, d.Z0};
    }
    // Nothing draws here: the loci wait for BuildLoci.
    struct TOpenSteps : ICalculateSteps {
        bool LociWanted() const override { return false; }
    } steps;
    try {
        Calculate(s, inputs, design.Separator, false, steps);
    } catch (const XMat::EMathError&) {
        // Every row is read before the first locus: the table names the row
        // whose line formula fails when it evaluates the rows.
    }
    for (int r = 1; r <= RowCount; ++r) {
        const Design::TRowDesign& d = design.Rows[r];
        s.LineLen[r] = d.LineLen;
        s.MinArrow[r] = d.MinArrow;
        s.MaxArrow[r] = d.MaxArrow;
        s.Slider[r] = d.Slider;
        s.FineCount[r] = d.FineCount;
        // The range ends come from the arrow settings, not from stored figures, and the step needs
        // both ends, so it is computed after them.
        s.LenMin[r] = RangeEndOf(d.MinArrow);
        s.LenMax[r] = RangeEndOf(d.MaxArrow);
        s.LenStep[r] = LenStepBetween(s.LenMin[r], s.LenMax[r]);
    }
    // "OK" checked every active row; the design may leave some out.
    for (int r = 1; r <= RowCount; ++r)
        CheckRow(s, r, s.Calculated && s.Active(r) && design.Rows[r].Checked);
    return s;
}

TTableView ShowTable(const TSession& session, char sep)
{
    TTableView view;
    for (int r = 1; r <= RowCount; ++r) {
        TRowTexts& t = view.Rows[r].Texts;
        // These defaults come first, so an uncalculated view or an inactive row still shows "0" in
        // every output cell.
        t.LengthDegrees = t.LengthWavelengths = t.E = t.JE = t.SWR = t.Rtr = t.Xtr = QStringLiteral("0");
    }
    view.Calculated = session.Calculated;
    if (!view.Calculated)
        return view;
    for (int r = 1; r <= RowCount; ++r) {
        TRowView& row = view.Rows[r];
        row.Active = session.Active(r);
        row.Checked = session.Checked[r];
        row.LineLen = session.LineLen[r];
        if (!row.Active)
            continue;
        // "OK" first evaluates every row at length 0: the guard looks at
        // those values too, though only the numbers are needed of them.
        const bool fitsAtZero = session.LineLen[r] == 0.0L || FitsAt(session, r, 0.0L);
        RowTextsAt(session, r, session.LineLen[r], sep, row.Texts);
        // Once set, DoesNotFit stays set: a single row that fails at zero or at its length flags
        // the whole view.
        view.DoesNotFit = view.DoesNotFit || !fitsAtZero || row.Texts.DoesNotFit;
    }
    // Every row goes in, checked or not, with its Checked flag and its Rtr and Xtr texts as shown;
    // an inactive row carries its "0" texts.
    std::array<TParallelInput, RowCount + 1> parallel{};
    for (int r = 1; r <= RowCount; ++r)
        parallel[r] = {session.Inputs[r].Magnitude, view.Rows[r].Checked, view.Rows[r].Texts.Rtr,
                       view.Rows[r].Texts.Xtr};
    view.Parallel = ParallelImpedanceTexts(parallel, session.InputSeparator, sep);
    return view;
}

std::array<TComplex, LociPoints> RowLocus(const TSession& session, int r)
{
    std::array<TComplex, LociPoints> locus{};
    // ComputeLocus fills maxRe and maxIm as outputs, and this caller discards them.
    double maxRe = 0, maxIm = 0;
    if (session.Calculated && session.Active(r))
        ComputeLocus(session.FeedRows[r], session.LineZ0[r], session.CurrentMode, locus, maxRe, maxIm);
    return locus;
}

void RowProfile(const TSession& session, int r, TProfileRow& out)
{
    // This reads FeedRows and LineZ0 without checking Calculated or Active, so the caller chooses
    // the rows.
    Search::BuildProfileRow(session.FeedRows[r], session.LineZ0[r], session.CurrentMode, out);
}

TSearchAnswer SearchSession(TSession& session, int toleranceItem, int window, char sep)
{
    // The profile table is the window's: every row built at "OK".
    BuildProfiles(session);
    session.SearchWindow = window;
    // With an empty callback, nothing is evaluated between one moved row and the next.
    return RunSearch(session, toleranceItem, sep, [](int) {});
}

TSolveAnswer SolveSession(const TSession& session)
{
    TSolveAnswer answer;
    answer.Rows = Solver::SolverRows(session.Checked);
    // owned keeps each profile alive until SolveAll returns, and profiles passes raw pointers in
    // the same order as answer.Rows.
    std::vector<std::unique_ptr<TProfileRow>> owned;
    std::vector<const TProfileRow*> profiles;
    for (const int r : answer.Rows) {
        owned.push_back(std::make_unique<TProfileRow>());
        RowProfile(session, r, *owned.back());
        profiles.push_back(owned.back().get());
    }
    answer.Solutions = Solver::SolveAll(profiles);
    return answer;
}

} // namespace Duna::Session
