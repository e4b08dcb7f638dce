// Calculate, Reset, the drive mode and the row check boxes.
#include "DunamainXP.h"

#include "Application.h"
#include "numbers/NumberText.h"
#include "length/PendingChange.h"
#include "eval/RowTexts.h"
#include "session/Calculate.h"
#include "session/Reset.h"
#include "session/TableInputs.h"

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <optional>

namespace Duna {

using namespace Platform;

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

// The window's part of "OK": its boxes (whose handler runs at once when
// code changes them), the hints, the picture and the length controls.
class TWindowCalculate : public Session::ICalculateSteps {
public:
    explicit TWindowCalculate(TForm1& form) : m_form(form), m_s(form.State()) {}

    void Recount(Session::TSession&) override { m_form.ScbClick(nullptr); }
    void Unreadable(int r) override
    {
        SelectOffendingBox(m_form, r, {DriveMagEdit, DrivePhaseEdit, REdit, XEdit, Z0Box});
    }
    void RowActivated(Session::TSession&, int r) override
    {
        m_s.RowChecks[r]->SetChecked(true);
        m_s.RowChecks[r]->setEnabled(true);
        m_form.ScanBtn->setEnabled(true);
    }
    void RowDeactivated(Session::TSession&, int r) override
    {
        m_s.RowChecks[r]->SetChecked(false);
        m_s.RowChecks[r]->setEnabled(false);
    }
    void MagnitudeHint(int r, const std::optional<QString>& hint) override
    {
        TEdit* mag = m_form.RowEdit(r, DriveMagEdit);
        if (hint)
            mag->SetHint(*hint);
        mag->SetShowHint(hint.has_value());
    }
    void LociComputed() override
    {
        m_form.AutoScaleDiagram();
        m_form.TrackBar1->SetPosition(10);
        m_form.DrawLoci();
    }
    void LengthControlsReset(int r) override
    {
        m_s.MinArrows[r]->SetPosition(0);
        m_s.MaxArrows[r]->SetPosition(10);
        m_s.LenBars[r]->SetPosition(0);
    }
    void SliderMoved(Session::TSession&, int r) override { m_form.TB1Change(m_s.LenBars[r]->Native()); }

private:
    TForm1& m_form;
    TFormState& m_s;
};

} // namespace

void TForm1::Button1Click(QObject* Sender)
{
    // The texts as they stand in the document (every change of a cell went
    // there at once).
    const std::array<Eval::TRowInputTexts, RowCount + 1> inputs = m_state->Table().Inputs;
    TWindowCalculate steps(*this);
    Session::Calculate(m_state->Table(), inputs, DecimalSeparator(), Sender != nullptr, steps);
}

void TForm1::EZWChange(QObject*) { m_state->Table().InputsChanged = true; }

namespace {

// The window's part of Reset: its cells, colours and Z0 boxes, its boxes
// (whose handler runs at once when code clears them), labels and sliders.
class TWindowReset : public Session::IResetSteps {
public:
    explicit TWindowReset(TForm1& form) : m_form(form), m_s(form.State()) {}

