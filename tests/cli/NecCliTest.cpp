// The NEC-2 commands: the deck the program runs for a design's layout, the
// matrix nec2c gives printed three ways, a user's deck with named feeds,
// and a bad option or a failed run as one line and exit status 2.
#include "CliRun.h"

#include "design/DesignFile.h"
#include "nec/NecRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// FindEngine gives an empty path when nec2c cannot be found. The tests that run the engine then
// skip, while deck writing and the refusals run without it.
bool HaveEngine() { return !Duna::Nec::FindEngine(QStringLiteral("nec2c")).isEmpty(); }

class NecCli : public ::testing::Test {
protected:
    // Quarter-wave monopoles of 1 mm wire at 3.55 MHz, a quarter wave apart
    // (one of them: the single element).
    QString Design(int count)
    {
        Duna::Design::TDesign d;
        d.CutListSettings.Frequency = QStringLiteral("3.55");
        // Count 0 writes a design with no layout, but Count is still set to 1.
        d.Geometry.Present = count > 0;
        d.Geometry.Count = std::max(count, 1);
        // Positions are in wavelengths: element 2 stands 0.25 wavelength along X. The layout
        // deck's wire height, 21.1121449296 m, is the quarter wave at 3.55 MHz.
        d.Geometry.InWavelengths = true;
        d.Geometry.WireRadiusMm = QStringLiteral("1");
        d.Geometry.Elements[2].X = QStringLiteral("0.25");
        // In the layout's matrix, element 2's 5 ohm ground loss is added to its self resistance.
        d.Geometry.Elements[2].GroundLoss = QStringLiteral("5");
        // The count in the name keeps Design(0) and Design(2) from overwriting each other within
        // one test.
        const QString path = m_dir.filePath(QStringLiteral("layout%1.duna").arg(count));
        // EXPECT, not ASSERT: gtest's ASSERT macros need a function returning void, and this one
        // returns a path.
        EXPECT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());
        return path;
    }
    // Writes text to name in the temporary directory. The QFile closes when it leaves scope at the
    // return.
    QString File(const char* name, const char* text)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QTemporaryDir m_dir;
};

