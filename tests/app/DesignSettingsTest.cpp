// Design files and the cut-list and element impedance windows: what the user
// typed there comes back in a fresh window, older files bring the defaults,
// a broken field changes nothing, and windows never opened stay so.
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"
#include "design/DesignFile.h"
#include "design/DesignWindow.h"
#include "design/SectionsJson.h"
#include "drive/DriveWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

#include <functional>

using namespace Duna;

namespace {

// Adds helpers that open the windows on a form, save and open design files through answers queued
// on the fixture's ui, and write raw bytes. The separator each test types with comes from
// Separator(), which the parameterised fixtures below override.
class DesignSettingsTest : public FormFixture {
protected:
    // Names resolve against the current directory, so a path given when saving and the path
    // checked later are the same absolute string, as the DesignFileName check expects.
    QString Path(const QString& name) { return QDir::current().absoluteFilePath(name); }

    // Decimals are written with a point in the source, and every point is replaced by the test's
    // separator: Sep("0.705") gives "0,705" under a comma and stays "0.705" under a point.
    QString Sep(const char* text) const
    {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(Separator()));
    }

    // Builds a second main window beside the fixture's form and shows it. Pending events are run
    // so the window is settled before a file is opened into it. The caller owns it through the
    // returned pointer.
    std::unique_ptr<TForm1> FreshWindow()
    {
        auto w = std::make_unique<TForm1>();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }

    // Triggers the form's cut-list action and runs events before looking the window up, so a
    // window the action creates is found; the result may be null, which tests compare against.
    CutListWindow* OpenCutList(TForm1& w)
    {
        w.CutList->trigger();
        QCoreApplication::processEvents();
        return FindCutListWindow(w);
    }

    // The drive window is found with findChild on this form, so only a window that is a child of
    // that form counts, and the result is null when there is none.
    TDriveWindow* OpenDrive(TForm1& w)
    {
        w.DriveImpedances->trigger();
        QCoreApplication::processEvents();
        return w.findChild<TDriveWindow*>();
    }

    // Focus first, so the key goes through the combo box's own keyboard handling as a user's
    // would. Down on row 1 moves from index 0 to 1, which the reopened window checks. End on row 2
    // picks the last entry, which the round trip expects to be OtherCable().
    void ChooseCable(QComboBox* box, Qt::Key key)
    {
        box->setFocus();
        QTest::keyClick(box, key);
    }

    // Three elements in the table, and something typed into every kind of
    // input of both windows.
    void TypeEverything()
    {
        // Only row 3 has a decimal, so only it goes through Sep; whole numbers read the same under
        // either separator.
        TypeRow(1, "1", "0", "50", "0");
        TypeRow(2, "1", "-90", "50", "0");
        TypeRow(3, Sep("0.5"), "180", "50", "0");
        ClickOk();
        // After OK, the sliders at LenBars[1] and LenBars[2] move 12 and 37 steps, so those
        // lengths differ from the defaults.
        SliderKeys(S().LenBars[1], Qt::Key_Right, 12);
        SliderKeys(S().LenBars[2], Qt::Key_Right, 37);

        // Every kind of cut-list input is touched, on different rows, so a setting lost on save or
        // open shows in one of the checks.
        CutListWindow* cuts = OpenCutList(*form);
        Type(cuts->FrequencyEdit, Sep("7.1"));
        Type(cuts->AllowanceEdit, "12");
        ChooseCable(cuts->CableBoxes[1], Qt::Key_Down);
        ChooseCable(cuts->CableBoxes[2], Qt::Key_End);
        Type(cuts->VfEdits[2], Sep("0.705"));
        Type(cuts->MinimumEdits[3], Sep("25.5"));
        Click(cuts->HalfWaveBox);

        // Self and mutual values sit on different rows and pairs, with one negative, so swapped
        // indices or a lost sign would be caught.
        TDriveWindow* drive = OpenDrive(*form);
        Type(drive->SelfR(1), Sep("36.5"));
        Type(drive->SelfX(1), Sep("21.3"));
        Type(drive->SelfR(3), "40");
        Type(drive->MutualR(1, 2), Sep("15.5"));
        Type(drive->MutualX(1, 2), Sep("-28.3"));
        Type(drive->MutualX(2, 3), Sep("4.25"));
        // Typing must raise no message; joining with '|' prints all of them when it fails.
        ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    }

