/*
 * A side window that works out element drive impedances from the table's currents and typed self
 * and mutual impedances. The typed texts live in the form's drive settings. Each input writes
 * there and to m_shown, so SettingsChanged can tell the window's own edits from changes made
 * elsewhere. FollowTable snapshots the driven rows, shows only their rows and pairs, and clears
 * results when that snapshot changes. Compute refreshes the snapshot and evaluates, then marks
 * faulty fields or shows results; TransferClick types the results into the table.
 */
#include "DriveWindow.h"

#include "DunamainXP.h"
#include "NecRun.h"

#include "Controls.h"
#include "numbers/NumberText.h"
#include "SideWindow.h"
#include "measure/MeasureDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Duna {

using namespace Drive;

namespace {

// Example: PairName(1, 3) is "1–3", with an en dash.
QString PairName(int i, int j) { return QStringLiteral("%1–%2").arg(i).arg(j); }

QLineEdit* NewCell(bool readOnly)
{
    auto* e = new QLineEdit;
    e->setFixedWidth(64);
    e->setReadOnly(readOnly);
    // Read-only result cells take focus only when clicked, so Tab moves among the typed inputs.
    if (readOnly)
        e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

QLabel* Header(const QString& text)
{
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

Drive::TDriveSettings DriveSettingsOf(const TForm1& form) { return form.SideSettings().Drive; }

void SetDriveSettings(TForm1& form, const Drive::TDriveSettings& settings) { form.SetDriveSettings(settings); }

// Snapshots are equal when the mode matches and the driven rows, with their magnitude and phase
// texts, match one by one in order. FollowTable treats any difference as new currents.
bool TDriveWindow::TTableSnapshot::operator==(const TTableSnapshot& o) const
{
    if (CurrentMode != o.CurrentMode || Elements.size() != o.Elements.size())
        return false;
    for (size_t k = 0; k < Elements.size(); ++k) {
        const TElementTexts& a = Elements[k];
        const TElementTexts& b = o.Elements[k];
        if (a.Row != b.Row || a.Magnitude != b.Magnitude || a.Phase != b.Phase)
            return false;
    }
    return true;
}

TDriveWindow::TDriveWindow(TForm1& form) : QDialog(&form), m_form(form)
{
    setWindowTitle(QStringLiteral("Сопротивления элементов"));
    setModal(false);
    CreateControls();
    Platform::MakeSideWindow(this);
    // Runs after CreateControls because it fills the input fields made there.
    ShowSettings();

    // Follow the table while the window is up: evaluations and Reset, the
    // typed currents, the drive mode. A hidden window reads the table when
    // it is shown again.
    form.Observe(this);
}

// Pairs with the Observe in the constructor, so the form stops calling this window before it is
// destroyed.
TDriveWindow::~TDriveWindow() { m_form.Unobserve(this); }

void TDriveWindow::RowsEvaluated()
{
    // A hidden window skips the work; the drive impedances command calls FollowTable itself before
    // showing the window.
    if (isVisible())
        FollowTable();
}

void TDriveWindow::TableInputsChanged() { RowsEvaluated(); }

void TDriveWindow::SettingsChanged()
{
    // A change of the window's own typing is shown already; one from
    // elsewhere (a design) replaces what is shown, with its marks and
    // results.
    if (!(m_form.SideSettings().Drive == m_shown))
        ShowSettings();
}

void TDriveWindow::DesignOpened() { SettingsChanged(); }

// text picks one string field out of a settings value. The same accessor writes both the form's
// copy and m_shown, so the two stay in step. The edited field's mark, all results and the status
// are cleared, since they belonged to the old text.
QLineEdit* TDriveWindow::NewInput(std::function<QString&(Drive::TDriveSettings&)> text)
{
    QLineEdit* e = NewCell(false);
    connect(e, &QLineEdit::textEdited, this, [this, e, text](const QString& t) {
        TDriveSettings settings = m_form.SideSettings().Drive;
        text(settings) = t;
        text(m_shown) = t;
        // m_shown is updated first, so that a SettingsChanged arriving from this call finds it
        // equal to the form's settings and leaves the input alone.
        m_form.SetDriveSettings(settings);
        e->setPalette(QPalette());
        e->setToolTip(QString());
        ClearResults();
        Status->clear();
    });
    return e;
}

void TDriveWindow::CreateControls()
{
    auto* top = new QVBoxLayout(this);
    // A fixed-size layout lets the window shrink and grow as FollowTable hides and shows rows and
    // pairs.
    top->setSizeConstraint(QLayout::SetFixedSize);

    Note = new QLabel;
    Note->setWordWrap(true);
    Note->setFixedWidth(600);
    top->addWidget(Note);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->addWidget(Header(QStringLiteral("Ток\nиз таблицы")), 0, 1, 1, 2);
    grid->addWidget(Header(QStringLiteral("Собственное\nZii, Ом")), 0, 3, 1, 2);
    grid->addWidget(Header(QStringLiteral("В точке питания\nZi, Ом")), 0, 5, 1, 2);
    grid->addWidget(Header(QStringLiteral("Мощность")), 0, 7, 1, 2);
    // Nine headers for columns 0 to 8; column 9 holds the red mark and has no header.
    const char* captions[] = {"Строка", "IL", "/IL", "R", "X", "R", "X", "R·|I|²", "%"};
    for (int c = 0; c < 9; ++c)
        grid->addWidget(Header(QString::fromUtf8(captions[c])), 1, c);

    for (int r = 1; r <= RowCount; ++r) {
        TRowWidgets& w = m_rows[r];
        w.Name = Header(QString::number(r));
        Platform::SetFontColor(w.Name, RowColor(r));
        w.Magnitude = NewCell(true);
        w.Phase = NewCell(true);
        w.SelfR = NewInput([r](TDriveSettings& s) -> QString& { return s.Self[r].R; });
        w.SelfX = NewInput([r](TDriveSettings& s) -> QString& { return s.Self[r].X; });
        w.DriveR = NewCell(true);
        w.DriveX = NewCell(true);
        w.Power = NewCell(true);
        w.Share = NewCell(true);
        w.Mark = new QLabel;
        Platform::SetFontColor(w.Mark, Platform::clRed);
        QWidget* cells[] = {w.Name, w.Magnitude, w.Phase, w.SelfR, w.SelfX, w.DriveR, w.DriveX, w.Power, w.Share, w.Mark};
        for (int c = 0; c < 10; ++c)
            grid->addWidget(cells[c], r + 1, c);
    }
    top->addLayout(grid);

    top->addWidget(new QLabel(QStringLiteral("Взаимные сопротивления Zij = Zji, Ом")));
    auto* pairs = new QGridLayout;
    pairs->setHorizontalSpacing(4);
    pairs->addWidget(Header(QStringLiteral("Пара")), 0, 0);
    pairs->addWidget(Header(QStringLiteral("R")), 0, 1);
    pairs->addWidget(Header(QStringLiteral("X")), 0, 2);
    // Pairs run 1–2, 1–3 and so on with i < j, one grid line each, and line counts the lines used.
    int line = 1;
    for (int i = 1; i <= RowCount; ++i)
        for (int j = i + 1; j <= RowCount; ++j) {
            TPairWidgets& p = m_pairs[PairIndex(i, j)];
            p.Name = Header(PairName(i, j));
            p.R = NewInput([i, j](TDriveSettings& s) -> QString& { return s.MutualOf(i, j).R; });
            p.X = NewInput([i, j](TDriveSettings& s) -> QString& { return s.MutualOf(i, j).X; });
            pairs->addWidget(p.Name, line, 0);
            pairs->addWidget(p.R, line, 1);
            pairs->addWidget(p.X, line, 2);
            ++line;
        }
    pairs->setColumnStretch(3, 1);
    top->addLayout(pairs);

    auto* buttons = new QHBoxLayout;
    ComputeButton = new Platform::TButton(QStringLiteral("Рассчитать"), this);
    TransferButton = new Platform::TButton(QStringLiteral("Перенести в таблицу"), this);
    CloseButton = new Platform::TButton(QStringLiteral("Закрыть"), this);
    ComputeButton->OnClick = [this](QObject* s) { ComputeClick(s); };
    TransferButton->OnClick = [this](QObject* s) { TransferClick(s); };
    CloseButton->OnClick = [this](QObject*) { close(); };
    buttons->addWidget(ComputeButton);
    buttons->addWidget(TransferButton);
    MeasureButton = new Platform::TButton(QStringLiteral("Из файла измерений…"), this);
    MeasureButton->OnClick = [this](QObject*) { Measure::ImportMeasured(m_form, this, {0}); };
    buttons->addWidget(MeasureButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    top->addLayout(buttons);
    NecPanel = new TNecPanel(m_form, this);
    top->addWidget(NecPanel);

    Status = new QLabel;
    Status->setWordWrap(true);
    Status->setFixedWidth(600);
    top->addWidget(Status);
}

void TDriveWindow::ShowSettings()
{
    const TDriveSettings& s = m_form.SideSettings().Drive;
    // The copy becomes what is shown, so later comparisons in SettingsChanged are against these
    // texts.
    m_shown = s;
    for (int r = 1; r <= RowCount; ++r) {
        m_rows[r].SelfR->setText(s.Self[r].R);
        m_rows[r].SelfX->setText(s.Self[r].X);
    }
    for (int i = 1; i <= RowCount; ++i)
        for (int j = i + 1; j <= RowCount; ++j) {
            MutualR(i, j)->setText(s.MutualOf(i, j).R);
            MutualX(i, j)->setText(s.MutualOf(i, j).X);
        }
    // Marks, results and status belonged to the settings being replaced.
    ClearMarks();
    ClearResults();
    Status->clear();
}

// isHidden reports only the widget's own hide, so this answers correctly even while the whole
// window is hidden.
bool TDriveWindow::RowShown(int row) const { return !m_rows[row].SelfR->isHidden(); }
bool TDriveWindow::PairShown(int i, int j) const { return !MutualR(i, j)->isHidden(); }

TDriveWindow::TTableSnapshot TDriveWindow::ReadTable() const
{
    TTableSnapshot t;
    // The session's texts are the table's cells as they stand.
    const Session::TSession& table = m_form.State().Table();
    t.CurrentMode = table.CurrentMode;
    for (int r = 1; r <= RowCount; ++r) {
        const QString& magnitude = table.Inputs[r].Magnitude;
        // Only rows whose magnitude IsDriven accepts enter the snapshot; others are not elements
        // here.
        if (Elements::IsDriven(magnitude))
            t.Elements.push_back({r, magnitude, table.Inputs[r].Phase});
    }
    return t;
}

// Evaluation needs currents, so the table must be in current mode with at least two elements.
bool TDriveWindow::CanCompute() const { return m_lastTable.CurrentMode && m_elements.size() >= 2; }

void TDriveWindow::FollowTable()
{
    const TTableSnapshot now = ReadTable();
    // The first call always counts as a change, because there is no earlier snapshot to compare
    // with.
    const bool changed = !m_haveTable || !(now == m_lastTable);
    m_lastTable = now;
    m_haveTable = true;
    m_elements.clear();
    for (const TElementTexts& e : now.Elements)
        m_elements.push_back(e.Row);

    // Indexed by row 1 to RowCount; index 0 stays false.
    std::array<bool, RowCount + 1> element{};
    for (int r : m_elements)
        element[r] = true;
    for (int r = 1; r <= RowCount; ++r) {
        TRowWidgets& w = m_rows[r];
        const std::array<QWidget*, 10> cells{w.Name,   w.Magnitude, w.Phase, w.SelfR, w.SelfX,
                                             w.DriveR, w.DriveX,    w.Power, w.Share, w.Mark};
        for (QWidget* c : cells)
            c->setVisible(element[r]);
    }
    // The table's texts stand for voltages in voltage mode: none are shown.
    for (const TElementTexts& e : now.Elements) {
        // In voltage mode the rows still show, but with blank current cells.
        m_rows[e.Row].Magnitude->setText(now.CurrentMode ? e.Magnitude : QString());
        m_rows[e.Row].Phase->setText(now.CurrentMode ? e.Phase : QString());
    }
    for (int i = 1; i <= RowCount; ++i)
        for (int j = i + 1; j <= RowCount; ++j) {
            TPairWidgets& p = m_pairs[PairIndex(i, j)];
            // A pair is shown only when both of its rows are elements.
            const bool shown = element[i] && element[j];
            p.Name->setVisible(shown);
            p.R->setVisible(shown);
            p.X->setVisible(shown);
        }

    if (!now.CurrentMode)
        Note->setText(QStringLiteral("Сопротивления считаются по токам элементов, а таблица задаёт напряжения (EL). "
                                     "Переключите таблицу на токи (IL)."));
    else if (m_elements.size() < 2)
        Note->setText(QStringLiteral("Нужны хотя бы два элемента: задайте в таблице ток IL, отличный от 0, "
                                     "не меньше чем в двух строках."));
    else
        Note->setText(QStringLiteral("Токи берутся из таблицы. Введите собственные сопротивления элементов и "
                                     "взаимные сопротивления пар, Ом."));
    ComputeButton->setEnabled(CanCompute());
    TransferButton->setEnabled(CanCompute());

    // An unchanged table keeps results and marks, so repeated evaluations do not wipe a computed
    // answer.
    if (changed) {
        // Results and marks belong to the currents they were read with.
        ClearMarks();
        ClearResults();
        Status->clear();
    }
}

void TDriveWindow::ClearResults()
{
    for (int r = 1; r <= RowCount; ++r) {
        TRowWidgets& w = m_rows[r];
        for (QLineEdit* e : {w.DriveR, w.DriveX, w.Power, w.Share}) {
            e->clear();
            e->setPalette(QPalette());
        }
        w.Mark->clear();
    }
}

void TDriveWindow::ClearMarks()
{
    // A mark is a background colour plus a tooltip, and both are reset.
    auto clear = [](QLineEdit* e) {
        e->setPalette(QPalette());
        e->setToolTip(QString());
    };
    for (int r = 1; r <= RowCount; ++r)
        for (QLineEdit* e : {m_rows[r].Magnitude, m_rows[r].Phase, m_rows[r].SelfR, m_rows[r].SelfX})
            clear(e);
    for (TPairWidgets& p : m_pairs) {
        clear(p.R);
        clear(p.X);
    }
}

void TDriveWindow::Mark(QLineEdit* field, const QString& hint)
{
    Platform::SetBackgroundColor(field, FaultColor);
    field->setToolTip(hint);
}

QLineEdit* TDriveWindow::FieldOf(const TFieldFault& f) const
{
    switch (f.Field) {
    case TField::Magnitude:
        return m_rows[f.Row].Magnitude;
    case TField::Phase:
        return m_rows[f.Row].Phase;
    case TField::SelfR:
        return m_rows[f.Row].SelfR;
    case TField::SelfX:
        return m_rows[f.Row].SelfX;
    case TField::MutualR:
        return MutualR(f.Row, f.Other);
    case TField::MutualX:
        return MutualX(f.Row, f.Other);
    }
    // Reached only for a Field value outside the cases above.
    return nullptr;
}

void TDriveWindow::ShowFaults(const std::vector<TFieldFault>& faults)
{
    QStringList places;
    for (const TFieldFault& f : faults) {
        // Every fault marks its own field with a hint, and all the places are joined into one
        // status line.
        Mark(FieldOf(f), Elements::FaultWordsRu(f.Fault, Elements::TForm::ImpedanceWindow));
        places << Elements::FaultTextRu(f, Elements::TForm::ImpedanceWindow);
    }
    Status->setText(QStringLiteral("Не прочитано: ") + places.join(QStringLiteral("; ")) + QLatin1Char('.'));
}

void TDriveWindow::ShowResults(const TDriveOutcome& outcome)
{
    for (const TElementResult& e : outcome.Elements) {
        TRowWidgets& w = m_rows[e.Row];
        w.DriveR->setText(e.RText);
        w.DriveX->setText(e.XText);
        w.Power->setText(e.PowerText);
        w.Share->setText(e.ShareText);
        // Rows that return power get a red power cell and a text mark; the mark is cleared by
        // ClearResults.
        if (e.ReturnsPower) {
            Platform::SetFontColor(w.Power, Platform::clRed);
            w.Mark->setText(QStringLiteral("отдаёт мощность"));
        }
    }
}

std::optional<TDriveOutcome> TDriveWindow::Compute()
{
    // Re-reads the table first, since updates are skipped while the window is hidden.
    FollowTable();
    if (!CanCompute())
        return std::nullopt;
    // Old marks and results go before evaluating, so a failed attempt shows only its own faults.
    ClearMarks();
    ClearResults();
    Status->clear();
    // A zero current throws here, before anything is shown or written; the
    // guard shows the arithmetic error.
    TDriveOutcome outcome = EvaluateDrive(m_lastTable.Elements, m_form.SideSettings().Drive, Platform::DecimalSeparator());
    if (!outcome.Faults.empty()) {
        ShowFaults(outcome.Faults);
        return std::nullopt;
    }
    ShowResults(outcome);
    // Results are still shown; only the shares are called undefined.
    if (outcome.TotalPower <= 0.0L)
        Status->setText(QStringLiteral("Элементы вместе не берут мощность: доли не определены."));
    return outcome;
}

// The outcome is discarded; Compute has already shown it.
void TDriveWindow::ComputeClick(QObject*) { Compute(); }

void TDriveWindow::TransferClick(QObject*)
{
    const std::optional<TDriveOutcome> outcome = Compute();
    if (!outcome)
        return;
    // A value the table cannot show would stop the program at the next
    // evaluation: nothing is written then.
    for (const TElementResult& e : outcome->Elements)
        if (!e.FitsTable) {
            Status->setText(QStringLiteral("Zi элемента %1 больше 99999 Ом: таблица его не покажет. "
                                           "Ничего не перенесено.")
                                .arg(e.Row));
            return;
        }
    // Every element passed the check above, so either all rows are written or none are.
    QStringList rows;
    for (const TElementResult& e : outcome->Elements) {
        // Only the R and X input texts are set here. The status asks for OK because the table
        // computes with them only then.
        m_form.TypeInputText(e.Row, REdit, e.RText);
        m_form.TypeInputText(e.Row, XEdit, e.XText);
        rows << QString::number(e.Row);
    }
    Status->setText(QStringLiteral("R и X записаны в строки %1. Нажмите OK в таблице.")
                        .arg(rows.join(QStringLiteral(", "))));
}

} // namespace Duna
