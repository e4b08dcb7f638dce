// A design saved by the window and given to orvet-duna-cli as a file: the
// tool prints what a fresh window shows after opening that file, for the
// table, the search and the list of all solutions, under both decimal
// separators.
#include "FormFixture.h"

#include "CommandLine.h"
#include "design/DesignFile.h"
#include "design/DesignJson.h"
#include "design/DesignWindow.h"
#include "document/Document.h"
#include "session/Calculate.h"
#include "session/SessionTable.h"
#include "solutions/SolutionsWindow.h"
#include "solver/SolutionReality.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>

#include <sstream>

using namespace Duna;

namespace {

// One design as the user types it. voltage clicks ERb first. rows fill rows 1, 2, … in order.
// lengths gives fine steps per row, split into slider presses of 100 and single spin presses.
// uncheck names a row to uncheck. range is the index set in ZCb. solutions is how many rows the
// solutions window must list.
struct Saved {
    const char* name;
    bool voltage;
    std::vector<std::array<const char*, 5>> rows; // magnitude, phase, R, X, Z0 with '.'
    std::vector<std::pair<int, int>> lengths;     // row, fine steps
    int uncheck;                                   // 0: none
    int range;
    int solutions; // how many the list holds
};

// Copies the classic design's rows into the five-string form Saved uses, keeping their order.
std::vector<std::array<const char*, 5>> ClassicRows()
{
    std::vector<std::array<const char*, 5>> rows;
    for (const ClassicDesign::Row& c : ClassicDesign::kRows)
        rows.push_back({c.Magnitude, c.Phase, c.R, c.X, c.Z0});
    return rows;
}

// A function-local static, built on first use, so the suite registration and ParityName can both
// index it. The second design covers voltage mode, three rows, an unchecked row 3 and range index
// 4.
const std::vector<Saved>& Designs()
{
    static const std::vector<Saved> designs = {
        {"ClassicPairAtTheRecipe", !ClassicDesign::kCurrentMode, ClassicRows(),
         {{1, ClassicDesign::kRecipe[0]}, {2, ClassicDesign::kRecipe[1]}}, 0, 0, 16},
        {"ThreeRowsVoltageOneUnchecked", true,
         {{"10", "0", "36.5", "12", "75"}, {"10", "45", "22", "-8.25", "50"}, {"7.5", "-30", "60", "0", "37.5"}},
         {{1, 1250}, {2, 3301}, {3, 9999}}, 3, 4, 4},
    };
    return designs;
}

// The parameter is a pair: the decimal separator and an index into Designs(). Overriding
// Separator() makes the fixture type and read numbers with that separator.
class CliDesignFileParity : public FormFixture, public ::testing::WithParamInterface<std::tuple<char, size_t>> {
protected:
    char Separator() const override { return std::get<0>(GetParam()); }
    const Saved& D() const { return Designs()[std::get<1>(GetParam())]; }

    // Designs are written with '.', and this swaps in the test's separator: "-8.25" becomes
    // "-8,25" under a comma.
    QString Num(const char* text) const { return QString::fromLatin1(text).replace('.', QLatin1Char(Separator())); }

    // Typed into one window, saved, and opened in a fresh one.
    QString SaveAndReopen()
    {
        // ERb is clicked before any row is typed, so the values below are entered in voltage mode.
        if (D().voltage)
            Click(form->ERb);
        for (size_t i = 0; i < D().rows.size(); ++i) {
            const auto& r = D().rows[i];
            const int row = int(i) + 1;
            TypeRow(row, Num(r[0]), Num(r[1]), Num(r[2]), Num(r[3]));
            Type(form->Z0BoxOf(row)->Native()->lineEdit(), Num(r[4]));
        }
        ClickOk();
        // Whole hundreds go to the slider and the rest to the spin button. Row 2's 3301 steps are
        // 33 Right presses and one SpinUp; 9999 are 99 presses and 99 SpinUps.
        for (const auto& [row, steps] : D().lengths) {
            SliderKeys(S().LenBars[row], Qt::Key_Right, steps / 100);
            for (int k = 0; k < steps % 100; ++k)
                SpinUp(row);
        }
        if (D().uncheck)
            Click(S().RowChecks[D().uncheck]);
        form->ZCb->SetItemIndex(D().range);
        // The design is saved from the first window. Assigning the unique_ptr then destroys that
        // window, and a fresh one knows the design only through the file.
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("saved.duna"));
        EXPECT_TRUE(SaveDesignFile(*form, path));
        form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(OpenDesignFile(*form, path));
        // Any message box while opening fails the test, since the reopened window must show the
        // file as saved.
        EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
        return path;
    }

