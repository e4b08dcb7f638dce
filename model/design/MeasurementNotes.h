// Where a measured value came from: the file and the frequency it was read
// at. A note only, kept beside the typed numbers, which are saved as always;
// the file need not exist when the design is opened again.
#pragma once

#include "FeedTypes.h"
#include "design/DriveSettings.h"

#include <QString>

#include <array>

namespace Duna::Design {

struct TMeasurementNote {
    QString File;      // the path as chosen; empty: the value was typed
    QString Frequency; // MHz, under the design's separator
    // The file's port (or ports, for a mutual impedance) the value is of;
    // 0 where the file has one port.
    int PortA = 0;
    int PortB = 0;
    // The R and X texts the file gave, so a value typed over later is told
    // from the measured one.
    QString R;
    QString X;
    bool Empty() const { return File.isEmpty(); }
    friend bool operator==(const TMeasurementNote&, const TMeasurementNote&) = default;
};

struct TMeasurementNotes {
    std::array<TMeasurementNote, RowCount + 1> Rows{};          // a row's R and X; 1..4
    std::array<TMeasurementNote, RowCount + 1> Self{};          // the impedance window's Z_ii
    std::array<TMeasurementNote, Drive::PairCount> Mutual{};    // its Z_ij, by Drive::PairIndex

    TMeasurementNote& MutualOf(int i, int j) { return Mutual[static_cast<size_t>(Drive::PairIndex(i, j))]; }
    const TMeasurementNote& MutualOf(int i, int j) const
    {
        return Mutual[static_cast<size_t>(Drive::PairIndex(i, j))];
    }
    friend bool operator==(const TMeasurementNotes&, const TMeasurementNotes&) = default;
};

} // namespace Duna::Design
