// The table's operations on the session, with no window: "OK" and the order
// in which it hands its steps to the window, the length controls, Reset's
// row part, the search, a solution applied, the boxes and the drive mode,
// including what stays written when a step fails.
#include "session/ApplySolution.h"
#include "session/Calculate.h"
#include "session/LengthMoves.h"
#include "session/Reset.h"
#include "session/RowTextsOps.h"
#include "session/SessionSearch.h"
#include "session/SessionTable.h"
#include "session/TableInputs.h"

#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Duna;
using namespace Duna::Session;

namespace {

using TInputs = std::array<Eval::TRowInputTexts, RowCount + 1>;

TInputs Inputs(std::initializer_list<std::pair<int, Eval::TRowInputTexts>> rows)
{
    TInputs in;
    for (int r = 1; r <= RowCount; ++r)
        in[r] = {"0", "0", "0", "0", "50"};
    for (const auto& [r, t] : rows)
        in[r] = t;
    return in;
}

template <size_t N>
bool AllZero(const std::array<TComplex, N>& points)
{
    for (const TComplex& p : points)
        if (p.Re != 0 || p.Im != 0 || p.Modulus != 0 || p.Phase != 0)
            return false;
    return true;
}

bool Same(const TComplex& a, const TComplex& b)
{
    return a.Re == b.Re && a.Im == b.Im && a.Modulus == b.Modulus && a.Phase == b.Phase;
}

// Writes down the steps "OK" hands over, in order; the window's boxes run
// their handlers inside RowActivated/RowDeactivated, so this order is the
// order of the re-entries.
class TRecordedSteps : public ICalculateSteps {
public:
    std::string Log;
    void Recount(TSession& s) override { Log += "count "; ICalculateSteps::Recount(s); }
    void Unreadable(int r) override { Log += "bad" + std::to_string(r) + " "; }
    void RowActivated(TSession& s, int r) override
    {
        Log += "on" + std::to_string(r) + " ";
        ICalculateSteps::RowActivated(s, r);
    }
    void RowDeactivated(TSession& s, int r) override
    {
        Log += "off" + std::to_string(r) + " ";
        ICalculateSteps::RowDeactivated(s, r);
    }
    void MagnitudeHint(int r, const std::optional<QString>& hint) override
    {
        Log += "hint" + std::to_string(r) + (hint ? "=" + hint->toStdString() : std::string()) + " ";
    }
    void LociComputed() override { Log += "loci "; }
    void LengthControlsReset(int r) override { Log += "reset" + std::to_string(r) + " "; }
    void SliderMoved(TSession& s, int r) override
    {
        Log += "slide" + std::to_string(r) + " ";
        ICalculateSteps::SliderMoved(s, r);
    }
};

TEST(SessionCalculate, HandsOverItsStepsInTheWindowsOrder)
{
    const TInputs rows13 = Inputs({{1, {"1", "0", "50", "0", "50"}}, {3, {"10", "0", "50", "0", "50"}}});
    struct Case {
        const char* name;
        TInputs inputs;
        bool currentMode;
        bool fromButton;
        bool finished;
        std::string log;
    } cases[] = {
        {"row 1 empty stops after its box", Inputs({{2, {"1", "0", "50", "0", "50"}}}), true, true, false,
         "count hint1 off1 "},
        {"from the button", rows13, true, true, true,
         "count on1 hint1 hint2 off2 on3 hint3 hint4 off4 loci reset1 slide1 reset2 slide2 reset3 slide3 reset4 "
         "slide4 "},
        {"voltage mode without the button", rows13, false, false, true,
         "count on1 hint1=I=0.02   /_0.00 hint2 off2 on3 hint3=I=0.20   /_0.00 hint4 off4 loci "},
    };
    // The hint is shown under the display separator.
    const char saved = Platform::DecimalSeparator();
    struct Restore {
        char sep;
        ~Restore() { Platform::SetDecimalSeparator(sep); }
    } restore{saved};
    for (const char sep : {'.', ','}) {
        Platform::SetDecimalSeparator(sep);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " under " + sep);
            TSession s;
            s.CurrentMode = c.currentMode;
            s.InputsChanged = true;
            s.LineLen[1] = 0.5L;
            TRecordedSteps steps;
            EXPECT_EQ(Calculate(s, c.inputs, sep, c.fromButton, steps), c.finished);
            std::string log = c.log;
            std::replace(log.begin(), log.end(), '.', sep);
            EXPECT_EQ(steps.Log, log);
            // Only the button's Calculate takes up a pending change and
            // moves the lengths back.
            EXPECT_EQ(s.InputsChanged, !c.fromButton || !c.finished);
            EXPECT_EQ(s.LineLen[1], c.fromButton && c.finished ? 0.0L : 0.5L);
        }
    }
}

