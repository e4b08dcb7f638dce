// Compass bearings against the pattern's mathematical azimuth.
#include "array/Bearing.h"

#include <gtest/gtest.h>

namespace {

using namespace Duna::Array;

TEST(Bearing, CompassPointsAndBothWays)
{
    struct Case {
        const char* name;
        double azimuth;
        double bearing;
    };
    // The cases fit bearing = (90 − azimuth) wrapped into [0, 360): azimuth 135 gives −45, which
    // wraps to 315, and −90 gives 180.
    const Case cases[] = {
        {"east (+x)", 0, 90},      {"north (+y)", 90, 0},     {"west", 180, 270},
        {"south", 270, 180},       {"north-east", 45, 45},    {"south-west", 225, 225},
        {"north-west", 135, 315},  {"a full turn", 360, 90},  {"negative azimuth", -90, 180},
        {"just past north", 89.5, 0.5}, {"just short of north", 90.5, 359.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(BearingFromAzimuthDeg(c.azimuth), c.bearing) << c.name;
        const double back = AzimuthFromBearingDeg(c.bearing);
        // The +720 keeps fmod's dividend positive, because fmod keeps the dividend's sign. A round
        // trip may return a whole turn away, as it must for the azimuths 360 and −90.
        EXPECT_NEAR(std::fmod(back - c.azimuth + 720.0, 360.0), 0.0, 1e-12) << c.name;
    }
    // Never 360: a bearing stays in [0, 360).
    EXPECT_LT(BearingFromAzimuthDeg(90.0 + 1e-14), 360.0);
    // In double, 90 + 1e-14 leaves a difference of about −1.4e-14, and 360 minus that rounds to
    // exactly 360, so this probes the wrap's upper edge.
    EXPECT_GE(BearingFromAzimuthDeg(90.0 + 1e-14), 0.0);
}

} // namespace
