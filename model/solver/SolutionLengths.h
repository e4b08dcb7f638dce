// The cable each solution asks for: every row's length taken through the
// cut list's whole arithmetic (whole wavelengths for a minimum length, half
// a wavelength with "+λ/2 ко всем", metres, the length to cut with the
// connector allowance). Without widgets: the window "Все решения" and the
// command-line tool's solve show the same figures from here.
#pragma once

#include "cutlist/CutList.h"
#include "solver/Solver.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Duna::Solver {

struct TSolutionCuts {
    QString FrequencyText; // MHz, "3.55"
    QString AllowanceText; // mm per line end, "20"
    bool HalfWave = false; // half a wavelength on every line
    // Every line of every solution computed; false when an input the rows
    // need is bad (the lines say "проверьте данные" then).
    bool Ok = true;
    QStringList Hints; // the cut list's hints for the bad inputs
    // Per row (reference first), labelled with the row: the whole
    // wavelengths added, the half wavelength (only with HalfWave), the
    // metres and the length to cut; then one note column for all rows.
    QStringList Headers;
    // Per solution: the cut-list line of each row, and the cells under
    // Headers.
    std::vector<std::vector<CutList::TCutLine>> Lines;
    std::vector<QStringList> Cells;

    // The same figures shown.
    bool SameTexts(const TSolutionCuts& other) const
    {
        return FrequencyText == other.FrequencyText && AllowanceText == other.AllowanceText &&
               HalfWave == other.HalfWave && Ok == other.Ok && Headers == other.Headers && Cells == other.Cells;
    }
};

// The cut list of every solution at its rows' lengths (rowNumbers, 1 to 4,
// reference first), with the settings of the cut list and the Z0 each row
// of the table was computed for (rows[r].Z0; Checked and LineLen are set
// here), texts under the separator sep, and the layout's minimums
// (geometric). A bad input of a row that is not among rowNumbers leaves the
// figures alone.
TSolutionCuts SolutionCuts(const std::vector<TSolution>& solutions,
                                          const std::vector<int>& rowNumbers, CutList::TLineStates rows,
                                          const CutList::TCutListSettings& settings, char sep,
                                          const CutList::TGeometricMinimums& geometric);

} // namespace Duna::Solver
