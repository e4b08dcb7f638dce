/*
 * Applies the user's edits to the session: the input cell texts, the checked rows with their
 * count, and the drive-mode switch that rewrites each row's magnitude and phase. CheckRow goes
 * through FollowBoxes, so the count is always rebuilt from all rows. SwitchDriveMode reads the
 * texts under sep, converts each drive through its load and reports each row to the window through
 * IDriveModeSteps.
 */
#include "session/TableInputs.h"

#include "elements/Elements.h"
#include "numbers/NumberText.h"

namespace Duna::Session {

using Platform::FormatFixed;
using Platform::StrToFloat;

void SetInputText(TSession& s, int r, TRowColumn column, const QString& text)
{
    Eval::TRowInputTexts& in = s.Inputs[r];
    switch (column) {
    case DriveMagEdit:
        in.Magnitude = text;
        break;
    case DrivePhaseEdit:
        in.Phase = text;
        break;
    case REdit:
        in.R = text;
        break;
    case XEdit:
        in.X = text;
        break;
    case Z0Box:
        in.Z0 = text;
        break;
    default:
        break; // the output cells are the session's Cells
    }
}

void FollowBoxes(TSession& s, const std::array<bool, RowCount + 1>& boxes)
{
    int count = 0;
    for (int r = 1; r <= RowCount; ++r) {
        s.Checked[r] = boxes[r];
        if (s.Checked[r])
            ++count;
    }
    s.CheckedCount = count;
}

void CheckRow(TSession& s, int r, bool checked)
{
    // A full copy lets FollowBoxes recount every row instead of adjusting the count by one.
    std::array<bool, RowCount + 1> boxes = s.Checked;
    boxes[r] = checked;
    FollowBoxes(s, boxes);
}

namespace {

long double Read(const QString& text, char sep) { return StrToFloat(text.toStdString(), sep); }

QString Two(long double value, char sep) { return QString::fromStdString(FormatFixed(5, 2, value, sep)); }

} // namespace

void SwitchDriveMode(TSession& s, bool currentMode, char sep, IDriveModeSteps& steps)
{
    // The results on screen belong to the old mode: the next length change
    // recalculates first, as after a Z0 change.
    if (currentMode != s.CurrentMode)
        s.InputsChanged = true;
    s.CurrentMode = currentMode;
    for (int r = 1; r <= RowCount; ++r) {
        Eval::TRowInputTexts& in = s.Inputs[r];
        // A zero or empty magnitude or R skips the row and leaves its texts as they are; phase and
        // X are not tested here and are read as they stand.
        if (in.Magnitude == QStringLiteral("0") || in.R == QStringLiteral("0") || in.Magnitude.isEmpty() ||
            in.R.isEmpty())
            continue;
        long double m = 0, p = 0, re = 0, im = 0;
        try {
            m = Read(in.Magnitude, sep);
            p = Read(in.Phase, sep);
            re = Read(in.R, sep);
            im = Read(in.X, sep);
        } catch (const Platform::EConvertError&) {
            steps.Unreadable(r);
            throw;
        }
        const TComplex D = Elements::DriveOf(m, p);
        const TComplex L = XMat::ComplexMake(re, im, 0, 0);
        // The new phase is in radians and is turned into degrees below; magnitude and phase are
        // both written with two decimals.
        const TComplex Q2 = currentMode ? XMat::ComplexDiv(D, L) : XMat::ComplexMul(D, L);
        in.Magnitude = Two(Q2.Modulus, sep);
        in.Phase = Two(Q2.Phase * 180.0L / XMat::Pi, sep);
        steps.RowConverted(r);
    }
}

} // namespace Duna::Session
