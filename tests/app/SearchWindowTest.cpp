// "Поиск" as the window runs it: the row count, the result display and the
// sliders it moves.
#include "FormFixture.h"

using namespace Duna;

namespace {

class SearchWindowTest : public FormFixture {};

TEST_F(SearchWindowTest, NeedsTwoCheckedRows)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    Click(form->ScanBtn);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Для поиска должнo быть отмечено не менее 2-х строк.");
    // The last letter of «должнo» is a Latin o.
    EXPECT_EQ(ui.Messages[0].at(16).unicode(), u'o');
    EXPECT_TRUE(form->ScanBtn->isEnabled());
    EXPECT_EQ(S().LineLen[1], 0.0L);
}

TEST_F(SearchWindowTest, IdenticalRowsMatchAtTheFirstTolerance)
{
    TypeRow(2, "1", "20", "50", "30");
    TypeRow(1, "1", "20", "50", "30");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 7);
    SliderKeys(S().LenBars[2], Qt::Key_Right, 7);
    SpinUp(1);
    SpinUp(2);
    Click(form->ScanBtn);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_EQ(form->ScanLb->Caption(), "0.05%");
    EXPECT_EQ(S().LineLen[1], 701 / 10000.0L);
    EXPECT_EQ(S().LineLen[2], 701 / 10000.0L);
    EXPECT_EQ(S().LenBars[1]->Position(), 7);
    EXPECT_FALSE(S().SearchRunning);
    EXPECT_TRUE(form->ScanBtn->isEnabled());
    // The next evaluation clears the result.
    SpinUp(1);
    EXPECT_EQ(form->ScanLb->Caption(), "");
}

class CommaSearchTest : public SearchWindowTest {
protected:
    char Separator() const override { return ','; }
};

TEST_F(CommaSearchTest, ToleranceShownWithTheSystemSeparator)
{
    TypeRow(1, "1", "0", "50", "10");
    TypeRow(3, "1", "0", "50", "10");
    ClickOk();
    form->ZCb->setFocus();
    form->ZCb->SetItemIndex(2);
    SliderKeys(S().LenBars[1], Qt::Key_Right, 3);
    SliderKeys(S().LenBars[3], Qt::Key_Right, 3);
    Click(form->ScanBtn);
    EXPECT_EQ(form->ScanLb->Caption(), "0,60%");
    // Rows 2 and 4 are not touched.
    EXPECT_EQ(S().LineLen[2], 0.0L);
}

TEST_F(SearchWindowTest, NoSolutionSaysSoAndMovesNothing)
{
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "3", "0", "50", "0"); // three times the voltage everywhere
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 10);
    Click(form->ScanBtn);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Решение при заданных параметрах не найдено.");
    EXPECT_EQ(S().LineLen[1], 0.1L);
    EXPECT_EQ(S().LineLen[2], 0.0L);
    EXPECT_EQ(form->ScanLb->Caption(), "");
    EXPECT_TRUE(form->ScanBtn->isEnabled());
}

TEST_F(SearchWindowTest, TypedToleranceTextMeansTheWidestRange)
{
    // Row 2's voltage is 4 % above row 1's everywhere: only the range
    // 2.5-10 holds a tolerance (5 %) that admits it.
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1.04", "0", "50", "0");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 3);
    SliderKeys(S().LenBars[2], Qt::Key_Right, 3);
    Type(form->ZCb->Native()->lineEdit(), "7");
    EXPECT_EQ(form->ZCb->ItemIndex(), -1);
    Click(form->ScanBtn);
    EXPECT_EQ(form->ScanLb->Caption(), "5.00%");
}

} // namespace
