// The window's commands against the session's operations they are made of:
// "Применить" in the list of all solutions, a row's box and the drive-mode
// switch, done once through the window and once on a copy of its session
// with no widget, must leave the same state, under both separators. And the
// session's input texts are the cells' texts whatever changed them.
#include "FormFixture.h"

#include "drive/DriveWindow.h"
#include "session/ApplySolution.h"
#include "session/Reset.h"
#include "session/RowTextsOps.h"
#include "session/SessionTable.h"
#include "session/TableInputs.h"
#include "solutions/SolutionsWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace Duna;

namespace {

// The parity checks are run under both decimal separators, with Separator() passing the test
// parameter to the fixture.
class SessionOpsParityTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }

    // Every input cell's text is the session's, field by field.
    void ExpectInputsAreTheCells()
    {
        // For every row, the five input texts read from the cells must equal the session's Inputs
        // field by field. SCOPED_TRACE tags any failure with its row.
        for (int r = 1; r <= RowCount; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const Eval::TRowInputTexts cells = form->RowInputTexts(r);
            const Eval::TRowInputTexts& held = S().Table().Inputs[r];
            EXPECT_EQ(held.Magnitude, cells.Magnitude);
            EXPECT_EQ(held.Phase, cells.Phase);
            EXPECT_EQ(held.R, cells.R);
            EXPECT_EQ(held.X, cells.X);
            EXPECT_EQ(held.Z0, cells.Z0);
        }
    }

    // Only magnitude and phase are compared here: these are the texts that a drive-mode switch
    // converts. The window's cells are compared against the session copy, not against the window's
    // own session.
    void ExpectSameInputs(const Session::TSession& tool)
    {
        for (int r = 1; r <= RowCount; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            EXPECT_EQ(tool.Inputs[r].Magnitude, Text(r, DriveMagEdit));
            EXPECT_EQ(tool.Inputs[r].Phase, Text(r, DrivePhaseEdit));
        }
    }
};

