// "Длины отрезков" as the user works it: opened from the menu, typed into,
// following the main window's rows, marking bad inputs, copying and saving.
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Duna;

namespace {

// Drives the cut-list window through the main window's fixture: typing, slider keys, clicks and
// the scripted dialogs.
class CutListWindowTest : public FormFixture {
protected:
    // The two-element example of the help: currents 1/0° and 1/-90° into
    // 50 ohms, row 1 at 0.12 and row 2 at 0.37 wavelength.
    void TypeExample()
    {
        TypeRow(1, "1", "0", "50", "0");
        TypeRow(2, "1", "-90", "50", "0");
        ClickOk();
        // Each Right press moves a row by 0.01 wavelength: 12 presses give 0.12, shown as 43.20°,
        // and 37 give 0.37.
        SliderKeys(S().LenBars[1], Qt::Key_Right, 12);
        SliderKeys(S().LenBars[2], Qt::Key_Right, 37);
    }

    CutListWindow* Open()
    {
        // The action is triggered and queued events are processed so the window is shown. The
        // lookup then returns the form's cut-list window, or nullptr.
        form->CutList->trigger();
        QCoreApplication::processEvents();
        return FindCutListWindow(*form);
    }

    static QStringList TableRow(const CutListWindow* w, int i)
    {
        QStringList cells;
        for (int c = 0; c < w->Table->columnCount(); ++c)
            cells << (w->Table->item(i, c) ? w->Table->item(i, c)->text() : QStringLiteral("<none>"));
        return cells;
    }

    // The window flags a bad field with the dynamic property "invalid"; a field never flagged
    // reads false.
    static bool Marked(const QLineEdit* e) { return e->property("invalid").toBool(); }

    // Chooses a cable from the keyboard, as the user does.
    void ChooseCable(QComboBox* box, Qt::Key key)
    {
        // The focus goes to the box first so the key passes through the combo box's own keyboard
        // handling. Home and End pick the first and last entries; Up and Down step by one.
        box->setFocus();
        QTest::keyClick(box, key);
    }

