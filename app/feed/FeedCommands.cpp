// Calculate, Reset, the drive mode and the row check boxes.
#include "DunamainXP.h"

#include "Application.h"
#include "numbers/NumberText.h"
#include "length/PendingChange.h"
#include "eval/RowTexts.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <initializer_list>

namespace Duna {

using namespace Platform;
using XMat::ComplexMake;

namespace {

// After a text of row r failed to convert: of the row's boxes, read in the
// order given, the first whose text does not convert is the one that
// stopped the command. It takes the focus with its text selected, so that
// once the message is closed the user sees which cell to mend. The message
// itself is the guard's, unchanged.
void SelectOffendingBox(TForm1& form, int r, std::initializer_list<TRowColumn> columns)
{
    for (TRowColumn col : columns) {
        const QString text = col == Z0Box ? form.Z0BoxOf(r)->Text() : form.RowEdit(r, col)->Text();
        long double ignored = 0;
        if (TryStrToFloat(text.toStdString(), DecimalSeparator(), ignored))
            continue;
        QWidget* box = form.State().RowControls[r][col];
        box->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        return;
    }
}

} // namespace

void TForm1::Button1Click(QObject* Sender)
{
    TFormState& s = *m_state;
    ScbClick(nullptr);
    for (int r = 1; r <= RowCount; ++r)
        for (TComplex& p : s.Loci[r])
            p = ComplexMake(0, 0, 0, 0);
    for (int r = 1; r <= RowCount; ++r) {
        try {
            ReadRowInputs(r);
        } catch (const EConvertError&) {
            SelectOffendingBox(*this, r, {DriveMagEdit, DrivePhaseEdit, REdit, XEdit, Z0Box});
            throw;
        }
    }
    s.MaxRe = 0;
    s.MaxIm = 0;
    int activeCount = 0;

    for (int r = 1; r <= RowCount; ++r) {
        TEdit* mag = RowEdit(r, DriveMagEdit);
        if (RowActive(r)) {
            // Checking the box from code runs its handler at once, which
            // evaluates every row with the state of this moment.
            s.RowChecks[r]->SetChecked(true);
            s.RowChecks[r]->setEnabled(true);
            ScanBtn->setEnabled(true);
            s.Calculated = true;
            ++activeCount;
            if (s.CurrentMode) {
                mag->SetShowHint(false);
            } else {
                const TComplex I = XMat::PhaseDiffDeg(s.FeedRows[r].Drive, s.FeedRows[r].Load);
                mag->SetHint(QStringLiteral("I=") + FormatText(3, 2, I.Modulus) + QStringLiteral("   /_") +
                             FormatText(3, 2, I.Phase));
                mag->SetShowHint(true);
            }
        } else {
            mag->SetShowHint(false);
            s.RowChecks[r]->SetChecked(false);
            s.RowChecks[r]->setEnabled(false);
        }
        if (activeCount == 0)
            return; // row 1 is not active: no locus, scale or reset
        if (RowActive(r))
            Eval::ComputeLocus(s.FeedRows[r], s.LineZ0[r], s.CurrentMode, s.Loci[r], s.MaxRe, s.MaxIm);
    }

    AutoScaleDiagram();
    TrackBar1->SetPosition(10);
    DrawLoci();

    if (Sender == nullptr)
        return;
    // This Calculate has read every row, so a Z0 change or drive-mode switch
    // still pending is taken up already; the length resets below must not
    // recalculate again and re-evaluate rows at the lengths they are about
    // to leave.
    s.InputsChanged = false;
    for (int r = 1; r <= RowCount; ++r) {
        s.MinArrows[r]->SetPosition(0);
        s.MaxArrows[r]->SetPosition(10);
        s.LenBars[r]->SetPosition(0);
        s.FineCount[r] = 0;
        TB1Change(s.LenBars[r]->Native());
    }
    BuildProfile();
}

void TForm1::EZWChange(QObject*) { m_state->InputsChanged = true; }

void TForm1::ResButClick(QObject*)
{
    TFormState& s = *m_state;
    ScanBtn->setEnabled(false);
    s.Calculated = false;
    TrackBar1->SetPosition(10);
    for (int r = 1; r <= RowCount; ++r) {
        for (int col = DriveMagEdit; col <= LenEdit; ++col)
            RowEdit(r, static_cast<TRowColumn>(col))->SetText(QStringLiteral("0"));
        for (TRowColumn col : {EEdit, JEEdit}) {
            RowEdit(r, col)->SetColor(clWhite);
            RowEdit(r, col)->SetFontColor(clBlack);
        }
        Z0BoxOf(r)->SetItemIndex(2);
        s.RowChecks[r]->SetChecked(false);
        s.LenBars[r]->SetPosition(0);
        // Every point: a locus left half cleared would be drawn with a
        // spoke into the centre when a box is checked again.
        for (TComplex& p : s.Loci[r])
            p = ComplexMake(0, 0, 0, 0);
    }
    // Unchecking the boxes above evaluated the rows from the inputs of the
    // last Calculate, which are no longer on screen: the output cells of a
    // cleared table read "0", as at start-up.
    for (int r = 1; r <= RowCount; ++r) {
        for (TRowColumn col : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
            RowEdit(r, col)->SetText(QStringLiteral("0"));
        for (TRowColumn col : {EEdit, JEEdit}) {
            RowEdit(r, col)->SetColor(clWhite);
            RowEdit(r, col)->SetFontColor(clBlack);
        }
        RowEdit(r, EEdit)->SetHint(QString());
    }
    RSumm->SetCaption(QStringLiteral("0"));
    XSum->SetCaption(QStringLiteral("0"));
    Xlb->SetCaption(QStringLiteral("0"));
    YLb->SetCaption(QStringLiteral("0"));
    for (int r = 1; r <= RowCount; ++r) {
        s.MinArrows[r]->SetPosition(0);
        s.MaxArrows[r]->SetPosition(10);
        s.LenLabels[r]->SetCaption(QStringLiteral("0,0000"));
    }
    ClearDiagram();
    RowsChanged();
}

void TForm1::IRbClick(QObject*)
{
    TFormState& s = *m_state;
    const bool mode = IRb->Checked();
    // The results on screen belong to the old mode: the next length change
    // recalculates first, as after a Z0 change. Marked before any text is
    // converted, so a switch stopped by a bad text still leaves it pending.
    if (mode != s.CurrentMode)
        s.InputsChanged = true;
    s.CurrentMode = mode;
    Label3->SetCaption(s.CurrentMode ? QStringLiteral("IL") : QStringLiteral("EL"));
    Label4->SetCaption(s.CurrentMode ? QStringLiteral("/IL") : QStringLiteral("/EL"));
    for (int r = 1; r <= RowCount; ++r) {
        const QString magText = RowEdit(r, DriveMagEdit)->Text();
        const QString rText = RowEdit(r, REdit)->Text();
        if (magText == QStringLiteral("0") || rText == QStringLiteral("0") || magText.isEmpty() || rText.isEmpty())
            continue;
        // Read in the order magnitude, phase, R, X, so that the first bad
        // text is the one reported.
        long double m = 0, p = 0, re = 0, im = 0;
        try {
            m = TextToFloat(magText);
            p = TextToFloat(RowEdit(r, DrivePhaseEdit)->Text());
            re = TextToFloat(rText);
            im = TextToFloat(RowEdit(r, XEdit)->Text());
        } catch (const EConvertError&) {
            SelectOffendingBox(*this, r, {DriveMagEdit, DrivePhaseEdit, REdit, XEdit});
            throw;
        }
        const TComplex D = ComplexMake(0, 0, m, p * XMat::Pi / 180.0L);
        const TComplex L = ComplexMake(re, im, 0, 0);
        const TComplex Q2 = s.CurrentMode ? XMat::ComplexDiv(D, L) : XMat::ComplexMul(D, L);
        RowEdit(r, DriveMagEdit)->SetText(FormatText(5, 2, Q2.Modulus));
        RowEdit(r, DrivePhaseEdit)->SetText(FormatText(5, 2, Q2.Phase * 180.0L / XMat::Pi));
    }
}

void TForm1::ScbClick(QObject* Sender)
{
    TFormState& s = *m_state;
    // A click of the user's evaluates every row: a change still pending is
    // taken up first, as by a slider move. A box that code sets inside a
    // command (Calculate, Reset) belongs to that command, which decides.
    if (Sender != nullptr && HandlerDepth::Current() <= 1)
        TakeUpPendingChange(*this, 0);
    int count = 0;
    for (int i = 1; i <= RowCount; ++i)
        if (s.RowChecks[i]->Checked())
            ++count;
    s.CheckedCount = count;
    for (int i = 1; i <= RowCount; ++i)
        s.LenBars[i]->setEnabled(s.RowChecks[i]->Checked());
    if (Sender != nullptr)
        for (int i = 1; i <= RowCount; ++i)
            EvaluateRow(i);
}

} // namespace Duna
