// The table command's output (also what a search prints after it moved the
// rows): every checked row and the parallel impedance.
//   text: the window's texts exactly, aligned;
//   CSV:  one number per field, no padding, under the chosen separator (the
//         hint split into E_mag and E_deg; the tolerance in percent);
//   JSON: the window's texts exactly as text fields, and the numbers behind
//         them beside as JSON numbers (E_value, E_mag, E_deg, R_value, ...).
#pragma once

#include "Output.h"

#include "session/SessionTable.h"

#include <QString>

#include <optional>
#include <string>

namespace Duna::Cli {

// tolerance: the text of the search's solution, when there is one.
std::string FormatTable(const Session::TTableView& view, TFormat format, char sep,
                        const std::optional<QString>& tolerance = std::nullopt);

// A number text of the window as a machine field under sep: no padding and
// sep for its decimal separator whatever it was shown with (the parallel
// impedance's "0,00" always carries a comma in the window), a trailing
// percent sign dropped.
QString MachineNumber(const QString& text, char sep);

} // namespace Duna::Cli
