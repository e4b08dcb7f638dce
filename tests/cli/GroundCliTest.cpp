// pattern over real ground: the four-square's figures and its elevation
// cut in every format, the ground as named, typed or the design's, and the
// inputs it refuses as one line and status 2.
#include "CliRun.h"

#include "design/DesignFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A quarter wave at 3.55 MHz is 21.112145 m; 1/0, 2/-90, 3/-90, 4/-180:
// the beam on the diagonal toward element 4, north-east.
const QString FourSquare = QStringLiteral(
    "pattern --mode current --row 1:1,0,36.54,0 --row 2:1,-90,36.54,0 --row 3:1,-90,36.54,0 --row 4:1,-180,36.54,0 "
    "--freq 3.55 --element 1:0,0 --element 2:21.112145,0 --element 3:0,21.112145 --element 4:21.112145,21.112145 ");
// The single element at the origin, fed 1/0 over 36.54 ohms. Like FourSquare it ends in a blank so
// that options can be appended, and each --ground refusal below is checked against it.
const QString OneElement = QStringLiteral("pattern --mode current --row 1:1,0,36.54,0 --freq 3.55 --element 1:0,0 ");

TEST(GroundCli, FiguresAndElevationCut)
{
    // Each entry is a name, the command line, status 0 and the whole expected stdout. Text columns
    // are right-aligned to the wider of header and value: "average" has seven characters, so the
    // header's "ground" gets one leading blank, while "sea" gets three blanks under the six-wide
    // "ground". --step 30 gives a cut at 0, 30, 60 and 90 degrees, which is four rows.
    const OutputCase cases[] = {
        {"four-square over average ground, the cut", FourSquare + "--ground average --elevation-cut --step 30", 0,
         " ground  takeoff_deg  bearing_deg  gain_dbi  low_elevation_deg  high_elevation_deg  front_to_back_db  beamwidth_deg\n"
         "average       23.125         45.0     5.932              7.774              47.449             22.00          101.0\n"
         "\n"
         "elevation_deg  gain_dbi\n"
         "          0.0      -inf\n"
         "         30.0      5.65\n"
         "         60.0     -0.74\n"
         "         90.0      -inf\n"},
        // The beam on the horizon: no low end to the elevation range.
        {"four-square over perfect ground", FourSquare + "--ground perfect --format csv", 0,
         "ground,takeoff_deg,bearing_deg,gain_dbi,low_elevation_deg,high_elevation_deg,front_to_back_db,beamwidth_deg\n"
         "perfect,0.000,45.0,10.721,none,none,25.22,97.4\n"},
        // Round in azimuth: bearing north, no beamwidth.
        {"one element over sea water", OneElement + "--ground sea", 0,
         "ground  takeoff_deg  bearing_deg  gain_dbi  low_elevation_deg  high_elevation_deg  front_to_back_db  beamwidth_deg\n"
         "   sea        8.275          0.0     4.741              0.608              41.067              0.00           none\n"},
        {"typed, under a decimal comma",
         QStringLiteral("pattern --separator , --mode current --row 1:1;0;36,54;0 --freq 3,55 --element 1:0;0 "
                        "--ground 81;5 --format csv"),
         0,
         "ground,takeoff_deg,bearing_deg,gain_dbi,low_elevation_deg,high_elevation_deg,front_to_back_db,beamwidth_deg\n"
         "sea,\"8,275\",\"0,0\",\"4,741\",\"0,608\",\"41,067\",\"0,00\",none\n"},
    };
    // The typed 81;5 under the decimal comma is reported as "sea", with the same figures as the
    // named sea case. Its fields that hold the comma are quoted.
    ExpectOutputs(cases);

    // The typed 13,0.005 is reported as "average", with the first case's figures. --step 45 gives
    // a cut at 0, 45 and 90 degrees.
    const CliRun json = Execute(Args((FourSquare + "--ground 13,0.005 --elevation-cut --step 45 --format json").toUtf8()));
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(o[QStringLiteral("ground")].toString(), QStringLiteral("average"));
    // The tolerance of 5e-4 matches the three decimals that the text output shows for these
    // figures.
    EXPECT_NEAR(o[QStringLiteral("takeoff_deg")].toDouble(), 23.125, 5e-4);
    EXPECT_NEAR(o[QStringLiteral("bearing_deg")].toDouble(), 45.0, 1e-5);
    EXPECT_NEAR(o[QStringLiteral("azimuth_deg")].toDouble(), 45.0, 1e-5);
    EXPECT_NEAR(o[QStringLiteral("front_to_back_db")].toDouble(), 22.003, 5e-4);
    // This compares exactly: the typed conductivity comes back as the very double parsed from
    // 0.005.
    EXPECT_EQ(o[QStringLiteral("sigma_s_m")].toDouble(), 0.005);
    const QJsonArray cut = o[QStringLiteral("elevation_cut")].toArray();
    ASSERT_EQ(cut.size(), 3);
    // The cut's gain is a JSON string here, so the horizon's unbounded loss is the text -inf, not
    // a number.
    EXPECT_EQ(cut[0].toObject()[QStringLiteral("gain_dbi")].toString(), QStringLiteral("-inf"));

    // Over perfect ground, a figure with no value is present as JSON null rather than absent. The
    // ground has no permittivity. Without --elevation-cut there is no elevation_cut key at all.
    const CliRun perfect = Execute(Args((FourSquare + "--ground perfect --format json").toUtf8()));
    const QJsonObject p = QJsonDocument::fromJson(QByteArray::fromStdString(perfect.out)).object();
    EXPECT_TRUE(p[QStringLiteral("low_elevation_deg")].isNull()) << perfect.out;
    EXPECT_TRUE(p[QStringLiteral("eps_r")].isNull());
    EXPECT_FALSE(p.contains(QStringLiteral("elevation_cut")));
}

