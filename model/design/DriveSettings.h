// What the user types into the element impedance window: the self impedance
// of each element and the mutual impedance of each pair, as texts. A plain
// value: the window edits it, design files keep it, the command-line tool
// reads it. The texts are kept for all four rows whether or not a row is an
// element at the moment, so a row that drops out of the table and comes
// back finds its values again.
#pragma once

#include "FeedTypes.h"

#include <QString>

#include <array>

namespace Duna::Drive {

// Pairs of rows 1..4: 1-2, 1-3, 1-4, 2-3, 2-4, 3-4.
inline constexpr int PairCount = RowCount * (RowCount - 1) / 2;

// The place of the pair (i, j) in that order, for either order of the two
// rows (the matrix is symmetric: Z_ij = Z_ji). Rows 1..4, i != j.
constexpr int PairIndex(int i, int j)
{
    if (i > j) {
        const int t = i;
        i = j;
        j = t;
    }
    // Pairs before row i's first pair, then the offset within row i.
    return (i - 1) * RowCount - (i - 1) * i / 2 + (j - i - 1);
}

// R + jX in ohms, as typed under the system decimal separator.
struct TImpedanceTexts {
    QString R;
    QString X;
    bool operator==(const TImpedanceTexts&) const = default;
};

struct TDriveSettings {
    std::array<TImpedanceTexts, RowCount + 1> Self{}; // Z_ii of rows 1..4; 0 unused
    std::array<TImpedanceTexts, PairCount> Mutual{};   // by PairIndex

    TImpedanceTexts& MutualOf(int i, int j) { return Mutual[static_cast<size_t>(PairIndex(i, j))]; }
    const TImpedanceTexts& MutualOf(int i, int j) const { return Mutual[static_cast<size_t>(PairIndex(i, j))]; }

    bool operator==(const TDriveSettings&) const = default;
};

} // namespace Duna::Drive
