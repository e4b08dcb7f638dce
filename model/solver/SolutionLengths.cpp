/*
 * Works out the cut-list figures each solution needs. For every solution it sets the solution's
 * row lengths in a copy of the line states and runs the full cut list. The headers are built once
 * from rowNumbers, and each solution adds one row of cells and its cut lines.
 */
#include "solver/SolutionLengths.h"

#include "solver/SolutionTable.h"

#include "search/ProfilePositions.h"

namespace Duna::Solver {

TSolutionCuts SolutionCuts(const std::vector<TSolution>& solutions,
                                          const std::vector<int>& rowNumbers, CutList::TLineStates rows,
                                          const CutList::TCutListSettings& settings, char sep,
                                          const CutList::TGeometricMinimums& geometric)
{
    TSolutionCuts cuts;
    cuts.HalfWave = settings.HalfWaveToAll;
    for (const int r : rowNumbers) {
        cuts.Headers << QStringLiteral("Строка %1, +λ").arg(r);
        if (cuts.HalfWave)
            cuts.Headers << QStringLiteral("Строка %1, +λ/2").arg(r);
        cuts.Headers << QStringLiteral("Строка %1, м").arg(r) << QStringLiteral("Строка %1, отрезать, м").arg(r);
    }
    cuts.Headers << QStringLiteral("Примечание");

    // rows is a copy, and every row is unchecked first, so only the solution's rows enter the cut
    // list.
    for (int r = 1; r <= RowCount; ++r)
        rows[r].Checked = false;
    cuts.Lines.reserve(solutions.size());
    for (const TSolution& s : solutions) {
        // Each solution overwrites the lengths of the same rows, so the rows already checked stay
        // checked.
        for (std::size_t n = 0; n < rowNumbers.size() && n < s.Positions.size(); ++n) {
            rows[rowNumbers[n]].Checked = true;
            rows[rowNumbers[n]].LineLen = Eval::PositionLength(s.Positions[n]);
        }
        // The cut list itself converts, so these are the figures it shows
        // once the lengths are taken over.
        const CutList::TCutList list = CutList::MakeCutList(settings, rows, sep, geometric);
        // Ok stays false once any solution's list cannot be exported. Hints, frequency and
        // allowance are taken from the last solution's list.
        cuts.Ok = cuts.Ok && list.Exportable();
        cuts.Hints = list.Hints();
        cuts.FrequencyText = list.FrequencyText;
        cuts.AllowanceText = list.AllowanceText;
        QStringList cells;
        QStringList notes;
        for (const CutList::TCutLine& line : list.Lines) {
            cells << line.AddedText;
            if (cuts.HalfWave)
                cells << line.HalfText;
            cells << line.MetresText << line.CutText;
            if (!line.Note.isEmpty())
                notes << QStringLiteral("строка %1: %2").arg(line.Row).arg(line.Note);
        }
        cells << notes.join(QStringLiteral("; "));
        cuts.Lines.push_back(list.Lines);
        cuts.Cells.push_back(cells);
    }
    return cuts;
}

} // namespace Duna::Solver