TEST(SessionCalculate, ChecksTheActiveRowsAndComputesOnlyTheirLoci)
{
    TSession s;
    s.Checked[2] = true;
    ICalculateSteps steps;
    ASSERT_TRUE(Calculate(s, Inputs({{1, {"1", "0", "50", "0", "50"}}, {3, {"1", "90", "25", "10", "75"}}}), '.',
                          true, steps));
    EXPECT_TRUE(s.Checked[1] && s.Checked[3]);
    EXPECT_FALSE(s.Checked[2] || s.Checked[4]);
    EXPECT_FALSE(AllZero(s.Loci[1]) || AllZero(s.Loci[3]));
    EXPECT_TRUE(AllZero(s.Loci[2]) && AllZero(s.Loci[4]));
    EXPECT_GT(s.MaxRe, 0.0);
    EXPECT_FALSE(s.ProfileStale);
    EXPECT_NE(s.Profile[3][2500].Modulus, 0.0L);
    for (int r = 1; r <= RowCount; ++r) {
        EXPECT_EQ(s.LenMin[r], 0.0L);
        EXPECT_EQ(s.LenMax[r], 100.0L);
        EXPECT_EQ(s.Slider[r], 0);
    }
}

// A design opened for the table computes only what the table shows: no
// locus and no profile table until something reads them, and then the
// ones the window's "OK" computes.
TEST(SessionOpen, BuildsTheLociAndTheProfileOnlyWhenRead)
{
    Design::TDesign d;
    d.CurrentMode = false;
    d.Rows[1] = {"1", "0", "50", "0", "50", true};
    d.Rows[3] = {"1", "90", "25", "10", "75", true};
    TSession opened = OpenSession(d);
    EXPECT_TRUE(opened.Profile.empty());
    EXPECT_FALSE(opened.LociBuilt);
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_TRUE(AllZero(opened.Loci[r]) && AllZero(opened.ProfileOf(r))) << r;

    TSession window;
    ICalculateSteps steps;
    ASSERT_TRUE(Calculate(window, Inputs({{1, {"1", "0", "50", "0", "50"}}, {3, {"1", "90", "25", "10", "75"}}}),
                          '.', true, steps));
    EXPECT_TRUE(window.LociBuilt);
    BuildLoci(opened);
    EXPECT_TRUE(opened.LociBuilt);
    EXPECT_EQ(opened.MaxRe, window.MaxRe);
    EXPECT_EQ(opened.MaxIm, window.MaxIm);
    BuildProfiles(opened);
    for (int r = 1; r <= RowCount; ++r) {
        for (int k = 0; k < LociPoints; ++k)
            ASSERT_TRUE(Same(opened.Loci[r][k], window.Loci[r][k])) << r << " " << k;
        for (int k = 0; k < ProfilePoints; k += 250)
            ASSERT_TRUE(Same(opened.ProfileOf(r)[k], window.ProfileOf(r)[k])) << r << " " << k;
    }
    EXPECT_FALSE(AllZero(opened.Loci[3]));
}

