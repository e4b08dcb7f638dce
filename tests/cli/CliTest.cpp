// orvet-duna-cli from its command line: exact output and exit status for
// argument rows, one line on stderr for every bad usage, golden JSON, and
// the executable's libraries.
#include "CliRun.h"
#include "cutlist/CutList.h"
#include "DesignSource.h"

#include "design/DesignFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using Duna::Cli::TCommandLine;

namespace {

const QString ClassicRows = ClassicRowOptions() + QStringLiteral(" --mode current --length 1:0.2239");

// Each case runs in this process through ExpectOutputs, which checks the status and an empty
// stderr, and compares stdout exactly unless the case leaves it as nullptr.
TEST(CliOutput, ArgumentRowsGiveExactOutput)
{
    // Status 0 means success and status 1 means a search that found nothing, which still prints
    // "no solution" or {"found": false}. Status 2 is kept for bad usage. Search output adds a
    // tolerance column, and the lengths it reports (0.0100 and 0.2598) are the ones it found, not
    // the --length values it was given.
    const OutputCase cases[] = {
        {"table as text", QStringLiteral("table --separator . ") + ClassicRows, 0,
         "row       E       jE            E_hint   SWR     Rtr     Xtr  L_deg    L_wl\n"
         "  1  3.4284   46.064  46.1914  85.7435  2.83  43.484  50.271  80.60  0.2239\n"
         "  2  20.000  -51.000   54.781  -68.587  1.48  51.000  20.000   0.00  0.0000\n"
         "\n"
         "R_par  X_par\n"
         " 25.7   17.3\n"},
        // Under a decimal comma the fields are separated by ';' and every
        // number holding a comma is quoted; one number a field, unpadded,
        // the hint as its magnitude and angle.
        {"table as CSV with a decimal comma",
         QStringLiteral("table --format csv --separator , ") + ClassicRowOptions(';') + QStringLiteral(" --length 1:0,2239"),
         0,
         "row,E,jE,E_mag,E_deg,SWR,Rtr,Xtr,L_deg,L_wl,R_par,X_par\n"
         "1,\"3,4284\",\"46,064\",\"46,1914\",\"85,7435\",\"2,83\",\"43,484\",\"50,271\",\"80,60\",\"0,2239\",\"25,7\",\"17,3\"\n"
         "2,\"20,000\",\"-51,000\",\"54,781\",\"-68,587\",\"1,48\",\"51,000\",\"20,000\",\"0,00\",\"0,0000\",\"25,7\",\"17,3\"\n"},
        // An unchecked row is not printed and not joined; a length of one
        // wavelength is the slider's end.
        {"unchecked row and full length",
         "table --separator . --row 1:1,0,50,0 --row 2:1,0,50,0 --uncheck 2 --length 1:1", 0,
         "row       E      jE         E_hint   SWR     Rtr     Xtr   L_deg    L_wl\n"
         "  1  50.000  0.0000  50.000  0.000  1.00  50.000  0.0000  360.00  1.0000\n"
         "\n"
         "R_par  X_par\n"
         " 50.0   0,00\n"},
        {"search finds", "search --separator . --row 1:1,0,50,0 --row 2:1,-90,50,0 --length 1:0.01 --length 2:0.255 "
                         "--range 4 --window 2500 --format csv",
         0,
         "row,E,jE,E_mag,E_deg,SWR,Rtr,Xtr,L_deg,L_wl,R_par,X_par,tolerance\n"
         "1,49.901,3.1395,50.000,3.600,1.00,50.000,0.0000,3.60,0.0100,25.0,0.00,2.50\n"
         "2,49.905,3.0768,50.000,3.528,1.00,50.000,0.0000,93.53,0.2598,25.0,0.00,2.50\n"},
        {"search finds nothing", QStringLiteral("search --separator . ") + ClassicRows, 1, "no solution\n"},
        {"search finds nothing, JSON", QStringLiteral("search --format json --separator . ") + ClassicRows, 1,
         "{\n    \"found\": false\n}\n"},
        {"loci start", "loci --separator . --row 1:1,0,50,0 --format csv", 0, nullptr},
        {"help", "table --help", 0, nullptr},
    };
    // Each case is traced by its name, so a failure names the command line that broke.
    ExpectOutputs(cases);
}

// Rows 1 and 3 are given and row 2 is not, so only the given rows are counted. Row 3's points must
// still appear even though it is not row 2.
TEST(CliOutput, LociAndProfileHaveEveryPointOfEveryActiveRow)
{
    const CliRun loci = Execute(Args("loci --separator . --format csv --row 1:1,0,50,0 --row 3:2,0,50,0"));
    ASSERT_EQ(loci.status, 0);
    // There is one header line plus 101 points for each of the two rows: k runs from 0 to 100,
    // with lengths from 0.00 to 1.00 in 0.01 wavelength steps.
    EXPECT_EQ(std::count(loci.out.begin(), loci.out.end(), '\n'), 1 + 2 * 101);
    // The first 75 characters are the header and row 1's first two points, k=0 at length 0.00 and
    // k=1 at length 0.01.
    EXPECT_EQ(loci.out.substr(0, 75), "row,k,length,Re,Im\n1,0,0.00,50.000000,0.000000\n1,1,0.01,49.901336,3.139526\n");
    // Row 3's last point, k=100 at length 1.00, proves the second row runs to the slider's end.
    EXPECT_NE(loci.out.find("\n3,100,1.00,100.000000,"), std::string::npos);

    // Under a decimal comma the --row fields are separated by ';', so the row reads as magnitude
    // 1, phase 0, R 50 and X 0.
    const CliRun profile = Execute(Args("profile --separator , --format csv --row 1:1;0;50;0"));
    ASSERT_EQ(profile.status, 0);
    // The profile has one header plus 10001 points for the single row, which is every 0.0001
    // wavelength step from 0 to 1.
    EXPECT_EQ(std::count(profile.out.begin(), profile.out.end(), '\n'), 1 + 10001);
    // Point k=2500 sits at 0.2500 wavelength. Every number with a decimal comma is quoted, because
    // ',' also separates the CSV fields.
    EXPECT_NE(profile.out.find("\n1,2500,\"0,2500\",\"0,000000\",\"50,000000\"\n"), std::string::npos);
}

// A bad command line and the single stderr line it must produce.
struct BadCase {
    const char* args;
    // nullptr means the exact text is not pinned down: only the one-line and prefix rules are
    // checked.
    const char* err; // the whole line; nullptr: any one line
};

// Every bad usage must exit with status 2, write nothing to stdout, and write exactly one stderr
// line that starts with the program's prefix.
TEST(CliUsage, EveryBadUsageIsStatusTwoAndOneLine)
{
    // Options are checked per command, so --range, which search accepts, is refused by table. A
    // row with six fields and a negative length are also rejected, but only the shape of their
    // messages is checked. The last two cases show that arithmetic faults are reported as usage
    // errors too, with the row named.
    const BadCase cases[] = {
        {"", "orvet-duna-cli: no command (try --help)\n"},
        {"bogus", "orvet-duna-cli: unknown command 'bogus' (try --help)\n"},
        {"table --foo", "orvet-duna-cli: unknown option '--foo' for table\n"},
        {"table --range 1", "orvet-duna-cli: unknown option '--range' for table\n"},
        {"table --row", "orvet-duna-cli: option '--row' needs a value\n"},
        {"table /nonexistent/design.odd", "orvet-duna-cli: cannot open design file '/nonexistent/design.odd': no such file\n"},
        {"table --row 1-1,0,50,0", "orvet-duna-cli: --row '1-1,0,50,0': expected ROW:MAG,PHASE,R,X[,Z0]\n"},
        {"table --row 1:1,0,50", "orvet-duna-cli: --row '1:1,0,50': expected 4 or 5 fields (MAG,PHASE,R,X[,Z0])\n"},
        {"table --row 1:1,0,50,0,50,7", nullptr},
        {"table --row 5:1,0,50,0", "orvet-duna-cli: row number '5' is not 1 to 4\n"},
        {"table --row x:1,0,50,0", "orvet-duna-cli: row number 'x' is not 1 to 4\n"},
        {"table --separator , --row 1:1,5,0,50,0",
         "orvet-duna-cli: --row '1:1,5,0,50,0': expected 4 or 5 fields (MAG,PHASE,R,X[,Z0], separated by ';')\n"},
        {"table --separator . --row 1:1,a,50,0", "orvet-duna-cli: 'a' is not a valid floating point value\n"},
        {"table --separator . --row 1:1,0,50,", "orvet-duna-cli: '' is not a valid floating point value\n"},
        {"table --separator , --row 1:1.5;0;50;0", "orvet-duna-cli: '1.5' is not a valid floating point value\n"},
        {"table --separator . --row 1:1,0,50,0 --length 1:1.5",
         "orvet-duna-cli: --length: '1.5' is not between 0 and 1 wavelength\n"},
        {"table --separator . --row 1:1,0,50,0 --length 1:-0.1", nullptr},
        {"table --separator . --row 1:1,0,50,0 --length 1:0.12345",
         "orvet-duna-cli: --length: '0.12345' is not a whole number of 0.0001 wavelength steps\n"},
        {"table --separator . --row 1:1,0,50,0 --length 1:abc", "orvet-duna-cli: --length: 'abc' is not a number\n"},
        {"table --separator . --row 1:1,0,50,0 --length 0.25", "orvet-duna-cli: --length '0.25': expected ROW:WAVELENGTHS\n"},
        {"table --uncheck 0", "orvet-duna-cli: row number '0' is not 1 to 4\n"},
        {"table --format xml", "orvet-duna-cli: --format 'xml': expected text|csv|json\n"},
        {"table --separator ;", "orvet-duna-cli: --separator ';': expected .|,\n"},
        {"table --mode foo", "orvet-duna-cli: --mode 'foo': expected current|voltage\n"},
        {"search --row 1:1,0,50,0 --row 2:1,0,50,0 --range 5", "orvet-duna-cli: --range '5': expected 0|1|2|3|4\n"},
        {"search --row 1:1,0,50,0 --row 2:1,0,50,0 --window 400",
         "orvet-duna-cli: --window '400': expected 200|300|500|1000|2500\n"},
        // Bad input the window would refuse in its own way.
        {"table --row 2:1,0,50,0", "orvet-duna-cli: row 1 has no drive: the window computes nothing until row 1 has one\n"},
        {"table --separator . --row 1:1,0,99999.5,0",
         "orvet-duna-cli: a value has more than five digits: use realistic values\n"},
        {"search --row 1:1,0,50,0", "orvet-duna-cli: the search needs at least two checked rows\n"},
        {"search --row 1:1,0,50,0 --row 2:1,0,50,0 --uncheck 2", "orvet-duna-cli: the search needs at least two checked rows\n"},
        // An arithmetic fault names the row it happened in.
        {"table --row 1:1,0,0,0,0 --length 1:0.1", "orvet-duna-cli: row 1: Invalid floating point operation\n"},
        {"table --mode voltage --row 1:1,0,50,0 --row 3:1,0,0,0",
         "orvet-duna-cli: row 3: Floating point division by zero\n"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = Execute(Args(c.args));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        if (c.err) {
            EXPECT_EQ(r.err, c.err);
        }
        // Counting newlines holds every case to a single line, including those whose exact text is
        // not given.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        // rfind from position 0 succeeds only when the message starts with the prefix.
        EXPECT_EQ(r.err.rfind("orvet-duna-cli: ", 0), 0u);
    }
}

// A design file as the window saves it: the base of the command, the
// command line winning field by field; a bad file is named with its problem.
TEST(CliDesignFile, IsTheBaseAndTheCommandLineWins)
{
    // The temporary directory and every file written into it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.duna"));
    Duna::Design::TDesign d;
    d.Separator = ','; // typed under a decimal comma, read with a point below
    // The fields follow --row's order, MAG, PHASE, R, X and Z0, followed by the checked flag. Row
    // 1's magnitude is written with a decimal comma, as the file's separator requires.
    d.Rows[1] = {"2,0", "0", "50", "0", "50", true};
    d.Rows[2] = {"1", "0", "25", "0", "50", true};
    ASSERT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());

    // The design file is a positional argument. --separator . governs the command line and the
    // output, while the file's own fields are read under the file's ','.
    CliRun r = Execute({QStringLiteral("table"), path, QStringLiteral("--separator"), QStringLiteral("."),
                        QStringLiteral("--format"), QStringLiteral("csv")});
    EXPECT_EQ(r.status, 0) << r.err;
    // R_par is the two rows' Rtr values in parallel: 50·25/(50+25) = 16.7. Row 2's SWR of 2.00
    // comes from R 25 against Z0 50.
    EXPECT_EQ(r.out, "row,E,jE,E_mag,E_deg,SWR,Rtr,Xtr,L_deg,L_wl,R_par,X_par\n"
                     "1,100.00,0.0000,100.00,0.00,1.00,50.000,0.0000,0.00,0.0000,16.7,0.00\n"
                     "2,25.000,0.0000,25.000,0.000,2.00,25.000,0.0000,0.00,0.0000,16.7,0.00\n");

    // Only row 2 is overridden, to R 50. Row 1 still comes from the file, so R_par becomes
    // 50·50/100 = 25.0 and row 2's SWR drops to 1.00.
    r = Execute({QStringLiteral("table"), path, QStringLiteral("--separator"), QStringLiteral("."),
                 QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--row"),
                 QStringLiteral("2:1.0,0,50.0,0")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "row,E,jE,E_mag,E_deg,SWR,Rtr,Xtr,L_deg,L_wl,R_par,X_par\n"
                     "1,100.00,0.0000,100.00,0.00,1.00,50.000,0.0000,0.00,0.0000,25.0,0.00\n"
                     "2,50.000,0.0000,50.000,0.000,1.00,50.000,0.0000,0.00,0.0000,25.0,0.00\n");

    // A bad field: the file's JSON with one row's length removed.
    QJsonObject json = Duna::Design::DesignToJson(d);
    QJsonArray rows = json.value(QStringLiteral("rows")).toArray();
    ASSERT_FALSE(rows.isEmpty());
    QJsonObject first = rows[0].toObject();
    ASSERT_FALSE(first.isEmpty());
    // QJsonObject keeps its keys sorted, so the last key is the alphabetically last one. The
    // expected message names it as rows[0].z0.
    first.remove(first.keys().last());
    rows[0] = first;
    json.insert(QStringLiteral("rows"), rows);
    QJsonObject sliderJson = Duna::Design::DesignToJson(d);
    QJsonArray sliderRows = sliderJson.value(QStringLiteral("rows")).toArray();
    QJsonObject second = sliderRows[1].toObject();
    // 101 is one past the slider's highest allowed value, 100.
    second.insert(QStringLiteral("slider"), 101);
    sliderRows[1] = second;
    sliderJson.insert(QStringLiteral("rows"), sliderRows);
    const QByteArray slider = QJsonDocument(sliderJson).toJson();
    QByteArray cable = Duna::Design::DesignToBytes(d);
    // The cable name is replaced in the serialized bytes with one the cut list does not know. The
    // error path is cutList.rows[0].cable.
    cable.replace("RG-213", "RG-6");
    QJsonObject newer = Duna::Design::DesignToJson(d);
    // A format version one above the current one must be refused as coming from a newer writer.
    newer.insert(QStringLiteral("version"), Duna::Design::FormatVersion + 1);

    struct BadFile {
        const char* name;
        QByteArray bytes;
        const char* problem;
    };
    // The first three files fail before any field is read and share one message. The last three
    // name the failing field by its JSON path.
    const BadFile bad[] = {
        {"garbage.duna", QByteArray("\x00\xff not json", 12), "not an ORVET-DUNA design file"},
        {"empty.duna", QByteArray(), "not an ORVET-DUNA design file"},
        {"other.duna", QByteArray("{\"format\": \"something-else\", \"version\": 1}"), "not an ORVET-DUNA design file"},
        {"newer.duna", QJsonDocument(newer).toJson(), "written by a newer version of ORVET-DUNA"},
        // The field by its place in the JSON and what it must be.
        {"field.duna", QJsonDocument(json).toJson(), "field 'rows[0].z0' is missing"},
        {"slider.duna", slider, "field 'rows[1].slider' must be a whole number from 0 to 100"},
        {"cable.duna", cable, "field 'cutList.rows[0].cable' must name a cable of the list"},
    };
    for (const BadFile& b : bad) {
        SCOPED_TRACE(b.name);
        const QString file = dir.filePath(QString::fromLatin1(b.name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.bytes);
        f.close();
        // All four commands that take a design file must reject each bad file with the same
        // message and status 2.
        for (const char* command : {"table", "solve", "cutlist", "drive"}) {
            r = Execute({QString::fromLatin1(command), file});
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "orvet-duna-cli: bad design file '" + file.toStdString() + "': " + b.problem + "\n");
        }
    }
    // The example file of the documentation holds the classic pair at its
    // recipe lengths: every command reads it as the same design inline.
    const QString example = QStringLiteral(ORVET_CLI_GOLDEN "/../designs/classic.duna");
    // The example file also holds row 2's length, so the inline command passes both lengths.
    for (const char* command : {"table --format json", "solve --top 3", "cutlist --vf 2:0.82"}) {
        SCOPED_TRACE(command);
        // --separator . is needed so that the inline rows, whose fields are joined by ',', keep
        // '.' as their decimal point.
        const QStringList options = Args(command) + Args("--separator .");
        const CliRun fromFile = Execute(options + QStringList{example});
        const CliRun inline_ =
            Execute(options + ClassicRowOptions().split(' ') + Args("--length 1:0.2239 --length 2:0.4293"));
        EXPECT_EQ(fromFile.status, 0) << fromFile.err;
        EXPECT_EQ(fromFile.out, inline_.out);
    }

    // A directory exists but cannot be read as a file, which gives a different reason than the "no
    // such file" case.
    r = Execute({QStringLiteral("table"), dir.path()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orvet-duna-cli: cannot open design file '" + dir.path().toStdString() + "': not a readable file\n");
}

// A design file's own cut-list and impedance sections are the base of the
// cutlist, solve and drive commands, typed under the file's separator; the
// command line still wins over them.
TEST(CliDesignFile, CarriesItsCutListAndImpedances)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("coupled.duna"));
    Duna::Design::TDesign d;
    d.Separator = ',';
    d.Rows[1] = {"1", "0", "36,5", "21,3", "50", true};
    d.Rows[2] = {"1", "-90", "36,5", "21,3", "50", true};
    // The file's cut-list settings use the same ',' separator as its rows, so "7,1" and "0,82" are
    // decimal-comma values.
    d.CutListSettings = Duna::CutList::DefaultSettings(',');
    d.CutListSettings.Frequency = QStringLiteral("7,1");
    d.CutListSettings.Rows[2].Cable = Duna::CutList::OtherCable();
    d.CutListSettings.Rows[2].Vf = QStringLiteral("0,82");
    d.DriveSettings.Self[1] = {QStringLiteral("36,5"), QStringLiteral("21,3")};
    d.DriveSettings.Self[2] = {QStringLiteral("36,5"), QStringLiteral("21,3")};
    // MutualOf(1, 2) sets the one coupling between rows 1 and 2, which matches --mutual 1-2 in the
    // inline command.
    d.DriveSettings.MutualOf(1, 2) = {QStringLiteral("15,5"), QStringLiteral("-28,3")};
    ASSERT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());

    // These are the file's rows retyped with decimal points, shared by every inline command below.
    const QString rows = QStringLiteral("--row 1:1,0,36.5,21.3 --row 2:1,-90,36.5,21.3 --separator .");
    struct Case {
        const char* name;
        QString fromFile;
        QString sameInline;
    };
    // Each case pairs a run from the file with the inline command it should equal. The second case
    // shows that --freq 3.55 on the command line replaces the file's 7,1.
    const Case cases[] = {
        {"cut list from the file", QStringLiteral("cutlist %1 --separator .").arg(path),
         QStringLiteral("cutlist --freq 7.1 --vf 2:0.82 ") + rows},
        {"the command line wins", QStringLiteral("cutlist %1 --separator . --freq 3.55").arg(path),
         QStringLiteral("cutlist --freq 3.55 --vf 2:0.82 ") + rows},
        {"solve shows metres from the file", QStringLiteral("solve %1 --top 2 --separator .").arg(path),
         QStringLiteral("solve --top 2 --freq 7.1 --vf 2:0.82 ") + rows},
        {"impedances from the file", QStringLiteral("drive %1 --separator .").arg(path),
         QStringLiteral("drive --self 1:36.5,21.3 --self 2:36.5,21.3 --mutual 1-2:15.5,-28.3 ") + rows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The commands are split on single spaces, so the file path must not contain one.
        const CliRun fromFile = Execute(c.fromFile.split(QLatin1Char(' ')));
        const CliRun inline_ = Execute(c.sameInline.split(QLatin1Char(' ')));
        EXPECT_EQ(fromFile.status, 0) << fromFile.err;
        EXPECT_EQ(inline_.status, 0) << inline_.err;
        EXPECT_EQ(fromFile.out, inline_.out);
    }
    const CliRun drive = Execute({QStringLiteral("drive"), path, QStringLiteral("--separator"), QStringLiteral(".")});
    // The two figures equal 36.5 − 28.3 and 36.5 + 28.3: the self resistance, moved in opposite
    // directions for the two rows by the mutual reactance. Finding them shows that the file's
    // mutual impedance took effect.
    EXPECT_NE(drive.out.find("8.2000"), std::string::npos) << drive.out;
    EXPECT_NE(drive.out.find("64.800"), std::string::npos) << drive.out;
}

TEST(CliGolden, JsonOfTwoDesigns)
{
    const CliRun table = Execute(QString(QStringLiteral("table --format json --separator . ") + ClassicRows).split(' '));
    EXPECT_EQ(table.status, 0);
    // The JSON is compared byte for byte with the stored golden file, so any change in formatting
    // or key order fails here.
    EXPECT_EQ(QByteArray::fromStdString(table.out), Golden("two-rows-current.json"));

    // There are three rows under a decimal comma in voltage mode, and only row 3 carries the
    // optional fifth field, Z0.
    const CliRun search = Execute(Args("search --row 1:10;0;50;0 --row 2:10;-120;50;0 --row 3:10;120;50;0;50 "
                                    "--mode voltage --length 1:0,05 --length 2:0,35 --length 3:0,7 --range 2 "
                                    "--window 1000 --format json --separator ,"));
    EXPECT_EQ(search.status, 0);
    EXPECT_EQ(QByteArray::fromStdString(search.out), Golden("three-rows-voltage-search.json"));
}

TEST(CliExecutable, RunsWithoutAnyGuiLibrary)
{
    QProcess ldd;
    // ldd lists the shared libraries the built executable links against, which is how the GUI-free
    // claim is checked.
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(ORVET_CLI_EXE)});
    // 30000 ms is how long the test waits for the process before failing.
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libs = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    EXPECT_TRUE(libs.contains(QStringLiteral("libQt6Core"))) << libs.toStdString();
    // Any Qt GUI, OpenGL or X11 library in the list would mean the command line tool cannot run on
    // a machine without a display.
    for (const char* gui : {"libQt6Gui", "libQt6Widgets", "libGL", "libX11", "libxcb"})
        EXPECT_FALSE(libs.contains(QString::fromLatin1(gui))) << gui;

    // The real program: stdout, stderr and the exit status.
    QProcess cli;
    // This runs the built executable as a separate process, which checks the real exit code and
    // streams rather than the in-process TCommandLine.
    cli.start(QStringLiteral(ORVET_CLI_EXE), Args("table --format csv --separator . --row 1:1,0,50,0"));
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(cli.readAllStandardOutput().toStdString(),
              "row,E,jE,E_mag,E_deg,SWR,Rtr,Xtr,L_deg,L_wl,R_par,X_par\n"
              "1,50.000,0.0000,50.000,0.000,1.00,50.000,0.0000,0.00,0.0000,50.0,0.00\n");
    // The same QProcess is reused after the first run finished. The row has only two fields, so
    // this must be a usage error.
    cli.start(QStringLiteral(ORVET_CLI_EXE), Args("table --row 1:1,0"));
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_EQ(cli.readAllStandardOutput().toStdString(), "");
    // Only the number of stderr lines is checked here; the exact wording is covered by the
    // in-process usage test.
    EXPECT_EQ(cli.readAllStandardError().count('\n'), 1);
}

} // namespace