    // Reads the whole file as UTF-8. A failed open is recorded, and the text returned is empty.
    QString ReadUtf8(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
};

// The first cable as the table shows it, without the impedance the combo box adds to its name.
const QString Rg213 = QStringLiteral("RG-213 (сплошной ПЭ)");

TEST_F(CutListWindowTest, OneWindowThatFollowsTheTable)
{
    TypeExample();
    CutListWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Длины отрезков");
    EXPECT_EQ(w->FrequencyEdit->text(), "3.55");
    // 84.449 m is the free-space wavelength at 3.55 MHz. Row 1 is 0.12 of it × VF 0.66 = 6.688 m,
    // and row 2 is 0.37 × 84.449 × 0.66 = 20.622 m.
    EXPECT_EQ(w->WavelengthLabel->text(), "λ = 84.449 м");
    ASSERT_EQ(w->Table->rowCount(), 2);
    EXPECT_EQ(TableRow(w, 0),
              QStringList({"1", Rg213, "0.66", "43.20", "0.1200", "0", "6.688", "21' 11 5/16\"", "6.688", ""}));
    EXPECT_EQ(TableRow(w, 1), QStringList({"2", Rg213, "0.66", "133.20", "0.3700", "0", "20.622",
                                           "67' 7 7/8\"", "20.622", ""}));

    // A second request brings back the same window.
    w->hide();
    EXPECT_EQ(Open(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(form->findChildren<CutListWindow*>().size(), 1);

    // Slider and spin button move: the list follows.
    SliderKeys(S().LenBars[2], Qt::Key_Left, 1);
    // One Left press takes row 2 from 0.37 to 0.36 wavelength: 0.36 × 360 = 129.60°.
    EXPECT_EQ(w->Table->item(1, 3)->text(), "129.60");
    SpinUp(1);
    // SpinUp adds one fine step, 0.0001 wavelength: 0.1200 becomes 0.1201.
    EXPECT_EQ(w->Table->item(0, 4)->text(), "0.1201");
    // Unchecking a row in the main window takes it off the list.
    Click(S().RowChecks[1]);
    ASSERT_EQ(w->Table->rowCount(), 1);
    EXPECT_EQ(w->Table->item(0, 0)->text(), "2");
    // Reset unchecks every row.
    Click(form->ResBut);
    EXPECT_EQ(w->Table->rowCount(), 0);
    EXPECT_EQ(w->HintLabel->text(), "Нет отмеченных строк: нажмите OK в главном окне.");
    EXPECT_FALSE(w->CopyButton->isEnabled());
}

TEST_F(CutListWindowTest, FollowsTheSearch)
{
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "-90", "50", "0");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 12);
    SliderKeys(S().LenBars[2], Qt::Key_Right, 36);
    CutListWindow* w = Open();
    EXPECT_EQ(w->Table->item(1, 3)->text(), "129.60");
    Click(form->ScanBtn);
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_NE(Text(2, LenEdit), "129.60");
    // After the search moves row 2, each list row shows exactly the degree text of its main-table
    // length cell.
    EXPECT_EQ(w->Table->item(1, 3)->text(), Text(2, LenEdit));
    EXPECT_EQ(w->Table->item(0, 3)->text(), Text(1, LenEdit));
}

TEST_F(CutListWindowTest, TypedInputsAndCables)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 25);
    CutListWindow* w = Open();
    Type(w->FrequencyEdit, "7.1");
    // "другой" is the last cable: its factor is typed.
    EXPECT_FALSE(w->VfEdits[1]->isEnabled());
    ChooseCable(w->CableBoxes[1], Qt::Key_End);
    EXPECT_TRUE(w->VfEdits[1]->isEnabled());
    Type(w->VfEdits[1], "0.82");
    // At 7.1 MHz the wavelength is 42.224 m, so 0.25 × 42.224 × 0.82 = 8.656 m.
    EXPECT_EQ(TableRow(w, 0), QStringList({"1", "другой", "0.82", "90.00", "0.2500", "0", "8.656",
                                           "28' 4 13/16\"", "8.656", ""}));
    // A listed cable shows its own factor; the typed one comes back with
    // "другой".
    ChooseCable(w->CableBoxes[1], Qt::Key_Home);
    EXPECT_EQ(w->VfEdits[1]->text(), "0.66");
    // Back on the first cable, its own factor applies: 0.25 × 42.224 × 0.66 = 6.967 m. The
    // settings still keep 0.82 for "другой".
    EXPECT_EQ(w->Table->item(0, 6)->text(), "6.967");
    EXPECT_EQ(w->Settings().Rows[1].Vf, "0.82");
    ChooseCable(w->CableBoxes[1], Qt::Key_End);
    EXPECT_EQ(w->VfEdits[1]->text(), "0.82");

    // A minimum the line cannot reach at 0.25 wavelength takes whole
    // wavelengths; the allowance adds two connector ends to the cut.
    Type(w->MinimumEdits[1], "20");
    Type(w->AllowanceEdit, "25");
    // 8.656 m is below the 20 m minimum, so one whole wavelength is added: 1.25 × 42.224 × 0.82 =
    // 43.280 m. Cutting adds 25 mm at each end, giving 43.330 m.
    EXPECT_EQ(TableRow(w, 0), QStringList({"1", "другой", "0.82", "450.00", "1.2500", "1", "43.280",
                                           "141' 11 15/16\"", "43.330", ""}));
    // 8.25 wavelengths of 34.624 m: eight whole ones added reach 280 m,
    // nine would be needed for 300 m.
    Type(w->MinimumEdits[1], "280");
    EXPECT_EQ(w->Table->item(0, 5)->text(), "8");
    EXPECT_EQ(w->Table->item(0, 6)->text(), "285.647");
    EXPECT_EQ(w->Table->item(0, 9)->text(), "");
    Type(w->MinimumEdits[1], "300");
    EXPECT_EQ(w->Table->item(0, 9)->text(), "мин. длина не достигается и с 8 добавленными λ");
    // When no count of added wavelengths tried reaches the minimum, the note says so and the
    // length returns to the one without added wavelengths.
    EXPECT_EQ(w->Table->item(0, 6)->text(), "8.656");
}

