#include "solver/SolutionLengths.h"

#include "solver/SolutionTable.h"

namespace Duna::Solver {

std::optional<std::vector<QStringList>> PhysicalLengthTexts(const std::vector<TSolution>& solutions,
                                                            const std::vector<int>& rowNumbers,
                                                            const CutList::TCutListSettings& settings, char sep)
{
    // The cut list itself converts, so the metres here are the metres it
    // shows once the lengths are taken over. Only the frequency and the
    // factors count: the inputs for reaching an element are left out, and
    // a bad one among them must not hide lengths that do not use it.
    CutList::TCutListSettings plain = settings;
    plain.HalfWaveToAll = false;
    plain.Allowance.clear();
    for (CutList::TRowCable& row : plain.Rows)
        row.MinimumLength.clear();

    std::vector<QStringList> texts;
    texts.reserve(solutions.size());
    for (const TSolution& s : solutions) {
        CutList::TLineStates lines{};
        for (std::size_t n = 0; n < rowNumbers.size() && n < s.Positions.size(); ++n)
            lines[rowNumbers[n]] = {true, PositionLength(s.Positions[n])};
        const CutList::TCutList list = CutList::MakeCutList(plain, lines, sep);
        if (!list.Exportable())
            return std::nullopt;
        QStringList metres;
        for (const CutList::TCutLine& line : list.Lines)
            metres << line.MetresText;
        texts.push_back(metres);
    }
    return texts;
}

} // namespace Duna::Solver
