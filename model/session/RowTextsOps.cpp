/*
 * Holds the evaluation of a row and the writing of its output cells. RowTextsAt is the single
 * evaluation. EvaluateRow runs it at the row's length, catches any fault, and copies into the
 * session's cells each text whose step out.Done reached. The fault is returned for the caller to
 * pass on. FitsAt computes the same numbers only to test their width.
 */
#include "session/RowTextsOps.h"

namespace Duna::Session {

void RowTextsAt(const TSession& s, int r, long double length, char sep, Eval::TRowTexts& out)
{
    Eval::FillRowTexts(s.FeedRows[r], s.LineZ0[r], length, s.CurrentMode, sep, out);
}

bool FitsAt(const TSession& s, int r, long double length)
{
    // In Eval::FillRowTexts's order, so a fault comes from the same formula.
    const TFeedRow& row = s.FeedRows[r];
    const TComplex W = XMat::LineWaveAt(row.Drive, row.Load, s.LineZ0[r], length, s.CurrentMode);
    bool unfit = false;
    // unfit gathers the result over all four values; any one that does not fit makes the result
    // false.
    Eval::DisplayDecimals(W.Re, unfit);
    Eval::DisplayDecimals(W.Im, unfit);
    const TComplex Zin = XMat::LineInputImpedance(row.Load, s.LineZ0[r], length);
    // The SWR is not tested for width. The call keeps its place so that a fault it throws comes at
    // the same point as in the display.
    XMat::LineSWR(Zin, s.LineZ0[r]);
    Eval::DisplayDecimals(Zin.Re, unfit);
    Eval::DisplayDecimals(Zin.Im, unfit);
    return !unfit;
}

std::exception_ptr EvaluateRow(TSession& s, int r, char sep, Eval::TRowTexts& out)
{
    // Cleared first, so Done counts only the steps of this run.
    out = Eval::TRowTexts{};
    std::exception_ptr fault;
    try {
        RowTextsAt(s, r, s.LineLen[r], sep, out);
    } catch (...) {
        fault = std::current_exception();
    }
    TRowCells& c = s.Cells[r];
    // Done marks how far the evaluation got, so a fault partway leaves the cells of the steps
    // after it with their old texts.
    if (out.Done >= Eval::StepLength)
        c[LenEdit] = s.LenAsFraction ? out.LengthWavelengths : out.LengthDegrees;
    if (out.Done >= Eval::StepE) {
        c[EEdit] = out.E;
        s.EHint[r] = out.EHint;
    }
    if (out.Done >= Eval::StepJE)
        c[JEEdit] = out.JE;
    if (out.Done >= Eval::StepSWR)
        c[SWREdit] = out.SWR;
    if (out.Done >= Eval::StepRtr)
        c[RtrEdit] = out.Rtr;
    if (out.Done >= Eval::StepXtr)
        c[XtrEdit] = out.Xtr;
    return fault;
}

void ZeroRowTexts(TSession& s, int r)
{
    // Covers every column from EEdit to LenEdit; EHint is not touched.
    for (int col = EEdit; col <= LenEdit; ++col)
        s.Cells[r][col] = QStringLiteral("0");
}

void ToggleLengthUnit(TSession& s, char sep)
{
    s.LenAsFraction = !s.LenAsFraction;
    // Only the length column is rewritten from LineLen; the other cells keep their texts.
    for (int r = 1; r <= RowCount; ++r)
        s.Cells[r][LenEdit] = Eval::LengthText(s.LineLen[r], s.LenAsFraction, sep);
}

} // namespace Duna::Session
