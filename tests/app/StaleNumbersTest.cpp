// Every number on screen belongs to the inputs on screen. A drive-mode switch
// or a Z0 change is taken up by the next slider move or spin click, which
// then shows every checked row as a fresh "OK" at the same lengths would;
// Reset leaves no result of the old table behind.
#include "FormFixture.h"

#include <QLineEdit>

#include <functional>
#include <tuple>
#include <vector>

using namespace Duna;

namespace {

// What a row shows of its own evaluation: the output cells, the E cell's
// hint and the length label.
QStringList Shown(const TForm1& f, int r)
{
    QStringList out;
    for (TRowColumn c : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
        out << f.RowEdit(r, c)->Text();
    out << f.RowEdit(r, EEdit)->Hint() << f.State().LenLabels[r]->Caption();
    return out;
}

// The deviation colours of a row's E and jE cells: background and text.
std::vector<Platform::TColor> Colours(const TForm1& f, int r)
{
    return {f.RowEdit(r, EEdit)->Color(), f.RowEdit(r, EEdit)->FontColor(), f.RowEdit(r, JEEdit)->Color(),
            f.RowEdit(r, JEEdit)->FontColor()};
}

// One action on a window's length controls, replayed on a second window.
using Step = std::function<void(TForm1&)>;

class StaleFixture : public FormFixture {
protected:
    virtual char Sep() const = 0;
    char Separator() const override { return Sep(); }

    // A number text under the separator in force.
    QString N(const char* text) const { return QString::fromLatin1(text).replace('.', QChar(Sep())); }

    // Three active rows that differ in drive, load and line.
    void TypeDesign()
    {
        TypeRow(1, "1", "0", "35", "-20");
        TypeRow(2, N("0.8"), "-90", "60", "15");
        TypeRow(3, N("1.2"), "45", "25", "30");
        Type(form->Z0BoxOf(2)->Native()->lineEdit(), "75");
    }

    Step Slider(int r, int keys, Qt::Key key = Qt::Key_Right)
    {
        return [=, this](TForm1& f) { SliderKeys(f.State().LenBars[r], key, keys); };
    }
    // A fine step by a click on a half of the spin button, or by the arrow
    // key while the button has the focus.
    Step Spin(int r, bool up, bool byKey, int times = 1)
    {
        return [=, this](TForm1& f) {
            Platform::TSpinButton* b = f.SpinButtons[r];
            for (int i = 0; i < times; ++i) {
                if (byKey) {
                    b->setFocus();
                    QTest::keyClick(b, up ? Qt::Key_Up : Qt::Key_Down);
                } else {
                    Click(b, up ? QPoint(7, 3) : QPoint(7, 16));
                }
            }
        };
    }
    static void Apply(TForm1& f, const std::vector<Step>& steps)
    {
        for (const Step& s : steps)
            s(f);
    }

    // A second window given the texts and the drive mode now on screen,
    // "OK", then the same length actions.
    std::unique_ptr<TForm1> FreshOk(const std::vector<Step>& lengths)
    {
        auto fresh = std::make_unique<TForm1>();
        fresh->show();
        if (!form->IRb->Checked())
            Click(fresh->ERb);
        for (int r = 1; r <= RowCount; ++r) {
            for (TRowColumn c : {DriveMagEdit, DrivePhaseEdit, REdit, XEdit})
                Type(fresh->RowEdit(r, c), Text(r, c));
            Type(fresh->Z0BoxOf(r)->Native()->lineEdit(), form->Z0BoxOf(r)->Text());
        }
        Click(fresh->Button1);
        Apply(*fresh, lengths);
        return fresh;
    }

    // The same texts and colours in every row, the same parallel impedance.
    void ExpectShownAsIn(const TForm1& fresh)
    {
        for (int r = 1; r <= RowCount; ++r) {
            EXPECT_EQ(Shown(*form, r), Shown(fresh, r)) << "row " << r;
            EXPECT_EQ(Colours(*form, r), Colours(fresh, r)) << "row " << r;
        }
        EXPECT_EQ(form->RSumm->Caption(), fresh.RSumm->Caption());
        EXPECT_EQ(form->XSum->Caption(), fresh.XSum->Caption());
        EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    }
};

class StaleNumbersTest : public StaleFixture, public ::testing::WithParamInterface<char> {
protected:
    char Sep() const override { return GetParam(); }
};

TEST_P(StaleNumbersTest, ModeSwitchIsTakenUpByTheNextSliderMove)
{
    TypeDesign();
    ClickOk();
    const std::vector<Step> lengths = {Slider(1, 12), Slider(3, 30)};
    Apply(*form, lengths);
    const QStringList before = Shown(*form, 2);

    // A click on the mode already selected marks nothing.
    Click(form->IRb);
    EXPECT_FALSE(S().Table().InputsChanged);

    Click(form->ERb);
    // The switch itself recalculates nothing.
    EXPECT_EQ(Shown(*form, 2), before);
    Slider(2, 37)(*form);
    EXPECT_FALSE(S().Table().InputsChanged);

    auto fresh = FreshOk({Slider(1, 12), Slider(3, 30), Slider(2, 37)});
    ExpectShownAsIn(*fresh);
    // The moved row was evaluated last: the colours refer to it.
    EXPECT_EQ(Cell(2, EEdit)->Color(), S().Doc.DevColors[7]);
    EXPECT_EQ(Cell(2, EEdit)->FontColor(), Platform::clWhite);
}

TEST_P(StaleNumbersTest, ZeroChangeIsTakenUpByEveryCheckedRow)
{
    TypeDesign();
    ClickOk();
    Apply(*form, {Slider(2, 20), Slider(3, 40), Slider(1, 10)});
    const QStringList rowThree = Shown(*form, 3);
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "100");
    Type(form->Z0BoxOf(3)->Native()->lineEdit(), N("37.5"));
    // Nothing changes until a length changes.
    EXPECT_EQ(Shown(*form, 3), rowThree);

    Slider(1, 5)(*form);
    EXPECT_NE(Shown(*form, 3), rowThree);
    auto fresh = FreshOk({Slider(2, 20), Slider(3, 40), Slider(1, 15)});
    ExpectShownAsIn(*fresh);
    EXPECT_EQ(Cell(1, EEdit)->Color(), S().Doc.DevColors[7]);
}

TEST_P(StaleNumbersTest, ABoxClickedWithAChangePendingShowsTheNewInputs)
{
    TypeDesign();
    ClickOk();
    const std::vector<Step> lengths = {Slider(1, 10), Slider(2, 20), Slider(3, 30)};
    Apply(*form, lengths);
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "100");
    const Step uncheckThree = [this](TForm1& f) { Click(f.State().RowChecks[3]); };
    uncheckThree(*form);
    EXPECT_FALSE(S().Table().InputsChanged);
    // The recalculation does not check the box again.
    EXPECT_FALSE(S().RowChecks[3]->Checked());
    auto fresh = FreshOk({Slider(1, 10), Slider(2, 20), Slider(3, 30), uncheckThree});
    ExpectShownAsIn(*fresh);