    // Runs the command-line tool in this process with both streams captured. The separator is
    // passed explicitly so the tool formats numbers like the window. Any error output fails the
    // test, and status receives the exit code.
    std::string Run(const QString& command, const QString& path, const QStringList& more, int& status)
    {
        std::ostringstream out, err;
        Cli::TCommandLine cli(out, err);
        status = cli.Execute(QStringList{command, path, QStringLiteral("--separator"), QString(QLatin1Char(Separator()))} + more);
        EXPECT_EQ(err.str(), "");
        return out.str();
    }

    // Walks the window's checked rows in order, pairing each with the next JSON row. The tool must
    // list exactly the checked rows, in row order, with each cell's text and E's hint as shown.
    // The last count check rejects extra JSON rows.
    void ExpectTable(const QJsonObject& json)
    {
        const QJsonArray rows = json.value("rows").toArray();
        qsizetype n = 0;
        for (int r = 1; r <= RowCount; ++r) {
            if (!S().RowChecks[r]->Checked())
                continue;
            SCOPED_TRACE(r);
            ASSERT_LT(n, rows.size());
            const QJsonObject row = rows[n++].toObject();
            EXPECT_EQ(row.value("row").toInt(), r);
            EXPECT_EQ(row.value("E").toString(), Text(r, EEdit));
            EXPECT_EQ(row.value("E_hint").toString(), Cell(r, EEdit)->Hint());
            EXPECT_EQ(row.value("jE").toString(), Text(r, JEEdit));
            EXPECT_EQ(row.value("SWR").toString(), Text(r, SWREdit));
            EXPECT_EQ(row.value("Rtr").toString(), Text(r, RtrEdit));
            EXPECT_EQ(row.value("Xtr").toString(), Text(r, XtrEdit));
            EXPECT_EQ(row.value("L_deg").toString(), Text(r, LenEdit));
            // LineLen is long double and JSON holds doubles, so the window's value is narrowed the
            // same way before an exact comparison.
            EXPECT_EQ(row.value("length").toDouble(), static_cast<double>(S().Table().LineLen[r]));
        }
        EXPECT_EQ(n, rows.size());
        EXPECT_EQ(json.value("parallel").toObject().value("R").toString(), form->RSumm->Caption());
        EXPECT_EQ(json.value("parallel").toObject().value("X").toString(), form->XSum->Caption());
    }
};

TEST_P(CliDesignFileParity, TableSearchAndSolutionsAreTheOpenedWindows)
{
    const QString path = SaveAndReopen();
    int status = -1;
    const QStringList json{QStringLiteral("--format"), QStringLiteral("json")};
    ExpectTable(QJsonDocument::fromJson(QByteArray::fromStdString(Run("table", path, json, status))).object());
    EXPECT_EQ(status, Cli::ExitOk);

    // The solutions, line by line, as the window lists them (degrees).
    form->AllSolutions->trigger();
    auto* w = form->findChild<TSolutionsWindow*>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Table->rowCount(), D().solutions);
    const std::string solve = Run("solve", path, {}, status);
    std::istringstream lines(solve);
    std::string line;
    std::getline(lines, line); // the count
    std::getline(lines, line); // the header
    // The lengths' columns; the feed system's figures follow them.
    const int lengthColumns = w->Table->columnCount() - int(Solver::RealityHeaders().size());
    for (int n = 0; n < w->Table->rowCount(); ++n) {
        for (int c = 1; c < lengthColumns; ++c) {
            ASSERT_TRUE(std::getline(lines, line));
            std::istringstream cells(line);
            std::string rank, quality, row, position, wl, deg;
            // Only rank, quality and the degrees are compared; the degree text must equal the
            // window's cell exactly.
            cells >> rank >> quality >> row >> position >> wl >> deg;
            EXPECT_EQ(rank, std::to_string(n + 1));
            EXPECT_EQ(QString::fromStdString(quality), w->Table->item(n, 0)->text());
            EXPECT_EQ(QString::fromStdString(deg), w->Table->item(n, c)->text());
        }
    }
    // The tool must print nothing after the last solution's lines.
    EXPECT_FALSE(std::getline(lines, line));
    // An empty list must make the tool exit with ExitNoSolution rather than ExitOk.
    EXPECT_EQ(status, w->Table->rowCount() > 0 ? Cli::ExitOk : Cli::ExitNoSolution);

    // The search from the file's lengths and tolerance range.
    Click(form->ScanBtn);
    const QJsonObject search =
        QJsonDocument::fromJson(QByteArray::fromStdString(Run("search", path, json, status))).object();
    // A message box from the window's search means it found nothing. The tool must then report
    // ExitNoSolution, and there is no table to compare.
    if (!ui.Messages.isEmpty()) {
        EXPECT_EQ(status, Cli::ExitNoSolution);
        return;
    }
    ASSERT_EQ(status, Cli::ExitOk);
    // The tolerance the tool reports must match ScanLb's caption. The table after the search is
    // compared like the one before it.
    EXPECT_EQ(search.value("tolerance").toString(), form->ScanLb->Caption());
    ExpectTable(search);
}