// Each line is split on blanks, so no value may hold one. A refusal must be the exact one-line
// message on stderr, status 2 and nothing on stdout. Under the decimal comma ';' separates EPS
// from SIG, so 13;x reaches the conductivity reader. A named ground with --kind dipole is refused
// as well.
TEST(GroundCli, BadGroundIsOneLineAndStatus2)
{
    struct Case {
        QString Args;
        const char* Err;
    };
    const Case cases[] = {
        {OneElement + "--ground mud", "orvet-duna-cli: --ground 'mud': expected perfect|poor|average|good|sea|EPS,SIG\n"},
        {OneElement + "--ground 13,0.005,1",
         "orvet-duna-cli: --ground '13,0.005,1': expected perfect|poor|average|good|sea|EPS,SIG\n"},
        {OneElement + "--ground 0.5,0.005", "orvet-duna-cli: ground permittivity: must be 1 or more\n"},
        {OneElement + "--ground 13,-1", "orvet-duna-cli: ground conductivity (S/m): must not be negative\n"},
        {QStringLiteral("pattern --separator , --mode current --row 1:1;0;36,54;0 --freq 3,55 --element 1:0;0 "
                        "--ground 13;x"),
         "orvet-duna-cli: ground conductivity (S/m): not a number\n"},
        {OneElement + "--kind dipole --ground sea",
         "orvet-duna-cli: the ground model takes ground-mounted monopoles only, not dipoles\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args.toStdString());
        const CliRun r = Execute(c.Args.split(' ', Qt::SkipEmptyParts));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.Err);
        EXPECT_EQ(r.out, "");
    }
}

// The design's ground counts only when the command asks for the ground:
// without --ground or --elevation-cut the output is the one over perfect
// ground; --ground overrides the design's.
TEST(GroundCli, TheDesignsGround)
{
    // A one-element current-mode design whose geometry carries the sea values as a typed ground.
    // In the first two runs, only the design can supply the ground.
    Duna::Design::TDesign d;
    d.CurrentMode = true;
    d.Rows[1].Magnitude = QStringLiteral("1");
    d.CutListSettings.Frequency = QStringLiteral("3.55");
    d.Geometry.Present = true;
    d.Geometry.Count = 1;
    d.Geometry.Ground = Duna::Design::TGroundKind::Typed;
    d.Geometry.GroundEps = QStringLiteral("81");
    d.Geometry.GroundSigma = QStringLiteral("5");
    // The directory and the design file in it are removed when dir leaves scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sea.duna"));
    ASSERT_TRUE(Duna::Design::WriteDesignFile(file, d).Ok());
    auto run = [&file](const char* options) { return Execute(QStringList{QStringLiteral("pattern"), file} + Args(options)); };

    // With neither ground option, the output starts with the currents table rather than the ground
    // table.
    EXPECT_EQ(run("--step 360").out.substr(0, 8), "currents");
    // --elevation-cut alone takes the design's typed ground. It is reported as sea, with the
    // figures of the one-element sea case. --step 90 leaves only 0 and 90 degrees, both -inf.
    const CliRun cut = run("--elevation-cut --step 90 --format csv");
    EXPECT_EQ(cut.status, 0) << cut.err;
    EXPECT_EQ(cut.out, "ground,takeoff_deg,bearing_deg,gain_dbi,low_elevation_deg,high_elevation_deg,front_to_back_db,beamwidth_deg\n"
                       "sea,8.275,0.0,4.741,0.608,41.067,0.00,none\n"
                       "\n"
                       "elevation_deg,gain_dbi\n0.0,-inf\n90.0,-inf\n");
    const CliRun over = run("--ground perfect --format csv");
    // The leading newline anchors the match at the start of the figures line that follows the CSV
    // header.
    EXPECT_NE(over.out.find("\nperfect,0.000,"), std::string::npos) << over.out;
}

} // namespace