// This only writes the deck, so it needs no engine. One element gives one 21-segment wire of 1 mm
// radius, written 0.001 m, over perfect ground. The 2-point sweep gives one FR, EX, XQ block per
// frequency, 3.5 then 3.6, while the comment card still names the design's 3.55 MHz.
TEST_F(NecCli, DeckOfTheLayout)
{
    const CliRun r = Execute({QStringLiteral("nec-deck"), Design(1), QStringLiteral("--sweep"), QStringLiteral("3.5:3.6:2")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "CM ORVET-DUNA layout at 3.55 MHz, elements: 1, monopoles over perfect ground\n"
                     "CE\n"
                     "GW 1 21 0 0 0 0 0 21.1121449296 0.001\n"
                     "GE 1 0 0 0 0 0 0 0 0\n"
                     "GN 1 0 0 0 0 0 0 0 0 0\n"
                     "PT -1 0 0 0\n"
                     "FR 0 1 0 0 3.5 0\nEX 0 1 1 0 1 0\nXQ\n"
                     "FR 0 1 0 0 3.6 0\nEX 0 1 1 0 1 0\nXQ\n"
                     "EN\n");
}

TEST_F(NecCli, MatrixInEveryFormat)
{
    if (!HaveEngine())
        GTEST_SKIP() << "nec2c is not installed";
    const QString design = Design(2);
    const CliRun json = Execute({QStringLiteral("nec"), design, QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(o.value(QStringLiteral("source")).toString(), QStringLiteral("layout"));
    // The 2-by-2 matrix is flattened row by row: index 0 is (1,1), 1 is (1,2), 2 is (2,1) and 3 is
    // (2,2).
    const QJsonArray m = o.value(QStringLiteral("matrix")).toArray();
    ASSERT_EQ(m.size(), 4);
    auto at = [&m](int k, const char* key) { return m[k].toObject().value(QString::fromLatin1(key)).toDouble(); };
    EXPECT_NEAR(at(0, "R"), 38.468, 0.05);
    EXPECT_NEAR(at(1, "X"), -16.190, 0.05);
    // (2,2) exceeds (1,1) by the 5 ohm ground loss, and the two mutual entries must be identical.
    EXPECT_NEAR(at(3, "R"), 38.468 + 5.0, 0.05); // element 2's ground loss
    EXPECT_EQ(at(2, "R"), at(1, "R"));
    EXPECT_EQ(at(0, "freq_mhz"), 3.55);

    // The same numbers as text and CSV, under the decimal comma too.
    const CliRun csv = Execute({QStringLiteral("nec"), design, QStringLiteral("--format"), QStringLiteral("csv"),
                                QStringLiteral("--separator"), QStringLiteral(",")});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const QStringList lines = QString::fromStdString(csv.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header plus the four entries. Under the comma, each field holding a decimal is quoted:
    // the frequency with six decimals, R and X with three. The element numbers i and j hold no
    // separator and are left bare.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("freq_mhz,i,j,R,X"));
    EXPECT_EQ(lines[2], QStringLiteral("\"3,550000\",1,2,\"%1\",\"%2\"")
                            .arg(QString::number(at(1, "R"), 'f', 3).replace('.', ','))
                            .arg(QString::number(at(1, "X"), 'f', 3).replace('.', ',')));
    const CliRun text = Execute({QStringLiteral("nec"), design});
    ASSERT_EQ(text.status, 0);
    // Text output holds element 2's reactance at three decimals under a point.
    EXPECT_NE(text.out.find(QString::number(at(3, "X"), 'f', 3).toStdString()), std::string::npos) << text.out;
}

TEST_F(NecCli, UsersDeckWithNamedFeedsAndASweep)
{
    if (!HaveEngine())
        GTEST_SKIP() << "nec2c is not installed";
    // Two 21-segment quarter-wave wires for 3.55 MHz, tagged 5 and 7, with the deck's own EX card
    // and an FR card at 7 MHz.
    const QString deck = File("pair.nec", "CM pair\nCE\nGW 5 21 0 0 0 0 0 21.1121449296 0.001\n"
                                          "GW 7 21 21.1121449296 0 0 21.1121449296 0 21.1121449296 0.001\n"
                                          "GE 1\nGN 1\nEX 0 5 3 0 1 0\nFR 0 1 0 0 7 0\nEN\n");
    // Design(0) has no layout, so the deck is the only model.
    const CliRun r = Execute({QStringLiteral("nec"), Design(0), QStringLiteral("--deck"), deck, QStringLiteral("--feed"),
                              QStringLiteral("2:7,1"), QStringLiteral("--feed"), QStringLiteral("1:5,1"),
                              QStringLiteral("--sweep"), QStringLiteral("3.5:3.6:3"), QStringLiteral("--format"),
                              QStringLiteral("json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(o.value(QStringLiteral("source")).toString(), QStringLiteral("deck"));
    // The feeds were given out of order, yet feeds[1] is element 2 with tag 7, so feeds are listed
    // by element number.
    EXPECT_EQ(o.value(QStringLiteral("feeds")).toArray()[1].toObject().value(QStringLiteral("tag")).toInt(), 7);
    const QJsonArray m = o.value(QStringLiteral("matrix")).toArray();
    // The 3-point sweep replaces the deck's FR card at 7 MHz: 3 points times 4 entries gives 12.
    // m[4] is the first entry of the second point, at 3.55 MHz, and m[7] is its (2,2).
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m[4].toObject().value(QStringLiteral("freq_mhz")).toDouble(), 3.55);
    // No ground loss from the design: the deck is the whole model.
    EXPECT_NEAR(m[7].toObject().value(QStringLiteral("R")).toDouble(), 38.468, 0.05);
}

// None of these cases skips without the engine, so each refusal is expected before any engine run.
// one.nec's only wire has 21 segments, so segment 22 names none. With --feed 2:1,1 alone, element
// 1 is missing. unknown.nec's fourth line is an SY card.
TEST_F(NecCli, BadInputIsOneLineAndStatus2)
{
    const QString pair = Design(2);
    const QString none = Design(0);
    const QString unknown = File("unknown.nec", "CM\nGW 1 21 0 0 0 0 0 20 0.001\nGE 1\nSY a=1\n");
    const QString one = File("one.nec", "CM\nGW 1 21 0 0 0 0 0 20 0.001\nGE 1\nEX 0 1 1 0 1 0\n");
    const struct {
        const char* Name;
        QStringList Args;
        // Err is a std::string so that the expected message can be built around the temporary
        // paths.
        std::string Err;
    } cases[] = {
        {"no layout", {QStringLiteral("nec"), none},
         "orvet-duna-cli: design file '" + none.toStdString() +
             "' has no array layout (give --deck FILE, or make a layout in the window)\n"},
        {"feed without a deck", {QStringLiteral("nec"), pair, QStringLiteral("--feed"), QStringLiteral("1:1,1")},
         "orvet-duna-cli: --feed names the feeds of a deck: give --deck FILE\n"},
        {"radius with a deck", {QStringLiteral("nec"), none, QStringLiteral("--deck"), one, QStringLiteral("--radius"), QStringLiteral("2")},
         "orvet-duna-cli: --radius is the layout's wire; a deck gives its own\n"},
        {"feed's shape", {QStringLiteral("nec"), none, QStringLiteral("--deck"), one, QStringLiteral("--feed"), QStringLiteral("1:1")},
         "orvet-duna-cli: --feed '1:1': expected N:TAG,SEG with N from 1 to 4\n"},
        {"a feed missing", {QStringLiteral("nec"), none, QStringLiteral("--deck"), one, QStringLiteral("--feed"), QStringLiteral("2:1,1")},
         "orvet-duna-cli: --feed: give elements 1 to N, each once (element 1 is missing)\n"},
        {"feed names no segment", {QStringLiteral("nec"), none, QStringLiteral("--deck"), one, QStringLiteral("--feed"), QStringLiteral("1:1,22")},
         "orvet-duna-cli: '" + one.toStdString() + "': the feed of element 1 (tag 1, segment 22) names no segment of the deck\n"},
        {"unknown card", {QStringLiteral("nec-deck"), none, QStringLiteral("--deck"), unknown},
         "orvet-duna-cli: '" + unknown.toStdString() + "': NEC deck, line 4: card 'SY a=1' is not supported\n"},
        {"no deck file", {QStringLiteral("nec"), none, QStringLiteral("--deck"), m_dir.filePath(QStringLiteral("absent.nec"))},
         "orvet-duna-cli: cannot read NEC deck '" + m_dir.filePath(QStringLiteral("absent.nec")).toStdString() +
             "': No such file or directory\n"},
        {"sweep's shape", {QStringLiteral("nec"), pair, QStringLiteral("--sweep"), QStringLiteral("3.5:3.6")},
         "orvet-duna-cli: --sweep '3.5:3.6': expected F1:F2:N (MHz, MHz, 2 to 10001 points)\n"},
        {"frequency", {QStringLiteral("nec"), pair, QStringLiteral("--freq"), QStringLiteral("-1")},
         "orvet-duna-cli: --freq '-1': expected MHz above 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliRun r = Execute(c.Args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.Err);
        EXPECT_EQ(r.out, "");
    }
}

// analyze --impedances nec: the engine's matrix at f0 where --self and
// --mutual would put it, so both give one analysis.
TEST_F(NecCli, AnalyzeTakesTheEnginesMatrix)
{
    if (!HaveEngine())
        GTEST_SKIP() << "nec2c is not installed";
    const QString design = Design(2);
    const CliRun nec = Execute({QStringLiteral("nec"), design, QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(nec.status, 0) << nec.err;
    const QJsonArray m =
        QJsonDocument::fromJson(QByteArray::fromStdString(nec.out)).object().value(QStringLiteral("matrix")).toArray();
    // z(k) writes entry k as R,X with three decimals and a point, the form that --self and
    // --mutual take under --separator ".". z(0) and z(3) are the two selfs, and z(1) is the
    // mutual.
    auto z = [&m](int k) {
        return QString::number(m[k].toObject().value(QStringLiteral("R")).toDouble(), 'f', 3) + QLatin1Char(',') +
               QString::number(m[k].toObject().value(QStringLiteral("X")).toDouble(), 'f', 3);
    };
    const QStringList common = {QStringLiteral("analyze"), design, QStringLiteral("--format"), QStringLiteral("json"),
                                QStringLiteral("--separator"), QStringLiteral("."), QStringLiteral("--row"),
                                QStringLiteral("1:1,0,22.375,-20.38,50"), QStringLiteral("--row"),
                                QStringLiteral("2:1,-90,50.705,20.38,50"), QStringLiteral("--length"),
                                QStringLiteral("1:0.2204"), QStringLiteral("--length"), QStringLiteral("2:0.4262")};
    const CliRun byEngine = Execute(common + QStringList{QStringLiteral("--impedances"), QStringLiteral("nec")});
    const CliRun byHand = Execute(common + QStringList{QStringLiteral("--self"), QStringLiteral("1:") + z(0),
                                                       QStringLiteral("--self"), QStringLiteral("2:") + z(3),
                                                       QStringLiteral("--mutual"), QStringLiteral("1-2:") + z(1)});
    ASSERT_EQ(byEngine.status, 0) << byEngine.err;
    ASSERT_EQ(byHand.status, 0) << byHand.err;
    const QJsonObject a = QJsonDocument::fromJson(QByteArray::fromStdString(byEngine.out)).object();
    const QJsonObject b = QJsonDocument::fromJson(QByteArray::fromStdString(byHand.out)).object();
    // The element and junction results must be equal as whole JSON values. The check two lines
    // below keeps two absent values from passing as equal.
    EXPECT_EQ(a.value(QStringLiteral("elements")), b.value(QStringLiteral("elements")));
    EXPECT_EQ(a.value(QStringLiteral("junction")), b.value(QStringLiteral("junction")));
    EXPECT_FALSE(a.value(QStringLiteral("elements")).toArray().isEmpty());

    // "nec" is the only value that --impedances accepts.
    const CliRun other = Execute(common + QStringList{QStringLiteral("--impedances"), QStringLiteral("emf")});
    EXPECT_EQ(other.status, 2);
    EXPECT_EQ(other.err, "orvet-duna-cli: --impedances 'emf': expected nec\n");
}

// Without the engine on the path the command says which package to install.
TEST_F(NecCli, MissingEngineNamesThePackage)
{
    // The design is written before PATH is narrowed to the temporary directory, which holds no
    // nec2c. PATH is restored right after the run, before any expectation is checked.
    const QString design = Design(2);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_dir.path().toLocal8Bit());
    const CliRun r = Execute({QStringLiteral("nec"), design});
    qputenv("PATH", path);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orvet-duna-cli: nec2c not found: install the package nec2c\n");
}

} // namespace