// The list shows each cable's impedance; the settings keep the cable.
TEST_F(CutListWindowTest, CablesShowTheirImpedance)
{
    CutListWindow* w = Open();
    QComboBox* box = w->CableBoxes[1];
    // Twelve entries, "другой" last. Cables show their impedance after the name, while the ribbon
    // line's name already holds it.
    ASSERT_EQ(box->count(), 12);
    EXPECT_EQ(box->itemText(0), "RG-213 (сплошной ПЭ), 50 Ом");
    EXPECT_EQ(box->itemText(6), "Ленточная 450 Ом");
    EXPECT_EQ(box->itemText(8), "RG-59 (сплошной ПЭ), 75 Ом");
    EXPECT_EQ(box->itemText(9), "RG-6 (вспененный ПЭ), 75 Ом");
    EXPECT_EQ(box->itemText(10), "RG-11 (вспененный ПЭ), 75 Ом");
    EXPECT_EQ(box->itemText(11), "другой");
    ChooseCable(box, Qt::Key_End);
    // End then Up picks index 10, the entry just above "другой". The settings store that index,
    // and its factor 0.84 is shown.
    ChooseCable(box, Qt::Key_Up);
    EXPECT_EQ(w->VfEdits[1]->text(), "0.84");
    EXPECT_EQ(w->Settings().Rows[1].Cable, 10);
}