// The document the tool opens from the file against the window's after it
// opened the same file: the saved design, the rows read and taking part,
// the lengths and ranges bit for bit, every cell and hint as shown, the
// parallel impedance, the colouring row and the loci of "OK".
TEST_P(CliDesignFileParity, TheToolsDocumentIsTheOpenedWindows)
{
    const QString path = SaveAndReopen();
    const Design::TReadOutcome read = Design::ReadDesignFile(path);
    ASSERT_TRUE(read.Status == Design::TReadStatus::Ok) << read.Problem.toStdString();
    // The tool's document is built from the same file the fresh window opened, with the test's
    // separator applied.
    Document::TDocument opened = Document::OpenDocument(Design::WithSeparator(read.Design, Separator()));
    // DevColors is taken from the window, so it takes no part in the byte comparison of the two
    // saved designs.
    opened.DevColors = form->Doc().DevColors;
    // Comparing the serialised bytes compares every saved field of both designs at once.
    EXPECT_EQ(Design::DesignToBytes(Document::DesignOf(opened)).toStdString(),
              Design::DesignToBytes(Document::DesignOf(form->Doc())).toStdString());
    EXPECT_TRUE(opened.Settings() == form->Doc().Settings());
    Session::TSession& tool = opened.Table();
    // The tool draws nothing: its loci are built when read, the same ones.
    EXPECT_FALSE(tool.LociBuilt);
    // The tool builds its loci only here. They are then compared point by point with the window's.
    Session::BuildLoci(tool);
    const Session::TSession& window = S().Table();
    EXPECT_EQ(tool.CurrentMode, window.CurrentMode);
    EXPECT_EQ(tool.LenAsFraction, window.LenAsFraction);
    EXPECT_EQ(tool.ToleranceItem, window.ToleranceItem);
    EXPECT_EQ(tool.SearchWindow, window.SearchWindow);
    EXPECT_EQ(tool.CheckedCount, window.CheckedCount);
    EXPECT_EQ(tool.ColouredBy, window.ColouredBy);
    EXPECT_EQ(tool.MaxRe, window.MaxRe);
    EXPECT_EQ(tool.MaxIm, window.MaxIm);
    // Exact equality of all four stored parts, with no tolerance, so both sides must compute the
    // same bits. A NaN in any part would fail the comparison.
    const auto same = [](const TComplex& a, const TComplex& b) {
        return a.Re == b.Re && a.Im == b.Im && a.Modulus == b.Modulus && a.Phase == b.Phase;
    };
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(tool.Checked[r], window.Checked[r]);
        EXPECT_TRUE(same(tool.FeedRows[r].Drive, window.FeedRows[r].Drive));
        EXPECT_TRUE(same(tool.FeedRows[r].Load, window.FeedRows[r].Load));
        EXPECT_TRUE(same(tool.LineZ0[r], window.LineZ0[r]));
        EXPECT_EQ(tool.LineLen[r], window.LineLen[r]);
        EXPECT_EQ(tool.LenMin[r], window.LenMin[r]);
        EXPECT_EQ(tool.LenMax[r], window.LenMax[r]);
        EXPECT_EQ(tool.LenStep[r], window.LenStep[r]);
        EXPECT_EQ(tool.Slider[r], window.Slider[r]);
        EXPECT_EQ(tool.FineCount[r], window.FineCount[r]);
        EXPECT_EQ(tool.Cells[r], window.Cells[r]);
        EXPECT_EQ(tool.EHint[r], window.EHint[r]);
        for (int k = 0; k < LociPoints; ++k)
            EXPECT_TRUE(same(tool.Loci[r][k], window.Loci[r][k])) << "point " << k;
    }
    EXPECT_EQ(opened.Parallel.R, form->Doc().Parallel.R);
    EXPECT_EQ(opened.Parallel.X, form->Doc().Parallel.X);
}

std::string ParityName(const ::testing::TestParamInfo<std::tuple<char, size_t>>& info)
{
    // Example: the first design under a comma is named ClassicPairAtTheRecipe_Comma.
    return std::string(Designs()[std::get<1>(info.param)].name) + (std::get<0>(info.param) == ',' ? "_Comma" : "_Point");
}

// Combine crosses both separators with every design index, so 2 designs × 2 separators give four
// instances of each test.
INSTANTIATE_TEST_SUITE_P(Designs, CliDesignFileParity,
                         ::testing::Combine(::testing::Values('.', ','), ::testing::Range<size_t>(0, Designs().size())),
                         ParityName);

} // namespace
