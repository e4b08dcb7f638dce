// The window as it opens, and the menu commands Exit, Help, Readme, About.
#include "FormFixture.h"
#include "colours/ColourPalette.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

using namespace Duna;

namespace {

class StartupTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
};

TEST_P(StartupTest, EveryRowShowsZeroesAndNothingIsEvaluated)
{
    // Only the 37.5 item of the Z0 list follows the separator in force; the range, length and ZCb
    // captions checked below read with a comma under both parameters.
    const QString item1 = GetParam() == ',' ? QStringLiteral("37,5") : QStringLiteral("37.5");
    const QStringList z0Items = {"25", item1, "50", "75", "100", "240", "300", "450", "600"};
    EXPECT_EQ(S().DecimalComma, GetParam() == ',');
    for (int r = 1; r <= RowCount; ++r) {
        // Every int from DriveMagEdit to LenEdit is cast to a column, so the loop covers all
        // columns lying between them in enum order, inputs and outputs alike.
        for (int c = DriveMagEdit; c <= LenEdit; ++c)
            EXPECT_EQ(Text(r, TRowColumn(c)), "0") << "row " << r << " column " << c;
        auto* z0 = form->Z0BoxOf(r);
        EXPECT_EQ(z0->Text(), "50");
        QStringList items;
        for (int i = 0; i < z0->Native()->count(); ++i)
            items << z0->Native()->itemText(i);
        EXPECT_EQ(items, z0Items);
        EXPECT_FALSE(S().RowChecks[r]->Checked());
        EXPECT_FALSE(S().RowChecks[r]->isEnabled());
        EXPECT_FALSE(S().LenBars[r]->isEnabled());
        EXPECT_EQ(S().LenBars[r]->Position(), 0);
        // Each row has two range labels: index r holds the lower end and index 4 + r the upper.
        // They read 0,0 and 1,0, while the table's own range runs from 0 to 100 in steps of 1.
        EXPECT_EQ(S().RangeLabels[r]->Caption(), "0,0");
        EXPECT_EQ(S().RangeLabels[4 + r]->Caption(), "1,0");
        EXPECT_EQ(S().LenLabels[r]->Caption(), "0,0000");
        EXPECT_EQ(S().Table().LenMin[r], 0.0L);
        EXPECT_EQ(S().Table().LenMax[r], 100.0L);
        EXPECT_EQ(S().Table().LenStep[r], 1.0L);
        EXPECT_EQ(S().MinArrows[r]->Position(), 0);
        EXPECT_EQ(S().MaxArrows[r]->Position(), 10);
        EXPECT_FALSE(form->RowActive(r));
    }
    EXPECT_EQ(form->RSumm->Caption(), "0");
    EXPECT_EQ(form->XSum->Caption(), "0");
    // The window opens with CurrentMode true, the IRb button checked and the drive labels
    // captioned IL and /IL.
    EXPECT_TRUE(S().Table().CurrentMode);
    EXPECT_TRUE(form->IRb->Checked());
    EXPECT_EQ(form->Label3->Caption(), "IL");
    EXPECT_EQ(form->Label4->Caption(), "/IL");
    EXPECT_FALSE(form->ScanBtn->isEnabled());
    EXPECT_EQ(form->ZCb->Text(), "0,05-0,2");
    EXPECT_EQ(form->ZCb->ItemIndex(), 0);
    EXPECT_EQ(form->TrackBar1->Position(), 10);
    EXPECT_TRUE(form->N3001->isChecked());
    EXPECT_EQ(S().Table().SearchWindow, 300);
    // By the time the fixture hands over the window, StartingUp is already cleared and no row
    // counts as checked.
    EXPECT_FALSE(S().StartingUp);
    EXPECT_EQ(S().Table().CheckedCount, 0);
    EXPECT_EQ(S().DiagramScale, 1.0);
    EXPECT_EQ(S().BaseScale, 1.0);
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_EQ(form->LSt->Caption(), "/ L");
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// Both branches return std::string so the name generator has one result type whatever the
// parameter.
INSTANTIATE_TEST_SUITE_P(Separators, StartupTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? std::string("Point") : std::string("Comma"); });

