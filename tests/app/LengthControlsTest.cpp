// Line lengths through the slider, range arrows, spin buttons and the unit
// switch.
#include "FormFixture.h"

using namespace Duna;

namespace {

class LengthControlsTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        TypeRow(1, "1", "0", "50", "0");
        ClickOk();
        ASSERT_TRUE(S().LenBars[1]->isEnabled());
    }
    // Moves the slider to p with the keyboard, from position 0.
    void SliderTo(int p) { SliderKeys(S().LenBars[1], Qt::Key_Right, p); }
};

class CommaLengthTest : public LengthControlsTest {
protected:
    char Separator() const override { return ','; }
};

TEST_F(CommaLengthTest, SliderSetsTheLengthAndTheUnitSwitchRewritesIt)
{
    SliderTo(25);
    EXPECT_EQ(S().Table().LineLen[1], 0.25L);
    EXPECT_EQ(Text(1, LenEdit), "90,00");
    EXPECT_EQ(S().LenLabels[1]->Caption(), "0,2500");

    Click(form->LSt);
    EXPECT_EQ(form->LSt->Caption(), "L");
    EXPECT_EQ(Text(1, LenEdit), "0,2500");
    // Rows never evaluated are rewritten too.
    EXPECT_EQ(Text(3, LenEdit), "0,0000");

    Click(form->LSt);
    EXPECT_EQ(form->LSt->Caption(), "/ L");
    EXPECT_EQ(Text(1, LenEdit), "90,00");
    EXPECT_EQ(Text(3, LenEdit), "0,00");
}

TEST_F(LengthControlsTest, NarrowRangeMakesFinerSliderPositions)
{
    // Lower arrow to 2, upper arrow to 3: 0.2 to 0.3 wavelength.
    for (int i = 0; i < 2; ++i)
        ClickRightArrow(S().MinArrows[1]);
    for (int i = 0; i < 7; ++i)
        ClickLeftArrow(S().MaxArrows[1]);
    EXPECT_EQ(S().Table().LenMin[1], 20.0L);
    EXPECT_EQ(S().Table().LenMax[1], 30.0L);
    EXPECT_EQ(S().Table().LenStep[1], 0.1L);
    EXPECT_EQ(S().RangeLabels[1]->Caption(), "0.2");
    EXPECT_EQ(S().RangeLabels[5]->Caption(), "0.3");
    EXPECT_EQ(form->LengthForPosition(1, 50), 0.25L);
    // The length stayed 0; the slider was re-placed (clamped) without an event.
    EXPECT_EQ(S().Table().LineLen[1], 0.0L);
    EXPECT_EQ(S().LenBars[1]->Position(), 0);
    SliderTo(50);
    EXPECT_EQ(S().Table().LineLen[1], 0.25L);
}

TEST_F(LengthControlsTest, RangeChangeKeepsTheLengthUntilTheSliderIsTouched)
{
    SliderTo(25);
    const QString shown = Text(1, EEdit);
    for (int i = 0; i < 3; ++i)
        ClickRightArrow(S().MinArrows[1]);
    EXPECT_EQ(S().Table().LenMin[1], 30.0L);
    EXPECT_EQ(S().Table().LenStep[1], 0.7L);
    EXPECT_EQ(S().LenBars[1]->Position(), 0); // clamped from -7
    EXPECT_EQ(S().Table().LineLen[1], 0.25L);
    EXPECT_EQ(Text(1, EEdit), shown);
    // A key press and its release are both notifications: the length
    // follows the slider.
    SliderKeys(S().LenBars[1], Qt::Key_Left, 1);
    EXPECT_EQ(S().Table().LineLen[1], 0.3L);
}

TEST_F(LengthControlsTest, ArrowsSpringBackInsteadOfMeeting)
{
    // Upper arrow down to 1, then the lower arrow up onto it.
    for (int i = 0; i < 9; ++i)
        ClickLeftArrow(S().MaxArrows[1]);
    ASSERT_EQ(S().MaxArrows[1]->Position(), 1);
    ClickRightArrow(S().MinArrows[1]);
    EXPECT_EQ(S().MinArrows[1]->Position(), 0);
    EXPECT_EQ(S().Table().LenMin[1], 0.0L);
    EXPECT_EQ(S().Table().LenMax[1], 10.0L);
    EXPECT_EQ(S().RangeLabels[1]->Caption(), "0.0");
    EXPECT_EQ(S().RangeLabels[5]->Caption(), "0.1");

    // And the upper arrow down onto the lower one.
    ClickRightArrow(S().MinArrows[2]);
    for (int i = 0; i < 9; ++i)
        ClickLeftArrow(S().MaxArrows[2]);
    EXPECT_EQ(S().MaxArrows[2]->Position(), 2);
    EXPECT_EQ(S().Table().LenMax[2], 20.0L);
    EXPECT_EQ(S().Table().LenMin[2], 10.0L);
    EXPECT_EQ(S().RangeLabels[6]->Caption(), "0.2");
}

