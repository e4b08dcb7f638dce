#include "SolutionsWindow.h"

#include "DunamainXP.h"
#include "cutlist/CutList.h"
#include "geometry/Reach.h"
#include "document/Document.h"
#include "feedsystem/FeedSystemSetup.h"
#include "search/ProfilePositions.h"
#include "solver/SolutionLengths.h"
#include "solver/SolutionTable.h"
#include "solver/SolverInput.h"
#include "session/ApplySolution.h"

#include "Application.h"
#include "numbers/NumberText.h"
#include "SideWindow.h"
#include "TableExport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Duna {

using namespace Platform;

namespace {

bool SameProfile(const TProfileRow& a, const TProfileRow& b)
{
    for (int k = 0; k < ProfilePoints; ++k)
        if (a[k].Re != b[k].Re || a[k].Im != b[k].Im || a[k].Modulus != b[k].Modulus)
            return false;
    return true;
}

// What "Кабель, м" holds, from the feed system its figures come from: the
// cut list's cables and factors on the element rows, its frequency and
// allowance, in the cut list's own words. Empty when that feed system
// cannot be set up (the column shows "—" then, its tooltip says why).
QString CableNote(const Design::TDesign& d)
{
    const FeedSystem::TSystemSetup setup = FeedSystem::SetupFromDesign(d, FeedSystem::TSweepLookup::HeldOnly);
    if (!setup.Ok() || setup.Lines.size() != setup.System.Lines.size())
        return {};
    struct TCable {
        QString Name, Vf;
        QStringList Rows;
    };
    std::vector<TCable> cables;
    for (std::size_t k = 0; k < setup.Lines.size(); ++k) {
        const QString name = setup.Lines[k].Cable;
        const QString vf = CutList::VelocityFactorText(setup.System.Lines[k].Vf, d.Separator);
        auto same = std::find_if(cables.begin(), cables.end(),
                                 [&](const TCable& c) { return c.Name == name && c.Vf == vf; });
        if (same == cables.end())
            same = cables.insert(cables.end(), {name, vf, {}});
        same->Rows << QString::number(setup.Lines[k].Row);
    }
    const auto cable = [](const TCable& c) {
        return QStringLiteral("кабель «%1», коэффициент укорочения %2").arg(c.Name, c.Vf);
    };
    QStringList parts;
    if (cables.size() == 1)
        parts << cable(cables.front());
    else
        for (const TCable& c : cables)
            parts << (c.Rows.size() == 1 ? QStringLiteral("строка ") : QStringLiteral("строки ")) +
                         c.Rows.join(QStringLiteral(", ")) + QStringLiteral(" — ") + cable(c);
    // The list's own texts of the settings the feed system read.
    const CutList::TCutList list = CutList::MakeCutList(d.CutListSettings, {}, d.Separator, Geometry::GeometricMinimumsOf(d));
    QStringList rest{list.FrequencyText + QStringLiteral(" МГц")};
    if (list.Allowance != 0)
        rest << QStringLiteral("припуск %1 мм на каждый конец").arg(list.AllowanceText);
    if (list.HalfWaveToAll)
        rest << QStringLiteral("+λ/2 ко всем");
    return QStringLiteral(" «Кабель, м» — сумма физических длин всех линий по окну «Длины отрезков»: %1; %2.")
        .arg(parts.join(QStringLiteral("; ")), rest.join(QStringLiteral(", ")));
}

} // namespace

TSolutionsWindow::TSolutionsWindow(TForm1* form)
    : QWidget(form, Qt::Window), m_form(form)
{
    setObjectName(QStringLiteral("AllSolutionsWindow"));
    setWindowTitle(QStringLiteral("Все решения"));
    resize(520, 360);
    auto* layout = new QVBoxLayout(this);
    Note = new QLabel(this);
    Note->setWordWrap(true);
    layout->addWidget(Note);
    Table = new QTableWidget(this);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    AttachTableExport(Table, QStringLiteral("решения.csv"));
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    layout->addWidget(Table);
    ApplyButton = new QPushButton(QStringLiteral("Применить"), this);
    CloseButton = NewCloseButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ApplyButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    MakeSideWindow(this, Table);
    connect(Table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunHandler([this, column] { SortBy(column); }); });
    connect(ApplyButton, &QPushButton::clicked, this, [this] {
        RunHandler([this] { Apply(Table->currentRow()); });
    });

    // The list follows the rows and the length unit (which changes without
    // a row evaluation); the cut list's metres join it once there is a
    // cut-list window, and follow its inputs.
    form->Observe(this);
}