// A cable whose impedance is not the row's Z0: the row says so, and
// "Z0 в таблицу" types the cable's impedance into the row's Z0 box; the
// user's OK makes it the table's.
TEST_F(CutListWindowTest, ACableOfAnotherImpedanceIsNotedAndItsZ0CanBeTaken)
{
    TypeExample();
    CutListWindow* w = Open();
    // The button is hidden while the row's cable matches the row's Z0 in the main table.
    EXPECT_FALSE(w->Z0Buttons[1]->isVisible());
    // Row 1: "Ленточная 450 Ом", the seventh cable.
    ChooseCable(w->CableBoxes[1], Qt::Key_Home);
    for (int k = 0; k < 6; ++k)
        ChooseCable(w->CableBoxes[1], Qt::Key_Down);
    ASSERT_EQ(w->CableBoxes[1]->currentText(), "Ленточная 450 Ом");
    // 0.12 × 84.449 × 0.91 = 9.222 m. The note says the length was worked out for another
    // impedance.
    EXPECT_EQ(TableRow(w, 0), QStringList({"1", "Ленточная 450 Ом", "0.91", "43.20", "0.1200", "0", "9.222",
                                           "30' 3 1/16\"", "9.222",
                                           "Z0 в таблице 50 Ом, у кабеля 450 Ом: длина не для этого кабеля"}));
    EXPECT_EQ(w->Table->item(1, 9)->text(), "");
    EXPECT_TRUE(w->Z0Buttons[1]->isVisible());
    EXPECT_FALSE(w->Z0Buttons[2]->isVisible());

    // The click only types into the main window's Z0 box and marks the inputs changed. The note
    // stays until OK recomputes the table.
    Click(w->Z0Buttons[1]);
    EXPECT_EQ(form->Z0BoxOf(1)->Text(), "450");
    EXPECT_TRUE(S().Table().InputsChanged);
    // Typed, not yet computed: the length is still the one for 50 ohms.
    EXPECT_TRUE(w->Table->item(0, 9)->text().startsWith("Z0 в таблице 50 Ом"));
    ClickOk();
    EXPECT_EQ(w->Table->item(0, 9)->text(), "");
    EXPECT_FALSE(w->Z0Buttons[1]->isVisible());

    // A typed factor has no impedance to compare.
    ChooseCable(w->CableBoxes[2], Qt::Key_End);
    Type(w->VfEdits[2], "0.8");
    EXPECT_EQ(w->Table->item(1, 9)->text(), "");
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// A bad frequency takes the wavelength away but not its room: the fields
// beside it stay where they were.
TEST_F(CutListWindowTest, TheWavelengthKeepsItsRoom)
{
    TypeExample();
    CutListWindow* w = Open();
    // activate makes the layout place its widgets at once, so geometries can be compared without
    // waiting for events.
    w->layout()->activate();
    const QRect allowance = w->AllowanceEdit->geometry();
    // Bad, good, empty and other values in turn: the allowance field must not move for any of
    // them. The last value, 3.55, brings the original wavelength back.
    for (const char* text : {"abc", "7.1", "", "0.5", "3.55"}) {
        SCOPED_TRACE(text);
        Type(w->FrequencyEdit, QString::fromUtf8(text));
        w->layout()->activate();
        EXPECT_EQ(w->AllowanceEdit->geometry(), allowance);
    }
    EXPECT_EQ(w->WavelengthLabel->text(), "λ = 84.449 м");
}

TEST_F(CutListWindowTest, BadInputsAreMarkedWithAHint)
{
    TypeExample();
    CutListWindow* w = Open();
    // Kept so the test can show later that bad inputs in this window leave the main table
    // untouched.
    const long double len1 = S().Table().LineLen[1];

    struct Case {
        const char* name;
        std::function<QLineEdit*()> field;
        const char* text;
        const char* hint;
    };
    // Each field is reached through a lambda, so w is read only when the case runs.
    const Case cases[] = {
        {"empty frequency", [&] { return w->FrequencyEdit; }, "", "Введите частоту в МГц"},
        {"letters", [&] { return w->FrequencyEdit; }, "abc", "Частота — число в МГц, например 3.55"},
        {"zero frequency", [&] { return w->FrequencyEdit; }, "0", "Частота должна быть больше 0"},
        {"frequency too high", [&] { return w->FrequencyEdit; }, "30001", "Частота — не больше 30000 МГц"},
        {"negative allowance", [&] { return w->AllowanceEdit; }, "-5", "Припуск не может быть отрицательным"},
        {"negative minimum", [&] { return w->MinimumEdits[2]; }, "-1",
         "Строка 2: Мин. длина не может быть отрицательной"},
    };
    // After each bad value the good text is typed back, so every case starts from a valid window:
    // mark cleared, hint empty, copy enabled again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* field = c.field();
        const QString good = field->text();
        Type(field, QString::fromUtf8(c.text));
        EXPECT_TRUE(Marked(field));
        EXPECT_EQ(field->toolTip().isEmpty(), false);
        EXPECT_EQ(w->HintLabel->text(), QString::fromUtf8(c.hint));
        EXPECT_FALSE(w->CopyButton->isEnabled());
        EXPECT_FALSE(w->SaveButton->isEnabled());
        Type(field, good);
        EXPECT_FALSE(Marked(field));
        EXPECT_TRUE(w->HintLabel->text().isEmpty());
        EXPECT_TRUE(w->CopyButton->isEnabled());
    }

    // A factor above 1.0 blanks only row 1's results and notes "проверьте данные"; row 2 keeps its
    // 20.622 m.
    ChooseCable(w->CableBoxes[1], Qt::Key_End);
    Type(w->VfEdits[1], "1.5");
    EXPECT_TRUE(Marked(w->VfEdits[1]));
    EXPECT_EQ(w->HintLabel->text(), "Строка 1: VF должен быть от 0.1 до 1.0");
    EXPECT_EQ(TableRow(w, 0), QStringList({"1", "другой", "", "", "", "", "", "", "", "проверьте данные"}));
    EXPECT_EQ(w->Table->item(1, 6)->text(), "20.622");
    // No message box, and the main window is untouched.
    EXPECT_TRUE(ui.Messages.isEmpty());
    EXPECT_EQ(S().Table().LineLen[1], len1);
    EXPECT_EQ(S().LenBars[1]->Position(), 12);
}

