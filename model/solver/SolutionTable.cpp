/*
 * Formats solutions as table texts: a quality column first, then one length column per row, with
 * headers that name each row and the length unit.
 */
#include "solver/SolutionTable.h"

#include "numbers/NumberText.h"
#include "search/ProfilePositions.h"

namespace Duna::Solver {

QString QualityText(double quality, char sep)
{
    return QString::fromStdString(Platform::FormatFixed(1, 4, quality, sep));
}

TSolutionTable SolutionTable(const std::vector<TSolution>& solutions, const std::vector<int>& rowNumbers,
                             bool lengthAsFraction, char sep)
{
    TSolutionTable t;
    t.Headers << QStringLiteral("Отклонение, %");
    const QString unit = lengthAsFraction ? QStringLiteral("L/λ") : QStringLiteral("°");
    for (const int r : rowNumbers)
        t.Headers << QStringLiteral("Строка %1, %2").arg(r).arg(unit);
    for (const TSolution& s : solutions) {
        QStringList line;
        line << QualityText(s.Quality, sep);
        for (const int k : s.Positions) {
            // The same texts as the length column shows for these lengths.
            const long double len = Eval::PositionLength(k);
            // A position gives a fraction of a wavelength, shown with four decimals or multiplied
            // by 360 as degrees with two; 0.25 gives "0.2500" or "90.00".
            line << QString::fromStdString(lengthAsFraction ? Platform::FormatFixed(1, 4, len, sep)
                                                            : Platform::FormatFixed(3, 2, len * 360.0L, sep));
        }
        t.Rows.push_back(line);
    }
    return t;
}

} // namespace Duna::Solver