TSolutionsWindow::~TSolutionsWindow() { m_form->Unobserve(this); }

void TSolutionsWindow::RowsEvaluated() { RefreshLater(); }
void TSolutionsWindow::UnitChanged() { RefreshLater(); }
void TSolutionsWindow::SettingsChanged() { RefreshLater(); }

std::optional<Solver::TSolutionCuts> TSolutionsWindow::PhysicalLengths() const
{
    if (m_form->OpenedCutListWindow() == nullptr)
        return std::nullopt;
    // The Z0 each row was computed for, as the cut list compares it.
    CutList::TLineStates rows{};
    for (int r = 1; r <= RowCount; ++r)
        rows[r].Z0 = m_form->State().Table().LineZ0[r].Re;
    const auto& side = m_form->SideSettings();
    return Solver::SolutionCuts(m_solutions, m_rows, rows, side.CutList, DecimalSeparator(),
                                Geometry::ReachOf(side.Geometry, side.CutList.Frequency, DecimalSeparator()).Minimums);
}

namespace {

bool SameCuts(const std::optional<Solver::TSolutionCuts>& a, const std::optional<Solver::TSolutionCuts>& b)
{
    return a.has_value() == b.has_value() && (!a || a->SameTexts(*b));
}

} // namespace

void TSolutionsWindow::RefreshLater()
{
    // A closed window catches up when it is opened again.
    if (m_refreshPending || !isVisible())
        return;
    m_refreshPending = true;
    // OK evaluates the rows before it rebuilds the profile table, and a
    // command may evaluate several rows: solve once, after it has finished.
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        RunHandler([this] { Refresh(); });
    });
}

bool TSolutionsWindow::SameInputs(const std::vector<int>& rows) const
{
    if (!m_solved || rows != m_rows)
        return false;
    const TFormState& s = m_form->State();
    for (std::size_t n = 0; n < rows.size(); ++n)
        if (!SameProfile(*m_profiles[n], s.Table().ProfileOf(rows[n])))
            return false;
    return true;
}

void TSolutionsWindow::Refresh()
{
    const TFormState& s = m_form->State();
    std::array<bool, RowCount + 1> checked{};
    for (int r = 1; r <= RowCount; ++r)
        checked[r] = s.Table().Checked[r];
    const std::vector<int> rows = Solver::SolverRows(checked);

    QString note;
    if (!s.Table().Calculated)
        note = QStringLiteral("Решения ищутся по таблице последнего расчёта: введите строки и нажмите OK.");
    else if (rows.size() < 2)
        note = QStringLiteral("Отметьте не менее двух строк.");
    if (!note.isEmpty()) {
        m_solved = false;
        m_solutions.clear();
        Note->setText(note);
        m_shownGeneration = -1;
        Table->clear();
        Table->setRowCount(0);
        Table->setColumnCount(0);
        ApplyButton->setEnabled(false);
        return;
    }

    if (!SameInputs(rows)) {
        std::vector<const TProfileRow*> profiles;
        m_profiles.clear();
        for (const int r : rows) {
            m_profiles.push_back(std::make_unique<TProfileRow>(s.Table().ProfileOf(r)));
            profiles.push_back(m_profiles.back().get());
        }
        m_rows = rows;
        m_solutions = Solver::SolveAll(profiles);
        m_solved = true;
        ++m_generation;
        SortSolutions();
    }
    // Most refreshes follow a slider: the list is the same, and rebuilding
    // the table would lose the user's place in it.
    if (m_shownGeneration != m_generation || m_shownAsFraction != s.Table().LenAsFraction ||
        !SameCuts(m_shownPhysical, PhysicalLengths()) || m_shownReality != RealityTexts())
        ShowTable();
}

