// The table and the feed-system analysis describe the same lines: at a
// solution of the search the lines' input voltages agree, so the junction
// the analysis finds on lossless lines is the table's parallel impedance,
// as nearly as the voltages agree. A four-square's rear element returns
// power (negative R); its line's true input impedance must take part with
// its sign for the two to meet.
#include "session/SessionTable.h"

#include "cutlist/CutList.h"
#include "drive/DriveImpedance.h"
#include "feedsystem/FeedSystemSetup.h"
#include "geometry/ArrayGeometry.h"
#include "search/ProfilePositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Duna;

namespace {

using Cx = FeedSystem::Complex;

// A quarter-wave four-square at 7.1 MHz fired from element 1 towards
// element 4: currents 1 at 0, -90, -90 and -180 degrees, each row's R and X
// the element's drive impedance as the impedance window writes it.
Design::TDesign FourSquare()
{
    Design::TDesign d;
    d.Separator = '.';
    d.CurrentMode = true;
    d.CutListSettings = CutList::DefaultSettings('.');
    d.CutListSettings.Frequency = QStringLiteral("7.1");
    d.Geometry.Present = true;
    d.Geometry.InWavelengths = true;
    Geometry::TFaults faults;
    d.Geometry = *Geometry::WithPreset(d.Geometry, Geometry::TPreset::FourSquare, QStringLiteral("7.1"), '.', faults);
    const Geometry::TImpedances z = Geometry::ComputeImpedances(d.Geometry, QStringLiteral("7.1"), '.');
    EXPECT_TRUE(z.Ok());
    d.DriveSettings = Geometry::WithImpedances(d.DriveSettings, z.Z, '.');
    const char* phases[] = {"0", "-90", "-90", "-180"};
    for (int r = 1; r <= 4; ++r)
        d.Rows[size_t(r)] = {QStringLiteral("1"), QString::fromLatin1(phases[r - 1]), QStringLiteral("0"),
                             QStringLiteral("0"), QStringLiteral("50"), true};
    const Drive::TDriveOutcome drive = Drive::EvaluateDrive(Drive::ElementsOf(d), d.DriveSettings, '.');
    EXPECT_TRUE(drive.Faults.empty());
    for (const Drive::TElementResult& e : drive.Elements) {
        d.Rows[size_t(e.Row)].R = e.RText;
        d.Rows[size_t(e.Row)].X = e.XText;
    }
    for (Design::TLineLoss& l : d.FeedSystem.Loss)
        l = {Design::TLossSource::Lossless, QString()};
    return d;
}

Cx AsCx(const TComplex& c) { return {c.Re, c.Im}; }

TEST(SessionFeedSystem, ParallelImpedanceOfAFourSquareSolutionIsTheJunctions)
{
    Design::TDesign d = FourSquare();
    // The rear element gives power back: -0.123 - j0.757 ohms.
    EXPECT_EQ(d.Rows[1].R, "-0.1230");
    EXPECT_EQ(d.Rows[1].X, "-0.7570");

    const Session::TSolveAnswer answer = Session::SolveSession(Session::OpenSession(d));
    ASSERT_EQ(answer.Rows, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_GE(answer.Solutions.size(), 2u);
    for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(testing::Message() << "solution " << n + 1);
        for (size_t i = 0; i < answer.Rows.size(); ++i)
            d.Rows[size_t(answer.Rows[i])].LineLen = Eval::PositionLength(answer.Solutions[n].Positions[i]);

        const Session::TTableView view = Session::ShowTable(Session::OpenSession(d), '.');
        ASSERT_TRUE(view.Parallel.Joined);
        // The rear element's line returns power too: negative Rtr.
        EXPECT_TRUE(view.Rows[1].Texts.Rtr.startsWith('-')) << view.Rows[1].Texts.Rtr.toStdString();
        // 50-ohm lines bring the four voltages only within some per cent of
        // each other (the best solution's quality is 6.75 %): how far apart,
        // against row 1's.
        const Cx v1 = AsCx(view.Rows[1].Texts.W);
        long double apart = 0;
        for (int r = 2; r <= 4; ++r)
            apart = std::max(apart, std::abs(AsCx(view.Rows[r].Texts.W) - v1) / std::abs(v1));

        const FeedSystem::TSystemSetup setup = FeedSystem::SetupFromDesign(d, FeedSystem::TSweepLookup::HeldOnly);
        ASSERT_TRUE(setup.Ok()) << FeedSystem::FaultTextEnglish(setup.Faults.front());
        const FeedSystem::TNetworkResult r = FeedSystem::Analyse(setup.System);
        ASSERT_TRUE(r.Ok());
        // About 13.15 - j4.76 ohms both; the rear line negated would give
        // 11.5 - j6.2 in the table, 16 % off.
        const Cx parallel = AsCx(view.Parallel.Sum);
        EXPECT_LT(std::abs(parallel - r.Zj) / std::abs(r.Zj), apart)
            << "table " << double(parallel.real()) << " " << double(parallel.imag()) << ", junction "
            << double(r.Zj.real()) << " " << double(r.Zj.imag()) << ", voltages apart " << double(apart);
        EXPECT_NEAR(double(r.Zj.real()), 13.18, 0.01);
        EXPECT_NEAR(double(r.Zj.imag()), -4.75, 0.01);
    }
}

} // namespace
