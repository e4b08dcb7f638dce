// Calculate, Reset, the drive mode and the row check boxes.
#include "DunamainXP.h"

#include "NumberText.h"
#include "eval/RowTexts.h"

#include <cmath>

namespace Duna {

using namespace Platform;
using XMat::ComplexMake;

void TForm1::Button1Click(QObject* Sender)
{
    TFormState& s = *m_state;
    ScbClick(nullptr);
    for (int r = 1; r <= RowCount; ++r)
        for (TComplex& p : s.Loci[r])
            p = ComplexMake(0, 0, 0, 0);
    for (int r = 1; r <= RowCount; ++r)
        ReadRowInputs(r);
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
    for (int r = 1; r <= RowCount; ++r) {
        s.MinArrows[r]->SetPosition(0);
        s.MaxArrows[r]->SetPosition(10);
        s.LenBars[r]->SetPosition(0);
        s.FineCount[r] = 0;
        TB1Change(s.LenBars[r]);
    }
    BuildProfile();
}

void TForm1::EZWChange(QObject*) { m_state->InputsChanged = true; }

void TForm1::ResButClick(QObject*)
{
    TFormState& s = *m_state;
    ScanBtn->setEnabled(false);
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
        for (int k = 0; k <= 10; ++k)
            s.Loci[r][k] = ComplexMake(0, 0, 0, 0);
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
    s.CurrentMode = IRb->Checked();
    Label3->SetCaption(s.CurrentMode ? QStringLiteral("IL") : QStringLiteral("EL"));
    Label4->SetCaption(s.CurrentMode ? QStringLiteral("/IL") : QStringLiteral("/EL"));
    for (int r = 1; r <= RowCount; ++r) {
        const QString magText = RowEdit(r, DriveMagEdit)->Text();
        const QString rText = RowEdit(r, REdit)->Text();
        if (magText == QStringLiteral("0") || rText == QStringLiteral("0") || magText.isEmpty() || rText.isEmpty())
            continue;
        const TComplex D =
            ComplexMake(0, 0, TextToFloat(magText),
                        TextToFloat(RowEdit(r, DrivePhaseEdit)->Text()) * XMat::Pi / 180.0L);
        const TComplex L = ComplexMake(TextToFloat(rText),
                                       TextToFloat(RowEdit(r, XEdit)->Text()), 0, 0);
        const TComplex Q2 = s.CurrentMode ? XMat::ComplexDiv(D, L) : XMat::ComplexMul(D, L);
        RowEdit(r, DriveMagEdit)->SetText(FormatText(5, 2, Q2.Modulus));
        RowEdit(r, DrivePhaseEdit)->SetText(FormatText(5, 2, Q2.Phase * 180.0L / XMat::Pi));
    }
}

void TForm1::ScbClick(QObject* Sender)
{
    TFormState& s = *m_state;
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
