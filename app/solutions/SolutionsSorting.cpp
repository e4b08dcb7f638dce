// "Все решения" with real cables: the figures of each solution with the
// chosen cables, and the list ordered by any column.
#include "SolutionsWindow.h"

#include "DunamainXP.h"
#include "document/Document.h"
#include "solver/SolutionTable.h"

#include "numbers/NumberText.h"

#include <algorithm>

namespace Duna {

using namespace Platform;

QStringList TSolutionsWindow::RealityTexts()
{
    // Computed afresh: the impedances, cables and losses may have changed
    // while the solutions did not.
    m_reality = Solver::SolutionReality(m_solutions, m_rows, Document::DesignOf(m_form->Doc()));
    QStringList texts;
    for (const Solver::TSolutionReality& r : m_reality)
        texts << Solver::RealityCells(r, DecimalSeparator());
    if (!m_reality.empty() && m_reality.front().Fault)
        texts << FeedSystem::FaultText(*m_reality.front().Fault);
    return texts;
}

void TSolutionsWindow::SortBy(int column)
{
    if (!m_solved || m_solutions.empty())
        return;
    m_sortDescending = column == m_sortColumn && !m_sortDescending;
    m_sortColumn = column;
    SortSolutions();
    m_shownGeneration = -1;
    ShowTable();
}

void TSolutionsWindow::SortSolutions()
{
    if (m_sortColumn < 0 || m_solutions.empty())
        return;
    const std::vector<Solver::TSolutionReality> reality =
        Solver::SolutionReality(m_solutions, m_rows, Document::DesignOf(m_form->Doc()));
    const Solver::TSolutionTable t =
        Solver::SolutionTable(m_solutions, m_rows, m_form->State().Table().LenAsFraction, DecimalSeparator());
    const std::optional<Solver::TSolutionCuts> cuts = PhysicalLengths();
    // A key per line: the quality, the lengths, the metres as numbers; the
    // figures with real cables by their own keys.
    struct TKey {
        std::optional<long double> Value;
        QString Text;
    };
    std::vector<TKey> keys(m_solutions.size());
    for (std::size_t line = 0; line < m_solutions.size(); ++line) {
        QStringList cells = t.Rows[line];
        if (cuts && cuts->Ok)
            cells << cuts->Cells[line];
        TKey& k = keys[line];
        // The feed system's columns follow the others, as ShowTable puts them.
        const int realityColumn = static_cast<int>(cells.size());
        if (m_sortColumn >= realityColumn) {
            k.Value = Solver::RealitySortKey(reality[line], m_sortColumn - realityColumn);
        } else if (m_sortColumn == 0) {
            k.Value = m_solutions[line].Quality;
        } else if (m_sortColumn < cells.size()) {
            k.Text = cells[m_sortColumn];
            long double v = 0;
            if (TryStrToFloat(k.Text.toStdString(), DecimalSeparator(), v))
                k.Value = v;
        }
    }
    std::vector<std::size_t> order(m_solutions.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TKey& x = keys[a];
        const TKey& y = keys[b];
        if (x.Value.has_value() != y.Value.has_value())
            return x.Value.has_value();
        if (x.Value)
            return m_sortDescending ? *x.Value > *y.Value : *x.Value < *y.Value;
        return m_sortDescending ? x.Text > y.Text : x.Text < y.Text;
    });
    std::vector<Solver::TSolution> sorted;
    for (const std::size_t i : order)
        sorted.push_back(m_solutions[i]);
    m_solutions = sorted;
}

} // namespace Duna