TEST(SessionCalculate, ABadTextKeepsWhatWasReadBeforeIt)
{
    TSession s;
    ICalculateSteps first;
    ASSERT_TRUE(Calculate(s, Inputs({{1, {"1", "0", "50", "0", "50"}}, {2, {"1", "0", "50", "0", "50"}}}), '.',
                          true, first));
    const TComplex oldLoad = s.FeedRows[2].Load;
    TRecordedSteps steps;
    EXPECT_THROW(Calculate(s, Inputs({{1, {"2", "0", "60", "0", "50"}}, {2, {"3", "0", "7O", "0", "50"}}}), '.',
                           true, steps),
                 Platform::EConvertError);
    EXPECT_EQ(steps.Log, "count bad2 ");
    EXPECT_EQ(s.FeedRows[1].Drive.Modulus, 2.0L);
    EXPECT_EQ(s.FeedRows[1].Load.Re, 60.0L);
    EXPECT_EQ(s.FeedRows[2].Drive.Modulus, 3.0L); // read before the failing R
    EXPECT_EQ(s.FeedRows[2].Load.Re, oldLoad.Re);
    EXPECT_TRUE(AllZero(s.Loci[1]) && AllZero(s.Loci[2]));
}

TEST(SessionLengths, ArrowsSliderAndSpin)
{
    TSession s;
    s.LenMin[1] = 0;
    s.LenMax[1] = 100;
    s.LenStep[1] = 1;
    MoveSlider(s, 1, 40);
    EXPECT_EQ(s.LineLen[1], 0.4L);

    // The range narrows around the length; the slider follows, clamped.
    EXPECT_TRUE(MoveLowerArrow(s, 1, 3));
    EXPECT_EQ(s.LenMin[1], 30.0L);
    EXPECT_EQ(s.LenStep[1], 0.7L);
    EXPECT_EQ(s.Slider[1], 14); // (0.4 - 0.3) / 0.007
    EXPECT_TRUE(MoveUpperArrow(s, 1, 4));
    EXPECT_EQ(s.Slider[1], 100);
    EXPECT_EQ(s.LineLen[1], 0.4L);
    // An end may not meet the other one.
    EXPECT_FALSE(MoveLowerArrow(s, 1, 4));
    EXPECT_FALSE(MoveUpperArrow(s, 1, 3));
    EXPECT_EQ(s.LenMin[1], 30.0L);
    EXPECT_EQ(s.LenMax[1], 40.0L);

    // At the slider's top the spin does not move up, and starts counting
    // afresh; down it moves one fine step.
    s.FineCount[1] = 5;
    EXPECT_FALSE(SpinStep(s, 1, true));
    EXPECT_EQ(s.FineCount[1], 0);
    EXPECT_TRUE(SpinStep(s, 1, false));
    EXPECT_EQ(s.LineLen[1], 0.4L - 0.0001L);

    ResetRow(s, 1);
    EXPECT_EQ(s.Slider[1], 0);
    EXPECT_EQ(s.LineLen[1], 0.4L - 0.0001L); // Reset leaves the length
}

TEST(SessionSearch, MovesOneRowAtATimeAndAFaultLeavesTheRestWhereTheyWere)
{
    Design::TDesign d;
    d.CurrentMode = true;
    // Mismatched rows, so that the voltage along each line changes.
    d.Rows[1] = {"1", "0", "100", "0", "50", true};
    d.Rows[2] = {"1", "0", "25", "0", "50", true};
    d.Rows[2].LineLen = 0.08L;
    d.SearchWindow = 2500;
    TSession s = OpenSession(d);
    BuildProfiles(s);

    TSession found = s;
    std::vector<int> moved;
    const Eval::TSearchAnswer answer = RunSearch(found, 0, '.', [&](int r) {
        EXPECT_TRUE(found.SearchRunning);
        moved.push_back(r);
    });
    ASSERT_EQ(answer.Outcome, Eval::TSearchOutcome::Found);
    ASSERT_FALSE(moved.empty());
    EXPECT_FALSE(found.SearchRunning);
    EXPECT_EQ(found.LineLen[moved.front()], answer.Lengths.front());

    // The first row's evaluation fails: it keeps its new length, the rows
    // after it keep their old ones, and the search is no longer running.
    ASSERT_EQ(answer.Rows, (std::vector<int>{1, 2}));
    ASSERT_NE(answer.Lengths[1], d.Rows[2].LineLen);
    EXPECT_THROW(RunSearch(s, 0, '.', [](int) { throw std::runtime_error("evaluation"); }), std::runtime_error);
    EXPECT_EQ(s.LineLen[answer.Rows[0]], answer.Lengths[0]);
    EXPECT_EQ(s.LineLen[answer.Rows[1]], d.Rows[answer.Rows[1]].LineLen);
    EXPECT_FALSE(s.SearchRunning);
}

