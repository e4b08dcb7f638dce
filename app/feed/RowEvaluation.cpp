// Bringing the display up to date for one row at its set length.
#include "DisplayRules.h"
#include "display/DigitCount.h"
#include "DunamainXP.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include "eval/RowTexts.h"

#include <exception>

namespace Duna {

using namespace Platform;

void TForm1::EvaluateRow(int a)
{
    TFormState& s = *m_state;
    s.LenLabels[a]->SetCaption(FormatText(1, 4, s.LineLen[a]));
    if (!s.SearchRunning)
        ScanLb->SetCaption(QString());
    DrawLoci();
    DrawPresentVectors();
    if (!RowActive(a)) {
        RowsChanged();
        return;
    }

    // The texts come from the model; they are written in the order they were
    // computed, the guard shown where a value does not fit, and a fault in
    // the line formulas stops here with the earlier cells written.
    // DigitBudget is called for its guard only: the decimals come with the
    // texts.
    Eval::TRowTexts t;
    std::exception_ptr fault;
    try {
        Eval::FillRowTexts(s.FeedRows[a], s.LineZ0[a], s.LineLen[a], s.CurrentMode, DecimalSeparator(), t);
    } catch (...) {
        fault = std::current_exception();
    }
    if (t.Done >= Eval::StepLength)
        RowEdit(a, LenEdit)->SetText(s.LenAsFraction ? t.LengthWavelengths : t.LengthDegrees);
    if (t.Done >= Eval::StepE) {
        DigitBudget(5, t.W.Re);
        RowEdit(a, EEdit)->SetText(t.E);
        RowEdit(a, EEdit)->SetHint(t.EHint);
    }
    if (t.Done >= Eval::StepJE) {
        DigitBudget(5, t.W.Im);
        RowEdit(a, JEEdit)->SetText(t.JE);
    }
    if (t.Done >= Eval::StepSWR)
        RowEdit(a, SWREdit)->SetText(t.SWR);
    if (t.Done >= Eval::StepRtr) {
        DigitBudget(5, t.Zin.Re);
        RowEdit(a, RtrEdit)->SetText(t.Rtr);
    }
    if (t.Done >= Eval::StepXtr) {
        DigitBudget(5, t.Zin.Im);
        RowEdit(a, XtrEdit)->SetText(t.Xtr);
    }
    if (fault)
        std::rethrow_exception(fault);

    ColourDeviations(a);
    s.ColouredBy = a;
    ShowParallelImpedance();
    RowsChanged();
}

int TForm1::DigitBudget(int budget, long double value)
{
    // A value that is not finite or beyond any integer takes the guard too.
    const int n = Display::RoundedDigitCount(value).value_or(budget + 1);
    if (n > budget) {
        // Shown once: the window closes when the running event has finished.
        if (!m_closeRequested) {
            ShowMessage(QStringLiteral("Используйте, пожалуйста, реальные величины!\rПрограмма  работу закончила."));
            RequestClose();
        }
    }
    return budget - n;
}

void TForm1::ColourDeviations(int a)
{
    TFormState& s = *m_state;
    std::array<double, RowCount + 1> E{}, J{};
    for (int i = 1; i <= RowCount; ++i) {
        E[i] = static_cast<double>(TextToFloat(RowEdit(i, EEdit)->Text()));
        J[i] = static_cast<double>(TextToFloat(RowEdit(i, JEEdit)->Text()));
    }
    for (int i = 1; i <= RowCount; ++i) {
        int32_t dE = NotTakingPart;
        int32_t dJ = NotTakingPart;
        if (s.RowChecks[i]->Checked()) {
            dE = Deviation(E[i], E[a]);
            dJ = Deviation(J[i], J[a]);
        }
        TEdit* e = RowEdit(i, EEdit);
        TEdit* j = RowEdit(i, JEEdit);
        const TBandColours ce = BandColours(dE, e->Color(), s.DevColors);
        const TBandColours cj = BandColours(dJ, j->Color(), s.DevColors);
        e->SetColor(ce.Background);
        e->SetFontColor(ce.Font);
        j->SetColor(cj.Background);
        j->SetFontColor(cj.Font);
    }
}

void TForm1::ShowParallelImpedance()
{
    TFormState& s = *m_state;
    std::array<Eval::TParallelInput, RowCount + 1> rows{};
    for (int i = 1; i <= RowCount; ++i)
        rows[i] = {RowEdit(i, DriveMagEdit)->Text(), s.RowChecks[i]->Checked(), RowEdit(i, RtrEdit)->Text(),
                   RowEdit(i, XtrEdit)->Text()};
    const Eval::TParallelTexts sum = Eval::ParallelImpedanceTexts(rows, DecimalSeparator(), DecimalSeparator());
    RSumm->SetCaption(sum.R);
    XSum->SetCaption(sum.X);
}

} // namespace Duna
