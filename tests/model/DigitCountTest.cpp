#include "display/DigitCount.h"

#include <gtest/gtest.h>

#include <limits>

using Duna::Display::RoundedDigitCount;

// The digit count decides both the decimals shown and whether the guard
// trips, so a count off by one at a rounding edge shows up in every table.
TEST(RoundedDigitCount, CountsTheDigitsOfTheRoundedMagnitude)
{
    struct Case {
        long double value;
        int digits;
    };
    const Case cases[] = {
        {0.0L, 1},     {-0.0L, 1},    {0.49L, 1},     {9.49L, 1},          {9.5L, 2},
        {-9.5L, 2},    {10.5L, 2},    {99999.4L, 5},  {99999.5L, 6},       {-99999.5L, 6},
        {1e18L, 19},   {9223372036854775807.0L, 19},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedDigitCount(c.value), c.digits) << static_cast<double>(c.value);
}

TEST(RoundedDigitCount, NothingForValuesThatCannotBeRounded)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    for (long double v : {inf, -inf, std::numeric_limits<long double>::quiet_NaN(), 1e30L, -1e30L,
                          9223372036854775808.0L})
        EXPECT_FALSE(RoundedDigitCount(v).has_value()) << static_cast<double>(v);
}
