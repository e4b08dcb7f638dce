// Measured impedances on the command line: --z-from gives a row the R and
// X a --row with the hand-computed values gives, at the design's frequency
// or --freq; drive --matrix gives the self and mutual impedances --self and
// --mutual give; a bad file or a file that does not fit is one line naming
// it, exit status 2.
#include "CliRun.h"
#include "TouchstoneFiles.h"

#include "design/DesignJson.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The one-port file covers 7 to 7.2 MHz. The tests below expect it to give 25,-25 at 7.0,
// 46.154,-19.231 at 7.1 and 75,0 at 7.2 MHz.
const QByteArray& OnePort = OnePortFile;
// The two-port file, which at 7.0 MHz is expected to give self impedances of 0,0 and a mutual of
// 0,-28.868.
const QByteArray& QuarterWave = QuarterWaveFile;

class MeasuredInputsCli : public ::testing::Test {
protected:
    // Writes text under name in the fixture's temporary directory and returns the path.
    QString Write(const char* name, const QByteArray& text)
    {
        return WriteTestFile(m_dir, QString::fromUtf8(name), text);
    }
    // A design whose cut list is at mhz (a text under '.').
    QString DesignAt(const char* name, const char* mhz)
    {
        Duna::Design::TDesign d;
        d.Separator = '.';
        // DefaultSettings('.') fills the whole cut list before its frequency text is replaced.
        d.CutListSettings = Duna::CutList::DefaultSettings('.');
        d.CutListSettings.Frequency = QString::fromLatin1(mhz);
        return Write(name, Duna::Design::DesignToBytes(d, true));
    }
    // Arguments are split on single blanks with empty pieces dropped, so no path or value here may
    // hold a blank.
    CliRun Run(const QString& line) { return Execute(line.split(' ', Qt::SkipEmptyParts)); }

    // The directory is owned by the fixture, so each file a test writes goes away when that test
    // ends.
    QTemporaryDir m_dir;
};

