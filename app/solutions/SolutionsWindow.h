// The window "Все решения": every junction over the whole wavelength for the
// checked rows, best first, and "Применить" to take one over.
#pragma once

#include "SideWindows.h"
#include "solver/SolutionLengths.h"
#include "solver/SolutionReality.h"
#include "solver/Solver.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Duna {

class TForm1;

class TSolutionsWindow : public QWidget, public ISideWindowObserver {
    Q_OBJECT

public:
    // Made by the form (TForm1::SolutionsWindowMade), one per form.
    explicit TSolutionsWindow(TForm1* form);
    ~TSolutionsWindow() override;

    // Brings the list up to the table of the last OK and the checked rows;
    // solves again only when either changed.
    void Refresh();
    // Refresh once the running command has finished.
    void RefreshLater();

    // Sets the lengths of the solution on line `index` of the table, as a
    // successful search sets its lengths.
    void Apply(int index);

    // Orders the list by a column (a click on its heading); the same column
    // again reverses the order. Lines without a figure go last.
    void SortBy(int column);

    QLabel* Note = nullptr;
    QTableWidget* Table = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void RowsEvaluated() override;
    void UnitChanged() override;
    void SettingsChanged() override;
    // What the list was solved from: the checked rows and their profiles.
    bool SameInputs(const std::vector<int>& rows) const;
    void ShowTable();
    // The cut list of every solution, from the cut-list settings; nothing
    // while there is no cut-list window.
    std::optional<Solver::TSolutionCuts> PhysicalLengths() const;

    TForm1* m_form;
    bool m_refreshPending = false;
    std::vector<int> m_rows;
    std::vector<std::unique_ptr<TProfileRow>> m_profiles;
    std::vector<Solver::TSolution> m_solutions;
    bool m_solved = false;
    // Counts the solves, so Apply sees a list that changed under it.
    int m_generation = 0;
    // What the table shows: the solve and the length unit (-1: nothing).
    int m_shownGeneration = -1;
    bool m_shownAsFraction = false;
    std::optional<Solver::TSolutionCuts> m_shownPhysical;
    // Widened once for the metres' columns.
    bool m_widened = false;
    // Each solution with the chosen cables (the columns right of the
    // others), and the order the user chose (-1: best first).
    std::vector<Solver::TSolutionReality> m_reality;
    QStringList m_shownReality;
    int m_realityColumn = 0;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    QStringList RealityTexts();
    void SortSolutions();
};

} // namespace Duna
