// The command-line tool against the window: the same design typed into the
// window and given to orvet-duna-cli must show the same characters in every
// cell, the parallel impedance and the search result, under both decimal
// separators.
#include "FormFixture.h"

#include "CommandLine.h"
#include "eval/RowTexts.h"
#include "session/Calculate.h"
#include "session/SessionTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <vector>

using namespace Duna;

namespace {

// One row of a design as the user would type it: the table row number and the texts of its
// magnitude, phase, R, X and line impedance, written with '.' and converted to the test's
// separator by Num.
struct RowIn {
    int row;
    const char *mag, *phase, *r, *x, *z0;
};

// A design entered both in the window and on the command line. Each length is in fine steps of
// 0.0001 wavelength, so 3301 means 0.3301. The range and windowItem values index the tolerance
// choice and the five window sizes, in the same order on both sides.
struct ParityDesign {
    const char* name;
    std::vector<RowIn> rows;
    bool voltage = false;
    std::vector<std::pair<int, int>> lengths; // row, length in fine steps (0.0001)
    std::vector<int> unchecked;
    int range = 0;      // tolerance item
    int windowItem = 1; // 0..4: 200, 300, 500, 1000, 2500
};

// Takes the first two classic design rows, with their texts unchanged, into rows 1 and 2.
std::vector<RowIn> ClassicRows()
{
    std::vector<RowIn> rows;
    for (int i = 0; i < 2; ++i) {
        const ClassicDesign::Row& c = ClassicDesign::kRows[i];
        rows.push_back({i + 1, c.Magnitude, c.Phase, c.R, c.X, c.Z0});
    }
    return rows;
}

// Built once and kept static, because the test parameter's index, ParityName and the
// instantiation's range all index this one vector. Rows left out, such as row 3 in the gap design,
// stay untyped in the window and get no --row option on the command line.
const std::vector<ParityDesign>& Designs()
{
    static const std::vector<ParityDesign> designs = {
        {"ClassicPairAtRowOnesRecipeLength",
         ClassicRows(),
         !ClassicDesign::kCurrentMode,
         {{1, ClassicDesign::kRecipe[0]}},
         {},
         0,
         1},
        {"ThreeRowsVoltageModeMixedLines",
         {{1, "10", "0", "36.5", "12", "75"}, {2, "10", "45", "22", "-8.25", "50"}, {3, "7.5", "-30", "60", "0", "37.5"}},
         true,
         {{1, 1250}, {2, 3301}, {3, 9999}},
         {},
         2,
         3},
        {"FourRowsOneUncheckedOneAtFullLength",
         {{1, "1", "0", "50", "0", "50"},
          {2, "1", "-90", "50", "0", "50"},
          {3, "0.8", "180", "75", "-25", "75"},
          {4, "1", "-180", "50", "0", "50"}},
         false,
         {{1, 100}, {2, 2550}, {3, 10000}, {4, 5050}},
         {3},
         4,
         4},
        {"ThreeMatchedRowsInVoltageMode",
         {{1, "10", "0", "50", "0", "50"}, {2, "10", "-120", "50", "0", "50"}, {3, "10", "120", "50", "0", "50"}},
         true,
         {{1, 500}, {2, 3500}, {3, 7000}},
         {},
         2,
         3},
        {"GapInTheRowsAndANegativeResistance",
         {{1, "2", "10", "-15", "20", "50"}, {2, "0", "0", "0", "0", "50"}, {4, "2", "10", "-15", "20", "50"}},
         false,
         {{1, 120}, {4, 130}},
         {},
         1,
         0},
        {"LargeValuesNearTheDigitBudget",
         {{1, "100", "0", "900", "0", "50"}, {3, "100", "0", "900", "0", "50"}},
         false,
         {{1, 2500}, {3, 2510}},
         {},
         0,
         1},
    };
    return designs;
}

// The parameter pairs the decimal separator with an index into Designs().
class ModelParityTest : public FormFixture, public ::testing::WithParamInterface<std::tuple<char, size_t>> {
protected:
    char Separator() const override { return std::get<0>(GetParam()); }
    const ParityDesign& Design() const { return Designs()[std::get<1>(GetParam())]; }