    // The answer is queued before the trigger because the action asks for the path while it runs.
    void SaveAs(TForm1& w, const QString& path)
    {
        ui.SaveAsAnswers.push_back(path);
        w.SaveDesignAs->trigger();
    }

    void OpenIn(TForm1& w, const QString& path)
    {
        ui.OpenAnswers.push_back(path);
        w.OpenDesign->trigger();
    }

    // Truncate replaces any earlier file of that name. ASSERT in a void helper returns only from
    // the helper, so the calling test goes on after a failed open.
    void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// The separator the design is typed and saved under, and the one in force when it is opened again.
struct TSeparators {
    char saved;
    char opened;
};

// Typing uses the saved half of the pair; the opened half is applied later with
// Platform::SetDecimalSeparator.
class DesignSettingsRoundTrip : public DesignSettingsTest, public ::testing::WithParamInterface<TSeparators> {
protected:
    char Separator() const override { return GetParam().saved; }
};

TEST_P(DesignSettingsRoundTrip, TypedSettingsComeBackInAFreshWindow)
{
    TypeEverything();
    const CutList::TCutListSettings cuts = FindCutListWindow(*form)->Settings();
    const Drive::TDriveSettings drive = DriveSettingsOf(*form);
    // Confirms the typing took before saving: End left row 2 at OtherCable(), and the last mutual
    // value is stored as typed.
    ASSERT_EQ(cuts.Rows[2].Cable, CutList::OtherCable());
    ASSERT_EQ(drive.MutualOf(2, 3).X, Sep("4.25"));
    // Kept so the cut lines computed after reopening can be compared; the three typed elements
    // give three lines.
    const std::vector<CutList::TCutLine> lines = FindCutListWindow(*form)->List().Lines;
    ASSERT_EQ(lines.size(), 3u);
    SaveAs(*form, Path("tools.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();

    // moved holds for PointToComma and CommaToPoint. Then decimal texts are expected as
    // Design::SwapSeparator and SwappedSeparator give them. The same-separator pairs expect the
    // values exactly as typed.
    const bool moved = GetParam().opened != GetParam().saved;
    // Set before the second window is built, so that window starts under the new separator.
    Platform::SetDecimalSeparator(GetParam().opened);
    auto second = FreshWindow();
    OpenIn(*second, Path("tools.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();

    // The cut-list window was made for the settings, hidden until asked for.
    CutListWindow* cutsBack = FindCutListWindow(*second);
    ASSERT_NE(cutsBack, nullptr);
    EXPECT_FALSE(cutsBack->isVisible());
    // Settings and single fields are compared against wanted, so they cover the swapped case too.
    const CutList::TCutListSettings wanted = moved ? Design::SwappedSeparator(cuts) : cuts;
    EXPECT_TRUE(cutsBack->Settings() == wanted);
    EXPECT_EQ(cutsBack->FrequencyEdit->text(), moved ? Design::SwapSeparator(Sep("7.1")) : Sep("7.1"));
    // Index 1 comes from the single Down press on row 1.
    EXPECT_EQ(cutsBack->CableBoxes[1]->currentIndex(), 1);
    EXPECT_EQ(cutsBack->VfEdits[2]->text(), wanted.Rows[2].Vf);
    EXPECT_EQ(cutsBack->MinimumEdits[3]->text(), wanted.Rows[3].MinimumLength);
    EXPECT_TRUE(cutsBack->HalfWaveBox->isChecked());
    // It lists the opened rows as the first window did.
    const std::vector<CutList::TCutLine>& linesBack = cutsBack->List().Lines;
    ASSERT_EQ(linesBack.size(), lines.size());
    // Row, cut length and WholeAdded are compared line by line with exact equality, not a
    // tolerance, so opening must reproduce the same numbers.
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(linesBack[i].Row, lines[i].Row);
        EXPECT_EQ(linesBack[i].CutMetres, lines[i].CutMetres) << i;
        EXPECT_EQ(linesBack[i].WholeAdded, lines[i].WholeAdded) << i;
    }

    // The form's drive settings are checked before any drive window exists. The window opened
    // afterwards must show them.
    EXPECT_TRUE(DriveSettingsOf(*second) == (moved ? Design::SwappedSeparator(drive) : drive));
    TDriveWindow* driveBack = OpenDrive(*second);
    const QString mutual = moved ? Design::SwapSeparator(Sep("-28.3")) : Sep("-28.3");
    EXPECT_EQ(driveBack->MutualX(1, 2)->text(), mutual);
    // "40" has no separator, so it reads the same in all four cases.
    EXPECT_EQ(driveBack->SelfR(3)->text(), "40");
    EXPECT_EQ(driveBack->SelfX(1)->text(), moved ? Design::SwapSeparator(Sep("21.3")) : Sep("21.3"));
}

// Each separator kept, and each switched to the other; the name lambda turns a pair into names
// such as PointToComma.
INSTANTIATE_TEST_SUITE_P(Separators, DesignSettingsRoundTrip,
                         ::testing::Values(TSeparators{'.', '.'}, TSeparators{',', ','}, TSeparators{'.', ','},
                                           TSeparators{',', '.'}),
                         [](const auto& info) {
                             auto name = [](char c) { return std::string(c == ',' ? "Comma" : "Point"); };
                             return name(info.param.saved) + "To" + name(info.param.opened);
                         });

// One separator for the whole test, with no change between saving and opening.
class DesignSettingsSeparator : public DesignSettingsTest, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
};

// Files of the first versions, as they were written, under a comma.
QByteArray OldFile(int version, const char* cutList = "")
{
    // The file fixes a comma whatever the test's parameter, so opening it under a point exercises
    // conversion. The line lengths are hex floats, and "0x1p-3" is exactly 0.125. A cutList text
    // is spliced in before "rows" and must end with its own comma.
    return QByteArray(R"({"format":"orvet-duna-design","version":)") + QByteArray::number(version) +
           R"(,"separator":",","driveMode":"current","lengthUnit":"degrees","toleranceItem":0,)"
           R"("toleranceText":"0,05-0,2","searchWindow":300,"colouredBy":1,)" +
           cutList +
           R"("rows":[{"checked":true,"fineCount":0,"lineLen":"0x1p-3","magnitude":"1","phase":"0",)"
           R"("r":"50","rangeMax":10,"rangeMin":0,"slider":12,"x":"0","z0":"50"},)"
           R"({"checked":true,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0,5","phase":"90",)"
           R"("r":"50","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"},)"
           R"({"checked":false,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0","phase":"0",)"
           R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"},)"
           R"({"checked":false,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0","phase":"0",)"
           R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"}]})";
}