TEST(SessionReset, ClearsTheTableButKeepsWhatOkRead)
{
    TSession s;
    ICalculateSteps ok;
    ASSERT_TRUE(Calculate(s, Inputs({{1, {"1", "0", "50", "0", "50"}}, {2, {"1", "90", "25", "10", "75"}}}), '.',
                          true, ok));
    Eval::TRowTexts t;
    for (int r = 1; r <= 2; ++r) {
        MoveLowerArrow(s, r, 2);
        MoveUpperArrow(s, r, 5);
        SpinStep(s, r, true);
        ASSERT_FALSE(EvaluateRow(s, r, '.', t));
    }
    const TSession before = s;
    IResetSteps steps;
    Reset(s, steps);
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(s.Checked[r]);
        EXPECT_TRUE(AllZero(s.Loci[r]));
        EXPECT_EQ(s.Slider[r], 0);
        EXPECT_EQ(s.LenMin[r], 0.0L);
        EXPECT_EQ(s.LenMax[r], 100.0L);
        for (int col = EEdit; col <= LenEdit; ++col)
            EXPECT_EQ(s.Cells[r][col], "0");
        EXPECT_TRUE(s.EHint[r].isEmpty());
        // The next "OK" reads the cleared cells; until then the rows and
        // lengths stay.
        EXPECT_EQ(s.FeedRows[r].Drive.Modulus, before.FeedRows[r].Drive.Modulus);
        EXPECT_EQ(s.LineLen[r], before.LineLen[r]);
        // The input cells are cleared as the window clears them.
        EXPECT_EQ(s.Inputs[r].Magnitude, "0");
        EXPECT_EQ(s.Inputs[r].R, "0");
        EXPECT_EQ(s.Inputs[r].Z0, "50");
    }
    EXPECT_EQ(s.CheckedCount, 0);
}

TEST(SessionTexts, AFaultKeepsTheTextsWrittenBeforeIt)
{
    // A zero line into a zero load: the voltage is 0, the input impedance
    // 0 / 0. Length, E and jE are written, the rest stays as it was.
    TSession s;
    s.CurrentMode = true;
    Eval::ReadRowInputs({"1", "0", "0", "0", "0"}, '.', s.FeedRows[1], s.LineZ0[1]);
    s.Cells[1][SWREdit] = QStringLiteral("1.5");
    Eval::TRowTexts t;
    const std::exception_ptr fault = EvaluateRow(s, 1, '.', t);
    ASSERT_TRUE(fault);
    EXPECT_THROW(std::rethrow_exception(fault), XMat::EMathError);
    EXPECT_EQ(t.Done, Eval::StepJE);
    EXPECT_EQ(s.Cells[1][LenEdit], "0.00");
    EXPECT_EQ(s.Cells[1][EEdit], "0.0000");
    EXPECT_EQ(s.Cells[1][JEEdit], "0.0000");
    EXPECT_EQ(s.Cells[1][SWREdit], "1.5");
    EXPECT_EQ(s.Cells[1][RtrEdit], "0");

    // The unit switch rewrites every row's length text, evaluated or not.
    s.LineLen[1] = 0.25L;
    ToggleLengthUnit(s, ',');
    EXPECT_EQ(s.Cells[1][LenEdit], "0,2500");
    EXPECT_EQ(s.Cells[2][LenEdit], "0,0000");
    ZeroRowTexts(s, 1);
    for (int col = EEdit; col <= LenEdit; ++col)
        EXPECT_EQ(s.Cells[1][col], "0");
}