    // Rewrites every '.' to the separator under test, so "36.5" becomes "36,5" in the comma
    // instances. With '.' the text is unchanged.
    QString Num(const char* text) const
    {
        QString s = QString::fromLatin1(text);
        return s.replace(QLatin1Char('.'), QLatin1Char(Separator()));
    }

    // Types the design into the window, presses "OK" and sets the lengths
    // with the slider keys and the spin button.
    void EnterInWindow()
    {
        // The lengths are set only after OK, because OK resets every slider, fine counter and
        // length to 0. The rows are unchecked after their lengths are set, so an unchecked row
        // still carries its length.
        const ParityDesign& d = Design();
        if (d.voltage)
            Click(form->ERb);
        for (const RowIn& r : d.rows) {
            TypeRow(r.row, Num(r.mag), Num(r.phase), Num(r.r), Num(r.x));
            Type(form->Z0BoxOf(r.row)->Native()->lineEdit(), Num(r.z0));
        }
        ClickOk();
        // Each slider key moves one position, 0.01 wavelength on the default range, and the
        // remaining fine steps stay under 100, so they never carry the slider further. For 3301
        // that is 33 key presses and one spin-up.
        for (const auto& [row, steps] : d.lengths) {
            SliderKeys(S().LenBars[row], Qt::Key_Right, steps / 100);
            for (int k = 0; k < steps % 100; ++k)
                SpinUp(row);
        }
        for (int row : d.unchecked)
            Click(S().RowChecks[row]);
        ChooseTolerance(d.range);
        // Listed in the same order as the --window values "200" to "2500" below, so a single
        // windowItem picks the same window on both sides.
        const std::array<QAction*, 5> windows = {form->N2001, form->N3001, form->N5001, form->N10001, form->N0251};
        windows[d.windowItem]->trigger();
    }

    QStringList CliArgs(const char* command) const
    {
        const ParityDesign& d = Design();
        // With a comma decimal separator the row fields are joined by ';' so the numbers' commas
        // stay inside their fields. Row 2 of the three-row design becomes "2:10;45;22;-8,25;50".
        const QString delimiter = Separator() == ',' ? QStringLiteral(";") : QStringLiteral(",");
        QStringList args{QString::fromLatin1(command), QStringLiteral("--format"), QStringLiteral("json"),
                         QStringLiteral("--separator"), QString(QLatin1Char(Separator()))};
        for (const RowIn& r : d.rows)
            args << QStringLiteral("--row")
                 << QString::number(r.row) + QLatin1Char(':') +
                        QStringList{Num(r.mag), Num(r.phase), Num(r.r), Num(r.x), Num(r.z0)}.join(delimiter);
        if (d.voltage)
            args << QStringLiteral("--mode") << QStringLiteral("voltage");
        // The tool gets each length as steps / 10000 wavelength, formatted with the test's
        // separator, so 1250 steps is a length of 0.125.
        for (const auto& [row, steps] : d.lengths)
            args << QStringLiteral("--length")
                 << QString::number(row) + QLatin1Char(':') +
                        QString::fromStdString(Platform::FormatFixed(1, 4, steps / 10000.0L, Separator()));
        for (int row : d.unchecked)
            args << QStringLiteral("--uncheck") << QString::number(row);
        // Only the search command takes the tolerance and the window size; the table command gets
        // neither.
        if (QString(command) == QStringLiteral("search"))
            args << QStringLiteral("--range") << QString::number(d.range) << QStringLiteral("--window")
                 << QStringList{"200", "300", "500", "1000", "2500"}[d.windowItem];
        return args;
    }

    // Runs the tool in this process with string streams. Anything written to the error stream
    // fails the test. Output that is not a JSON object parses to an empty object, so the later
    // lookups fail instead of crashing.
    int RunCli(const QStringList& args, QJsonObject& json)
    {
        std::ostringstream out, err;
        Cli::TCommandLine cli(out, err);
        const int status = cli.Execute(args);
        EXPECT_EQ(err.str(), "");
        json = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
        return status;
    }

