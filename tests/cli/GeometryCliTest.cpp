// The geometry and pattern commands: the matrix of a layout, the figures of
// a design's layout in its table's drive, in every format and under both
// separators, and the bad inputs as one line and status 2.
#include "CliRun.h"

#include "design/DesignFile.h"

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
    EXPECT_EQ(text.out, "gain_db  front_to_back_db  front_to_rear_db  max_azimuth_deg  beamwidth_deg\n"
                        "  3.010               inf              3.01              0.0          180.0\n"
                        "\n"
                        "azimuth_deg  relative_db\n"
                        "        0.0         0.00\n"
                        "       90.0        -3.01\n"
                        "      180.0         -inf\n"
                        "      270.0        -3.01\n");
    const CliRun json = Execute({QStringLiteral("pattern"), file, QStringLiteral("--format=json"),
                                 QStringLiteral("--elevation"), QStringLiteral("0,0"), QStringLiteral("--separator"),
                                 QStringLiteral(",")});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"front_to_back_db\": \"inf\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"gain_db\": 3.01"), std::string::npos);
    EXPECT_NE(json.out.find("\"relative_db\": \"-inf\""), std::string::npos);
    const CliRun csv = Execute({QStringLiteral("pattern"), file, QStringLiteral("--format"), QStringLiteral("csv"),
                                QStringLiteral("--step"), QStringLiteral("180")});
    EXPECT_EQ(csv.out, "azimuth_deg,relative_db\n0.0,0.00\n180.0,-inf\n");

    const CliRun none = Execute({QStringLiteral("pattern"), Design(false)});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("has no array layout"), std::string::npos) << none.err;
}

} // namespace