class WindowTest : public FormFixture {};

TEST_F(WindowTest, LayoutMatchesTheTables)
{
    // The title keeps its two trailing spaces. The client area measures 701 by 386, and the frame
    // offers a minimise button but no maximise button.
    EXPECT_EQ(form->windowTitle(), "ORVET-DUNA  ");
    EXPECT_EQ(form->Client->size(), QSize(701, 386));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_TRUE(form->font().bold());

    struct Placed {
        QWidget* w;
        QRect rect;
    };
    // For wrapped controls, the rectangle of the Native() widget is the one compared, not the
    // wrapper's.
    const Placed placed[] = {
        {form->Button1, {320, 344, 59, 25}},   {form->ResBut, {392, 344, 57, 25}},
        {form->ScanBtn, {464, 344, 57, 25}},   {form->LSt, {584, 8, 41, 16}},
        {form->RSumm, {451, 126, 54, 17}},     {form->XSum, {512, 126, 54, 17}},
        {form->TrackBar1->Native(), {49, 352, 150, 33}}, {form->ZCb->Native(), {544, 344, 81, 24}},
        {form->Panel1, {386, 24, 249, 209}},   {form->IRb->Native(), {4, 53, 17, 17}},
        {form->ERb->Native(), {4, 96, 17, 17}},          {form->SpinButtons[3], {676, 270, 15, 20}},
        {S().DiagramImage, {16, 128, 217, 217}},
        {S().LenBars[2]->Native(), {288, 232, 361, 25}}, {S().MinArrows[4], {264, 306, 23, 13}},
        {S().MaxArrows[1], {649, 210, 23, 13}}, {S().RowChecks[3]->Native(), {244, 272, 17, 17}},
        {S().RangeLabels[2], {261, 226, 25, 13}}, {S().RangeLabels[8], {649, 290, 25, 13}},
        {S().LenLabels[4], {547, 176, 45, 16}},
        {form->RowEdit(1, DriveMagEdit), {30, 25, 60, 22}}, {form->RowEdit(4, LenEdit), {570, 100, 60, 20}},
        {form->Z0BoxOf(2)->Native(), {630, 50, 60, 20}},  {form->Edits[7], {24, 152, 65, 24}},
    };
    // A failure names only the widget's class, so a mismatch is traced through the expected
    // rectangle.
    for (const auto& p : placed)
        EXPECT_EQ(p.w->geometry(), p.rect) << p.w->metaObject()->className();

    // Tags the handlers find their rows by.
    for (int r = 1; r <= RowCount; ++r) {
        // Bars carry r, min arrows 100 + r, max arrows and spin buttons both 110 + r, and row
        // checks 40 + r; the seven colour edits below carry 90 + k.
        EXPECT_EQ(S().LenBars[r]->Tag, r);
        EXPECT_EQ(S().MinArrows[r]->Tag, 100 + r);
        EXPECT_EQ(S().MaxArrows[r]->Tag, 110 + r);
        EXPECT_EQ(form->SpinButtons[r]->Tag, 110 + r);
        EXPECT_EQ(S().RowChecks[r]->Tag, 40 + r);
        // Each length label's background is the row's own colour from RowColor.
        EXPECT_EQ(S().LenLabels[r]->palette().color(QPalette::Window), Platform::ToQColor(RowColor(r)));
    }
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(form->Edits[k]->Tag, 90 + k);

    EXPECT_EQ(form->RowEdit(2, REdit)->Hint(), "Resistans");
    EXPECT_EQ(form->RowEdit(2, XEdit)->Hint(), "Reaktans");
    // The expected texts mix scripts, so each is also checked by the code point of its one Latin
    // letter; a spelling with the Cyrillic letter would fail there.
    EXPECT_EQ(form->ResBut->text(), "Cброс"); // a Latin C
    EXPECT_EQ(form->ResBut->text().at(0).unicode(), u'C');
    EXPECT_EQ(form->Menu1->title(), "&Mеню");
    EXPECT_EQ(form->Menu1->title().at(1).unicode(), u'M');
    EXPECT_EQ(form->N1->title(), "У&cтановки");
}

