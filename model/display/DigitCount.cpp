/*
 * Rounds |v| half to even, then divides by ten until one digit remains: 99.5 becomes 100, three
 * digits; 0.5 becomes 0, one digit.
 */
#include "display/DigitCount.h"

#include "numbers/NumberText.h"

#include <cmath>
#include <cstdint>

namespace Duna::Display {

std::optional<int> RoundedDigitCount(long double v)
{
    const long double magnitude = std::fabs(v);
    if (!Platform::FitsInt64(magnitude))
        return std::nullopt;
    int64_t k = Platform::RoundHalfEven(magnitude);
    int n = 1;
    while (k >= 10) {
        k /= 10;
        ++n;
    }
    return n;
}

} // namespace Duna::Display