TEST_F(LengthControlsTest, EveryHundredAndFirstFineStepMovesTheSlider)
{
    SliderTo(5);
    ASSERT_EQ(S().Table().FineCount[1], 0);
    long double expected = 0.05L;
    for (int i = 1; i <= 100; ++i) {
        SpinUp(1);
        expected += 0.0001L;
    }
    EXPECT_EQ(S().LenBars[1]->Position(), 5);
    EXPECT_EQ(S().Table().FineCount[1], 100);
    EXPECT_EQ(S().Table().LineLen[1], expected);
    SpinUp(1);
    expected += 0.0001L;
    EXPECT_EQ(S().LenBars[1]->Position(), 6);
    EXPECT_EQ(S().Table().FineCount[1], 0);
    EXPECT_EQ(S().Table().LineLen[1], expected);
    // 0.0601 wavelength = 21.636 degrees.
    EXPECT_EQ(Text(1, LenEdit), "21.64");

    // Down steps: the slider moves back on the first step below 0.
    SpinDown(1);
    EXPECT_EQ(S().LenBars[1]->Position(), 5);
    EXPECT_EQ(S().Table().FineCount[1], 100);
}

TEST_F(LengthControlsTest, FineStepsStopAtTheSliderEndsAndWrapAtOneWavelength)
{
    // With the slider at 0 a down step changes nothing but the counter:
    // the length a fine step up gave stays.
    SpinUp(1);
    ASSERT_EQ(S().Table().FineCount[1], 1);
    SpinDown(1);
    EXPECT_EQ(S().Table().FineCount[1], 0);
    EXPECT_EQ(S().Table().LineLen[1], 0.0001L);

    SliderTo(99);
    long double expected = 0.99L;
    for (int i = 0; i < 150; ++i)
        SpinUp(1);
    // The slider reaches 100 on the 101st step; later steps do nothing.
    // Each step adds 0.0001 below one wavelength and folds a sum above it.
    for (int i = 0; i < 101; ++i) {
        if (expected < 1)
            expected += 0.0001L;
        if (expected > 1)
            expected -= 1;
    }
    EXPECT_EQ(S().LenBars[1]->Position(), 100);
    EXPECT_EQ(S().Table().FineCount[1], 0);
    EXPECT_EQ(S().Table().LineLen[1], expected);
    EXPECT_LE(S().Table().LineLen[1], 1.0L);
}

TEST_F(LengthControlsTest, UncheckedRowStillStepsWithItsSpinButton)
{
    Click(S().RowChecks[1]);
    ASSERT_FALSE(S().LenBars[1]->isEnabled());
    SpinUp(1);
    EXPECT_EQ(S().Table().LineLen[1], 0.0001L);
    EXPECT_EQ(S().LenLabels[1]->Caption(), "0.0001");
}

TEST_F(LengthControlsTest, OkResetsTheLengthControls)
{
    ClickRightArrow(S().MinArrows[1]);
    ClickLeftArrow(S().MaxArrows[1]);
    SliderTo(40);
    SpinUp(1);
    ClickOk();
    EXPECT_EQ(S().MinArrows[1]->Position(), 0);
    EXPECT_EQ(S().MaxArrows[1]->Position(), 10);
    EXPECT_EQ(S().Table().LenMin[1], 0.0L);
    EXPECT_EQ(S().Table().LenMax[1], 100.0L);
    EXPECT_EQ(S().Table().LenStep[1], 1.0L);
    EXPECT_EQ(S().LenBars[1]->Position(), 0);
    EXPECT_EQ(S().Table().FineCount[1], 0);
    EXPECT_EQ(S().Table().LineLen[1], 0.0L);
    EXPECT_EQ(S().RangeLabels[1]->Caption(), "0.0");
    EXPECT_EQ(S().RangeLabels[5]->Caption(), "1.0");
}

} // namespace
