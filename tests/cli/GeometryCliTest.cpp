// The geometry and pattern commands: the matrix of a layout, the figures of
// a design's layout in its table's drive, in every format and under both
// separators, and the bad inputs as one line and status 2.
#include "CliRun.h"
#include "FeedSystemExample.h"

#include "design/DesignFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GeometryCli, MatrixOfALayout)
{
    const CliRun r = Execute(Args("geometry --freq 7.1 --element 1:0,0,5 --element 2:10.556,0"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "i  j       R        X\n"
                     "1  1  41.540   21.258\n"
                     "1  2  20.379  -14.165\n"
                     "2  1  20.379  -14.165\n"
                     "2  2  36.540   21.258\n");
    const CliRun comma = Execute(Args("geometry --freq 7,1 --separator , --format csv --element 1:0;0 --element 2:10,556;0"));
    EXPECT_EQ(comma.status, 0) << comma.err;
    EXPECT_NE(comma.out.find("1,2,\"20,379\",\"-14,165\""), std::string::npos) << comma.out;
    const CliRun dipole = Execute(Args("geometry --freq 299.792458 --kind dipole --element 1:0,0 --element 2:0.25,0 --format json"));
    EXPECT_NE(dipole.out.find("\"R\": 40.7"), std::string::npos) << dipole.out;
}

TEST(GeometryCli, BadInputIsOneLineAndStatus2)
{
    struct Case {
        const char* Args;
        const char* Err;
    };
    const Case cases[] = {
        {"geometry --element 1:0,0", "orvet-duna-cli: geometry needs --freq MHZ\n"},
        {"geometry --freq 7.1 --element 1:0,0 --element 2:0,0", "orvet-duna-cli: elements 1 and 2 stand at one place\n"},
        {"geometry --freq 7.1 --element 1:0,0 --element 3:1,0", "orvet-duna-cli: --element: give elements 1 to N, each once (element 2 is missing)\n"},
        {"geometry --freq 7.1 --kind yagi --element 1:0,0", "orvet-duna-cli: --kind 'yagi': expected monopole|dipole\n"},
        {"geometry --freq 7.1 --length 180 --element 1:0,0", "orvet-duna-cli: element length (degrees): must lie between 0 and 180 for monopoles, 360 for dipoles, ends excluded\n"},
        {"geometry --freq 7.1 --element 1:0,x", "orvet-duna-cli: element 1: y: not a number\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        const CliRun r = Execute(Args(c.Args));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.Err);
        EXPECT_EQ(r.out, "");
    }
}

class PatternCli : public ::testing::Test {
protected:
    // The two-element example in current mode: 1/0 and 1/-90.
    QString Design(bool withLayout)
    {
        Duna::Design::TDesign d;
        d.CurrentMode = true;
        d.Rows[1].Magnitude = d.Rows[2].Magnitude = QStringLiteral("1");
        d.Rows[2].Phase = QStringLiteral("-90");
        d.CutListSettings.Frequency = QStringLiteral("7.1");
        d.Geometry.Present = withLayout;
        d.Geometry.InWavelengths = true;
        d.Geometry.Elements[2].X = QStringLiteral("0.25");
        const QString path = m_dir.filePath(withLayout ? QStringLiteral("pair.duna") : QStringLiteral("none.duna"));
        EXPECT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(PatternCli, FiguresAndTableInEveryFormat)
{
    const QString file = Design(true);
    const CliRun text = Execute({QStringLiteral("pattern"), file, QStringLiteral("--step"), QStringLiteral("90")});
    EXPECT_EQ(text.status, 0) << text.err;
    // The beam toward +x, the lagging element: east, bearing 90.
    EXPECT_EQ(text.out, "currents  gain_db  power_into  front_to_back_db  front_to_rear_db  max_bearing_deg  beamwidth_deg\n"
                        "  design    3.010    elements               inf              3.01             90.0          180.0\n"
                        "\n"
                        "bearing_deg  relative_db\n"
                        "        0.0        -3.01\n"
                        "       90.0         0.00\n"
                        "      180.0        -3.01\n"
                        "      270.0         -inf\n");
    const CliRun json = Execute({QStringLiteral("pattern"), file, QStringLiteral("--format=json"),
                                 QStringLiteral("--elevation"), QStringLiteral("0,0"), QStringLiteral("--separator"),
                                 QStringLiteral(",")});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"front_to_back_db\": \"inf\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"power_into\": \"elements\""), std::string::npos);
    EXPECT_NE(json.out.find("\"real_cables\": null"), std::string::npos); // no impedances for the lines
    EXPECT_NE(json.out.find("\"gain_db\": 3.01"), std::string::npos);
    // JSON keeps the azimuth (from +x) its readers take, the bearing beside.
    EXPECT_NE(json.out.find("\"max_azimuth_deg\": 0"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"max_bearing_deg\": 90"), std::string::npos);
    EXPECT_NE(json.out.find("\"azimuth_deg\": 90"), std::string::npos); // the row at bearing 0
    EXPECT_NE(json.out.find("\"relative_db\": \"-inf\""), std::string::npos);
    const CliRun csv = Execute({QStringLiteral("pattern"), file, QStringLiteral("--format"), QStringLiteral("csv"),
                                QStringLiteral("--step"), QStringLiteral("180")});
    EXPECT_EQ(csv.out, "currents,gain_db,power_into,front_to_back_db,front_to_rear_db,max_bearing_deg,beamwidth_deg\n"
                       "design,3.010,elements,inf,3.01,90.0,180.0\n"
                       "\n"
                       "bearing_deg,relative_db\n0.0,-3.01\n180.0,-3.01\n");

    const CliRun none = Execute({QStringLiteral("pattern"), Design(false)});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("has no array layout"), std::string::npos) << none.err;
}

// The layout and the drive on the command line alone, as for every other
// command: the rows, the mode, and geometry's layout options, the element
// length named --element-length here, --length being a row's line.
TEST_F(PatternCli, DesignAndLayoutFromTheCommandLine)
{
    const QString rows = QStringLiteral("pattern --row 1:1,0,36.54,0 --row 2:1,%1,36.54,0 --mode current ");
    const OutputCase cases[] = {
        // Two broad lobes at +-65.4: the half-power arc runs through 0 from
        // -146.4 to +146.4.
        {"two broad lobes", rows.arg("-30") + "--freq 299.792458 --element 1:0,0 --element 2:0.2,0 --step 180", 0,
         "currents  gain_db  power_into  front_to_back_db  front_to_rear_db  max_bearing_deg  beamwidth_deg\n"
         "  design    0.946    elements              1.25              0.00             24.6          292.9\n"
         "\n"
         "bearing_deg  relative_db\n"
         "        0.0        -0.30\n"
         "      180.0        -0.30\n"},
        // A tenth of a wave apart in phase: never down to half power.
        {"never half power",
         rows.arg("0") + "--freq=299.792458 --element 1:0,0 --element 2:0.1,0 --step 360 --format csv", 0,
         "currents,gain_db,power_into,front_to_back_db,front_to_rear_db,max_bearing_deg,beamwidth_deg\n"
         "design,0.176,elements,0.00,0.00,0.0,none\n"
         "\n"
         "bearing_deg,relative_db\n0.0,0.00\n"},
        // Half-wave dipoles (the kind's length) and their quarter-wave
        // spacing in metres under a decimal comma: the same figures as the
        // monopoles' pair.
        {"dipoles", QStringLiteral("pattern --separator , --row 1:1;0;73;0 --row 2:1;-90;73;0 --freq 7,1 --kind dipole "
                                   "--radius 5 --element 1:0;0 --element 2:10,556;0 --step 360"),
         0,
         "currents  gain_db  power_into  front_to_back_db  front_to_rear_db  max_bearing_deg  beamwidth_deg\n"
         "  design    3,010    elements            105,37              3,01             90,0          180,0\n"
         "\n"
         "bearing_deg  relative_db\n"
         "        0,0        -3,01\n"},
    };
    ExpectOutputs(cases);
    // The element's length: --element-length in both commands, --length
    // only in geometry; here it is a line's.
    const CliRun shorter = Execute(Args("pattern --row 1:1,0,36.54,0 --freq 7.1 --element 1:0,0 --element-length 60 "
                                        "--format json"));
    EXPECT_EQ(shorter.status, 0) << shorter.err;
    const CliRun geometry =
        Execute(Args("geometry --freq 7.1 --element 1:0,0 --element 2:5,0 --element-length 60 --format csv"));
    EXPECT_EQ(geometry.out, Execute(Args("geometry --freq 7.1 --element 1:0,0 --element 2:5,0 --length 60 "
                                         "--format csv")).out);
    EXPECT_NE(geometry.out, Execute(Args("geometry --freq 7.1 --element 1:0,0 --element 2:5,0 --format csv")).out);

    struct Bad {
        const char* Args;
        const char* Err;
    };
    const Bad bad[] = {
        {"pattern --row 1:1,0,36.54,0 --freq 7.1",
         "orvet-duna-cli: the design has no array layout (give --element N:X,Y, or make one in the window)\n"},
        {"pattern --row 1:1,0,36.54,0 --freq 7.1 --element 1:0,0 --length 90",
         "orvet-duna-cli: --length '90': expected ROW:WAVELENGTHS\n"},
        {"pattern --row 1:1,0,36.54,0 --freq 7.1 --element 2:0,0",
         "orvet-duna-cli: --element: give elements 1 to N, each once (element 1 is missing)\n"},
        {"pattern --row 1:1,0,36.54,0 --freq 7.1 --element 1:0,0 --kind yagi",
         "orvet-duna-cli: --kind 'yagi': expected monopole|dipole\n"},
        {"pattern --row 1:1,0,36.54,0 --freq 7.1 --element 1:0,0 --element-length 200",
         "orvet-duna-cli: element length (degrees): must lie between 0 and 180 for monopoles, 360 for dipoles, ends "
         "excluded\n"},
        {"geometry --freq 7.1 --element 1:0,0 --length 90 --element-length 80",
         "orvet-duna-cli: --element-length and --length both give the element length\n"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.Args);
        const CliRun r = Execute(Args(b.Args));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, b.Err);
        EXPECT_EQ(r.out, "");
    }
}