// A version 2 cut-list section to splice into OldFile. Rows 1, 3 and 4 share one cable. Row 2
// names another cable, with its own minimum length and vf, and the v2 test expects that cable at
// OtherCable().
const char Version2CutList[] =
    R"j("cutList":{"allowance":"15","frequency":"7,05","halfWaveToAll":false,"rows":[)j"
    R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"","vf":"0,66"},)j"
    R"j({"cable":"другой","minimumLength":"30","vf":"0,8"},)j"
    R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"","vf":"0,66"},)j"
    R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"","vf":"0,66"}]},)j";

TEST_P(DesignSettingsSeparator, WindowsNeverOpenedStaySoAndOldFilesOpenAsBefore)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    SaveAs(*form, Path("plain.duna"));
    EXPECT_EQ(FindCutListWindow(*form), nullptr); // saving opened nothing
    // A file saved without either window ever opened still carries both sections: the cut list
    // equals DefaultSettings for this separator, and the drive settings equal a value-initialised
    // TDriveSettings.
    const Design::TReadOutcome saved = Design::ReadDesignFile(Path("plain.duna"));
    ASSERT_TRUE(saved.Ok());
    EXPECT_TRUE(saved.Design.CutListSettings == CutList::DefaultSettings(GetParam()));
    EXPECT_TRUE(saved.Design.DriveSettings == Drive::TDriveSettings{});

    Write(Path("v1.duna"), OldFile(1));
    // Opening a current file and a version 1 file into a fresh window must create neither window
    // and must leave the form's drive settings empty.
    for (const QString& name : {QStringLiteral("plain.duna"), QStringLiteral("v1.duna")}) {
        auto second = FreshWindow();
        OpenIn(*second, Path(name));
        ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
        EXPECT_EQ(FindCutListWindow(*second), nullptr) << name.toStdString();
        EXPECT_TRUE(second->SideSettings().Drive == Drive::TDriveSettings{}) << name.toStdString();
        EXPECT_EQ(second->findChild<TDriveWindow*>(), nullptr) << name.toStdString();
    }
    // The old file's rows, under this separator; its cut list the default.
    auto second = FreshWindow();
    OpenIn(*second, Path("v1.duna"));
    // Row 2's "0,5" from the comma file shows with this test's separator.
    EXPECT_EQ(second->RowEdit(2, DriveMagEdit)->Text(), Sep("0.5"));
    // LineLen[1] comes from the first row's "0x1p-3". That value is exact in binary, so comparing
    // with == is sound.
    EXPECT_EQ(second->State().Table().LineLen[1], 0.125L);
    // Only now is the cut-list window opened, and it must show the defaults.
    EXPECT_TRUE(OpenCutList(*second)->Settings() == CutList::DefaultSettings(GetParam()));
}

