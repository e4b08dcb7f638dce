// The feed table's state without a widget: what the window works on and what
// the command-line tool builds from a design. The window keeps its controls
// beside it and draws from it; the tool prints from it. Per-row arrays are
// indexed 1..4; index 0 is unused.
#pragma once

#include "FeedTypes.h"
#include "eval/RowTexts.h"
#include "search/SearchWindows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Duna::Session {

using TRowCells = std::array<QString, LenEdit + 1>;

inline std::array<TRowCells, RowCount + 1> ZeroCells()
{
    std::array<TRowCells, RowCount + 1> cells;
    for (TRowCells& row : cells)
        for (int col = EEdit; col <= LenEdit; ++col)
            row[col] = QStringLiteral("0");
    return cells;
}

// The input cells of a fresh table: no drive, no load, a 50-ohm line.
inline std::array<Eval::TRowInputTexts, RowCount + 1> StartInputs()
{
    std::array<Eval::TRowInputTexts, RowCount + 1> inputs;
    for (Eval::TRowInputTexts& row : inputs)
        row = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("50")};
    return inputs;
}

struct TSession {
    // The rows as the last Calculate read them.
    std::array<TFeedRow, RowCount + 1> FeedRows{};
    std::array<TComplex, RowCount + 1> LineZ0{};
    // The input cells' texts as they stand, typed or written by a command:
    // what the mode switch converts, what the parallel impedance and the
    // element impedances read. The window writes every change of its cells
    // here; "OK" keeps the texts it read; Reset clears them before it
    // re-evaluates, as it clears the cells.
    std::array<Eval::TRowInputTexts, RowCount + 1> Inputs = StartInputs();
    char InputSeparator = '.';

    // Each line's length, its range (hundredths of a wavelength) and the
    // fine steps since the slider last moved.
    std::array<long double, RowCount + 1> LineLen{};
    std::array<long double, RowCount + 1> LenMin{};
    std::array<long double, RowCount + 1> LenMax{};
    std::array<long double, RowCount + 1> LenStep{};
    std::array<int32_t, RowCount + 1> FineCount{};
    // The positions of the range arrows and the slider as the length
    // operations left them. A window may put its slider from code elsewhere
    // (a design opened, a solution applied): the spin starts from the
    // slider's own position.
    std::array<int, RowCount + 1> MinArrow{};
    std::array<int, RowCount + 1> MaxArrow{};
    std::array<int, RowCount + 1> Slider{};

    // The rows taking part; the window's boxes write it whenever they change.
    std::array<bool, RowCount + 1> Checked{};
    int32_t CheckedCount = 0;

    // The voltage loci of the last Calculate and their extent. Only what
    // draws them needs them: the window's Calculate builds them; one that
    // left them out (a design opened for the command-line tool) leaves
    // LociBuilt false, and BuildLoci (Calculate.h) builds them on demand.
    std::array<std::array<TComplex, LociPoints>, RowCount + 1> Loci{};
    double MaxRe = 0.0;
    double MaxIm = 0.0;
    bool LociBuilt = false;

    // The profile table the search reads, rows 1..4; BuildProfiles
    // (Calculate.h) builds it. Held on the heap (five rows of 10001 points
    // do not fit on a stack) and empty until first built: a table that is
    // only shown never needs its 3 MB. Read it through ProfileOf.
    std::vector<TProfileRow> Profile;
    // A recalculation without "OK" has read inputs the profile table was not
    // built from; the search builds it again before it reads it.
    bool ProfileStale = false;

    bool CurrentMode = false;
    bool LenAsFraction = false;
    // A Z0 change or drive-mode switch not yet taken up by a recalculation.
    bool InputsChanged = false;

    // Search settings and the running search.
    int ToleranceItem = 0;
    int32_t SearchWindow = Eval::DefaultSearchWindow;
    bool SearchRunning = false;
    double Tolerance = 0.0;
    double ToleranceEnd = 0.0;

    // The output cells' texts as shown, by column (EEdit to LenEdit), and
    // the E cell's hint: "0" and none until a row is evaluated. The rules
    // that read shown values (the deviations, the parallel impedance) read
    // them here.
    std::array<TRowCells, RowCount + 1> Cells = ZeroCells();
    std::array<QString, RowCount + 1> EHint;

    // The row the E and jE cells' colours were measured from: the active
    // row whose evaluation coloured them last (0: none yet).
    int ColouredBy = 0;
    // OK has calculated the table with row 1 active ("OK" computes nothing
    // while row 1 is not active: no row is checked and no locus drawn);
    // Reset clears it. The Search button is enabled by the same rule.
    bool Calculated = false;

    // A row with a drive of non-zero magnitude, as "OK" read it.
    bool Active(int r) const { return FeedRows[r].Drive.Modulus != 0.0L; }

    // Row r of the profile table; all zero while it was never built.
    const TProfileRow& ProfileOf(int r) const
    {
        static const TProfileRow NeverBuilt{};
        return Profile.empty() ? NeverBuilt : Profile[static_cast<size_t>(r)];
    }
};

} // namespace Duna::Session
