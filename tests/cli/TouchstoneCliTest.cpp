// The touchstone command: a measured network's impedances at --freq in the
// three formats and under both decimal separators, and the one line on
// stderr (file, line, problem; exit status 2) for a bad file, frequency or
// option.
#include "CliRun.h"
#include "TouchstoneFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder: Write places a named file in it and returns the path,
// and Run calls the touchstone command with that file first and the split options after it.
class TouchstoneCli : public ::testing::Test {
protected:
    QString Write(const char* name, const QByteArray& text)
    {
        return WriteTestFile(m_dir, QString::fromUtf8(name), text);
    }
    // The file always comes before the options here; cases that need another order, or no file,
    // call Execute directly.
    CliRun Run(const QString& file, const char* options)
    {
        return Execute(QStringList{QStringLiteral("touchstone"), file} + Args(options));
    }

    // Lives as long as the test, so the written files stay readable until the test ends.
    QTemporaryDir m_dir;
};

const QByteArray& OnePort = OnePortFile;
const QByteArray& QuarterWave = QuarterWaveFile;

TEST_F(TouchstoneCli, ImpedancesInEveryFormat)
{
    const QString one = Write("a.s1p", OnePort);
    const QString two = Write("line.s2p", QuarterWave);
    // Expected stdout for one run; the options choose the decimal mark, so the same numbers appear
    // as "46.154" or "46,154".
    struct Case {
        const char* name;
        QString file;
        const char* options;
        const char* out;
    } cases[] = {
        {"one-port, S interpolated", one, "--freq 7.1 --separator .", "port       R        X\n   1  46.154  -19.231\n"},
        {"one-port under a comma", one, "--freq 7,1 --separator ,", "port       R        X\n   1  46,154  -19,231\n"},
        {"one-port csv", one, "--freq=7 --format csv --separator .", "port,R,X\n1,25.000,-25.000\n"},
        {"one-port csv under a comma", one, "--freq 7,2 --format csv --separator ,",
         "port,R,X\n1,\"75,000\",\"0,000\"\n"},
        {"two-port text", two, "--freq 7 --separator .",
         "port      R      X\n   1  0.000  0.000\n   2  0.000  0.000\n\n"
         "i  j      R        X\n1  1  0.000    0.000\n1  2  0.000  -28.868\n"
         "2  1  0.000  -28.868\n2  2  0.000    0.000\n"},
        {"two-port csv: the matrix", two, "--format csv --freq 7 --separator .",
         "i,j,R,X\n1,1,0.000,0.000\n1,2,0.000,-28.868\n2,1,0.000,-28.868\n2,2,0.000,0.000\n"},
    };
    // Each good case must exit 0 with nothing on stderr and exactly the expected stdout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Run(c.file, c.options);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(TouchstoneCli, JsonCarriesTheNumbers)
{
    const QString two = Write("line.s2p", QuarterWave);
    const CliRun r = Run(two, "--freq 7 --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    // JSON carries the numbers unrounded, so they are compared with a tolerance rather than as
    // printed text.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(o.value(QStringLiteral("freq_mhz")).toDouble(), 7.0);
    const QJsonArray ports = o.value(QStringLiteral("ports")).toArray();
    const QJsonArray matrix = o.value(QStringLiteral("matrix")).toArray();
    ASSERT_EQ(ports.size(), 2);
    ASSERT_EQ(matrix.size(), 4);
    // Entry 1 is i 1, j 2: the matrix is listed row by row.
    const QJsonObject z12 = matrix[1].toObject();
    EXPECT_EQ(z12.value(QStringLiteral("i")).toInt(), 1);
    EXPECT_EQ(z12.value(QStringLiteral("j")).toInt(), 2);
    EXPECT_NEAR(z12.value(QStringLiteral("X")).toDouble(), -28.867513459481287, 1e-6);
    EXPECT_NEAR(ports[0].toObject().value(QStringLiteral("R")).toDouble(), 0, 1e-6);

    // A one-port file has no "matrix" key at all, not an empty one.
    const CliRun one = Run(Write("a.s1p", OnePort), "--freq 7 --format json");
    EXPECT_FALSE(
        QJsonDocument::fromJson(QByteArray::fromStdString(one.out)).object().contains(QStringLiteral("matrix")));
}

TEST_F(TouchstoneCli, BadInputIsOneLineAndStatus2)
{
    const QString one = Write("a.s1p", OnePort);
    const QString cut = Write("cut.s1p", "# Hz S RI R 50\n7000000 -0.2\n");
    const QString open = Write("open.s1p", "# MHz S RI R 50\n7 1 0\n");
    // The file name holds a line break, and its contents add a line whose frequency does not rise;
    // the expected message shows the break as "\n", so the error stays on one line.
    const QString odd = Write("new\nline.s1p", OnePort + "7100000 0 0\n");
    const QString huge = Write("huge.s1p", "# MHz S RI R 50\n7.1 1e999 -0.3\n");
    const QString series = Write("series.s2p", SParameterFile(7.1, SeriesElementS(1)));
    const QString five = Write("five.s2p", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 5\n");
    // Prefix of every error about the file itself, followed by its path; errors about options or
    // arguments lack it.
    const std::string q = "orvet-duna-cli: touchstone file '";
    struct Case {
        const char* name;
        QStringList args;
        std::string err;
    } cases[] = {
        {"truncated line", {cut, "--freq", "7"}, q + cut.toStdString() + "', line 2: expected 3 numbers, found 2\n"},
        {"outside the range",
         {one, "--freq", "7.3", "--separator", "."},
         q + one.toStdString() + "': 7.3 MHz is outside the measured range, 7 to 7.2 MHz\n"},
        {"open circuit",
         {open, "--freq", "7"},
         q + open.toStdString() + "': no impedance at 7 MHz: the network is an open circuit there\n"},
        {"a value that overflows",
         {huge, "--freq", "7.1"},
         q + huge.toStdString() + "', line 2, column 5: \"1e999\" is not a finite number\n"},
        {"a series element",
         {series, "--freq", "7.1"},
         q + series.toStdString() +
             "': no finite impedance at 7.1 MHz: a series element has no impedance matrix; measure each element as "
             "a one-port\n"},
        {"five ports",
         {five, "--freq", "7.1"},
         q + five.toStdString() +
             "', line 3: [Number of Ports] is 5: files of up to 4 ports are read (one port for each element)\n"},
        {"a folder", {m_dir.path(), "--freq", "7"}, q + m_dir.path().toStdString() + "': a folder, not a file\n"},
        {"a name with a line break, frequencies falling",
         {odd, "--freq", "7"},
         q + m_dir.path().toStdString() +
             "/new\\nline.s1p', line 4: frequency 7100000 does not rise above the line before\n"},
        {"no frequency", {one}, "orvet-duna-cli: touchstone needs --freq MHZ\n"},
        {"bad frequency",
         {one, "--freq", "seven"},
         "orvet-duna-cli: --freq 'seven': expected a frequency in MHz above 0\n"},
        {"zero frequency", {one, "--freq", "0"}, "orvet-duna-cli: --freq '0': expected a frequency in MHz above 0\n"},
        {"no file", {"--freq", "7"}, "orvet-duna-cli: touchstone needs a file (try touchstone --help)\n"},
        {"two files",
         {one, one, "--freq", "7"},
         "orvet-duna-cli: touchstone reads one file; '" + one.toStdString() + "' is a second\n"},
        {"a design option",
         {one, "--freq", "7", "--row", "1:1,0,50,0"},
         "orvet-duna-cli: unknown option '--row' for touchstone\n"},
        {"bad format",
         {one, "--freq", "7", "--format", "xml"},
         "orvet-duna-cli: --format 'xml': expected text|csv|json\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only "touchstone" is added before the case's arguments, so a case can leave out the
        // file, repeat it, or add an option meant for another command.
        const CliRun r = Execute(QStringList{QStringLiteral("touchstone")} + c.args);
        // Every bad input exits with status 2, writes nothing to stdout and prints exactly one
        // stderr line.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

// Analysers save 1001, 1601 or 10001 points; a version 2.0 file of them
// prints what its 1.1 twin does.
TEST_F(TouchstoneCli, LongVersion2SweepPrintsAsIts1xTwin)
{
    // The two sweep files differ only in SweepFile's last argument, which the test takes to be the
    // version 1.1 and 2.0 forms of the same points.
    const QString v1 = Write("v1.s1p", SweepFile(1, 1001, false));
    const QString v2 = Write("v2.s1p", SweepFile(1, 1001, true));
    const CliRun one = Run(v1, "--freq 5.555 --separator .");
    const CliRun two = Run(v2, "--freq 5.555 --separator .");
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(two.err, "");
    EXPECT_EQ(one.status, 0);
    // Same text, not just the same numbers, and the check below keeps two empty outputs from
    // passing.
    EXPECT_EQ(two.out, one.out);
    EXPECT_NE(two.out.find("port"), std::string::npos);
}

TEST_F(TouchstoneCli, HelpHasItsOwnOptionsOnly)
{
    const CliRun r = Execute(Args("touchstone --help"));
    EXPECT_EQ(r.status, 0);
    // Shows the command's own usage line and none of the design options such as --row, while the
    // general help still lists touchstone.
    EXPECT_NE(r.out.find("touchstone FILE --freq MHZ"), std::string::npos);
    EXPECT_EQ(r.out.find("--row"), std::string::npos);
    EXPECT_NE(Execute(Args("--help")).out.find("touchstone"), std::string::npos);
}

} // namespace