    void RowCleared(int r) override
    {
        for (int col = DriveMagEdit; col <= LenEdit; ++col)
            m_form.RowEdit(r, static_cast<TRowColumn>(col))->SetText(QStringLiteral("0"));
        WhiteDeviationCells(r);
        m_form.Z0BoxOf(r)->SetItemIndex(2);
    }
    void RowUnchecked(Session::TSession&, int r) override { m_s.RowChecks[r]->SetChecked(false); }
    void SliderReset(int r) override { m_s.LenBars[r]->SetPosition(m_s.Table().Slider[r]); }
    void RowTextsCleared(int r) override
    {
        for (TRowColumn col : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
            m_form.RowEdit(r, col)->SetText(m_s.Table().Cells[r][col]);
        WhiteDeviationCells(r);
        m_form.RowEdit(r, EEdit)->SetHint(m_s.Table().EHint[r]);
    }
    void SumsCleared() override
    {
        m_form.Doc().Parallel = {};
        for (TStaticText* sum : {m_form.RSumm, m_form.XSum})
            sum->SetCaption(m_form.Doc().Parallel.R);
        for (TLabel* reading : {m_form.Xlb, m_form.YLb})
            reading->SetCaption(QStringLiteral("0"));
    }
    // The arrows' handlers move the session's range when they move.
    void RangeReset(Session::TSession&, int r) override
    {
        m_s.MinArrows[r]->SetPosition(0);
        m_s.MaxArrows[r]->SetPosition(10);
        m_s.LenLabels[r]->SetCaption(QStringLiteral("0,0000"));
    }

private:
    void WhiteDeviationCells(int r)
    {
        for (TRowColumn col : {EEdit, JEEdit}) {
            m_form.RowEdit(r, col)->SetColor(clWhite);
            m_form.RowEdit(r, col)->SetFontColor(clBlack);
        }
    }

    TForm1& m_form;
    TFormState& m_s;
};

} // namespace

void TForm1::ResButClick(QObject*)
{
    ScanBtn->setEnabled(false);
    TrackBar1->SetPosition(10);
    TWindowReset steps(*this);
    Session::Reset(m_state->Table(), steps);
    ClearDiagram();
    RowsChanged();
}

namespace {

// The window's part of the mode switch: the converted texts go into the
// cells (and from there, as any change of a cell, back to the session); a
// text that stops it is shown selected.
class TWindowModeSwitch : public Session::IDriveModeSteps {
public:
    explicit TWindowModeSwitch(TForm1& form) : m_form(form) {}

    void RowConverted(int r) override
    {
        const Eval::TRowInputTexts& in = m_form.State().Table().Inputs[r];
        const QString magnitude = in.Magnitude;
        const QString phase = in.Phase;
        m_form.RowEdit(r, DriveMagEdit)->SetText(magnitude);
        m_form.RowEdit(r, DrivePhaseEdit)->SetText(phase);
    }
    void Unreadable(int r) override { SelectOffendingBox(m_form, r, {DriveMagEdit, DrivePhaseEdit, REdit, XEdit}); }

private:
    TForm1& m_form;
};

} // namespace

void TForm1::IRbClick(QObject*)
{
    const bool mode = IRb->Checked();
    Label3->SetCaption(mode ? QStringLiteral("IL") : QStringLiteral("EL"));
    Label4->SetCaption(mode ? QStringLiteral("/IL") : QStringLiteral("/EL"));
    TWindowModeSwitch steps(*this);
    // The side windows hear of the new mode also when a text stopped the
    // conversion: the mode has switched all the same.
    try {
        Session::SwitchDriveMode(m_state->Table(), mode, DecimalSeparator(), steps);
    } catch (...) {
        TableInputsChanged();
        throw;
    }
    TableInputsChanged();
}

void TForm1::ScbClick(QObject* Sender)
{
    TFormState& s = *m_state;
    // The boxes are the document's rows taking part from the moment they
    // change.
    std::array<bool, RowCount + 1> boxes{};
    for (int i = 1; i <= RowCount; ++i)
        boxes[i] = s.RowChecks[i]->Checked();
    Session::FollowBoxes(s.Table(), boxes);
    // A click of the user's evaluates every row: a change still pending is
    // taken up first, as by a slider move. A box that code sets inside a
    // command (Calculate, Reset) belongs to that command, which decides.
    if (Sender != nullptr && HandlerDepth::Current() <= 1)
        TakeUpPendingChange(*this, 0);
    for (int i = 1; i <= RowCount; ++i)
        s.LenBars[i]->setEnabled(s.Table().Checked[i]);
    if (Sender != nullptr)
        for (int i = 1; i <= RowCount; ++i)
            EvaluateRow(i);
}

} // namespace Duna