void TSolutionsWindow::ShowTable()
{
    // The chosen line stays chosen when only the unit changes.
    const int keep = m_shownGeneration == m_generation ? Table->currentRow() : 0;
    m_shownGeneration = m_generation;
    m_shownAsFraction = m_form->State().Table().LenAsFraction;
    m_shownPhysical = PhysicalLengths();
    Solver::TSolutionTable t =
        Solver::SolutionTable(m_solutions, m_rows, m_form->State().Table().LenAsFraction, DecimalSeparator());
    const bool metres = m_shownPhysical && m_shownPhysical->Ok;
    if (metres) {
        t.Headers << m_shownPhysical->Headers;
        for (std::size_t line = 0; line < t.Rows.size(); ++line)
            t.Rows[line] << m_shownPhysical->Cells[line];
    }
    const int noteColumn = static_cast<int>(t.Headers.size()) - 1;
    m_realityColumn = static_cast<int>(t.Headers.size());
    m_shownReality = RealityTexts();
    t.Headers << Solver::RealityHeaders();
    for (std::size_t line = 0; line < t.Rows.size(); ++line)
        t.Rows[line] << Solver::RealityCells(m_reality[line], DecimalSeparator());
    Table->clear();
    Table->setColumnCount(static_cast<int>(t.Headers.size()));
    Table->setHorizontalHeaderLabels(t.Headers);
    Table->setRowCount(static_cast<int>(t.Rows.size()));
    for (int line = 0; line < static_cast<int>(t.Rows.size()); ++line) {
        for (int col = 0; col < t.Rows[line].size(); ++col) {
            auto* item = new QTableWidgetItem(t.Rows[line][col]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(line, col, item);
        }
    }
    Table->resizeColumnsToContents();
    // Why a solution has no figures with real cables.
    if (!m_reality.empty() && m_reality.front().Fault)
        for (int col = m_realityColumn; col < Table->columnCount(); ++col)
            Table->horizontalHeaderItem(col)->setToolTip(FeedSystem::FaultText(*m_reality.front().Fault));
    if (metres) {
        // A long note is read in its tooltip rather than widening the list.
        Table->setColumnWidth(noteColumn,
                              std::min(Table->columnWidth(noteColumn), 16 * Table->fontMetrics().averageCharWidth()));
        for (int line = 0; line < Table->rowCount(); ++line)
            Table->item(line, noteColumn)->setToolTip(Table->item(line, noteColumn)->text());
    }
    // The metres' and the feed system's columns make the table wider than
    // the window was opened:
    // widen it once so they are seen, within the screen (the user's own
    // width stays after).
    if (!m_widened) {
        m_widened = true;
        int wanted = Table->verticalHeader()->width() + Table->horizontalHeader()->length() +
                     2 * Table->frameWidth() + layout()->contentsMargins().left() +
                     layout()->contentsMargins().right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
        if (screen() != nullptr)
            wanted = std::min(wanted, screen()->availableGeometry().width() * 9 / 10);
        if (wanted > width())
            resize(wanted, height());
    }
    if (m_solutions.empty()) {
        Note->setText(QStringLiteral("Решений нет: напряжения отмеченных строк нигде не совпадают в пределах 10 %."));
        ApplyButton->setEnabled(false);
        return;
    }
    QString note = QStringLiteral("Решений: %1. Лучшее — первое; «Применить» устанавливает длины выбранного.")
                       .arg(m_solutions.size());
    if (metres)
        note += QStringLiteral(" Отрезки — как в окне «Длины отрезков» при %1 МГц: целые λ до мин. длины%2, "
                               "длина в метрах и «отрезать» с припуском %3 мм на каждый конец.")
                    .arg(m_shownPhysical->FrequencyText,
                         m_shownPhysical->HalfWave ? QStringLiteral(", +λ/2 ко всем") : QString(),
                         m_shownPhysical->AllowanceText);
    else if (m_shownPhysical)
        note += QStringLiteral(" Длин в метрах нет: проверьте данные в окне «Длины отрезков».");
    if (!m_reality.empty() && !m_reality.front().Fault)
        note += CableNote(Document::DesignOf(m_form->Doc()));
    Note->setText(note);
    Table->selectRow(keep >= 0 && keep < Table->rowCount() ? keep : 0);
    ApplyButton->setEnabled(true);
}

void TSolutionsWindow::Apply(int index)
{
    // The list may be older than the table (a command that has not let the
    // window catch up): bring it up to date and let the user choose again.
    const int generation = m_generation;
    const bool wasSolved = m_solved;
    Refresh();
    if (!m_solved)
        return;
    if (!wasSolved || m_generation != generation) {
        Note->setText(QStringLiteral("Таблица расчёта изменилась, список обновлён: выберите решение снова."));
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_solutions.size()))
        return;

    const Solver::TSolution solution = m_solutions[static_cast<std::size_t>(index)];
    m_form->ScanLb->SetCaption(QString());
    const QString quality = Session::ApplySolution(m_form->State().Table(), m_rows, solution, DecimalSeparator(),
                                                   [this](int r) { m_form->ShowRowLength(r); });
    m_form->ScanLb->SetCaption(quality);
}

} // namespace Duna