TEST_P(SessionOpsParityTest, ApplyingASolutionMovesTheSessionAsTheWindow)
{
    // Row 1's maximum arrow is moved left eight times and row 2's minimum arrow right five times.
    // The copy is taken only after this, so both sides start from the same narrowed ranges.
    TypeClassicDesign();
    // Row 1: range 0.0-0.2; row 2: range 0.5-1.0: both widen on the way.
    for (int n = 0; n < 8; ++n)
        ClickLeftArrow(S().MaxArrows[1]);
    for (int n = 0; n < 5; ++n)
        ClickRightArrow(S().MinArrows[2]);
    Session::TSession tool = S().Table();

    form->AllSolutions->trigger();
    QCoreApplication::processEvents();
    TSolutionsWindow* w = form->OpenedSolutionsWindow();
    ASSERT_NE(w, nullptr);
    // Row 0 is the first solution, the same one the copy applies as solved.Solutions[0].
    w->Table->selectRow(0);
    Click(w->ApplyButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();

    // The copy is solved and given its first solution without any widget. The callback must be
    // called for exactly solved.Rows, in that order, and EvaluateRow must return false for each of
    // them.
    const Session::TSolveAnswer solved = Session::SolveSession(tool);
    ASSERT_FALSE(solved.Solutions.empty());
    std::vector<int> evaluated;
    const QString quality =
        Session::ApplySolution(tool, solved.Rows, solved.Solutions[0], Separator(), [&](int r) {
            Eval::TRowTexts t;
            ASSERT_FALSE(Session::EvaluateRow(tool, r, Separator(), t));
            evaluated.push_back(r);
        });
    EXPECT_EQ(evaluated, solved.Rows);
    // The quality text that ApplySolution returns must be the window's search caption, and the
    // search flag must be cleared afterwards.
    EXPECT_EQ(quality, form->ScanLb->Caption());
    EXPECT_FALSE(S().Table().SearchRunning);
    // Per row, the lengths, ranges, steps, the arrow and slider positions and the six output
    // columns must all match.
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(tool.LineLen[r], S().Table().LineLen[r]);
        EXPECT_EQ(tool.LenMin[r], S().Table().LenMin[r]);
        EXPECT_EQ(tool.LenMax[r], S().Table().LenMax[r]);
        EXPECT_EQ(tool.LenStep[r], S().Table().LenStep[r]);
        EXPECT_EQ(tool.MinArrow[r], S().MinArrows[r]->Position());
        EXPECT_EQ(tool.MaxArrow[r], S().MaxArrows[r]->Position());
        EXPECT_EQ(tool.Slider[r], S().LenBars[r]->Position());
        for (TRowColumn col : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
            EXPECT_EQ(tool.Cells[r][col], Text(r, col)) << "column " << col;
    }
}

// The classic design takes part with two rows, so unticking row 2 leaves a count of 1 and disables
// its slider. Ticking it again brings the count back to 2.
TEST_P(SessionOpsParityTest, ABoxClickLeavesTheRowsTakingPartAsTheSession)
{
    TypeClassicDesign();
    Session::TSession tool = S().Table();
    Click(S().RowChecks[2]);
    Session::CheckRow(tool, 2, false);
    EXPECT_EQ(tool.Checked, S().Table().Checked);
    EXPECT_EQ(tool.CheckedCount, S().Table().CheckedCount);
    EXPECT_EQ(S().Table().CheckedCount, 1);
    EXPECT_FALSE(S().LenBars[2]->isEnabled());

    Click(S().RowChecks[2]);
    Session::CheckRow(tool, 2, true);
    EXPECT_EQ(tool.Checked, S().Table().Checked);
    EXPECT_EQ(tool.CheckedCount, 2);
    EXPECT_EQ(S().Table().CheckedCount, 2);
}

// ERb switches to voltage mode (CurrentMode false) and IRb back to current mode. The same steps
// object serves both calls on the copy.
TEST_P(SessionOpsParityTest, AModeSwitchConvertsTheTextsAsTheSession)
{
    TypeClassicDesign();
    Session::TSession tool = S().Table();
    Session::IDriveModeSteps steps;

    Click(form->ERb);
    Session::SwitchDriveMode(tool, false, Separator(), steps);
    EXPECT_FALSE(S().Table().CurrentMode);
    EXPECT_EQ(tool.CurrentMode, S().Table().CurrentMode);
    EXPECT_EQ(tool.InputsChanged, S().Table().InputsChanged);
    ExpectSameInputs(tool);
    ExpectInputsAreTheCells();
    EXPECT_EQ(form->Label3->Caption(), "EL");

    Click(form->IRb);
    Session::SwitchDriveMode(tool, true, Separator(), steps);
    EXPECT_EQ(tool.CurrentMode, S().Table().CurrentMode);
    ExpectSameInputs(tool);
    ExpectInputsAreTheCells();
    EXPECT_EQ(form->Label4->Caption(), "/IL");
}

// Row 1's phase text does not convert, so the switch stops with an EConvertError on the copy and
// with one message in the window. Mode, InputsChanged and texts stay equal on both sides.
TEST_P(SessionOpsParityTest, ASwitchStoppedByABadTextStillReachesTheElementWindow)
{
    TypeClassicDesign();
    form->DriveImpedances->trigger();
    TDriveWindow* drive = form->OpenedDriveWindow();
    ASSERT_NE(drive, nullptr);
    ASSERT_EQ(drive->ElementRows(), (std::vector<int>{1, 2}));
    // The first row's text stops the switch before any text is converted.
    Type(Cell(1, DrivePhaseEdit), "9O");
    Session::TSession tool = S().Table();

    Click(form->ERb);
    ASSERT_EQ(ui.Messages.size(), 1);
    Session::IDriveModeSteps steps;
    EXPECT_THROW(Session::SwitchDriveMode(tool, false, Separator(), steps), Platform::EConvertError);
    EXPECT_EQ(tool.CurrentMode, S().Table().CurrentMode);
    EXPECT_EQ(tool.InputsChanged, S().Table().InputsChanged);
    ExpectSameInputs(tool);
    // The window learnt of the voltage mode all the same.
    EXPECT_TRUE(drive->Note->text().contains("(EL)")) << drive->Note->text().toStdString();
    EXPECT_TRUE(drive->CurrentMagnitude(1)->text().isEmpty()); // voltages are not shown as currents
}

// The cells and the session's inputs must match at start-up, after typing, after a Z0 choice,
// after a mode switch and after a reset. The reset puts magnitude back to "0" and Z0 back to "50".
TEST_P(SessionOpsParityTest, TheSessionsInputsAreTheCellsWhateverWroteThem)
{
    ExpectInputsAreTheCells(); // at start-up
    TypeClassicDesign();
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "75");
    ExpectInputsAreTheCells();
    EXPECT_EQ(S().Table().Inputs[2].Z0, "75");
    Click(form->ERb);
    ExpectInputsAreTheCells();
    Click(form->ResBut);
    ExpectInputsAreTheCells();
    EXPECT_EQ(S().Table().Inputs[1].Magnitude, "0");
    EXPECT_EQ(S().Table().Inputs[2].Z0, "50");
}

// The generator names the runs "Comma" and "Point" after the separator.
INSTANTIATE_TEST_SUITE_P(Separators, SessionOpsParityTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == ',' ? "Comma" : "Point");
                         });

} // namespace
