// orvet-duna-cli directions: the relay states of a preset's layout, one
// result printed three ways, and what stops it.
#include "CliRun.h"
#include "PresetDesign.h"

#include "design/DesignFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using namespace Duna;

// Fixture owning a temporary directory for the design files each test writes; Run turns a one-line
// command into arguments.
class DirectionsCliTest : public ::testing::Test {
protected:
    // Lives as long as the test, so every path Write returns stays readable until the test ends.
    QTemporaryDir dir;

    QString Write(const Design::TDesign& d, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // A failed write is recorded but not fatal, so the path is still returned and the later
        // run reports the missing file.
        EXPECT_TRUE(Design::WriteDesignFile(path, d).Ok());
        return path;
    }
    // Splits on single spaces and drops empty parts, so a path containing a space would become two
    // arguments.
    static CliRun Run(const QString& line) { return Execute(line.split(' ', Qt::SkipEmptyParts)); }
};

TEST_F(DirectionsCliTest, SquareStatesTheSameThreeWays)
{
    const QString path = Write(PresetDesign(Geometry::TPreset::FourSquare, 0), "square.duna");
    const CliRun json = Run(QStringLiteral("directions --format json ") + path);
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                .object()[QStringLiteral("directions")]
                                .toArray();
    ASSERT_EQ(rows.size(), 4);
    // The expected line-to-element map of each relay state in order; state k's design bearing is
    // 45 + 90k degrees, e.g. state 1 at 135.
    const char* maps[] = {"1>1 2>2 3>3 4>4", "1>3 2>1 3>4 4>2", "1>4 2>3 3>2 4>1", "1>2 2>4 3>1 4>3"};
    const QJsonObject first = rows[0].toObject();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const QJsonObject r = rows[k].toObject();
        EXPECT_EQ(r[QStringLiteral("line_to_element")].toString(), QString::fromLatin1(maps[k]));
        EXPECT_NEAR(r[QStringLiteral("design_bearing_deg")].toDouble(), 45.0 + 90.0 * k, 0.05);
        // Every state must repeat the first state's figures within 1e-6; only the map and the
        // bearing differ between states.
        for (const char* same : {"gain_dB", "fb_dB", "err_dB", "err_deg", "Zj_re", "Zj_im", "SWR"})
            EXPECT_NEAR(r[QLatin1String(same)].toDouble(), first[QLatin1String(same)].toDouble(), 1e-6) << same;
    }
    EXPECT_NE(first[QStringLiteral("err_dB")].toDouble(), 0.0); // lossy lines of unequal length

    // The same figures in CSV and text: a header and a line per state.
    const CliRun csv = Run(QStringLiteral("directions --format csv --separator , ") + path);
    ASSERT_EQ(csv.status, 0) << csv.err;
    // trimmed drops the final newline, so five lines are the header and one per state.
    const QStringList lines = QString::fromStdString(csv.out).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("direction,line_to_element,design_bearing_deg,")));
    // lines[2] is direction 2, bearing 135; with a comma separator its value 135,0 holds the
    // separator and so is quoted.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2,1>3 2>1 3>4 4>2,\"135,0\","))) << lines[2].toStdString();
    const CliRun text = Run(QStringLiteral("directions ") + path);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("compass"), std::string::npos);
    EXPECT_NE(text.out.find("1>4 2>3 3>2 4>1"), std::string::npos);
}

TEST_F(DirectionsCliTest, ListedPermutationsAndWhatStopsThem)
{
    const QString inLine = Write(PresetDesign(Geometry::TPreset::InLine, 0), "inline.duna");
    Design::TDesign plain = PresetDesign(Geometry::TPreset::InLine, 0);
    // Clearing the preset kind leaves the same layout without a named preset, so states must come
    // from --permutation.
    plain.Geometry.Preset = Design::TPresetKind::None;
    const QString unnamed = Write(plain, "plain.duna");

    const CliRun listed =
        Run(QStringLiteral("directions --format csv --permutation 3,2,1 --permutation 2,1,3 ") + unnamed);
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Two permutations give the header plus two state lines.
    EXPECT_EQ(QString::fromStdString(listed.out).trimmed().split('\n').size(), 3);

    struct TCase {
        const char* Name;
        QString Line;
        const char* Message;
    } cases[] = {
        {"no preset", QStringLiteral("directions ") + unnamed, "give --permutation for each relay state"},
        {"an element twice", QStringLiteral("directions --permutation 1,2,3 --permutation 1,1,2 ") + inLine,
         "permutation 2: expected each element's row once"},
        {"not a row", QStringLiteral("directions --permutation 1,x,3 ") + inLine, "expected element rows"},
    };
    // Each failure must give status 2, nothing on stdout, and stderr containing the message, which
    // may carry a prefix.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliRun r = Run(c.Line);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.Message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
