// The feed-system analysis from the command line: the worked two-element
// example given inline, its figures in JSON under the loss options, the
// text and CSV forms under either separator, the inputs that stop it, and
// the figures with real cables that solve adds to every solution.
#include "CliRun.h"

#include "cutlist/CutList.h"
#include "design/DesignFile.h"
#include "geometry/ArrayGeometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Z11 = Z22 = 36.54, Z12 = 20.38 - j14.165 ohms; 1 at 0 and -90 degrees.
const QString Example = QStringLiteral(
    "--separator . --row 1:1,0,22.375,-20.38,50 --row 2:1,-90,50.705,20.38,50 --self 1:36.54,0 --self 2:36.54,0 "
    "--mutual 1-2:20.38,-14.165");
// Line lengths in wavelengths for rows 1 and 2, appended to Example in each analyze run of it.
const QString AtLengths = QStringLiteral(" --length 1:0.2204 --length 2:0.4262");

// Checks status 0 and an empty stderr, yet still returns the parsed stdout, which is an empty
// object when it is not JSON. Arguments are split at spaces, so none may contain one.
QJsonObject Json(const QString& args)
{
    const CliRun r = Execute(args.split(' ', Qt::SkipEmptyParts));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

TEST(AnalyzeCliTest, WorkedExampleUnderTheLossOptions)
{
    struct Case {
        const char* name;
        const char* options;
        double db, deg, zjR, zjX;
    };
    // The default run and the typed loss of 1.070257 agree to every digit, so that figure is
    // RG-213's loss as applied here. Zero per-row loss reproduces --lossless. Even lossless, the
    // error at these lengths is not exactly zero.
    const Case cases[] = {
        {"RG-213 by default", "", -0.2223, -0.647, 21.972, 11.781},
        {"lossless", " --lossless", 0.0033, 0.011, 21.627, 12.089},
        {"typed: RG-213's figure at 3.55 MHz", " --loss 1.070257", -0.2223, -0.647, 21.972, 11.781},
        {"two wavelengths longer, RG-213", " --min 100", -0.7935, -3.932, 23.251, 9.463},
        {"per-row loss wins over --lossless", " --lossless --loss 1:0 --loss 2:0", 0.0033, 0.011, 21.627, 12.089},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject o = Json(QStringLiteral("analyze --format json ") + Example + AtLengths +
                                   QString::fromLatin1(c.options));
        const QJsonArray elements = o.value("elements").toArray();
        ASSERT_EQ(elements.size(), 2);
        // Each tolerance is a little over half a unit of the last digit given.
        EXPECT_NEAR(elements[1].toObject().value("error_dB").toDouble(), c.db, 0.00006);
        EXPECT_NEAR(elements[1].toObject().value("error_deg").toDouble(), c.deg, 0.0006);
        const QJsonObject j = o.value("junction").toObject();
        EXPECT_NEAR(j.value("Zj_re").toDouble(), c.zjR, 0.0006);
        EXPECT_NEAR(j.value("Zj_im").toDouble(), c.zjX, 0.0006);
        // The sweep keeps 61 points whatever the loss options.
        EXPECT_EQ(o.value("sweep").toArray().size(), 61);
    }
    const QJsonObject longer = Json(QStringLiteral("analyze --format json --min 100 ") + Example + AtLengths);
    EXPECT_NEAR(longer.value("elements").toArray()[0].toObject().value("power_share").toDouble(), 0.23817, 0.000006);
    EXPECT_NEAR(longer.value("junction").toObject().value("lines_loss_fraction").toDouble(), 0.31395, 0.000006);
    // lines[1] is row 2, which needed two whole wavelengths to reach the 100 m minimum.
    EXPECT_EQ(longer.value("lines").toArray()[1].toObject().value("added").toInt(), 2);

    const QJsonObject matched = Json(QStringLiteral("analyze --format json --lossless ") + Example + AtLengths);
    // Two L networks: the first a series inductor with a shunt capacitor, the second a series
    // capacitor with a shunt inductor.
    const QJsonArray networks = matched.value("matching").toObject().value("solutions").toArray();
    ASSERT_EQ(networks.size(), 2);
    EXPECT_NEAR(networks[0].toObject().value("series").toObject().value("uH").toDouble(), 0.5686, 0.00006);
    EXPECT_NEAR(networks[0].toObject().value("shunt").toObject().value("pF").toDouble(), 1027.0, 0.06);
    EXPECT_NEAR(networks[1].toObject().value("series").toObject().value("pF").toDouble(), 1216.3, 0.06);
    EXPECT_NEAR(networks[1].toObject().value("shunt").toObject().value("uH").toDouble(), 1.9570, 0.00006);
}

TEST(AnalyzeCliTest, SweepInTextAndCsvUnderEitherSeparator)
{
    // --sweep takes start, end and point count. Two fields are refused, and so is a falling range.
    const CliRun text = Execute((QStringLiteral("analyze --lossless --sweep 3.5:3.6:3 ") + Example + AtLengths)
                                    .split(' ', Qt::SkipEmptyParts));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("element impedances held"), std::string::npos);
    EXPECT_NE(text.out.find("series element at the junction"), std::string::npos);
    // The matching network's inductance from the JSON run appears in the text form too.
    EXPECT_NE(text.out.find("0.5686 uH"), std::string::npos) << text.out;

    QString comma = Example + AtLengths;
    // Commas become ';' before dots become commas. The other order would turn the new decimal
    // commas into ';'. "--separator ." becomes "--separator ," along the way.
    comma.replace(',', ';').replace('.', ',');
    comma.replace(QStringLiteral("--separator ,"), QStringLiteral("--separator ,"));
    const CliRun csv = Execute((QStringLiteral("analyze --format csv --lossless --sweep 3,5:3,6:3 ") + comma)
                                   .split(' ', Qt::SkipEmptyParts));
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The last table is the sweep; at 3.60 MHz +0.134 dB, -1.94 degrees.
    const QString out = QString::fromStdString(csv.out);
    const QStringList lines = out.trimmed().split('\n');
    // Each decimal field is quoted because under ',' it holds a comma.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("\"3,600000\",\"0,0000\",\"0,000\",\"0,1342\",\"-1,941\"")))
        << lines.last().toStdString();
}