TEST(SessionApplySolution, WidensOnlyTheRangesThatDoNotHoldTheLengthAndMovesRowByRow)
{
    TSession s;
    for (int r = 1; r <= 3; ++r) {
        MoveUpperArrow(s, r, 5);
        MoveLowerArrow(s, r, 3);
    }
    s.LineLen[2] = 0.35L;
    const Solver::TSolution solution{0.0115, {1200, 4000, 7300}};
    std::vector<int> moved;
    const QString quality = ApplySolution(s, {1, 2, 3}, solution, ',', [&](int r) {
        EXPECT_TRUE(s.SearchRunning);
        moved.push_back(r);
    });
    EXPECT_EQ(quality, "0,0115%");
    EXPECT_EQ(moved, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(s.SearchRunning);
    struct Expected {
        long double Length;
        int MinArrow, MaxArrow, Slider;
    };
    // Row 1 below its range: the lower end goes down to the tenth under
    // it; row 2 inside: the range stays; row 3 above: the upper end rises.
    const Expected expected[] = {{0.12L, 1, 5, 5}, {0.4L, 3, 5, 50}, {0.73L, 3, 8, 86}};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        const Expected& e = expected[r - 1];
        EXPECT_EQ(s.LineLen[r], e.Length);
        EXPECT_EQ(s.MinArrow[r], e.MinArrow);
        EXPECT_EQ(s.MaxArrow[r], e.MaxArrow);
        EXPECT_EQ(s.LenMin[r], 10.0L * e.MinArrow);
        EXPECT_EQ(s.LenMax[r], 10.0L * e.MaxArrow);
        EXPECT_EQ(s.Slider[r], e.Slider);
    }

    // A fault in the first row's evaluation leaves the later rows where
    // they were, and the label free again.
    TSession t;
    t.LineLen[2] = 0.35L;
    EXPECT_THROW(ApplySolution(t, {1, 2}, solution, '.', [](int) { throw std::runtime_error("evaluation"); }),
                 std::runtime_error);
    EXPECT_EQ(t.LineLen[1], 0.12L);
    EXPECT_EQ(t.LineLen[2], 0.35L);
    EXPECT_FALSE(t.SearchRunning);
}

TEST(SessionBoxes, TheRowsTakingPartAndTheirCountFollowTheBoxes)
{
    TSession s;
    FollowBoxes(s, {false, true, false, true, true});
    EXPECT_EQ(s.CheckedCount, 3);
    CheckRow(s, 3, false);
    CheckRow(s, 1, true); // already checked: counted once
    EXPECT_EQ(s.CheckedCount, 2);
    EXPECT_EQ(s.Checked, (std::array<bool, RowCount + 1>{false, true, false, false, true}));

    // "OK" counts the boxes first, then checks each active row: the count
    // follows every box it sets.
    s.Checked = {};
    s.CheckedCount = 7;
    ICalculateSteps steps;
    ASSERT_TRUE(Calculate(s, Inputs({{1, {"1", "0", "50", "0", "50"}}, {2, {"1", "90", "25", "10", "75"}}}), '.',
                          false, steps));
    EXPECT_EQ(s.CheckedCount, 2);
}

class TRecordedSwitch : public IDriveModeSteps {
public:
    std::string Log;
    void RowConverted(int r) override { Log += "row" + std::to_string(r) + " "; }
    void Unreadable(int r) override { Log += "bad" + std::to_string(r) + " "; }
};

