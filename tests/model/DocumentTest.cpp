// The design document: opened from a design, changed through its operations
// and saved back; the notifications say what changed, to whom and in which
// order.
#include "document/Document.h"

#include "session/LengthMoves.h"
#include "session/SessionTable.h"
#include "session/RowTextsOps.h"
#include "session/TableInputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Duna;
using Document::DesignOf;
using Document::OpenDocument;
using Document::TDocument;

namespace {

// Two active rows of different loads (their voltages differ, so the row the
// colours were measured from matters), row 2 left out of the search, row 3
// with no drive.
Design::TDesign TwoRows()
{
    Design::TDesign d;
    d.Rows[1] = {"1", "0", "100", "0", "50", true};
    d.Rows[2] = {"1", "90", "25", "10", "75", false};
    d.Rows[1].MinArrow = 1;
    d.Rows[1].MaxArrow = 6;
    d.Rows[1].Slider = 40;
    d.Rows[1].FineCount = 3;
    d.Rows[1].LineLen = 0.3L + 0.0003L;
    d.Rows[2].Slider = 12;
    d.Rows[2].LineLen = 0.12L;
    d.ColouredBy = 1;
    return d;
}

struct TRoundTrip {
    const char* Name;
    Design::TDesign Design;
};

std::vector<TRoundTrip> RoundTrips()
{
    std::vector<TRoundTrip> cases;
    cases.push_back({"untouched", Design::TDesign{}});
    cases.push_back({"two rows, one left out", TwoRows()});

    Design::TDesign colouredByTwo = TwoRows();
    colouredByTwo.ColouredBy = 2;
    cases.push_back({"coloured by the second row", colouredByTwo});

    Design::TDesign typed = TwoRows();
    typed.CurrentMode = false;
    typed.LenAsFraction = true;
    typed.ToleranceItem = -1;
    typed.ToleranceText = "3";
    typed.SearchWindow = 2500;
    cases.push_back({"voltage mode, typed tolerance, wavelengths", typed});

    Design::TDesign side = TwoRows();
    side.CutListSettings.Frequency = "7.1";
    side.CutListSettings.HalfWaveToAll = true;
    side.Geometry.Present = true;
    side.Geometry.Count = 2;
    side.FeedSystem.SweepPoints = "21";
    side.Geometry.Preset = Design::TPresetKind::FourSquare;
    side.Geometry.Direction = 3;
    side.Geometry.SlackM = "2";
    side.Geometry.Ground = Design::TGroundKind::Sea;
    side.WorkbenchTool = Design::TWorkbenchTool::FeedSystem;
    cases.push_back({"side windows' settings", side});
    return cases;
}

TEST(DocumentOpen, DesignOfGivesBackTheDesignOpened)
{
    for (const TRoundTrip& c : RoundTrips()) {
        SCOPED_TRACE(c.Name);
        const TDocument doc = OpenDocument(c.Design);
        EXPECT_EQ(DesignOf(doc), c.Design);
    }
}

TEST(DocumentOpen, EvaluatesEveryActiveRowAsTheWindowShowsIt)
{
    const TDocument doc = OpenDocument(TwoRows());
    const Session::TSession& t = doc.Table();
    ASSERT_TRUE(t.Calculated);
    EXPECT_TRUE(t.Checked[1]);
    EXPECT_FALSE(t.Checked[2]); // left out by the design
    EXPECT_NE(t.Cells[1][EEdit], "0");
    EXPECT_NE(t.Cells[2][EEdit], "0");
    EXPECT_EQ(t.Cells[3][EEdit], "0"); // no drive: never evaluated
    EXPECT_EQ(t.ColouredBy, 1);        // the design's colouring row, last
    // The parallel impedance as the table shows it after the evaluation.
    const Session::TTableView view = Session::ShowTable(t, '.');
    EXPECT_NE(doc.Parallel.R, "0");
    EXPECT_EQ(doc.Parallel.R, view.Parallel.R);
    EXPECT_EQ(doc.Parallel.X, view.Parallel.X);
}

TEST(DocumentOpen, AChosenToleranceItemShowsItsOwnText)
{
    struct Case {
        const char* name;
        int item;
        const char* saved;
        const char* shown;
    };
    const Case cases[] = {
        {"an item with a stale text beside it", 4, "0,05-0,2", "2.5-10"},
        {"the first item", 0, "2.5-10", "0,05-0,2"},
        {"a typed text", -1, "3,5", "3,5"},
    };
    for (const Case& c : cases) {
        Design::TDesign d = TwoRows();
        d.ToleranceItem = c.item;
        d.ToleranceText = QString::fromUtf8(c.saved);
        const TDocument doc = OpenDocument(d);
        EXPECT_EQ(doc.ToleranceText(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(doc.Table().ToleranceItem, c.item) << c.name;
    }
}

TEST(DocumentOpen, ATextThatDoesNotConvertStopsItAsOkWould)
{
    Design::TDesign d = TwoRows();
    d.Rows[2].R = "2x";
    EXPECT_THROW(OpenDocument(d), Platform::EConvertError);
}

TEST(DocumentOperations, WhatTheyChangeIsWhatIsSaved)
{
    TDocument doc = OpenDocument(TwoRows());
    Session::TSession& t = doc.Table();
    Session::MoveSlider(t, 2, 70);
    Session::FollowBoxes(t, {false, true, true, false, false});
    Session::ToggleLengthUnit(t, '.');
    doc.SetToleranceItem(-1);
    doc.SetToleranceText("4");
    doc.TypeInput(1, REdit, "120");

    const Design::TDesign saved = DesignOf(doc);
    EXPECT_EQ(saved.Rows[2].Slider, 70);
    EXPECT_EQ(saved.Rows[2].LineLen, t.LineLen[2]);
    EXPECT_TRUE(saved.Rows[2].Checked);
    EXPECT_TRUE(saved.LenAsFraction);
    EXPECT_EQ(saved.ToleranceItem, -1);
    EXPECT_EQ(saved.ToleranceText, "4");
    EXPECT_EQ(saved.Rows[1].R, "120");
    // Everything else as opened.
    Design::TDesign expected = TwoRows();
    expected.Rows[2].Slider = saved.Rows[2].Slider;
    expected.Rows[2].LineLen = saved.Rows[2].LineLen;
    expected.Rows[2].Checked = true;
    expected.LenAsFraction = true;
    expected.ToleranceItem = -1;
    expected.ToleranceText = "4";
    expected.Rows[1].R = "120";
    EXPECT_EQ(saved, expected);
}

// Writes down what it hears, under its name.
class TRecorder : public Document::IDocumentObserver {
public:
    TRecorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void RowsEvaluated() override { Note("rows"); }
    void SettingsChanged() override { Note("settings"); }
    void InputTyped(int r, TRowColumn column, const QString& text) override
    {
        Note("typed " + std::to_string(r) + "/" + std::to_string(column) + " " + text.toStdString());
    }
    std::function<void()> OnRows;

private:
    void Note(const std::string& what)
    {
        m_log.push_back(m_name + ": " + what);
        if (what == "rows" && OnRows)
            OnRows();
    }
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(DocumentNotifications, SayWhatChangedInRegistrationOrder)
{
    TDocument doc;
    std::vector<std::string> log;
    TRecorder a("a", log), b("b", log);
    doc.Observe(&a);
    doc.Observe(&b);

    CutList::TCutListSettings cut = doc.Settings().CutList;
    cut.Frequency = "14.2";
    doc.SetCutListSettings(cut);
    EXPECT_EQ(doc.Settings().CutList.Frequency, "14.2");

    // A Z0 from another window waits for the next recalculation, as a Z0
    // chosen in its box; an R does not.
    doc.TypeInput(3, REdit, "33");
    EXPECT_FALSE(doc.Table().InputsChanged);
    doc.TypeInput(2, Z0Box, "75");
    EXPECT_EQ(doc.Table().Inputs[2].Z0, "75");
    EXPECT_EQ(doc.Table().Inputs[3].R, "33");
    EXPECT_TRUE(doc.Table().InputsChanged);

    EXPECT_EQ(log, (std::vector<std::string>{"a: settings", "b: settings", "a: typed 3/3 33", "b: typed 3/3 33",
                                             "a: typed 2/11 75", "b: typed 2/11 75"}));
}

TEST(DocumentNotifications, AnObserverMayLeaveOrJoinWhileTheyAreTold)
{
    TDocument doc;
    std::vector<std::string> log;
    TRecorder a("a", log), b("b", log), c("c", log);
    doc.Observe(&a);
    doc.Observe(&b);
    // a closes b's window and opens c's while it is told: b hears nothing
    // more, c hears the rest of this change and what follows.
    a.OnRows = [&] {
        doc.Unobserve(&b);
        doc.Observe(&c);
        a.OnRows = nullptr;
    };
    doc.RowsEvaluated();
    doc.RowsEvaluated();
    EXPECT_EQ(log, (std::vector<std::string>{"a: rows", "c: rows", "a: rows", "c: rows"}));
}

} // namespace
