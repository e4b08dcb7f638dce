// The number display's digit count: how many integer digits a value shows.
// The table cells, the drive table and the window's guard all share it, so
// a value shows the same digits and trips the same guard everywhere.
#pragma once

#include <optional>

namespace Duna::Display {

// The number of decimal digits of |v| rounded half to even (0 has one), or
// nothing when v is not finite or too large to round to a 64-bit integer.
std::optional<int> RoundedDigitCount(long double v);

} // namespace Duna::Display