TEST(SessionDriveMode, ConvertsTheDrivesThroughTheirLoadsUnderTheSeparator)
{
    struct Case {
        const char* Name;
        bool ToCurrent;
        char Sep;
        Eval::TRowInputTexts Row;
        const char* Magnitude; // nullptr: left as typed
        const char* Phase;
    };
    const Case cases[] = {
        {"current to voltage: U = I Z", false, '.', {"1", "-90", "30", "40", "50"}, "50.00", "-36.87"},
        {"voltage to current: I = U / Z", true, '.', {"50", "-36.87", "30", "40", "50"}, " 1.00", "-90.00"},
        {"comma separator", false, ',', {"0,5", "0", "20", "0", "50"}, "10,00", " 0,00"},
        {"no drive", false, '.', {"0", "45", "30", "40", "50"}, nullptr, nullptr},
        {"no resistance", false, '.', {"1", "45", "0", "40", "50"}, nullptr, nullptr},
        {"empty magnitude", false, '.', {"", "45", "30", "40", "50"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession s;
        s.CurrentMode = !c.ToCurrent;
        s.Inputs[2] = c.Row;
        TRecordedSwitch steps;
        SwitchDriveMode(s, c.ToCurrent, c.Sep, steps);
        EXPECT_EQ(s.CurrentMode, c.ToCurrent);
        EXPECT_TRUE(s.InputsChanged);
        EXPECT_EQ(s.Inputs[2].Magnitude, c.Magnitude ? QString(c.Magnitude) : c.Row.Magnitude);
        EXPECT_EQ(s.Inputs[2].Phase, c.Phase ? QString(c.Phase) : c.Row.Phase);
        EXPECT_EQ(s.Inputs[2].R, c.Row.R);
        EXPECT_EQ(steps.Log, c.Magnitude ? "row2 " : "");
    }
}

TEST(SessionDriveMode, ABadTextStopsAfterTheRowsBeforeItButTheSwitchStays)
{
    TSession s;
    s.CurrentMode = true;
    s.Inputs[1] = {"1", "0", "50", "0", "50"};
    s.Inputs[2] = {"1", "9O", "50", "0", "50"};
    s.Inputs[3] = {"1", "0", "50", "0", "50"};
    TRecordedSwitch steps;
    EXPECT_THROW(SwitchDriveMode(s, false, '.', steps), Platform::EConvertError);
    EXPECT_EQ(steps.Log, "row1 bad2 ");
    EXPECT_FALSE(s.CurrentMode);
    EXPECT_TRUE(s.InputsChanged);
    EXPECT_EQ(s.Inputs[1].Magnitude, "50.00");
    EXPECT_EQ(s.Inputs[2].Magnitude, "1");
    EXPECT_EQ(s.Inputs[3].Magnitude, "1");

    // The mode it already has: nothing becomes pending, the texts are
    // converted all the same.
    TSession same;
    same.CurrentMode = true;
    same.Inputs[1] = {"1", "0", "50", "0", "50"};
    SwitchDriveMode(same, true, '.', steps);
    EXPECT_FALSE(same.InputsChanged);
    EXPECT_EQ(same.Inputs[1].Magnitude, " 0.02");
}

TEST(SessionTable, TheParallelImpedanceReadsTheMagnitudesTheSessionHolds)
{
    Design::TDesign d;
    d.CurrentMode = true;
    d.Rows[1] = {"1", "0", "50", "0", "50", true};
    d.Rows[2] = {"1", "0", "50", "0", "50", true};
    TSession s = OpenSession(d);
    EXPECT_EQ(s.Inputs[2].Magnitude, "1");
    const QString both = ShowTable(s, '.').Parallel.R;
    // A magnitude cleared after "OK" takes its row out of the sum.
    SetInputText(s, 2, DriveMagEdit, QStringLiteral("0"));
    EXPECT_NE(ShowTable(s, '.').Parallel.R, both);
    EXPECT_EQ(ShowTable(s, '.').Parallel.R, " 50.0");
}

} // namespace
