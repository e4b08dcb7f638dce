/*
 * Evaluates each solution on the whole feed system. It copies the design, writes the solution's
 * lengths into its rows, sets up and analyses the system, and keeps the junction impedance, SWR,
 * cut cable and worst errors. The display helpers turn one result into cells and sort keys, and
 * both treat a failed setup or an outcome other than Ok as having no figures.
 */
#include "solver/SolutionReality.h"

#include "numbers/NumberText.h"
#include "search/ProfilePositions.h"

#include <cmath>

namespace Duna::Solver {

std::vector<TSolutionReality> SolutionReality(const std::vector<TSolution>& solutions,
                                              const std::vector<int>& rowNumbers, const Design::TDesign& design)
{
    std::vector<TSolutionReality> out;
    out.reserve(solutions.size());
    // One working copy is reused, and each solution overwrites the lengths of the rows it names.
    Design::TDesign d = design;
    for (const TSolution& s : solutions) {
        for (size_t n = 0; n < rowNumbers.size() && n < s.Positions.size(); ++n)
            d.Rows[size_t(rowNumbers[n])].LineLen = Eval::PositionLength(s.Positions[n]);
        const FeedSystem::TSystemSetup setup = FeedSystem::SetupFromDesign(d);
        TSolutionReality r;
        if (!setup.Ok()) {
            // Only the first fault is kept, and no analysis runs for this solution.
            r.Fault = setup.Faults.front();
            out.push_back(r);
            continue;
        }
        const FeedSystem::TAnalysis a = FeedSystem::Analyse(setup);
        r.Outcome = a.AtF0.Outcome;
        r.Zj = a.AtF0.Zj;
        r.Swr = a.AtF0.Swr;
        r.CableMetres = setup.TotalCutMetres;
        r.AtF0 = a.WorstAtF0;
        r.OverSweep = a.WorstOverSweep;
        out.push_back(r);
    }
    return out;
}

QStringList RealityHeaders()
{
    return {QStringLiteral("Zj, Ом"),          QStringLiteral("КСВ 50 Ом"),        QStringLiteral("Кабель, м"),
            QStringLiteral("Ошибка f0, дБ"),   QStringLiteral("Ошибка f0, °"),     QStringLiteral("Ошибка в полосе, дБ"),
            QStringLiteral("Ошибка в полосе, °")};
}

QStringList RealityCells(const TSolutionReality& r, char sep)
{
    const QString none = QStringLiteral("—");
    auto number = [sep](long double v, int decimals) {
        return QString::fromStdString(Platform::FormatFixed(1, decimals, v, sep));
    };
    if (!r.Ok())
        return QStringList(RealityHeaders().size(), none);
    // The sign goes into the joining text and the imaginary part is printed as its size, so 48.2 −
    // 3.1j reads "48.20 − j3.10".
    const QString zj = number(r.Zj.real(), 2) + (r.Zj.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
                       number(std::abs(r.Zj.imag()), 2);
    QStringList cells{zj, number(r.Swr, 2), number(r.CableMetres, 2), number(r.AtF0.Db, 3), number(r.AtF0.Deg, 2)};
    // The two sweep cells show "—" when the sweep figures are not Ok, even though the other cells
    // hold numbers.
    cells << (r.OverSweep.Ok ? number(r.OverSweep.Db, 3) : none) << (r.OverSweep.Ok ? number(r.OverSweep.Deg, 2) : none);
    return cells;
}

std::optional<long double> RealitySortKey(const TSolutionReality& r, int column)
{
    if (!r.Ok())
        return std::nullopt;
    switch (column) {
    case 0:
    case 1:
        return r.Swr;
    case 2:
        return r.CableMetres;
    case 3:
        return std::abs(r.AtF0.Db);
    case 4:
        return std::abs(r.AtF0.Deg);
    case 5:
        return r.OverSweep.Ok ? std::optional<long double>(std::abs(r.OverSweep.Db)) : std::nullopt;
    case 6:
        return r.OverSweep.Ok ? std::optional<long double>(std::abs(r.OverSweep.Deg)) : std::nullopt;
    }
    // Any column outside 0 to 6 gets no key.
    return std::nullopt;
}

} // namespace Duna::Solver