TEST_F(CutListWindowTest, HalfWaveToAllChangesTheListOnly)
{
    TypeExample();
    CutListWindow* w = Open();
    const QString e1 = Text(1, EEdit);
    // The box adds half a wavelength in the list only: 43.20° becomes 223.20°. Row 2 becomes 0.87
    // × 84.449 × 0.66 = 48.490 m, while the main window's sliders and lengths stay as they were.
    Click(w->HalfWaveBox);
    EXPECT_EQ(w->Table->item(0, 3)->text(), "223.20");
    EXPECT_EQ(w->Table->item(1, 3)->text(), "313.20");
    EXPECT_EQ(w->Table->item(1, 6)->text(), "48.490");
    EXPECT_EQ(S().LenBars[1]->Position(), 12);
    EXPECT_EQ(S().LenBars[2]->Position(), 37);
    EXPECT_EQ(S().Table().LineLen[2], 0.37L);
    EXPECT_EQ(Text(1, EEdit), e1);
    Click(w->HalfWaveBox);
    EXPECT_EQ(w->Table->item(0, 3)->text(), "43.20");
}

TEST_F(CutListWindowTest, CopyAndSaveGiveExactUtf8)
{
    TypeExample();
    CutListWindow* w = Open();
    // 20 mm at each end is added to the cut: 6.688 + 0.040 = 6.728 m.
    Type(w->AllowanceEdit, "20");
    const QString text = QString::fromUtf8(
        "Длины отрезков\n"
        "Частота 3.55 МГц, длина волны в свободном пространстве 84.449 м\n"
        "Припуск на разъем 20 мм на каждый конец\n"
        "Строка\tКабель\tVF\tL, °\tL/λ\t+λ\tДлина, м\tДлина, фут\tОтрезать, м\tПримечание\n"
        "1\tRG-213 (сплошной ПЭ)\t0.66\t43.20\t0.1200\t0\t6.688\t21' 11 5/16\"\t6.728\t\n"
        "2\tRG-213 (сплошной ПЭ)\t0.66\t133.20\t0.3700\t0\t20.622\t67' 7 7/8\"\t20.662\t\n");
    Click(w->CopyButton);
    EXPECT_EQ(ui.Clipboard, text);

    const QString txt = QDir::current().filePath("cut.txt");
    const QString csv = QDir::current().filePath("cut.csv");
    // Three answers for three saves: a .txt name, a .csv name, then nullopt, which cancels.
    ui.SaveAsAnswers = {txt, csv, std::nullopt};
    Click(w->SaveButton);
    EXPECT_EQ(ReadUtf8(txt), text);
    Click(w->SaveButton);
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The CSV starts with a UTF-8 byte-order mark and uses ';' between fields. It adds frequency
    // and allowance columns and gives feet as a decimal (21.943) instead of feet and inches.
    EXPECT_EQ(saved.readAll(),
              QByteArray("\xEF\xBB\xBF") +
                  QString::fromUtf8("Строка;Кабель;VF;Частота, МГц;Припуск, мм;L, °;L/λ;+λ;Длина, м;Длина, фут;Отрезать, м;Примечание\n"
                                    "1;RG-213 (сплошной ПЭ);0.66;3.55;20;43.20;0.1200;0;6.688;21.943;6.728;\n"
                                    "2;RG-213 (сплошной ПЭ);0.66;3.55;20;133.20;0.3700;0;20.622;67.659;20.662;\n")
                      .toUtf8());
    // Cancelled: nothing written.
    Click(w->SaveButton);
    ASSERT_EQ(ui.SaveAsDialogs.size(), 3);
    // The proposed name, the two filters and the default suffix. The written format follows the
    // chosen name's extension, as the two files show.
    EXPECT_EQ(ui.SaveAsDialogs[0], "отрезки.txt|Текст (*.txt);;CSV (*.csv)|txt");
    // Only the two saved files exist; the cancelled third save wrote nothing.
    EXPECT_EQ(QDir::current().entryList({"*.txt", "*.csv"}, QDir::Files), QStringList({"cut.csv", "cut.txt"}));
    EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(CutListWindowTest, SaveFailureIsTold)
{
    TypeExample();
    CutListWindow* w = Open();
    // A folder that does not exist, so the write fails and exactly one message box reports it.
    ui.SaveAsAnswers = {QDir::current().filePath("no/such/folder/cut.txt")};
    Click(w->SaveButton);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].startsWith("Не удалось записать файл "));
}

