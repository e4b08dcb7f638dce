// Each line's length: slider, range arrows, spin button, and the unit of
// the length column.
#include "DunamainXP.h"
#include "PendingChange.h"

#include "numbers/NumberText.h"
#include "eval/RowTexts.h"
#include "eval/SliderGrid.h"
#include "session/LengthMoves.h"
#include "session/RowTextsOps.h"

#include <array>
#include <limits>

namespace Duna {

using namespace Platform;

// A Z0 change or a drive-mode switch leaves the rows on screen computed from
// inputs that are no longer shown. Before a command evaluates rows (a length
// control, the search, a row's check box), a pending change is taken up; the
// caller's row comes last, and the deviation colours refer to it.
bool TakeUpPendingChange(TForm1& form, int evaluatedLast)
{
    TFormState& s = form.State();
    if (!s.Table().InputsChanged)
        return false;
    // Calculate checks every active row; a row the user unchecked stays
    // out, as it would have without the change.
    std::array<bool, RowCount + 1> leftOut{};
    for (int i = 1; i <= RowCount; ++i)
        leftOut[i] = s.RowChecks[i]->isEnabled() && !s.Table().Checked[i];
    form.Button1Click(nullptr);
    s.Table().InputsChanged = false;
    s.Table().ProfileStale = true;
    for (int i = 1; i <= RowCount; ++i)
        if (leftOut[i] && s.RowChecks[i]->isEnabled())
            s.RowChecks[i]->SetChecked(false);
    for (int i = 1; i <= RowCount; ++i)
        if (i != evaluatedLast && s.Table().Checked[i])
            form.EvaluateRow(i);
    return true;
}

void TForm1::CreateLenBars()
{
    for (int r = 1; r <= RowCount; ++r) {
        auto* bar = new TMyTrackBar(Client);
        bar->SetRange(0, 100);
        bar->setGeometry(288, 200 + 32 * (r - 1), 361, 25);
        bar->OnChange = [this](QObject* s) { TB1Change(s); };
        bar->Tag = r;
        bar->setVisible(true);
        bar->setEnabled(true);
        m_state->LenBars[r] = bar;
    }
}

void TForm1::CreateRangeArrows()
{
    TFormState& s = *m_state;
    for (int r = 1; r <= RowCount; ++r) {
        TMyTrackBar* bar = s.LenBars[r];
        auto* lower = new TScroller(Client);
        lower->setGeometry(bar->x() - 24, bar->y() + 10, 23, 13);
        lower->SetMin(0);
        lower->SetMax(9);
        lower->SetPosition(0);
        lower->OnClick = [this](QObject* snd) { Sc2Click(snd); };
        lower->Tag = 100 + r;
        s.MinArrows[r] = lower;

        auto* upper = new TScroller(Client);
        upper->setGeometry(bar->x() + bar->width(), bar->y() + 10, 23, 13);
        upper->SetMin(1);
        upper->SetMax(10);
        upper->SetPosition(10);
        upper->OnClick = [this](QObject* snd) { Sc1Click(snd); };
        upper->Tag = 110 + r;
        s.MaxArrows[r] = upper;
    }
}

long double TForm1::LengthForPosition(int r, int p) const
{
    const TFormState& s = *m_state;
    return Eval::LengthForPosition(p, s.Table().LenMin[r], s.Table().LenStep[r]);
}

int TForm1::PositionForLength(int r) const
{
    const TFormState& s = *m_state;
    // Not clamped to the slider's range: the slider clamps it.
    return Eval::PositionForLength(s.Table().LineLen[r], s.Table().LenMin[r], s.Table().LenStep[r]);
}

void TForm1::TB1Change(QObject* Sender)
{
    TFormState& s = *m_state;
    auto* bar = ControlOf<TTrackBar>(Sender);
    const int r = bar->Tag;
    TakeUpPendingChange(*this, r);
    Session::MoveSlider(s.Table(), r, bar->Position());
    EvaluateRow(r);
}

void TForm1::ShowRowLength(int r)
{
    TFormState& s = *m_state;
    // An arrow that moves runs its handler, which moves the session's range
    // to where it already is and writes the range label.
    s.MinArrows[r]->SetPosition(s.Table().MinArrow[r]);
    s.MaxArrows[r]->SetPosition(s.Table().MaxArrow[r]);
    s.LenBars[r]->SetPosition(s.Table().Slider[r]);
    EvaluateRow(r);
}

void TForm1::Sc2Click(QObject* Sender)
{
    TFormState& s = *m_state;
    auto* arrow = static_cast<TScroller*>(Sender);
    const int r = arrow->Tag - 100;
    if (s.MinArrows[r]->Position() == s.MaxArrows[r]->Position())
        s.MinArrows[r]->SetPosition(s.MinArrows[r]->Position() - 1); // springs back, nested
    if (Session::MoveLowerArrow(s.Table(), r, arrow->Position())) {
        s.RangeLabels[r]->SetCaption(FormatText(1, 1, s.Table().LenMin[r] / 100.0L));
        s.LenBars[r]->SetPosition(s.Table().Slider[r]);
    }
}

void TForm1::Sc1Click(QObject* Sender)
{
    TFormState& s = *m_state;
    if (s.StartingUp)
        return;
    auto* arrow = static_cast<TScroller*>(Sender);
    const int r = arrow->Tag - 110;
    if (s.MaxArrows[r]->Position() == s.MinArrows[r]->Position())
        s.MaxArrows[r]->SetPosition(s.MaxArrows[r]->Position() + 1); // springs back, nested
    if (Session::MoveUpperArrow(s.Table(), r, arrow->Position())) {
        s.RangeLabels[4 + r]->SetCaption(FormatText(1, 1, s.Table().LenMax[r] / 100.0L));
        s.LenBars[r]->SetPosition(s.Table().Slider[r]);
    }
}

namespace {

// One click of a row's spin button, either half: the step is the session's,
// the handler takes up a pending change first and evaluates the row after.
void FineStepClick(TForm1& form, int r, bool up)
{
    TFormState& s = form.State();
    const bool recalculated = TakeUpPendingChange(form, r);
    // Wherever the slider was put (moved, a design opened, a solution
    // applied), the document has its position.
    const int p = s.Table().Slider[r];
    if (!Session::SpinStep(s.Table(), r, up)) {
        // At the end of the slider the length stays, but after a
        // recalculation the row must show the new inputs too.
        if (recalculated)
            form.EvaluateRow(r);
        return;
    }
    if (s.Table().Slider[r] != p)
        s.LenBars[r]->SetPosition(s.Table().Slider[r]);
    form.EvaluateRow(r);
}

} // namespace

void TForm1::SpinButton1DownClick(QObject* Sender)
{
    FineStepClick(*this, TagOf(Sender) - 110, false);
}

void TForm1::SpinButton1UpClick(QObject* Sender)
{
    FineStepClick(*this, TagOf(Sender) - 110, true);
}

QString TForm1::LengthText(int r) const
{
    const TFormState& s = *m_state;
    return Eval::LengthText(s.Table().LineLen[r], s.Table().LenAsFraction, DecimalSeparator());
}

QString LengthUnitCaption(bool asFraction) { return asFraction ? QStringLiteral("L") : QStringLiteral("/ L"); }

void TForm1::LStClick(QObject*)
{
    TFormState& s = *m_state;
    Session::ToggleLengthUnit(s.Table(), DecimalSeparator());
    LSt->SetCaption(LengthUnitCaption(s.Table().LenAsFraction));
    for (int r = 1; r <= RowCount; ++r)
        RowEdit(r, LenEdit)->SetText(s.Table().Cells[r][LenEdit]);
}

} // namespace Duna
