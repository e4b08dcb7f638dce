// Which QT_SCALE_FACTOR texts the window keeps: only a factor Qt can apply
// scales it; anything else leaves the pixel layout.
#include "Application.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleFactor, OnlyAFiniteNumberAboveZeroIsKept)
{
    const struct {
        const char* text;
        bool kept;
    } cases[] = {
        {"2", true},    {"1.5", true}, {" 1.25 ", true}, {"0.75", true}, {"1", true},
        {"", false},    {"0", false},  {"-2", false},    {"abc", false}, {"1,5", false},
        {"inf", false}, {"nan", false}, {"2x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::IsScaleFactor(QByteArray(c.text)), c.kept) << '"' << c.text << '"';
}

} // namespace
