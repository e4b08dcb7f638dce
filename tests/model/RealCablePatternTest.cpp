// What the built feed system delivers to the array's layout: the currents
// on the elements and the powers the real cables' gain is referred to, for
// the worked two-element example, against values worked apart from the
// program.
#include "FeedSystemExample.h"

#include "realcables/RealCablePattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Duna;

namespace {

// The example with its two elements a quarter wave apart and both lines
// at least minimum metres long.
Design::TDesign PairExample(Design::TLossSource loss, const char* minimum)
{
    Design::TDesign d = FeedSystemExample('.');
    d.Geometry.Present = true;
    d.Geometry.InWavelengths = true;
    d.Geometry.Count = 2;
    d.Geometry.Elements[2].X = QStringLiteral("0.25");
    for (Design::TLineLoss& l : d.FeedSystem.Loss)
        l = {loss, QString()};
    for (int r : {1, 2})
        d.CutListSettings.Rows[size_t(r)].MinimumLength = QString::fromLatin1(minimum);
    return d;
}

TEST(RealCablePattern, CurrentsAndPowersOfTheBuiltSystem)
{
    // Two more wavelengths of RG-213 on each line (1.0703 dB/100 m at
    // 3.55 MHz), solved by hand from the lines' equations with the
    // impedance window's matrix: I2 = 0.91269∠−93.932° for I1 = 1 A, 93.911 W
    // into the junction, 64.427 W into the elements.
    const auto lossy = RealCables::FedDrive(PairExample(Design::TLossSource::Cable, "100"));
    ASSERT_TRUE(lossy);
    ASSERT_EQ(lossy->Currents.size(), 2u);
    EXPECT_NEAR(std::abs(lossy->Currents[0] - 1.0), 0.0, 1e-12);
    EXPECT_NEAR(std::abs(lossy->Currents[1]), 0.91269, 0.00001);
    EXPECT_NEAR(std::arg(lossy->Currents[1]) * 180 / std::numbers::pi, -93.932, 0.001);
    EXPECT_NEAR(lossy->JunctionPower, 93.911, 0.001);
    EXPECT_NEAR(lossy->ElementPower, 64.427, 0.001);

    // Without loss all the power that goes in arrives.
    const auto lossless = RealCables::FedDrive(PairExample(Design::TLossSource::Lossless, "100"));
    ASSERT_TRUE(lossless);
    EXPECT_NEAR(lossless->JunctionPower, lossless->ElementPower, 1e-9 * lossless->JunctionPower);
}

TEST(RealCablePattern, ElementsTheTableDoesNotDriveAndNoAnalysis)
{
    // A third element of the layout that no row drives carries nothing.
    Design::TDesign three = PairExample(Design::TLossSource::Lossless, "");
    three.Geometry.Count = 3;
    three.Geometry.Elements[3].X = QStringLiteral("0.5");
    const auto fed = RealCables::FedDrive(three);
    ASSERT_TRUE(fed);
    ASSERT_EQ(fed->Currents.size(), 3u);
    EXPECT_EQ(fed->Currents[2], Array::TComplexD());

    // No self impedance for element 2: the feed system cannot be built.
    Design::TDesign bare = PairExample(Design::TLossSource::Lossless, "");
    bare.DriveSettings.Self[2] = {};
    EXPECT_FALSE(RealCables::FedDrive(bare));
}

} // namespace
