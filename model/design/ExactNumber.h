// An extended (80-bit) number written as text that reads back bit for bit,
// with no dependence on the C library's locale: the C hexadecimal notation
// with an integer significand, for example 0x1p-2 for 0.25 and
// 0xcccccccccccccccdp-67 for the extended value nearest 0.1.
#pragma once

#include <QString>

#include <optional>

namespace Duna::Design {

// Finite values only (the lengths a window holds are always finite).
QString ExactNumberText(long double value);

// The value of a text ExactNumberText wrote (or any "[-]0x<hex>p<exp>" with
// at most 16 hex digits); nothing for any other text or a value that is not
// finite.
std::optional<long double> ParseExactNumber(const QString& text);

} // namespace Duna::Design