TEST_F(WindowTest, TabOrderFollowsTheLayoutThenTheCreatedControls)
{
    // The designed controls come first in this fixed order. The per-row controls follow: length
    // bars, then each row's cells from DriveMagEdit through Z0Box, then the range arrows, and last
    // the check boxes.
    std::vector<QWidget*> expected = {form->Button1,        form->LSt,    form->SpinButtons[1], form->SpinButtons[2],
                                      form->SpinButtons[3], form->SpinButtons[4], form->RSumm,  form->XSum,
                                      form->ResBut,         form->IRb->Native(), form->ERb->Native(),           form->ScanBtn,
                                      form->Panel1,         form->TrackBar1->Native(), form->ZCb->Native()};
    for (int r = 1; r <= RowCount; ++r)
        expected.push_back(S().LenBars[r]->Native());
    for (int r = 1; r <= RowCount; ++r)
        for (int c = DriveMagEdit; c <= Z0Box; ++c)
            expected.push_back(S().RowControls[r][c]);
    // The range arrows take their place too, in creation order.
    for (int r = 1; r <= RowCount; ++r) {
        expected.push_back(S().MinArrows[r]);
        expected.push_back(S().MaxArrows[r]);
    }
    for (int r = 1; r <= RowCount; ++r)
        expected.push_back(S().RowChecks[r]->Native());

    std::vector<QWidget*> chain;
    QWidget* w = form->Button1;
    // The focus chain is circular, so the walk from Button1 stops after 500 steps or once enough
    // listed widgets are collected. Widgets not in the list are skipped rather than breaking the
    // order.
    for (size_t i = 0; i < 500 && chain.size() < expected.size(); ++i, w = w->nextInFocusChain())
        if (std::find(expected.begin(), expected.end(), w) != expected.end())
            chain.push_back(w);
    EXPECT_EQ(chain, expected);
    // Tab stops at the arrows: they work from the keyboard.
    for (int r = 1; r <= RowCount; ++r) {
        // Without TabFocus an arrow could not be reached by Tab and would drop out of keyboard
        // use.
        EXPECT_TRUE(S().MinArrows[r]->focusPolicy() & Qt::TabFocus) << r;
        EXPECT_TRUE(S().MaxArrows[r]->focusPolicy() & Qt::TabFocus) << r;
    }
}

TEST_F(WindowTest, SearchWindowMenuIsOneRadioGroup)
{
    struct Row {
        QAction* item;
        int window;
    };
    // Items are triggered out of menu order and end on N3001, which leaves the default window of
    // 300 selected. Each trigger must leave exactly its own item checked.
    for (const Row& row : {Row{form->N0251, 2500}, Row{form->N2001, 200}, Row{form->N10001, 1000},
                           Row{form->N5001, 500}, Row{form->N3001, 300}}) {
        row.item->trigger();
        EXPECT_EQ(S().Table().SearchWindow, row.window);
        for (QAction* other : {form->N2001, form->N3001, form->N5001, form->N10001, form->N0251})
            EXPECT_EQ(other->isChecked(), other == row.item);
    }
}

TEST_F(WindowTest, MenuCommandsGoThroughTheDesktop)
{
    form->readm->trigger();
    // Readme is requested by its bare name, while Help gets a path that ends in the help file's
    // name.
    EXPECT_EQ(ui.OpenedDocuments, QStringList{"Readme.txt"});
    form->Help1->trigger();
    ASSERT_EQ(ui.HelpShown.size(), 1);
    EXPECT_TRUE(ui.HelpShown[0].endsWith("orvet-duna.hlp")) << ui.HelpShown[0].toStdString();

    form->About1->trigger();
    ASSERT_EQ(ui.Messages.size(), 1);
    // The About text uses carriage returns alone as line breaks: splitting on '\r' gives four
    // lines, and no '\n' appears anywhere.
    const QStringList lines = ui.Messages[0].split('\r');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "       ORVET-DUNA V 1.01b Утилита для расчета");
    EXPECT_EQ(lines[1], "длины линий для антенн с активным питанием");
    EXPECT_FALSE(ui.Messages[0].contains('\n'));

    // Nothing of the table changes.
    EXPECT_EQ(Text(1, EEdit), "0");

    form->N3->trigger();
    // Pending events are processed before the visibility check, so an Exit that closes through a
    // queued event is still seen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