// The worked two-element example with its lines cut at least 100 m long in
// RG-213: the feed system's currents give the second row, its gain on the
// power into the junction (the window's figures with real cables, worked
// by hand in tests/app/ActualPatternTest.cpp; with I2 = 0.9127∠−93.93° the
// same hand finds the rear's best at 3.30 dB down and half power at
// +-87.62°).
TEST_F(PatternCli, RealCablesInEveryFormat)
{
    Duna::Design::TDesign d = FeedSystemExample('.');
    d.Geometry.Present = true;
    d.Geometry.InWavelengths = true;
    d.Geometry.Elements[2].X = QStringLiteral("0.25");
    // The lines' lengths come from the command line.
    for (int r : {1, 2}) {
        d.CutListSettings.Rows[size_t(r)].MinimumLength = QStringLiteral("100");
        d.Rows[size_t(r)].Slider = d.Rows[size_t(r)].FineCount = 0;
        d.Rows[size_t(r)].LineLen = 0;
    }
    const QString file = m_dir.filePath(QStringLiteral("example.duna"));
    ASSERT_TRUE(Duna::Design::WriteDesignFile(file, d).Ok());
    auto run = [&file](QStringList options) {
        return Execute(QStringList{QStringLiteral("pattern"), file, QStringLiteral("--step=360")} + options);
    };
    const QStringList lengths = Args("--length 1:0.2204 --length 2:0.4262");

    const CliRun text = run(lengths);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "   currents  gain_db  power_into  front_to_back_db  front_to_rear_db  max_bearing_deg  beamwidth_deg\n"
              "     design    3.010    elements               inf              3.01             90.0          180.0\n"
              "real_cables    1.528    junction             24.87              3.30             90.0          175.2\n"
              "\n"
              "bearing_deg  relative_db\n"
              "        0.0        -3.01\n");
    const CliRun csv = run(Args("--format=csv --separator=, --length 1:0,2204 --length 2:0,4262"));
    EXPECT_EQ(csv.out, "currents,gain_db,power_into,front_to_back_db,front_to_rear_db,max_bearing_deg,beamwidth_deg\n"
                       "design,\"3,010\",elements,inf,\"3,01\",\"90,0\",\"180,0\"\n"
                       "real_cables,\"1,528\",junction,\"24,87\",\"3,30\",\"90,0\",\"175,2\"\n"
                       "\n"
                       "bearing_deg,relative_db\n\"0,0\",\"-3,01\"\n");
    const CliRun json = run(lengths + Args("--format json"));
    const QJsonObject real = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                 .object()[QStringLiteral("real_cables")]
                                 .toObject();
    EXPECT_NEAR(real[QStringLiteral("gain_db")].toDouble(), 1.5283, 0.0005) << json.out;
    EXPECT_NEAR(real[QStringLiteral("front_to_back_db")].toDouble(), 24.8656, 0.0005);
    EXPECT_EQ(real[QStringLiteral("power_into")].toString(), "junction");

    // --length N:L is a line's length: the second line a little shorter
    // turns the real cables' currents, not the design's.
    const CliRun shorter = run(Args("--length 1:0.2204 --length 2:0.4"));
    EXPECT_EQ(shorter.status, 0) << shorter.err;
    EXPECT_NE(shorter.out.find("     design    3.010"), std::string::npos) << shorter.out;
    EXPECT_EQ(shorter.out.find("real_cables    1.528"), std::string::npos) << shorter.out;
}

} // namespace