    // Every checked row's cells and the parallel impedance, window against
    // the tool's JSON.
    void ExpectSameTable(const QJsonObject& json)
    {
        // The tool lists only checked rows, in order. Each checked window row is paired with the
        // next JSON row, and n counts the JSON rows used. The check after the loop catches a row
        // the tool printed that the window has unchecked.
        const QJsonArray rows = json.value(QStringLiteral("rows")).toArray();
        qsizetype n = 0;
        for (int r = 1; r <= RowCount; ++r) {
            if (!S().RowChecks[r]->Checked())
                continue;
            SCOPED_TRACE("row " + std::to_string(r));
            ASSERT_LT(n, rows.size());
            const QJsonObject row = rows[n++].toObject();
            EXPECT_EQ(row.value(QStringLiteral("row")).toInt(), r);
            EXPECT_EQ(row.value(QStringLiteral("E")).toString(), Text(r, EEdit));
            EXPECT_EQ(row.value(QStringLiteral("E_hint")).toString(), Cell(r, EEdit)->Hint());
            EXPECT_EQ(row.value(QStringLiteral("jE")).toString(), Text(r, JEEdit));
            EXPECT_EQ(row.value(QStringLiteral("SWR")).toString(), Text(r, SWREdit));
            EXPECT_EQ(row.value(QStringLiteral("Rtr")).toString(), Text(r, RtrEdit));
            EXPECT_EQ(row.value(QStringLiteral("Xtr")).toString(), Text(r, XtrEdit));
            EXPECT_EQ(row.value(QStringLiteral("L_deg")).toString(), Text(r, LenEdit));
            // JSON numbers are doubles, so the window's long double length is narrowed before the
            // exact comparison.
            EXPECT_EQ(row.value(QStringLiteral("length")).toDouble(), static_cast<double>(S().Table().LineLen[r]));
            // The window's cells are its session's texts.
            for (TRowColumn col : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
                EXPECT_EQ(S().Table().Cells[r][col], Text(r, col)) << "column " << col;
            EXPECT_EQ(S().Table().EHint[r], Cell(r, EEdit)->Hint());
        }
        EXPECT_EQ(n, rows.size()) << "the tool printed a row the window has unchecked";
        const QJsonObject parallel = json.value(QStringLiteral("parallel")).toObject();
        EXPECT_EQ(parallel.value(QStringLiteral("R")).toString(), form->RSumm->Caption());
        EXPECT_EQ(parallel.value(QStringLiteral("X")).toString(), form->XSum->Caption());
    }
};

TEST_P(ModelParityTest, TableShowsWhatTheWindowShows)
{
    EnterInWindow();
    // A message here would mean the window's evaluation failed, and the table comparison would
    // then be meaningless.
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    QJsonObject json;
    ASSERT_EQ(RunCli(CliArgs("table"), json), Cli::ExitOk);
    ExpectSameTable(json);
}

TEST_P(ModelParityTest, SearchFindsWhatTheWindowFinds)
{
    EnterInWindow();
    Click(form->ScanBtn);
    QJsonObject json;
    const int status = RunCli(CliArgs("search"), json);
    // When the window finds no solution, the tool must agree on the exit code and on "found". The
    // default true makes a missing "found" key fail the check.
    if (!ui.Messages.isEmpty()) {
        EXPECT_EQ(ui.Messages.last(), "Решение при заданных параметрах не найдено.");
        EXPECT_EQ(status, Cli::ExitNoSolution);
        EXPECT_FALSE(json.value(QStringLiteral("found")).toBool(true));
        return;
    }
    ASSERT_EQ(status, Cli::ExitOk);
    EXPECT_EQ(json.value(QStringLiteral("tolerance")).toString(), form->ScanLb->Caption());
    ExpectSameTable(json);
}

// Equal in every part (the padding of the extended values aside).
bool Same(const TComplex& a, const TComplex& b)
{
    // Exact equality of all four stored parts, so a modulus or phase worked out differently fails
    // even when the real and imaginary parts agree.
    return a.Re == b.Re && a.Im == b.Im && a.Modulus == b.Modulus && a.Phase == b.Phase;
}

// The window's session after "OK" against the one the tool opens from the
// same texts: the same rows read, the same loci bit for bit, the same rows
// taking part. Both come from the one Calculate; a second copy of it in
// either would drift here first.
TEST_P(ModelParityTest, TheToolsSessionIsTheWindowsAfterOk)
{
    EnterInWindow();
    const ParityDesign& d = Design();
    // The same texts go straight into a design, with current mode as the opposite of the voltage
    // flag. The lengths are not part of this comparison.
    Design::TDesign design;
    design.CurrentMode = !d.voltage;
    design.Separator = Separator();
    for (const RowIn& r : d.rows)
        design.Rows[r.row] = {Num(r.mag), Num(r.phase), Num(r.r), Num(r.x), Num(r.z0), true};
    for (int row : d.unchecked)
        design.Rows[row].Checked = false;
    // Every row in the design starts checked, and only the design's unchecked rows are cleared, as
    // the window's clicks did.
    Session::TSession tool = Session::OpenSession(design);
    // The tool draws nothing: its loci are built when read, the same ones.
    EXPECT_FALSE(tool.LociBuilt);
    // Builds the loci explicitly, since opening the session leaves them unbuilt, and they are only
    // then compared point by point with the window's.
    Session::BuildLoci(tool);
    const Session::TSession& window = S().Table();
    EXPECT_EQ(tool.MaxRe, window.MaxRe);
    EXPECT_EQ(tool.MaxIm, window.MaxIm);
    EXPECT_EQ(tool.CheckedCount, window.CheckedCount);
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(tool.Checked[r], window.Checked[r]);
        EXPECT_EQ(tool.Checked[r], S().RowChecks[r]->Checked());
        EXPECT_EQ(tool.Inputs[r].Magnitude, window.Inputs[r].Magnitude);
        EXPECT_EQ(tool.Inputs[r].Phase, window.Inputs[r].Phase);
        EXPECT_EQ(tool.Inputs[r].R, window.Inputs[r].R);
        EXPECT_EQ(tool.Inputs[r].X, window.Inputs[r].X);
        EXPECT_TRUE(Same(tool.FeedRows[r].Drive, window.FeedRows[r].Drive));
        EXPECT_TRUE(Same(tool.FeedRows[r].Load, window.FeedRows[r].Load));
        EXPECT_TRUE(Same(tool.LineZ0[r], window.LineZ0[r]));
        for (int k = 0; k < LociPoints; ++k)
            EXPECT_TRUE(Same(tool.Loci[r][k], window.Loci[r][k])) << "point " << k;
    }
}

// Uses the fixture's defaults with no setup of its own.
class EvaluationFaultTest : public FormFixture {};

TEST_F(EvaluationFaultTest, AFaultAfterTheVoltageKeepsTheVoltageCells)
{
    // A zero line into a zero load: the voltage is 0, the input impedance
    // 0 / 0. The window writes the length, E and jE, then stops with the
    // fault, exactly where the model's evaluation stops.
    TypeRow(1, "1", "0", "0", "0");
    // A line impedance of 0 together with the zero load of the row typed above.
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "0");
    ClickOk();
    ASSERT_FALSE(ui.Messages.isEmpty());
    EXPECT_EQ(ui.Messages[0], "Invalid floating point operation");
    EXPECT_EQ(Text(1, LenEdit), "0.00");
    EXPECT_EQ(Text(1, EEdit), "0.0000");
    EXPECT_EQ(Text(1, JEEdit), "0.0000");
    EXPECT_EQ(Text(1, SWREdit), "0");
    EXPECT_EQ(Text(1, RtrEdit), "0");

    Eval::TRowTexts t;
    // Evaluating the same row directly throws the same math error. Done records the last step that
    // completed, the jE step, and the E text written before the throw matches the window's cell,
    // so both stop at the same point.
    EXPECT_THROW(Eval::FillRowTexts(S().Table().FeedRows[1], S().Table().LineZ0[1], 0, true, '.', t), XMat::EMathError);
    EXPECT_EQ(t.Done, Eval::StepJE);
    EXPECT_EQ(t.E, Text(1, EEdit));
}

// Gives each instance a readable name made of the design name plus _Comma or _Point.
std::string ParityName(const ::testing::TestParamInfo<std::tuple<char, size_t>>& info)
{
    return std::string(Designs()[std::get<1>(info.param)].name) +
           (std::get<0>(info.param) == ',' ? "_Comma" : "_Point");
}

// Every design under both separators: six designs times two separators makes twelve instances of
// each parity test.
INSTANTIATE_TEST_SUITE_P(Designs, ModelParityTest,
                         ::testing::Combine(::testing::Values('.', ','), ::testing::Range<size_t>(0, Designs().size())), ParityName);

} // namespace