// A document the desktop cannot show is not a silent success: one message
// with the document's whole path, and nothing else changes.
TEST_F(WindowTest, FailedReadmeAndHelpRequestsAreReportedWithTheWholePath)
{
    const QString readme = QDir::current().absoluteFilePath("Readme.txt");
    const QString help = QFileInfo(ApplicationHelpFile()).absoluteFilePath();
    struct Case {
        const char* what;
        FakeUi::ShellOutcome shell;
        bool helpFails;
        QAction* item;
        QString path; // empty: no message
    };
    const Case cases[] = {
        {"readme opens", FakeUi::ShellOutcome::Opens, false, form->readm, {}},
        {"readme fails at once", FakeUi::ShellOutcome::FailsAtOnce, false, form->readm, readme},
        {"readme fails later", FakeUi::ShellOutcome::FailsLater, false, form->readm, readme},
        {"help opens", FakeUi::ShellOutcome::Opens, false, form->Help1, {}},
        {"help fails", FakeUi::ShellOutcome::Opens, true, form->Help1, help},
    };
    // Each case clears the messages and sets its own shell and help outcomes, since ui keeps them
    // from one trigger to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.Messages.clear();
        ui.ShellAnswer = c.shell;
        ui.HelpFails = c.helpFails;
        c.item->trigger();
        // A late failure is queued rather than reported at once. Nothing appears until the test
        // runs the queued callback, which must then produce the same single message as an
        // immediate failure.
        if (c.shell == FakeUi::ShellOutcome::FailsLater) {
            EXPECT_TRUE(ui.Messages.isEmpty()) << "nothing is known yet";
            ASSERT_EQ(ui.LateShellFailures.size(), 1u);
            ui.LateShellFailures.front()();
            ui.LateShellFailures.pop_front();
        }
        if (c.path.isEmpty()) {
            EXPECT_TRUE(ui.Messages.isEmpty());
        } else {
            ASSERT_EQ(ui.Messages.size(), 1);
            // The message is a fixed heading, a carriage return, then the absolute path with
            // native separators, for example backslashes on Windows.
            EXPECT_EQ(ui.Messages[0], "Не удалось открыть файл\r" + QDir::toNativeSeparators(c.path));
        }
        // An untouched E cell and hidden Panel1 show that the menu command evaluated nothing and
        // opened no panel.
        EXPECT_EQ(Text(1, EEdit), "0");
        EXPECT_FALSE(form->Panel1->isVisible());
    }
}

class MissingColourFileTest : public FormFixture {
protected:
    // Overriding PrepareDirectory with an empty body leaves the working directory unprepared
    // before the window opens, and the message expected below names dunacl.cl.
    void PrepareDirectory() override {}
};

TEST_F(MissingColourFileTest, SaysSoAndOpensThePanelWithTheDefaultPalette)
{
    // The message comes while the fixture builds the window, before the test itself acts, and it
    // is the only one.
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "  File \"dunacl.cl\" не найден\rПроизведите настройку цветов");
    EXPECT_TRUE(form->Panel1->isVisible());
    // The colour panel's seven edits take DefaultDevColours() entries 1 to 7, so that palette is
    // indexed from 1 here.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(form->Edits[k]->Color(), Shell::DefaultDevColours()[k]) << k;
    // Start-up still ran to its end.
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_FALSE(S().LenBars[r]->isEnabled());
}

} // namespace
