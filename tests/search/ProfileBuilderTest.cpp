// The profile table: the fast build must store the literal build's bits in
// every field of every entry, and both must hold the voltages a lossless
// line gives.
#include "search/ProfileBuilder.h"
#include "SearchFixtures.h"

#include <complex>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

using namespace Duna::Search;
using namespace SearchTesting;
using Duna::TFeedRow;

namespace {

// The 80 significant bits; the padding of a long double is not compared.
static_assert(std::numeric_limits<long double>::digits == 64, "the 10 bytes compared are a whole x87 80-bit long double");
// Compares raw bytes, so +0 and -0 differ and two NaNs with equal bits count as equal, the
// opposite of what == does in both cases.
bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

::testing::AssertionResult SameTable(const TProfileRow& got, const TProfileRow& want)
{
    // Walks every entry and stops at the first field whose bits differ, naming the entry and the
    // field; the values are printed as double only to make the message readable.
    for (int i = 0; i < Duna::ProfilePoints; ++i) {
        const TComplex& g = got[i];
        const TComplex& w = want[i];
        // The three arrays are indexed together: field f of got, of want, and its name.
        const long double gf[] = {g.Re, g.Im, g.Modulus, g.Phase};
        const long double wf[] = {w.Re, w.Im, w.Modulus, w.Phase};
        const char* names[] = {"Re", "Im", "Modulus", "Phase"};
        for (int f = 0; f < 4; ++f) {
            if (!SameBits(gf[f], wf[f]))
                return ::testing::AssertionFailure()
                       << "entry " << i << " field " << names[f] << ": " << static_cast<double>(gf[f]) << " vs "
                       << static_cast<double>(wf[f]);
        }
    }
    return ::testing::AssertionSuccess();
}

// One feed row to build: its drive and load, the line's impedance z0 (passed as the purely real
// Rect(z0, 0)) and whether the drive is a current.
struct RowCase {
    const char* name;
    bool currentMode;
    TComplex drive;
    TComplex load;
    long double z0;
};

// A drive entered with a negative magnitude is stored with zero parts and
// its negative magnitude.
const TComplex kNegativeDrive{0.0L, 0.0L, -2.0L, 0.5L};

// Both modes with matched, reactive, complex and negative-resistance loads, a phase past 180
// degrees, negative magnitudes and zero drives, each in the mode its name gives.
const RowCase kRows[] = {
    {"current, matched load", true, Polar(1, 0), Rect(50, 0), 50},
    {"current, reactive load, phase 350", true, Polar(2.5L, 350), Rect(0, 75), 75},
    {"current, complex load", true, Polar(0.3L, -100), Rect(12.5L, -33), 600},
    {"voltage, complex load", false, Polar(3, -45), Rect(30, -40), 50},
    {"voltage, purely reactive load", false, Polar(1, 0), Rect(0, -120), 300},
    {"voltage, negative resistance", false, Polar(1, 90), Rect(-20, 10), 50},
    {"current, negative magnitude", true, kNegativeDrive, Rect(60, 10), 50},
    {"voltage, negative magnitude", false, kNegativeDrive, Rect(60, 10), 50},
    {"current, zero drive", true, Rect(0, 0), Rect(60, 10), 50},
    {"voltage, zero drive and zero load", false, Rect(0, 0), Rect(0, 0), 50},
};

// Lets gtest show a case by its name instead of its bytes in failure output.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileRows : public ::testing::TestWithParam<RowCase> {};

// Runs once per kRows entry; both builds get identical inputs and must leave identical bits in all
// four fields of every entry.
TEST_P(ProfileRows, FastBuildIsBitIdenticalToTheLiteralBuild)
{
    const RowCase& c = GetParam();
    auto literal = std::make_unique<TProfileRow>();
    auto fast = std::make_unique<TProfileRow>();
    // Start from different garbage so no entry can pass by being left alone.
    literal->fill(TComplex{1, 2, 3, 4});
    fast->fill(TComplex{5, 6, 7, 8});
    BuildProfileRowLiteral(TFeedRow{c.drive, c.load}, Rect(c.z0, 0), c.currentMode, *literal);
    BuildProfileRow(TFeedRow{c.drive, c.load}, Rect(c.z0, 0), c.currentMode, *fast);
    EXPECT_TRUE(SameTable(*fast, *literal)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, ProfileRows, ::testing::ValuesIn(kRows));

// Drops Modulus and Phase: only the stored parts are checked against std::complex.
std::complex<long double> AsComplex(const TComplex& v)
{
    return {v.Re, v.Im};
}

void ExpectNear(const TComplex& got, std::complex<long double> want, const std::string& what)
{
    // The bound is relative for large values and absolute near zero: for a want of size 150 it is
    // 1e-15 * 151, about 1.5e-13; for a want of 0 it is 1e-15.
    const long double scale = std::abs(want) + 1.0L;
    EXPECT_LE(std::abs(AsComplex(got) - want), 1e-15L * scale)
        << what << ": got " << static_cast<double>(got.Re) << " + j" << static_cast<double>(got.Im) << ", want "
        << static_cast<double>(want.real()) << " + j" << static_cast<double>(want.imag());
}

// Length 0 is the load voltage, a quarter wave is j*Z0*I_L, one wavelength
// is length 0 again; the line formula is evaluated here with std::complex.
TEST(ProfileValues, LoadVoltageQuarterWaveAndFullWave)
{
    const std::complex<long double> j(0, 1);
    struct Case {
        bool currentMode;
        long double magnitude, degrees, r, x, z0;
    };
    const Case cases[] = {
        {true, 2, 30, 50, 25, 75},
        {false, 2, 30, 50, 25, 75},
        {false, 1.5L, -170, 10, -90, 300},
    };
    for (const Case& c : cases) {
        // std::polar wants radians, while the builds get the same drive in degrees through Polar.
        const std::complex<long double> drive = std::polar(c.magnitude, c.degrees * kPi / 180);
        const std::complex<long double> load(c.r, c.x);
        // In current mode the drive is the load current, so the load voltage is I*Z; in voltage
        // mode the drive is the load voltage and the load current is V/Z.
        const std::complex<long double> vLoad = c.currentMode ? drive * load : drive;
        const std::complex<long double> iLoad = c.currentMode ? drive : drive / load;
        const std::string what = c.currentMode ? "current mode" : "voltage mode";

        for (auto build : {&BuildProfileRowLiteral, &BuildProfileRow}) {
            auto row = std::make_unique<TProfileRow>();
            build(TFeedRow{Polar(c.magnitude, c.degrees), Rect(c.r, c.x)}, Rect(c.z0, 0), c.currentMode, *row);
            ExpectNear((*row)[0], vLoad, what + ", entry 0");
            // With 10000 entries per wavelength, entry 2500 is x = 0.25, where cos(2πx) = 0 and
            // sin(2πx) = 1.
            ExpectNear((*row)[2500], j * c.z0 * iLoad, what + ", entry 2500");
            ExpectNear((*row)[10000], vLoad, what + ", entry 10000");
            // Entry 1234 is x = 0.1234, a point where both terms of the formula contribute.
            const long double x = 0.1234L;
            ExpectNear((*row)[1234], vLoad * std::cos(2 * kPi * x) + j * c.z0 * iLoad * std::sin(2 * kPi * x),
                       what + ", entry 1234");
        }
    }
}

// Zero drive and zero load in voltage mode must write all four fields of every entry as +0, bit
// for bit, over the values left by fill; a -0 would fail SameBits.
TEST(ProfileValues, InactiveRowIsZeroEverywhere)
{
    for (auto build : {&BuildProfileRowLiteral, &BuildProfileRow}) {
        auto row = std::make_unique<TProfileRow>();
        row->fill(TComplex{1, 2, 3, 4});
        build(TFeedRow{Rect(0, 0), Rect(0, 0)}, Rect(50, 0), false, *row);
        for (int i = 0; i < Duna::ProfilePoints; ++i) {
            const TComplex& e = (*row)[i];
            ASSERT_TRUE(SameBits(e.Re, 0.0L) && SameBits(e.Im, 0.0L) && SameBits(e.Modulus, 0.0L)
                        && SameBits(e.Phase, 0.0L))
                << "entry " << i;
        }
    }
}

// A load equal to Z0 (75 ohms) leaves no reflection, so every entry's magnitude is |I|*Z0 = 1.7 *
// 75 = 127.5; every seventh entry is sampled.
TEST(ProfileValues, MatchedLineKeepsOneMagnitude)
{
    auto row = std::make_unique<TProfileRow>();
    BuildProfileRow(TFeedRow{Polar(1.7L, 20), Rect(75, 0)}, Rect(75, 0), true, *row);
    for (int i = 0; i < Duna::ProfilePoints; i += 7)
        ASSERT_NEAR(static_cast<double>((*row)[i].Modulus), 1.7 * 75, 1e-12) << "entry " << i;
}

// The faults of the line formula end the build with the same error.
TEST(ProfileErrors, FastBuildFailsLikeTheLiteralBuild)
{
    // Voltage mode with a zero load: the load current drive/load has no value, and both builds
    // must throw XMat::EZeroDivide.
    auto row = std::make_unique<TProfileRow>();
    const TFeedRow zeroLoad{Polar(1, 0), Rect(0, 0)};
    EXPECT_THROW(BuildProfileRowLiteral(zeroLoad, Rect(50, 0), false, *row), XMat::EZeroDivide);
    EXPECT_THROW(BuildProfileRow(zeroLoad, Rect(50, 0), false, *row), XMat::EZeroDivide);

    // The product's magnitude leaves the extended range.
    const TFeedRow hugeProduct{Polar(1e3000L, 0), Polar(1e3000L, 0)};
    // 1e3000 times 1e3000 is 1e6000, past the largest extended value of about 1.19e4932.
    EXPECT_THROW(BuildProfileRowLiteral(hugeProduct, Rect(50, 0), true, *row), XMat::EOverflow);
    EXPECT_THROW(BuildProfileRow(hugeProduct, Rect(50, 0), true, *row), XMat::EOverflow);

    // The product is representable, but the squares of its parts are not.
    const TFeedRow hugeSquares{Polar(1e2000L, 10), Rect(1e1000L, 0)};
    // 1e2000 times 1e1000 is 1e3000, but squaring a part of that size gives about 1e6000.
    EXPECT_THROW(BuildProfileRowLiteral(hugeSquares, Rect(50, 0), true, *row), XMat::EOverflow);
    EXPECT_THROW(BuildProfileRow(hugeSquares, Rect(50, 0), true, *row), XMat::EOverflow);
}

} // namespace
