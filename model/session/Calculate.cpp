/*
 * Runs the "OK" command over a session. Calculate recounts the boxes, reads every row's input
 * texts, checks or unchecks each row by its drive, and computes the loci of the active rows; from
 * the button it also puts every row's length controls back to their full range and rebuilds the
 * profile table. BuildLoci computes the same loci later for a Calculate that left them out, and
 * BuildProfiles fills the table the search reads. The steps object is called at fixed points, so a
 * window's hooks see the session as it stands at that moment.
 */
#include "session/Calculate.h"

#include "eval/SliderGrid.h"
#include "numbers/NumberText.h"
#include "search/ProfileBuilder.h"
#include "session/TableInputs.h"

namespace Duna::Session {

using Platform::FormatText;
using XMat::ComplexMake;

void ICalculateSteps::Recount(TSession& s)
{
    FollowBoxes(s, s.Checked);
}

void ICalculateSteps::RowActivated(TSession& s, int r)
{
    CheckRow(s, r, true);
}

void ICalculateSteps::RowDeactivated(TSession& s, int r)
{
    CheckRow(s, r, false);
}

void ICalculateSteps::SliderMoved(TSession& s, int r)
{
    s.LineLen[r] = Eval::LengthForPosition(s.Slider[r], s.LenMin[r], s.LenStep[r]);
}

namespace {

void ClearLoci(TSession& s)
{
    // Zeroes every point of every row, so a row that is now inactive keeps no locus from an
    // earlier run.
    for (int r = 1; r <= RowCount; ++r)
        for (TComplex& p : s.Loci[r])
            p = ComplexMake(0, 0, 0, 0);
}

} // namespace

QString ElementCurrentHint(const TFeedRow& row)
{
    const TComplex I = XMat::PhaseDiffDeg(row.Drive, row.Load);
    return QStringLiteral("I=") + FormatText(3, 2, I.Modulus) + QStringLiteral("   /_") + FormatText(3, 2, I.Phase);
}

bool Calculate(TSession& s, const std::array<Eval::TRowInputTexts, RowCount + 1>& inputs, char sep,
               bool fromButton, ICalculateSteps& steps)
{
    steps.Recount(s);
    const bool loci = steps.LociWanted();
    if (loci)
        ClearLoci(s);
    // Records whether this run computes the loci, so BuildLoci knows whether it still has work to
    // do.
    s.LociBuilt = loci;
    for (int r = 1; r <= RowCount; ++r) {
        try {
            // When a text fails, the rows before r already hold their new Inputs, and Unreadable
            // runs before the exception goes on.
            Eval::ReadRowInputs(inputs[r], sep, s.FeedRows[r], s.LineZ0[r]);
        } catch (const Platform::EConvertError&) {
            steps.Unreadable(r);
            throw;
        }
        s.Inputs[r] = inputs[r];
    }
    s.InputSeparator = sep;
    // The extents start again at 0 before ComputeLocus gets them for the active rows of this run.
    s.MaxRe = 0;
    s.MaxIm = 0;
    int activeCount = 0;

    for (int r = 1; r <= RowCount; ++r) {
        if (s.Active(r)) {
            steps.RowActivated(s, r);
            s.Calculated = true;
            ++activeCount;
            steps.MagnitudeHint(r, s.CurrentMode ? std::nullopt : std::optional(ElementCurrentHint(s.FeedRows[r])));
        } else {
            steps.MagnitudeHint(r, std::nullopt);
            steps.RowDeactivated(s, r);
        }
        // The test runs after row 1's box step, so a row 1 without drive stops here. For example,
        // with row 1 inactive and row 2 active, row 1 is unchecked, row 2's box is never reached,
        // and Calculated is not set.
        if (activeCount == 0)
            return false; // row 1 is not active: no locus, scale or reset
        if (loci && s.Active(r))
            Eval::ComputeLocus(s.FeedRows[r], s.LineZ0[r], s.CurrentMode, s.Loci[r], s.MaxRe, s.MaxIm);
    }
    if (loci)
        steps.LociComputed();

    // Without the button, the lengths, sliders and profile table stay as they were.
    if (!fromButton)
        return true;
    // This Calculate has read every row, so a Z0 change or drive-mode switch
    // still pending is taken up already; the length resets below must not
    // recalculate again and re-evaluate rows at the lengths they are about
    // to leave.
    s.InputsChanged = false;
    // Every row, active or not, gets arrows 0 and 10, a step from those ends, slider 0 and no fine
    // steps. SliderMoved then sets its length from slider 0.
    for (int r = 1; r <= RowCount; ++r) {
        s.MinArrow[r] = 0;
        s.MaxArrow[r] = 10;
        s.LenMin[r] = Eval::RangeEndOf(0);
        s.LenMax[r] = Eval::RangeEndOf(10);
        s.LenStep[r] = Eval::LenStepBetween(s.LenMin[r], s.LenMax[r]);
        steps.LengthControlsReset(r);
        s.Slider[r] = 0;
        s.FineCount[r] = 0;
        steps.SliderMoved(s, r);
    }
    BuildProfiles(s);
    return true;
}

void BuildLoci(TSession& s)
{
    // Built already: nothing to do.
    if (s.LociBuilt)
        return;
    ClearLoci(s);
    s.MaxRe = 0;
    s.MaxIm = 0;
    // Set before the loop, so a row whose locus throws leaves LociBuilt true, with the loci of
    // earlier rows kept.
    s.LociBuilt = true;
    // Calculate computes no locus while row 1 is not active.
    if (!s.Active(1))
        return;
    for (int r = 1; r <= RowCount; ++r)
        if (s.Active(r))
            Eval::ComputeLocus(s.FeedRows[r], s.LineZ0[r], s.CurrentMode, s.Loci[r], s.MaxRe, s.MaxIm);
}

void BuildProfiles(TSession& s)
{
    // Allocated on first use only, with index 0 unused.
    if (s.Profile.empty())
        s.Profile.resize(RowCount + 1);
    // Every row is built, checked or not.
    for (int r = 1; r <= RowCount; ++r)
        Search::BuildProfileRow(s.FeedRows[r], s.LineZ0[r], s.CurrentMode, s.Profile[r]);
    s.ProfileStale = false;
}

} // namespace Duna::Session