    // A failing recalculation stops the click; the change stays pending.
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "75");
    Type(Cell(2, REdit), "abc");
    const QStringList before = Shown(*form, 1);
    Click(S().RowChecks[3]);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "'abc' is not a valid floating point value");
    EXPECT_TRUE(S().Table().InputsChanged);
    EXPECT_EQ(Shown(*form, 1), before);
}

TEST_P(StaleNumbersTest, WithNothingPendingASpinClickReadsNothingAgain)
{
    TypeDesign();
    ClickOk();
    Slider(1, 10)(*form);
    const QStringList before = Shown(*form, 1);
    // Typed but not taken up by "OK": the row keeps the inputs it was
    // calculated with.
    Type(Cell(1, REdit), "90");
    Spin(1, true, false)(*form);
    Spin(1, false, true)(*form);
    EXPECT_EQ(Shown(*form, 1), before);
    EXPECT_EQ(S().Table().FeedRows[1].Load.Re, 35.0L);
}

TEST_P(StaleNumbersTest, SwitchStoppedByABadTextStaysPending)
{
    TypeDesign();
    ClickOk();
    const QString bad = N("1x");
    Type(Cell(3, DrivePhaseEdit), bad);
    Click(form->ERb);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "'" + bad + "' is not a valid floating point value");
    EXPECT_FALSE(S().Table().CurrentMode);
    EXPECT_TRUE(S().Table().InputsChanged);

    // Mended (row 3 was not converted: its texts are read as voltages now).
    ui.Messages.clear();
    Type(Cell(3, DrivePhaseEdit), "45");
    Slider(3, 8)(*form);
    auto fresh = FreshOk({Slider(3, 8)});
    ExpectShownAsIn(*fresh);
}

TEST_P(StaleNumbersTest, FailedRecalculationLeavesTheChangePending)
{
    TypeDesign();
    ClickOk();
    Slider(1, 10)(*form);
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "300");
    Type(Cell(2, REdit), "abc");

    // Neither the slider nor a fine step moves or evaluates the row.
    Slider(1, 1)(*form);
    Spin(1, true, false)(*form);
    ASSERT_FALSE(ui.Messages.isEmpty());
    for (const QString& m : ui.Messages)
        EXPECT_EQ(m, "'abc' is not a valid floating point value");
    EXPECT_TRUE(S().Table().InputsChanged);
    EXPECT_EQ(S().Table().LineLen[1], 0.1L);
    EXPECT_EQ(S().Table().FineCount[1], 0);

    ui.Messages.clear();
    Type(Cell(2, REdit), "60");
    Spin(1, true, false)(*form);
    EXPECT_FALSE(S().Table().InputsChanged);
    auto fresh = FreshOk({Slider(1, 10), Spin(1, true, false)});
    ExpectShownAsIn(*fresh);
}