TEST_P(DesignSettingsSeparator, OldFilesBringTheDefaultsIntoOpenWindows)
{
    // The windows are filled first, so the defaults have to overwrite typed values, not just fill
    // empty fields.
    TypeEverything();
    Write(Path("v1.duna"), OldFile(1));
    OpenIn(*form, Path("v1.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    CutListWindow* cuts = FindCutListWindow(*form);
    EXPECT_TRUE(cuts->Settings() == CutList::DefaultSettings(GetParam()));
    EXPECT_EQ(cuts->FrequencyEdit->text(), Sep("3.55"));
    EXPECT_FALSE(cuts->HalfWaveBox->isChecked());
    EXPECT_TRUE(DriveSettingsOf(*form) == Drive::TDriveSettings{});
    // The drive window exists from TypeEverything. Opening the v1 file must empty its fields, not
    // leave the typed values.
    EXPECT_EQ(form->findChild<TDriveWindow*>()->MutualX(1, 2)->text(), "");

    // Typed again, so the v2 values are seen to replace fresh input, not what the v1 file left.
    TypeEverything();
    Write(Path("v2.duna"), OldFile(2, Version2CutList));
    OpenIn(*form, Path("v2.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    EXPECT_EQ(cuts->FrequencyEdit->text(), Sep("7.05"));
    EXPECT_EQ(cuts->AllowanceEdit->text(), "15");
    // The second row's cable name in the v2 section maps to OtherCable().
    EXPECT_EQ(cuts->CableBoxes[2]->currentIndex(), CutList::OtherCable());
    EXPECT_EQ(cuts->VfEdits[2]->text(), Sep("0.8"));
    EXPECT_EQ(cuts->MinimumEdits[2]->text(), "30");
    EXPECT_EQ(cuts->List().Lines.size(), 2u); // rows 1 and 2 of the file
    EXPECT_TRUE(DriveSettingsOf(*form) == Drive::TDriveSettings{});
    // The v2 file has no drive section, so the drive settings and the shown field return to empty.
    EXPECT_EQ(form->findChild<TDriveWindow*>()->SelfR(1)->text(), "");
}

// A valid file with one change made to its JSON.
QByteArray Changed(const QByteArray& valid, const std::function<void(QJsonObject&)>& change)
{
    // Parses the valid bytes, lets the caller edit the top-level object, and serialises it again.
    // QJsonDocument::toJson writes indented JSON by default, so the result differs in layout from
    // the bytes it started from.
    QJsonObject o = QJsonDocument::fromJson(valid).object();
    change(o);
    return QJsonDocument(o).toJson();
}

// o[section][key] = v, or removed when v is undefined.
void SetIn(QJsonObject& o, const QString& section, const QString& key, const QJsonValue& v)
{
    // A missing section reads as an empty object, so the key then lands in a new section. The copy
    // is edited and written back because QJsonObject::value returns a value, not a reference.
    QJsonObject inner = o.value(section).toObject();
    if (v.isUndefined())
        inner.remove(key);
    else
        inner.insert(key, v);
    o.insert(section, inner);
}

// Rows are counted from 1. Each level is copied out, changed, and reinserted from the inside out,
// because Qt's JSON containers hand out copies.
void SetCable(QJsonObject& o, int row, const QJsonValue& v)
{
    QJsonObject cuts = o.value("cutList").toObject();
    QJsonArray rows = cuts.value("rows").toArray();
    QJsonObject r = rows.at(row - 1).toObject();
    r.insert("cable", v);
    rows.replace(row - 1, r);
    cuts.insert("rows", rows);
    o.insert("cutList", cuts);
}

TEST_P(DesignSettingsSeparator, BrokenSettingsLeaveEveryWindowAsItWas)
{
    // other differs from what is typed, so a successful open would visibly change the design and
    // both windows. valid is its bytes, and each case alters them once.
    Design::TDesign other;
    other.Rows[1].Magnitude = "3";
    other.Rows[1].R = "75";
    other.CutListSettings.Frequency = "1.9";
    other.DriveSettings.Self[1] = {"50", "5"};
    const QByteArray valid = Design::DesignToBytes(other);

    TypeEverything();
    SaveAs(*form, Path("mine.duna"));
    // The design, one shown drive field and the file name are recorded after saving. Each failed
    // open must leave all three unchanged.
    const Design::TDesign before = Document::DesignOf(form->Doc());
    TDriveWindow* drive = form->findChild<TDriveWindow*>();
    const QString shownMutual = drive->MutualX(1, 2)->text();

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* problem;
    };
    // Each case breaks one thing: a wrong type, an unknown cable name, a missing key or section,
    // or a version 2 file without a cut list. problem is the text expected after the path.
    const Case cases[] = {
        {"cable-index.duna", Changed(valid, [](QJsonObject& o) { SetCable(o, 2, 8); }),
         "раздел «cutList», строка 2: поле «cable» должно быть текстом"},
        {"cable-unknown.duna", Changed(valid, [](QJsonObject& o) { SetCable(o, 4, "RG-62"); }),
         "раздел «cutList», строка 4: поле «cable»: нет кабеля «RG-62» в списке"},
        {"frequency.duna", Changed(valid, [](QJsonObject& o) { SetIn(o, "cutList", "frequency", 7.1); }),
         "раздел «cutList»: поле «frequency» должно быть текстом"},
        {"half-wave.duna", Changed(valid, [](QJsonObject& o) { SetIn(o, "cutList", "halfWaveToAll", 1); }),
         "раздел «cutList»: поле «halfWaveToAll» должно быть true или false"},
        {"mutual.duna", Changed(valid, [](QJsonObject& o) { SetIn(o, "drive", "mutual", QJsonObject{}); }),
         "раздел «drive», поле «mutual»: нет поля «1-2»"},
        {"self.duna", Changed(valid, [](QJsonObject& o) { SetIn(o, "drive", "self", "50"); }),
         "раздел «drive»: поле «self» должно быть списком из 4 строк"},
        {"no-drive.duna", Changed(valid, [](QJsonObject& o) { o.remove("drive"); }), "нет поля «drive»"},
        {"v2-no-cut-list.duna", OldFile(2), "нет поля «cutList»"},
    };
    for (const Case& c : cases) {
        const QString path = Path(QString::fromLatin1(c.name));
        Write(path, c.bytes);
        // Cleared each round so that exactly one message per case is counted.
        ui.Messages.clear();
        OpenIn(*form, path);
        ASSERT_EQ(ui.Messages.size(), 1) << c.name;
        // The expected message is a fixed heading, the path and the problem, joined with carriage
        // returns.
        EXPECT_EQ(ui.Messages[0], "Проект не открыт:\r" + path + "\r" + QString::fromUtf8(c.problem));
        EXPECT_EQ(Document::DesignOf(form->Doc()), before) << c.name;
        EXPECT_EQ(drive->MutualX(1, 2)->text(), shownMutual) << c.name;
        EXPECT_EQ(form->DesignFileName, Path("mine.duna")) << c.name;
    }
}

// OK stops at a text it cannot convert and leaves the design on screen for
// correcting; the windows' settings came with it, so saving keeps them.
TEST_P(DesignSettingsSeparator, SettingsComeEvenWhenOkStops)
{
    // Written directly, with a row-1 text that cannot be converted, together with cut-list and
    // drive settings that must arrive despite it.
    Design::TDesign d;
    d.Separator = GetParam();
    d.Rows[1].Magnitude = "1";
    d.Rows[1].R = "5o";
    d.CutListSettings = CutList::DefaultSettings(GetParam());
    d.CutListSettings.Frequency = Sep("28.5");
    d.DriveSettings.Self[1] = {"73", Sep("42.5")};
    ASSERT_TRUE(Design::WriteDesignFile(Path("typo.duna"), d).Ok());
    OpenIn(*form, Path("typo.duna"));
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "'5o' is not a valid floating point value");
    ASSERT_NE(FindCutListWindow(*form), nullptr);
    EXPECT_EQ(FindCutListWindow(*form)->FrequencyEdit->text(), Sep("28.5"));
    EXPECT_EQ(DriveSettingsOf(*form).Self[1].X, Sep("42.5"));

    // Correcting the cell and pressing OK lets the plain Save rewrite typo.duna, which the read
    // below then checks.
    Type(Cell(1, REdit), "50");
    ClickOk();
    form->SaveDesign->trigger();
    const Design::TReadOutcome back = Design::ReadDesignFile(Path("typo.duna"));
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Design.Rows[1].R, "50");
    EXPECT_TRUE(back.Design.CutListSettings == d.CutListSettings);
    EXPECT_TRUE(back.Design.DriveSettings == d.DriveSettings);
}

// The notes of measured values, the layout and the analysis settings are
// kept by the form like the other windows' settings: opened and saved again
// with no window for them touched, they come back as they were.
TEST_P(DesignSettingsSeparator, LayoutNotesAndAnalysisSettingsSurviveOpenAndSave)
{
    Design::TDesign d;
    d.Separator = GetParam();
    d.Rows[1].Magnitude = "1";
    d.Rows[1].R = "50";
    d.CutListSettings = CutList::DefaultSettings(GetParam());
    // These measurement, geometry and feed values are touched by no window here. Sep keeps their
    // decimals in this test's separator, so the reread design compares equal.
    d.Measurements.Rows[1] = {"/tmp/ant1.s1p", Sep("7.1"), 0, 0, "50", "0"};
    d.Geometry.Present = true;
    d.Geometry.Elements[2].X = Sep("10.5");
    d.FeedSystem.Loss[1] = {Design::TLossSource::Typed, Sep("0.8")};
    ASSERT_TRUE(Design::WriteDesignFile(Path("sections.duna"), d).Ok());
    OpenIn(*form, Path("sections.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    // Saved straight back over the opened file, with no edits in between.
    form->SaveDesign->trigger();
    const Design::TReadOutcome back = Design::ReadDesignFile(Path("sections.duna"));
    ASSERT_TRUE(back.Ok());
    EXPECT_TRUE(back.Design.Measurements == d.Measurements);
    EXPECT_TRUE(back.Design.Geometry == d.Geometry);
    EXPECT_TRUE(back.Design.FeedSystem == d.FeedSystem);
}

// Saving reads the settings the form keeps, not the windows: a window that
// is shown, closed, gone, or was never opened (its settings came with a
// design) gives the same file, and a window opened afterwards shows them.
TEST_P(DesignSettingsSeparator, SavingKeepsTheSettingsOfWindowsNotShown)
{
    TypeEverything();
    SaveAs(*form, Path("shown.duna"));
    const Design::TReadOutcome shown = Design::ReadDesignFile(Path("shown.duna"));
    ASSERT_TRUE(shown.Ok());
    // The baseline must hold the typed values, because every case's file is compared with it.
    ASSERT_EQ(shown.Design.CutListSettings.Frequency, Sep("7.1"));
    ASSERT_EQ(shown.Design.DriveSettings.MutualOf(2, 3).X, Sep("4.25"));

    struct Case {
        const char* name;
        // windows returns a second form when it made one, or null to go on with the fixture's
        // form.
        std::function<std::unique_ptr<TForm1>(TForm1& typed)> windows;
    };
    const Case cases[] = {
        {"closed",
         [&](TForm1& typed) {
             Click(FindCutListWindow(typed)->CloseButton);
             Click(typed.findChild<TDriveWindow*>()->CloseButton);
             return std::unique_ptr<TForm1>();
         }},
        {"gone",
         [&](TForm1& typed) {
             delete FindCutListWindow(typed);
             delete typed.findChild<TDriveWindow*>();
             return std::unique_ptr<TForm1>();
         }},
        {"never opened",
         [&](TForm1&) {
             auto second = FreshWindow();
             OpenIn(*second, Path("shown.duna"));
             // Nothing is opened for the design: the drive window is not made
             // at all, the cut-list window only hidden.
             delete FindCutListWindow(*second);
             return second;
         }},
    };
    // The cases run in order on the same fixture form. The windows reopened at the end of the
    // closed round are the ones the gone round deletes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TForm1> other = c.windows(*form);
        TForm1& w = other ? *other : *form;
        // Either check accepts a window that is missing or one that is present but hidden.
        EXPECT_TRUE(FindCutListWindow(w) == nullptr || !FindCutListWindow(w)->isVisible());
        EXPECT_TRUE(w.findChild<TDriveWindow*>() == nullptr || !w.findChild<TDriveWindow*>()->isVisible());
        const QString path = Path(QString::fromLatin1(c.name) + ".duna");
        SaveAs(w, path);
        ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
        const Design::TReadOutcome saved = Design::ReadDesignFile(path);
        ASSERT_TRUE(saved.Ok());
        EXPECT_TRUE(saved.Design.CutListSettings == shown.Design.CutListSettings);
        EXPECT_TRUE(saved.Design.DriveSettings == shown.Design.DriveSettings);

        // Opened again, the windows show what was kept.
        CutListWindow* cuts = OpenCutList(w);
        EXPECT_EQ(cuts->FrequencyEdit->text(), Sep("7.1"));
        EXPECT_EQ(cuts->VfEdits[2]->text(), Sep("0.705"));
        EXPECT_TRUE(cuts->HalfWaveBox->isChecked());
        EXPECT_EQ(OpenDrive(w)->MutualX(2, 3)->text(), Sep("4.25"));
    }
}

// Names the two cases Point and Comma.
INSTANTIATE_TEST_SUITE_P(BothSeparators, DesignSettingsSeparator, ::testing::Values('.', ','),
                         [](const auto& info) { return std::string(info.param == ',' ? "Comma" : "Point"); });

} // namespace