TEST(AnalyzeCliTest, InputsThatStopIt)
{
    struct Case {
        const char* name;
        QString args;
        const char* says;
    };
    // Each case must fail with status 2 and an empty stdout. Its stderr must name the fragment
    // given: RG-59 has no built-in loss, so the message points to a per-row --loss.
    const Case cases[] = {
        {"a cable without a built-in loss", QStringLiteral("analyze --cable 2:RG-59 ") + Example + AtLengths,
         "--loss 2:DB100M"},
        {"no impedances", QStringLiteral("analyze --separator . --row 1:1,0,22,-20 --row 2:1,-90,50,20"),
         "self impedance"},
        {"a bad --loss", QStringLiteral("analyze --loss 2:much ") + Example + AtLengths, "--loss"},
        {"a bad --sweep", QStringLiteral("analyze --sweep 3.5:3.6 ") + Example + AtLengths, "--sweep"},
        {"a sweep backwards", QStringLiteral("analyze --sweep 3.6:3.5:11 ") + Example + AtLengths, "sweep range"},
        {"a zero-length short", QStringLiteral("analyze --lossless --separator . --row 1:1,0,0,0 --self 1:0,0"),
         "singular"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Execute(c.args.split(' ', Qt::SkipEmptyParts));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Element 2 returns power (Z12 = 30, Z22 = 10 ohms, half-wave RG-213
// lines): its line's loss is 5.348 % of the junction's power, marked, and
// has no figure in dB, which each format says its own way.
TEST(AnalyzeCliTest, LineOfAnElementThatReturnsPower)
{
    // Row 2 is driven at 0.327∠180°, which with Z12 = 30 and Z22 = 10 makes its element hand power
    // back.
    const QString returning = QStringLiteral(
        "--separator . --row 1:1,0,36.54,0,50 --row 2:0.327,180,10,0,50 --self 1:36.54,0 --self 2:10,0 "
        "--mutual 1-2:30,0 --length 1:0.5 --length 2:0.5");
    const QJsonArray lines = Json(QStringLiteral("analyze --format json ") + returning).value("lines").toArray();
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject line2 = lines[1].toObject();
    EXPECT_TRUE(line2.value("element_returns_power").toBool());
    // An element returning power has no loss in dB, but its fraction of the junction's power is
    // still given.
    EXPECT_TRUE(line2.value("loss_dB").isNull());
    EXPECT_NEAR(line2.value("loss_fraction").toDouble(), 0.0534779, 0.0000006);
    EXPECT_FALSE(lines[0].toObject().value("element_returns_power").toBool());
    EXPECT_NEAR(lines[0].toObject().value("loss_fraction").toDouble(), 0.0849965, 0.0000006);

    const CliRun csv = Execute((QStringLiteral("analyze --format csv ") + returning).split(' ', Qt::SkipEmptyParts));
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find("row,cable,loss,dB_100m,added,half_wl,m,loss_dB,loss_pct,note\n"), std::string::npos);
    // The dB field is left empty. 27.868 m is half of 55.736 m, the wavelength in RG-213 at 3.55
    // MHz.
    EXPECT_NE(csv.out.find("\n2,RG-213 (сплошной ПЭ),cable,1.0703,0,0.0,27.868,,5.348,element returns power\n"),
              std::string::npos)
        << csv.out;
    const CliRun text = Execute((QStringLiteral("analyze ") + returning).split(' ', Qt::SkipEmptyParts));
    ASSERT_EQ(text.status, 0) << text.err;
    // The text form writes "none" where the CSV leaves a blank.
    EXPECT_NE(text.out.find("27.868     none     5.348  element returns power\n"), std::string::npos) << text.out;
}

// Lossless, every solution the search found gives the design's currents
// back within what its tolerance allows; with real cables the figures
// part the solutions.
TEST(AnalyzeCliTest, SolveAddsTheFiguresWithRealCables)
{
    // Without lengths, solve searches the solutions itself.
    const QJsonObject lossless = Json(QStringLiteral("solve --format json --lossless ") + Example);
    const QJsonArray solutions = lossless.value("solutions").toArray();
    ASSERT_GE(solutions.size(), 2);
    for (const QJsonValue& v : solutions) {
        const QJsonObject s = v.toObject();
        const QJsonObject f = s.value("feed_system").toObject();
        ASSERT_TRUE(f.contains("err_dB_f0")) << QJsonDocument(s).toJson().toStdString();
        // A voltage q % off moves a current by about as much.
        const double q = s.value("quality").toDouble() / 100;
        // q is the quality as a fraction. With a quality of 1, q = 0.01 allows 20·log10(1.04) ≈
        // 0.341 dB and 0.04 rad ≈ 2.29°. 1e-9 absorbs rounding.
        EXPECT_LE(std::abs(f.value("err_dB_f0").toDouble()), 20 * std::log10(1 + 4 * q) + 1e-9);
        EXPECT_LE(std::abs(f.value("err_deg_f0").toDouble()), 4 * q * 180 / M_PI + 1e-9);
    }
    // Text: the classic columns first, the new ones last.
    const CliRun text = Execute((QStringLiteral("solve --top 1 ") + Example).split(' ', Qt::SkipEmptyParts));
    ASSERT_EQ(text.status, 0);
    const size_t head = text.out.find("rank");
    ASSERT_NE(head, std::string::npos);
    // Searching from the "rank" header keeps earlier lines out of the order check.
    EXPECT_LT(text.out.find("L_deg", head), text.out.find("Zj_re", head)) << text.out;
    EXPECT_NE(text.out.find("err_deg_sweep\n", head), std::string::npos);
    // Without impedances the output is what it was.
    const CliRun plain =
        Execute(Args("solve --top 1 --separator . --row 1:1,0,22.375,-20.38,50 --row 2:1,-90,50.705,20.38,50"));
    EXPECT_EQ(plain.out.find("Zj_re"), std::string::npos);
}

} // namespace

// A design with a layout whose impedances went to the drive section: the
// sweep takes them from the layout at each frequency; typed over on the
// command line, they are held and the output says why.
TEST(AnalyzeCliTest, SweepImpedancesFromTheLayoutOrHeldWithTheReason)
{
    // Builds a current-mode design file: two rows with fixed lengths, a cut list at 3.55 MHz, and
    // a layout in wavelengths with element 2 at X 0.25. The layout's impedances at 3.55 MHz are
    // stored into the drive settings before writing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pair.duna"));
    Duna::Design::TDesign d;
    d.Separator = '.';
    d.CurrentMode = true;
    d.Rows[1] = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("50"), true};
    d.Rows[2] = {QStringLiteral("1"), QStringLiteral("-90"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("50"), true};
    d.Rows[1].LineLen = 0.2204L;
    d.Rows[2].LineLen = 0.4262L;
    d.CutListSettings = Duna::CutList::DefaultSettings('.');
    d.CutListSettings.Frequency = QStringLiteral("3.55");
    d.Geometry.Present = true;
    d.Geometry.InWavelengths = true;
    d.Geometry.Elements[2].X = QStringLiteral("0.25");
    const Duna::Geometry::TImpedances z = Duna::Geometry::ComputeImpedances(d.Geometry, QStringLiteral("3.55"), '.');
    ASSERT_TRUE(z.Ok());
    d.DriveSettings = Duna::Geometry::WithImpedances(d.DriveSettings, z.Z, '.');
    ASSERT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());

    // The untouched file takes its impedances from the layout, with no note.
    QJsonObject o = Json(QStringLiteral("analyze --format json --lossless ") + path);
    EXPECT_EQ(o[QStringLiteral("impedances_source")].toString(), QStringLiteral("geometry"));
    EXPECT_FALSE(o[QStringLiteral("impedances_held")].toBool());
    EXPECT_TRUE(o[QStringLiteral("impedances_note")].isNull());

    // A typed --mutual replaces one of the stored impedances, so they no longer match the layout
    // and are held at their f0 values.
    o = Json(QStringLiteral("analyze --format json --lossless --mutual 1-2:20,-14 ") + path);
    EXPECT_EQ(o[QStringLiteral("impedances_source")].toString(), QStringLiteral("held"));
    EXPECT_EQ(o[QStringLiteral("impedances_note")].toString(),
              QStringLiteral("element impedances held at their f0 values: the drive impedances are not the "
                             "geometry's at the design frequency"));

    CliRun r = Execute({QStringLiteral("analyze"), QStringLiteral("--lossless"), path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nsweep (element impedances from the geometry at each frequency):\n"), std::string::npos);
    // No note line appears when the impedances come from the layout.
    EXPECT_EQ(r.out.find("note: "), std::string::npos);
    r = Execute({QStringLiteral("analyze"), QStringLiteral("--lossless"), QStringLiteral("--mutual"),
                 QStringLiteral("1-2:20,-14"), path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nsweep (element impedances held at their f0 values):\nnote: element impedances held at "
                         "their f0 values: the drive impedances are not the geometry's at the design frequency\n"),
              std::string::npos)
        << r.out;
}
