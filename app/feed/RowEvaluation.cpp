// Bringing the display up to date for one row at its set length.
#include "document/DeviationBands.h"
#include "display/DigitCount.h"
#include "DunamainXP.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include "eval/RowTexts.h"
#include "session/RowTextsOps.h"

#include <exception>

namespace Duna {

using namespace Platform;

void TForm1::EvaluateRow(int a)
{
    TFormState& s = *m_state;
    s.LenLabels[a]->SetCaption(FormatText(1, 4, s.Table().LineLen[a]));
    if (!s.Table().SearchRunning)
        ScanLb->SetCaption(QString());
    DrawLoci();
    DrawPresentVectors();
    if (!RowActive(a)) {
        RowsChanged();
        return;
    }

    // The session computes the texts and keeps them; the cells are written
    // from there in the order they were computed, the guard shown where a
    // value does not fit, and a fault in the line formulas stops here with
    // the earlier cells written. DigitBudget is called for its guard only:
    // the decimals come with the texts.
    Eval::TRowTexts t;
    const std::exception_ptr fault = Session::EvaluateRow(s.Table(), a, DecimalSeparator(), t);
    const Session::TRowCells& c = s.Table().Cells[a];
    if (t.Done >= Eval::StepLength)
        RowEdit(a, LenEdit)->SetText(c[LenEdit]);
    if (t.Done >= Eval::StepE) {
        DigitBudget(5, t.W.Re);
        RowEdit(a, EEdit)->SetText(c[EEdit]);
        RowEdit(a, EEdit)->SetHint(s.Table().EHint[a]);
    }
    if (t.Done >= Eval::StepJE) {
        DigitBudget(5, t.W.Im);
        RowEdit(a, JEEdit)->SetText(c[JEEdit]);
    }
    if (t.Done >= Eval::StepSWR)
        RowEdit(a, SWREdit)->SetText(c[SWREdit]);
    if (t.Done >= Eval::StepRtr) {
        DigitBudget(5, t.Zin.Re);
        RowEdit(a, RtrEdit)->SetText(c[RtrEdit]);
    }
    if (t.Done >= Eval::StepXtr) {
        DigitBudget(5, t.Zin.Im);
        RowEdit(a, XtrEdit)->SetText(c[XtrEdit]);
    }
    if (fault)
        std::rethrow_exception(fault);

    ColourDeviations(a);
    s.Table().ColouredBy = a;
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
        // The values as shown: the cells' texts, kept by the session.
        E[i] = static_cast<double>(TextToFloat(s.Table().Cells[i][EEdit]));
        J[i] = static_cast<double>(TextToFloat(s.Table().Cells[i][JEEdit]));
    }
    for (int i = 1; i <= RowCount; ++i) {
        int32_t dE = NotTakingPart;
        int32_t dJ = NotTakingPart;
        if (s.Table().Checked[i]) {
            dE = Deviation(E[i], E[a]);
            dJ = Deviation(J[i], J[a]);
        }
        TEdit* e = RowEdit(i, EEdit);
        TEdit* j = RowEdit(i, JEEdit);
        const TBandColours ce = BandColours(dE, e->Color(), s.Doc.DevColors);
        const TBandColours cj = BandColours(dJ, j->Color(), s.Doc.DevColors);
        e->SetColor(ce.Background);
        e->SetFontColor(ce.Font);
        j->SetColor(cj.Background);
        j->SetFontColor(cj.Font);
    }
}

void TForm1::ShowParallelImpedance()
{
    // The magnitudes and cells as they stand at this moment.
    m_document.Parallel = Document::ParallelOf(m_state->Table(), DecimalSeparator());
    RSumm->SetCaption(m_document.Parallel.R);
    XSum->SetCaption(m_document.Parallel.X);
}

} // namespace Duna
