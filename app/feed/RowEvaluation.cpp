// Bringing the display up to date for one row at its set length.
#include "DisplayRules.h"
#include "DunamainXP.h"

#include "Application.h"
#include "NumberText.h"

#include <cmath>

namespace Duna {

using namespace Platform;
using XMat::ComplexMake;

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

    const TFeedRow& row = s.FeedRows[a];
    const TComplex W = XMat::LineWaveAt(row.Drive, row.Load, s.LineZ0[a], s.LineLen[a], s.CurrentMode);

    RowEdit(a, LenEdit)->SetText(LengthText(a));

    int r = DigitBudget(5, W.Re);
    RowEdit(a, EEdit)->SetText(FormatText(5 - r, r, W.Re));
    RowEdit(a, EEdit)->SetHint(FormatText(5 - r, r, W.Modulus) + QStringLiteral("  ") +
                               FormatText(5 - r, r, W.Phase * 180.0L / XMat::Pi));

    r = DigitBudget(5, W.Im);
    RowEdit(a, JEEdit)->SetText(FormatText(5 - r, r, W.Im));

    const TComplex Zin = XMat::LineInputImpedance(row.Load, s.LineZ0[a], s.LineLen[a]);
    const long double swr = XMat::LineSWR(Zin, s.LineZ0[a]);
    RowEdit(a, SWREdit)->SetText(FormatText(3, 2, swr));

    r = DigitBudget(5, Zin.Re);
    RowEdit(a, RtrEdit)->SetText(FormatText(5 - r, r, Zin.Re));
    r = DigitBudget(5, Zin.Im);
    RowEdit(a, XtrEdit)->SetText(FormatText(5 - r, r, Zin.Im));

    ColourDeviations(a);
    ShowParallelImpedance();
    RowsChanged();
}

int TForm1::DigitBudget(int budget, long double value)
{
    // A value that is not finite or beyond any integer takes the guard too.
    const int n = RoundedDigitCount(value).value_or(budget + 1);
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
    bool haveSum = false;
    TComplex sum;
    for (int i = 1; i <= RowCount; ++i) {
        const long double magnitude = TextToFloat(RowEdit(i, DriveMagEdit)->Text());
        if (magnitude == 0.0L || !s.RowChecks[i]->Checked())
            continue;
        const long double re = TextToFloat(RowEdit(i, RtrEdit)->Text());
        const long double im = TextToFloat(RowEdit(i, XtrEdit)->Text());
        const TComplex Z = ComplexMake(re, im, 0, 0);
        if (Z.Re == 0.0L && Z.Im == 0.0L)
            continue;
        if (!haveSum) {
            sum = Z;
            haveSum = true;
        } else {
            sum = XMat::ComplexDiv(XMat::ComplexMul(Z, sum), XMat::ComplexAdd(Z, sum));
        }
    }
    if (!haveSum) {
        // Nothing is joined: the display shows what it shows with an empty
        // table.
        RSumm->SetCaption(QStringLiteral("0"));
        XSum->SetCaption(QStringLiteral("0"));
        return;
    }
    auto text = [](long double v) {
        return std::fabs(v) < 0.01L ? QStringLiteral("0,00") : FormatText(5, 1, v);
    };
    RSumm->SetCaption(text(sum.Re));
    XSum->SetCaption(text(sum.Im));
}

} // namespace Duna