TEST_P(StaleNumbersTest, OkWithAChangePendingEndsAsAFreshOk)
{
    // Row 2 at a quarter wavelength on a 1 ohm load: with Z0 600 its input
    // impedance there would be 360000 ohm, too large to show. "OK" puts the
    // row back at length 0 and must not evaluate it at the old length first.
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "0", "1", "0");
    ClickOk();
    Slider(2, 25)(*form);
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "600");
    ClickOk();
    EXPECT_FALSE(form->CloseRequested());
    EXPECT_FALSE(S().Table().InputsChanged);
    auto fresh = FreshOk({});
    ExpectShownAsIn(*fresh);
}

TEST_P(StaleNumbersTest, ResetLeavesNoResultOfTheOldTable)
{
    for (int r = 1; r <= RowCount; ++r)
        TypeRow(r, QString::number(r), "30", "40", "-10");
    ClickOk();
    const std::vector<Step> lengths = {Slider(1, 10), Slider(2, 33), Spin(2, true, false, 2)};
    Apply(*form, lengths);
    Click(form->LSt); // lengths in wavelengths
    Click(form->ResBut);

    for (int r = 1; r <= RowCount; ++r) {
        for (TRowColumn c : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
            EXPECT_EQ(Text(r, c), "0") << r << " " << c;
        EXPECT_EQ(Cell(r, EEdit)->Hint(), "");
        for (TRowColumn c : {EEdit, JEEdit}) {
            EXPECT_EQ(Cell(r, c)->Color(), Platform::clWhite);
            EXPECT_EQ(Cell(r, c)->FontColor(), Platform::clBlack);
        }
        for (int k = 0; k < LociPoints; ++k)
            EXPECT_EQ(S().Table().Loci[r][k].Modulus, 0.0L) << r << " " << k;
    }
    EXPECT_EQ(form->RSumm->Caption(), "0");

    // The stored inputs stay: a box checked after Reset evaluates from them
    // at the row's length, and its locus is no longer drawn from stale points.
    Click(S().RowChecks[2]);
    for (int k = 0; k < LociPoints; ++k)
        EXPECT_EQ(S().Table().Loci[2][k].Modulus, 0.0L) << k;
    for (int r = 1; r <= RowCount; ++r)
        TypeRow(r, QString::number(r), "30", "40", "-10");
    auto fresh = FreshOk(lengths);
    Click(fresh->LSt);
    for (TRowColumn c : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
        EXPECT_EQ(Text(2, c), fresh->RowEdit(2, c)->Text()) << c;
}

INSTANTIATE_TEST_SUITE_P(Separators, StaleNumbersTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// A change pending, then a fine step: by mouse or key, up or down, also at
// the end of the slider, where the step stops but the row must still show
// the new inputs.
struct SpinCase {
    const char* name;
    bool modeSwitch; // else Z0 changes in rows 1 and 3
    bool byKey;
    bool up;
    bool atSliderEnd;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class SpinAfterChangeTest : public StaleFixture,
                            public ::testing::WithParamInterface<std::tuple<char, SpinCase>> {
protected:
    char Sep() const override { return std::get<0>(GetParam()); }
};

TEST_P(SpinAfterChangeTest, RowsReadAsAFreshOkAtTheSameLengths)
{
    const SpinCase c = std::get<1>(GetParam());
    TypeDesign();
    ClickOk();
    std::vector<Step> lengths = {Slider(2, 20), Spin(2, true, false, 3)};
    if (!c.atSliderEnd)
        lengths.push_back(Slider(1, 10));
    else if (c.up)
        lengths.push_back(Slider(1, 100));
    else
        lengths.push_back(Slider(1, 1, Qt::Key_Left)); // stays at 0
    Apply(*form, lengths);

    if (c.modeSwitch) {
        Click(form->ERb);
    } else {
        Type(form->Z0BoxOf(1)->Native()->lineEdit(), "75");
        Type(form->Z0BoxOf(3)->Native()->lineEdit(), "100");
    }
    const long double length = S().Table().LineLen[1];
    const Step step = Spin(1, c.up, c.byKey);
    step(*form);
    EXPECT_FALSE(S().Table().InputsChanged);
    if (c.atSliderEnd) {
        EXPECT_EQ(S().Table().LineLen[1], length);
    }

    lengths.push_back(step);
    auto fresh = FreshOk(lengths);
    ExpectShownAsIn(*fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinAfterChangeTest,
    ::testing::Combine(::testing::Values('.', ','),
                       ::testing::Values(SpinCase{"Z0MouseUp", false, false, true, false},
                                         SpinCase{"Z0KeyDown", false, true, false, false},
                                         SpinCase{"ModeKeyUp", true, true, true, false},
                                         SpinCase{"ModeMouseDown", true, false, false, false},
                                         SpinCase{"Z0DownAtZero", false, false, false, true},
                                         SpinCase{"ModeUpAtHundred", true, true, true, true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == '.' ? "Point" : "Comma") + std::get<1>(info.param).name;
    });

} // namespace