TEST_F(CutListWindowTest, SettingsInAndOut)
{
    // CutListWindowOf gives the form's window without showing it, so settings can be set while it
    // is hidden.
    CutListWindow* w = CutListWindowOf(*form);
    EXPECT_FALSE(w->isVisible());
    CutList::TCutListSettings s = CutList::DefaultSettings('.');
    s.Frequency = "14.2";
    s.Allowance = "15";
    s.HalfWaveToAll = true;
    s.Rows[3] = {CutList::OtherCable(), "0.9", "12.5"};
    s.Rows[4] = {5, "0.7", ""}; // a listed cable keeps the factor typed for "другой"
    w->SetSettings(s);
    EXPECT_EQ(w->CableBoxes[3]->currentText(), "другой");
    EXPECT_EQ(w->VfEdits[3]->text(), "0.9");
    // Listed cable 5 shows its own factor, 0.85. The typed 0.7 is kept in the settings and
    // compared below.
    EXPECT_EQ(w->VfEdits[4]->text(), "0.85");
    const CutList::TCutListSettings back = w->Settings();
    EXPECT_EQ(back.Frequency, s.Frequency);
    EXPECT_EQ(back.Allowance, s.Allowance);
    EXPECT_EQ(back.HalfWaveToAll, s.HalfWaveToAll);
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(back.Rows[r].Cable, s.Rows[r].Cable);
        EXPECT_EQ(back.Rows[r].Vf, s.Rows[r].Vf);
        EXPECT_EQ(back.Rows[r].MinimumLength, s.Rows[r].MinimumLength);
    }
    // The same window comes back: the form keeps one.
    EXPECT_EQ(CutListWindowOf(*form), w);
}

TEST_F(CutListWindowTest, AClosedAndDeletedWindowIsForgotten)
{
    TypeExample();
    // Deleting the window directly must make the form forget it, or later updates would reach a
    // deleted object.
    delete Open();
    EXPECT_EQ(FindCutListWindow(*form), nullptr);
    SliderKeys(S().LenBars[1], Qt::Key_Right, 1); // runs the observers
    EXPECT_EQ(S().LenBars[1]->Position(), 13);
    // A later request makes a new window.
    EXPECT_NE(Open(), nullptr);
}

class CutListWindowCommaTest : public CutListWindowTest {
protected:
    // Runs the same fixture with a decimal comma for the typed and shown numbers.
    char Separator() const override { return ','; }
};

TEST_F(CutListWindowCommaTest, NumbersWithADecimalComma)
{
    TypeExample();
    CutListWindow* w = Open();
    EXPECT_EQ(w->FrequencyEdit->text(), "3,55");
    EXPECT_EQ(TableRow(w, 0),
              QStringList({"1", Rg213, "0,66", "43,20", "0,1200", "0", "6,688", "21' 11 5/16\"", "6,688", ""}));
    // Under a comma, a number typed with a point is rejected, and the hint's example uses the
    // comma.
    Type(w->FrequencyEdit, "3.55");
    EXPECT_EQ(w->HintLabel->text(), "Частота — число в МГц, например 3,55");
    Type(w->FrequencyEdit, "7,1");
    Type(w->AllowanceEdit, "12,5");
    // At 7.1 MHz: 0.12 × 42.224 × 0.66 = 3.344 m, plus 2 × 12.5 mm = 3.369 m.
    EXPECT_EQ(w->Table->item(0, 6)->text(), "3,344");
    EXPECT_EQ(w->Table->item(0, 8)->text(), "3,369");
    Click(w->CopyButton);
    EXPECT_TRUE(ui.Clipboard.contains("Частота 7,1 МГц, длина волны в свободном пространстве 42,224 м\n"
                                      "Припуск на разъем 12,5 мм на каждый конец\n"));
}

} // namespace