// Each measured line runs beside a typed line whose --row carries what the file gives at the
// frequency in force, and stdout must match byte for byte. The design's 7.1 MHz gives
// 46.154,-19.231; --freq 7.2 without a design gives 75,0; the 7.0 design gives 25,-25. The typed
// loci line has no design file and must still match.
TEST_F(MeasuredInputsCli, ZFromGivesTheHandValues)
{
    const QString ant = Write("ant.s1p", OnePort);
    const QString at71 = DesignAt("a.duna", "7.1");
    const QString rows = "--row 1:1,0,50,0 --row 2:1,-90,50,0 ";
    struct Case {
        const char* name;
        QString measured, typed;
    } cases[] = {
        {"table at the design's 7.1 MHz", "table " + at71 + " --separator . " + rows + "--z-from 1:" + ant,
         "table " + at71 + " --separator . --row 1:1,0,46.154,-19.231 --row 2:1,-90,50,0"},
        {"under a decimal comma", "table " + at71 + " --separator , --row 1:1;0;50;0 --row 2:1;-90;50;0 --z-from 2:" + ant,
         "table " + at71 + " --separator , --row 1:1;0;50;0 --row 2:1;-90;46,154;-19,231"},
        {"solve at --freq 7.2", "solve --separator . --top 1 " + rows + "--z-from 1:" + ant + " --freq 7.2",
         "solve --separator . --top 1 --row 1:1,0,75,0 --row 2:1,-90,50,0 --freq 7.2"},
        {"loci of a design at 7.0", "loci " + DesignAt("b.duna", "7") + " --separator . " + rows + "--z-from 1:" + ant,
         "loci --separator . --row 1:1,0,25,-25 --row 2:1,-90,50,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun measured = Run(c.measured);
        const CliRun typed = Run(c.typed);
        EXPECT_EQ(measured.err, "");
        EXPECT_EQ(measured.status, 0);
        EXPECT_EQ(measured.out, typed.out);
        // The output must also be nonempty, so two runs that both print nothing cannot pass.
        EXPECT_FALSE(measured.out.empty());
    }
}

// At the design's 7.0 MHz, the two-port file stands in for --self and --mutual of two elements. It
// must give the output of self 0,0 for both elements and a mutual of 0,-28.868.
TEST_F(MeasuredInputsCli, DriveMatrixGivesSelfAndMutual)
{
    const QString pair = Write("pair.s2p", QuarterWave);
    const QString at7 = DesignAt("a.duna", "7.0");
    const QString rows = " --separator . --mode current --row 1:1,0,50,0 --row 2:1,-90,50,0";
    const CliRun measured = Run("drive " + at7 + rows + " --matrix " + pair);
    const CliRun typed = Run("drive" + rows + " --self 1:0,0 --self 2:0,0 --mutual 1-2:0,-28.868");
    EXPECT_EQ(measured.err, "");
    EXPECT_EQ(measured.out, typed.out);
    EXPECT_EQ(measured.status, 0);
    // --self still wins where given.
    const CliRun over = Run("drive " + at7 + rows + " --matrix " + pair + " --self 1:10,0");
    // Only element 1's self is typed over; element 2's self and the mutual still come from the
    // file.
    const CliRun overTyped = Run("drive" + rows + " --self 1:10,0 --self 2:0,0 --mutual 1-2:0,-28.868");
    EXPECT_EQ(over.out, overTyped.out);
}

// cut.s1p's data line has two numbers where a one-port line needs three. Without a design the
// frequency is 3.55 MHz, which lies outside the file's range. Three rows make three elements
// against the file's two ports.
TEST_F(MeasuredInputsCli, BadFilesAreOneLine)
{
    const QString ant = Write("ant.s1p", OnePort);
    const QString pair = Write("pair.s2p", QuarterWave);
    const QString cut = Write("cut.s1p", "# Hz S RI R 50\n7000000 -0.2\n");
    const QString at71 = DesignAt("a.duna", "7.1");
    const QString q = "orvet-duna-cli: ";
    const QString rows = " --separator . --row 1:1,0,50,0 --row 2:1,-90,50,0 --row 3:1,90,50,0";
    struct Case {
        const char* name;
        QString line, err;
    } cases[] = {
        {"truncated line", "table " + at71 + rows + " --z-from 1:" + cut,
         q + "--z-from: touchstone file '" + cut + "', line 2: expected 3 numbers, found 2\n"},
        {"outside the range", "table" + rows + " --z-from 1:" + ant,
         q + "--z-from: touchstone file '" + ant + "': 3.55 MHz is outside the measured range, 7 to 7.2 MHz\n"},
        {"a two-port for a row", "table " + at71 + rows + " --z-from 1:" + pair,
         q + "--z-from: touchstone file '" + pair + "' has 2 ports; a row's R and X come from a one-port (.s1p)\n"},
        {"no file", "table " + at71 + rows + " --z-from 1:", q + "--z-from '1:': expected ROW:FILE\n"},
        {"bad row", "table " + at71 + rows + " --z-from 5:" + ant, QString()},
        {"ports and elements differ", "drive " + at71 + rows + " --mode current --matrix " + pair,
         q + "--matrix: touchstone file '" + pair + "' has 2 ports but the design has 3 elements (port k is element k)\n"},
        {"missing matrix file", "drive " + at71 + rows + " --mode current --matrix " + m_dir.filePath("none.s3p"),
         q + "--matrix: touchstone file '" + m_dir.filePath("none.s3p") + "': cannot be read: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Run(c.line);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // An empty expected message checks only the program's prefix; this is the case of row 5.
        if (!c.err.isEmpty()) {
            EXPECT_EQ(r.err, c.err.toStdString());
        } else {
            EXPECT_TRUE(r.err.starts_with("orvet-duna-cli: ")) << r.err;
        }
    }
}

} // namespace
