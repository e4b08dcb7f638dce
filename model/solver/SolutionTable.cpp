#include "solver/SolutionTable.h"

#include "NumberText.h"

namespace Duna::Solver {

long double PositionLength(int position)
{
    return static_cast<long double>(position) / static_cast<long double>(ProfilePoints - 1);
}

QString QualityText(double quality)
{
    return Platform::FormatText(1, 4, quality);
}

TSolutionTable SolutionTable(const std::vector<TSolution>& solutions, const std::vector<int>& rowNumbers,
                             bool lengthAsFraction)
{
    TSolutionTable t;
    t.Headers << QStringLiteral("Отклонение, %");
    const QString unit = lengthAsFraction ? QStringLiteral("L/λ") : QStringLiteral("°");
    for (const int r : rowNumbers)
        t.Headers << QStringLiteral("Строка %1, %2").arg(r).arg(unit);
    for (const TSolution& s : solutions) {
        QStringList line;
        line << QualityText(s.Quality);
        for (const int k : s.Positions) {
            // The same texts as the length column shows for these lengths.
            const long double len = PositionLength(k);
            line << (lengthAsFraction ? Platform::FormatText(1, 4, len) : Platform::FormatText(3, 2, len * 360.0L));
        }
        t.Rows.push_back(line);
    }
    return t;
}

} // namespace Duna::Solver
