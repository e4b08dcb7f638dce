// Measured impedances put where the user types them: a row's R and X, and
// the element impedance window's self and mutual impedances, from a file
// of a vector network analyser read at the operating frequency. The window
// and the command-line tool both go through here, so a value reads the
// same wherever it is imported.
#pragma once

#include "FeedTypes.h"
#include "design/DriveSettings.h"
#include "design/MeasurementNotes.h"
#include "touchstone/TouchstoneImpedance.h"
#include "touchstone/TouchstoneNetwork.h"

#include <QString>

#include <array>
#include <optional>

namespace Duna::Measure {

// The element impedance window has a row for each element: a file of more
// ports has no place there, and the reader takes none.
inline constexpr int MostPorts = RowCount;
static_assert(Touchstone::MostPorts == MostPorts);

// Ohms as the user would type them: three decimals (a milliohm is far
// below what an analyser resolves), trailing zeros dropped, under sep.
QString OhmsText(long double ohms, char sep);
Drive::TImpedanceTexts ImpedanceTexts(Touchstone::TComplexL z, char sep);

// A frequency text in MHz above 0, under sep; nothing when it does not read.
std::optional<long double> FrequencyMhz(const QString& text, char sep);

// A file read and made Z at one frequency, or why not.
struct TMeasured {
    bool Ok = false;
    QString English; // the one line of the command-line tool
    QString Russian; // the window's message
    int Ports = 0;
    std::vector<Touchstone::TComplexL> Z; // Ports x Ports, row by row
};

// shownName names the file in the messages; sep: the window's separator,
// for the Russian one.
TMeasured ImpedanceAt(const Touchstone::TNetwork& network, long double mhz, const QString& shownName,
                      char sep = '.');

// Which port of the file each row (1..4) takes; 0: the row takes none.
using TPortOfRow = std::array<int, RowCount + 1>;

// Row k takes port k where the file has it: the order the user confirms
// or changes.
TPortOfRow DefaultPorts(int ports);
// Two rows on one port, or a port the file lacks: a Russian text, else
// empty.
QString PortProblem(const TPortOfRow& map, int ports);

// Z between ports p and q (1..ports) of the row-major matrix z: Z_pp itself,
// and for p != q the mean of Z_pq and Z_qp — equal for a reciprocal network,
// never quite equal in a measured one.
Touchstone::TComplexL PortImpedance(const std::vector<Touchstone::TComplexL>& z, int ports, int p, int q);

// The impedance window's texts with Z_ii of each row that takes a port,
// and Z_ij of each pair of such rows, from the matrix z.
Drive::TDriveSettings WithMatrix(Drive::TDriveSettings settings, const std::vector<Touchstone::TComplexL>& z,
                                 int ports, const TPortOfRow& map, char sep);
// The notes of the same values: the file, the frequency text and the texts
// filled in (filled: WithMatrix's result).
Design::TMeasurementNotes NotedMatrix(Design::TMeasurementNotes notes, const TPortOfRow& map, int ports,
                                      const QString& file, const QString& frequency,
                                      const Drive::TDriveSettings& filled);

// The R and X texts of the rows 1..4 as they stand.
using TRowImpedanceTexts = std::array<Drive::TImpedanceTexts, RowCount + 1>;
// The notes whose values still stand: a note whose R or X text differs
// from the text in its box now (typed over by hand) is dropped, so a saved
// design never names a file for a value that did not come from it.
Design::TMeasurementNotes StillMeasured(Design::TMeasurementNotes notes, const TRowImpedanceTexts& rows,
                                        const Drive::TDriveSettings& drive);

} // namespace Duna::Measure
