// A design file's cut-list and impedance sections hold texts the window
// only hints at; the command line refuses a bad one as it refuses the same
// value typed as an option: status 2, one line naming the file, the field
// and what it must be. An option that replaces the value wins.
#include "CliRun.h"

#include "cutlist/CutList.h"
#include "design/DesignFile.h"

#include <QTemporaryDir>

#include <functional>

using namespace Duna;

namespace {

// The coupled pair with its impedances, cut list at the defaults.
Design::TDesign CoupledDesign()
{
    Design::TDesign d;
    d.Separator = '.';
    d.Rows[1] = {"1", "0", "36.5", "21.3", "50", true};
    d.Rows[2] = {"1", "-90", "36.5", "21.3", "50", true};
    d.CutListSettings = CutList::DefaultSettings('.');
    d.DriveSettings.Self[1] = {QStringLiteral("36.5"), QStringLiteral("21.3")};
    d.DriveSettings.Self[2] = {QStringLiteral("36.5"), QStringLiteral("21.3")};
    d.DriveSettings.MutualOf(1, 2) = {QStringLiteral("15.5"), QStringLiteral("-28.3")};
    return d;
}

struct FileCase {
    const char* name;
    std::function<void(Design::TDesign&)> change;
    const char* args; // after the command and the file
    int status;
    const char* err; // %1 is the file's path
};

TEST(CliDesignFileValues, BadCutListAndImpedanceTextsAreRefusedByTheirField)
{
    using Design::TDesign;
    const FileCase cases[] = {
        {"frequency nan", [](TDesign& d) { d.CutListSettings.Frequency = QStringLiteral("nan"); }, "cutlist", 2,
         "bad design file '%1': cutList.frequency 'nan': expected a frequency in MHz above 0 and at most 30000"},
        {"frequency inf, solve", [](TDesign& d) { d.CutListSettings.Frequency = QStringLiteral("inf"); }, "solve", 2,
         "bad design file '%1': cutList.frequency 'inf': expected a frequency in MHz above 0 and at most 30000"},
        {"frequency 0", [](TDesign& d) { d.CutListSettings.Frequency = QStringLiteral("0"); }, "cutlist", 2,
         "bad design file '%1': cutList.frequency '0': expected a frequency in MHz above 0 and at most 30000"},
        {"allowance 1e999", [](TDesign& d) { d.CutListSettings.Allowance = QStringLiteral("1e999"); }, "solve", 2,
         "bad design file '%1': cutList.allowance '1e999': expected millimetres per line end from 0 to 1000"},
        {"minimum -inf", [](TDesign& d) { d.CutListSettings.Rows[1].MinimumLength = QStringLiteral("-inf"); },
         "cutlist", 2,
         "bad design file '%1': cutList.rows[0].minimumLength '-inf': expected a length in metres from 0 to 10000"},
        {"another cable's factor NaN",
         [](TDesign& d) {
             d.CutListSettings.Rows[2].Cable = CutList::OtherCable();
             d.CutListSettings.Rows[2].Vf = QStringLiteral("NaN");
         },
         "cutlist", 2, "bad design file '%1': cutList.rows[1].vf 'NaN': expected a velocity factor from 0.1 to 1"},
        // A listed cable has its own factor: the text kept beside is unused.
        {"a listed cable's unused factor", [](TDesign& d) { d.CutListSettings.Rows[2].Vf = QStringLiteral("NaN"); },
         "cutlist", 0, ""},
        {"the option replaces the frequency", [](TDesign& d) { d.CutListSettings.Frequency = QStringLiteral("nan"); },
         "cutlist --freq 7.1", 0, ""},
        {"the option replaces the factor",
         [](TDesign& d) {
             d.CutListSettings.Rows[1].Cable = CutList::OtherCable();
             d.CutListSettings.Rows[1].Vf = QStringLiteral("NaN");
         },
         "solve --vf 1:0.8", 0, ""},
        // Shown as the file holds it, under its own separator.
        {"a point under a decimal comma",
         [](TDesign& d) {
             d = Design::WithSeparator(d, ',');
             d.CutListSettings.Frequency = QStringLiteral("7.1");
         },
         "cutlist", 2,
         "bad design file '%1': cutList.frequency '7.1': expected a frequency in MHz above 0 and at most 30000"},
        {"self impedance not a number", [](TDesign& d) { d.DriveSettings.Self[1].R = QStringLiteral("36,5"); },
         "drive", 2, "bad design file '%1': drive.self[0].r '36,5': expected a number of ohms"},
        {"mutual impedance empty", [](TDesign& d) { d.DriveSettings.MutualOf(1, 2).X = QString(); }, "drive", 2,
         "--mutual 1-2: X is missing: drive.mutual.1-2.x of the design file '%1' is empty"},
        {"the option replaces the self impedance", [](TDesign& d) { d.DriveSettings.Self[1].R = QStringLiteral("x"); },
         "drive --self 1:36.5,21.3", 0, ""},
    };
    QTemporaryDir dir;
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Design::TDesign d = CoupledDesign();
        c.change(d);
        const QString path = dir.filePath(QStringLiteral("values.duna"));
        ASSERT_TRUE(Design::WriteDesignFile(path, d).Ok());
        QStringList args = Args(c.args);
        args.insert(1, path);
        args << QStringLiteral("--separator") << QStringLiteral(".");
        const CliRun r = Execute(args);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 2) {
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "orvet-duna-cli: " + QString::fromUtf8(c.err).arg(path).toStdString() + "\n");
        } else {
            EXPECT_EQ(r.err, "");
            EXPECT_NE(r.out, "");
        }
    }
}

// The same values typed as options were always refused: the file now
// agrees with them.
TEST(CliDesignFileValues, TheSameValuesAsOptionsAreRefusedToo)
{
    for (const char* option : {"--freq nan", "--freq inf", "--freq 0", "--allowance 1e999", "--min -inf", "--vf NaN"}) {
        SCOPED_TRACE(option);
        const CliRun r = Execute(Args("cutlist --separator . --row 1:1,0,50,0") + Args(option));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
}

} // namespace
