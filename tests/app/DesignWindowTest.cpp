// Design files through the window: a design set with the controls comes
// back in a fresh window exactly; files that cannot be used change nothing.
#include "DesignJsonEdit.h"
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"
#include "design/DesignFile.h"
#include "design/DesignWindow.h"
#include "drive/DriveWindow.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>
#include <random>

using namespace Duna;

namespace {

// Everything the window shows or holds that a design brings back.
struct TWindowPicture {
    // Compared after replacing every comma with a point in the separator test, so only these texts
    // may differ between separators; anything else belongs in Fixed.
    QStringList Texts; // number texts: separator-dependent
    QStringList Fixed; // texts the separator does not touch
    std::vector<long long> Numbers;
    // Only ten bytes of each LineLen are copied, into a zeroed array, so bytes beyond them never
    // enter the comparison and a round trip must give back the value exactly, not just nearly.
    std::vector<std::array<unsigned char, 10>> Lengths; // LineLen, bit for bit
    // The defaulted comparison checks all four members element by element, so a single differing
    // caption, colour, flag or length byte fails EXPECT_EQ.
    bool operator==(const TWindowPicture&) const = default;
};

// Lets googletest print a picture when a comparison fails; only the two text lists are printed,
// not Numbers or Lengths.
void PrintTo(const TWindowPicture& p, std::ostream* os)
{
    *os << p.Texts.join('|').toStdString() << " // " << p.Fixed.join('|').toStdString();
}

// Reads everything from the window and its state in a fixed order, so two pictures compare
// position by position; the order must stay the same for the form and for any second window.
TWindowPicture Picture(TForm1& form)
{
    TFormState& s = form.State();
    TWindowPicture p;
    // Rows are numbered from 1, and the state arrays are indexed by that same number.
    for (int r = 1; r <= RowCount; ++r) {
        // Walks the columns as integers, so it relies on DriveMagEdit through LenEdit being
        // consecutive enum values; each edit adds its text, its Color() value and its palette text
        // colour.
        for (int col = DriveMagEdit; col <= LenEdit; ++col) {
            Platform::TEdit* e = form.RowEdit(r, static_cast<TRowColumn>(col));
            p.Texts << e->Text();
            p.Numbers.push_back(e->Color());
            p.Numbers.push_back(e->palette().color(QPalette::Text).rgb());
        }
        // Row 1, for example, reads RangeLabels[1] and RangeLabels[5].
        p.Texts << form.Z0BoxOf(r)->Text() << form.RowEdit(r, EEdit)->toolTip()
                << form.RowEdit(r, DriveMagEdit)->toolTip() << s.RangeLabels[r]->Caption()
                << s.RangeLabels[4 + r]->Caption() << s.LenLabels[r]->Caption();
        // Booleans, positions and table limits are all widened to long long in one list; LenStep
        // is multiplied by 1000 and then cut to an integer.
        for (long long n : {(long long)s.RowChecks[r]->Checked(), (long long)s.RowChecks[r]->isEnabled(),
                            (long long)s.LenBars[r]->Position(), (long long)s.LenBars[r]->isEnabled(),
                            (long long)s.MinArrows[r]->Position(), (long long)s.MaxArrows[r]->Position(),
                            (long long)s.Table().LenMin[r], (long long)s.Table().LenMax[r], (long long)(s.Table().LenStep[r] * 1000),
                            (long long)s.Table().FineCount[r]})
            p.Numbers.push_back(n);
        // Zero-initialised, so the comparison depends only on the ten copied bytes.
        std::array<unsigned char, 10> bits{};
        std::memcpy(bits.data(), &s.Table().LineLen[r], 10);
        p.Lengths.push_back(bits);
    }
    // The two totals follow the rows, so they also move to the other separator.
    p.Texts << form.RSumm->Caption() << form.XSum->Caption();
    // Kept apart from Texts because the separator test rewrites commas in Texts only.
    p.Fixed << form.Label3->Caption() << form.Label4->Caption() << form.LSt->Caption() << form.ScanLb->Caption()
            << form.ZCb->Text();
    // Window-wide state: mode buttons, table flags, tolerance item, search window, the two menu
    // checks, the checked-row count and whether scanning is enabled.
    for (long long n : {(long long)form.IRb->Checked(), (long long)form.ERb->Checked(), (long long)s.Table().CurrentMode,
                        (long long)s.Table().LenAsFraction, (long long)form.ZCb->ItemIndex(), (long long)s.Table().SearchWindow,
                        (long long)form.N5001->isChecked(), (long long)form.N3001->isChecked(),
                        (long long)s.Table().CheckedCount, (long long)form.ScanBtn->isEnabled()})
        p.Numbers.push_back(n);
    return p;
}

class DesignWindowTest : public FormFixture {
protected:
    QString Path(const QString& name) { return QDir::current().absoluteFilePath(name); }

    // A fresh window in the same folder, as a second start of the program.
    std::unique_ptr<TForm1> FreshWindow()
    {
        // A second TForm1 alongside the fixture's form; it is shown and events are processed
        // before it is returned, so work queued by show() is done before the test reads it.
        auto w = std::make_unique<TForm1>();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }

    // Turns every point into the fixture's separator: under ',' the text "36.6" becomes "36,6",
    // while "-90" stays as it is.
    QString Sep(const char* text) const
    {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(Separator()));
    }

    // Four active rows, each with its own ranges, slider and fine steps,
    // one box unchecked, the Z0 of one row typed.
    void SetFourRows(bool voltage, bool wavelengths)
    {
        // Voltage mode is chosen before any row is typed, so the rows are entered as voltages.
        if (voltage)
            Click(form->ERb);
        TypeRow(1, Sep("1"), "0", "50", "0");
        TypeRow(2, Sep("0.7"), "-90", Sep("36.6"), "-12");
        TypeRow(3, Sep("1.25"), "45", "72", Sep("8.5"));
        TypeRow(4, Sep("0.5"), "180", "25", "30");
        Type(form->Z0BoxOf(2)->Native()->lineEdit(), Sep("62.5"));
        ClickOk();
        // Two right-arrow clicks raise row 1's minimum and seven left-arrow clicks lower its
        // maximum.
        for (int i = 0; i < 2; ++i)
            ClickRightArrow(S().MinArrows[1]);
        for (int i = 0; i < 7; ++i)
            ClickLeftArrow(S().MaxArrows[1]); // range 0.2 to 0.3
        SliderKeys(S().LenBars[1], Qt::Key_Right, 37);
        for (int i = 0; i < 13; ++i)
            SpinUp(1); // N is 10: the slider moves once
        // Unchecks row 3; the assertion at the end confirms it took.
        Click(S().RowChecks[3]);
        for (int i = 0; i < 5; ++i)
            ClickRightArrow(S().MinArrows[4]);
        SliderKeys(S().LenBars[4], Qt::Key_Right, 10);
        for (int i = 0; i < 12; ++i)
            SpinUp(4);
        // A single click on LSt for the wavelength cases; in the other cases it stays as it was.
        if (wavelengths)
            Click(form->LSt);
        ChooseTolerance(2);
        form->N5001->trigger();
        // Row 2 last: the E and jE colours are measured from it.
        SliderKeys(S().LenBars[2], Qt::Key_Right, 60);
        for (int i = 0; i < 3; ++i)
            SpinUp(2);
        SpinDown(2);
        // These ASSERTs leave only this helper, not the calling test, so a failure here is
        // reported but the test body still runs.
        ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
        ASSERT_FALSE(S().RowChecks[3]->Checked());
        ASSERT_EQ(S().Table().FineCount[4], 12);
    }

    void SaveAs(const QString& path)
    {
        // The answer has to be queued before the action is triggered, because the save dialog
        // takes it from ui.SaveAsAnswers.
        ui.SaveAsAnswers.push_back(path);
        form->SaveDesignAs->trigger();
    }

    // Opens path in window w through the menu.
    void OpenIn(TForm1& w, const QString& path)
    {
        // As with SaveAs, the path is queued for the open dialog before the menu action runs.
        ui.OpenAnswers.push_back(path);
        w.OpenDesign->trigger();
    }
};

struct TRoundTrip {
    char separator;
    bool voltage;
    bool wavelengths;
};

// The parameter's separator reaches the fixture through Separator(), so the form starts under that
// separator.
class DesignRoundTripTest : public DesignWindowTest, public ::testing::WithParamInterface<TRoundTrip> {
protected:
    char Separator() const override { return GetParam().separator; }
};

TEST_P(DesignRoundTripTest, FreshWindowShowsTheSavedDesign)
{
    SetFourRows(GetParam().voltage, GetParam().wavelengths);
    const TWindowPicture before = Picture(*form);
    SaveAs(Path("four.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    EXPECT_EQ(form->windowTitle(), "ORVET-DUNA  four.duna");

    auto second = FreshWindow();
    OpenIn(*second, Path("four.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    EXPECT_EQ(Picture(*second), before);
    EXPECT_EQ(second->DesignFileName, Path("four.duna"));
    EXPECT_EQ(second->windowTitle(), "ORVET-DUNA  four.duna");
    // The opened design is live: the next fine step goes on from there.
    const long double len = second->State().Table().LineLen[1];
    // One fine step up must add exactly 0.0001 to row 1's length, which shows the opened window's
    // fine-step state is live, not only its texts.
    second->SpinButton1UpClick(second->SpinButtons[1]);
    EXPECT_EQ(second->State().Table().LineLen[1], len + 0.0001L);
}

// Four cases give each separator, mode and unit two appearances each, not all eight combinations;
// for example {',', true, false} is named CommaVoltageDegrees.
INSTANTIATE_TEST_SUITE_P(ModesUnitsSeparators, DesignRoundTripTest,
                         ::testing::Values(TRoundTrip{'.', false, false}, TRoundTrip{',', false, true},
                                           TRoundTrip{'.', true, true}, TRoundTrip{',', true, false}),
                         [](const auto& info) {
                             return std::string(info.param.separator == ',' ? "Comma" : "Point") +
                                    (info.param.voltage ? "Voltage" : "Current") +
                                    (info.param.wavelengths ? "Wavelengths" : "Degrees");
                         });

// Short name for Design::SwapSeparator, used to predict the second window's input texts.
QString Swapped(const QString& text) { return Design::SwapSeparator(text); }

// A design saved under one separator opens under the other with every
// number text moved to the new separator and every value the same.
class DesignSeparatorTest : public DesignWindowTest, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
};

TEST_P(DesignSeparatorTest, OpensUnderTheOtherSeparator)
{
    SetFourRows(false, true);
    const TWindowPicture before = Picture(*form);
    SaveAs(Path("moved.duna"));
    // Under ',' the file is opened under '.', and the other way round.
    const char other = GetParam() == ',' ? '.' : ',';
    // Set before the second window is built, so that window starts under the other separator.
    Platform::SetDecimalSeparator(other);
    auto second = FreshWindow();
    OpenIn(*second, Path("moved.duna"));
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    const TWindowPicture after = Picture(*second);
    // The inputs come with the other separator; the shown results are the
    // same numbers (the start texts of the range labels carry a comma
    // under either separator, so those compare by their digits).
    for (int r = 1; r <= RowCount; ++r) {
        // Only the input columns, DriveMagEdit to XEdit, are expected to be swapped text for text.
        for (int col = DriveMagEdit; col <= XEdit; ++col)
            EXPECT_EQ(second->RowEdit(r, static_cast<TRowColumn>(col))->Text(),
                      Swapped(form->RowEdit(r, static_cast<TRowColumn>(col))->Text()));
        EXPECT_EQ(second->Z0BoxOf(r)->Text(), Swapped(form->Z0BoxOf(r)->Text()));
    }
    // Takes its own copy of the list and turns every comma into a point, so "62,5" and "62.5"
    // compare equal.
    auto digits = [](QStringList texts) {
        for (QString& t : texts)
            t.replace(QLatin1Char(','), QLatin1Char('.'));
        return texts;
    };
    EXPECT_EQ(digits(after.Texts), digits(before.Texts));
    EXPECT_EQ(after.Numbers, before.Numbers);
    EXPECT_EQ(after.Lengths, before.Lengths);
    // A concrete value for the one typed Z0, so the check does not rest on Swapped alone.
    EXPECT_EQ(second->Z0BoxOf(2)->Text(), other == ',' ? "62,5" : "62.5");
}

INSTANTIATE_TEST_SUITE_P(BothWays, DesignSeparatorTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return std::string(info.param == ',' ? "CommaToPoint" : "PointToComma"); });

TEST_F(DesignWindowTest, SaveAsksForANameOnceThenSavesThere)
{
    TypeRow(1, "1", "0", "50", "0");
    // No answer is queued, so the dialog is cancelled: no name is stored and the title ends empty.
    form->SaveDesign->trigger(); // no name yet: the dialog, cancelled
    ASSERT_EQ(ui.SaveAsDialogs.size(), 1);
    // The recorded dialog holds the suggested name, the filter and the default extension,
    // separated by '|'.
    EXPECT_EQ(ui.SaveAsDialogs[0], "проект.duna|Проекты ORVET-DUNA (*.duna)|duna");
    EXPECT_TRUE(form->DesignFileName.isEmpty());
    EXPECT_EQ(form->windowTitle(), "ORVET-DUNA  ");

    ui.SaveAsAnswers.push_back(Path("one.duna"));
    form->SaveDesign->trigger();
    EXPECT_EQ(form->DesignFileName, Path("one.duna"));
    Type(Cell(1, DriveMagEdit), "2");
    form->SaveDesign->trigger(); // saved without asking
    // Still two dialogs after the third save, because a stored name is reused without asking.
    EXPECT_EQ(ui.SaveAsDialogs.size(), 2);
    // The file is read directly, so the check is on what reached the disk, not on the window.
    const Design::TReadOutcome saved = Design::ReadDesignFile(Path("one.duna"));
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Design.Rows[1].Magnitude, "2");

    // Cancelling the open dialog changes nothing.
    form->OpenDesign->trigger();
    EXPECT_EQ(ui.OpenDialogFilters, QStringList{"Проекты ORVET-DUNA (*.duna)"});
    EXPECT_EQ(Text(1, DriveMagEdit), "2");
    EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(DesignWindowTest, FailedSaveSaysSoAndKeepsTheName)
{
    TypeRow(1, "1", "0", "50", "0");
    // The folder does not exist, so the write fails.
    SaveAs(Path("no-such-folder/x.duna"));
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].startsWith("Проект не сохранён:\r" + Path("no-such-folder/x.duna") + "\r"))
        << ui.Messages[0].toStdString();
    // A failed save-as leaves the name empty rather than taking the path it could not write.
    EXPECT_TRUE(form->DesignFileName.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("no-such-folder/x.duna")));
}

// A valid file with one change made to its JSON.
QByteArray Changed(const QByteArray& valid, const std::function<void(QJsonObject&)>& change)
{
    // Parses, applies one edit and writes it back, so each case differs from a valid file in only
    // one field.
    QJsonObject o = QJsonDocument::fromJson(valid).object();
    change(o);
    return QJsonDocument(o).toJson();
}

TEST_F(DesignWindowTest, FilesThatCannotBeUsedLeaveTheWindowAsItWas)
{
    // Another design, so a broken file that half-applied would show.
    Design::TDesign other;
    // These values differ from what the window will show, so any field copied from a broken file
    // would change the picture.
    other.Rows[1].Magnitude = "3";
    other.Rows[1].R = "75";
    other.Rows[1].Slider = 40;
    other.Rows[1].LineLen = 0.4L;
    other.Separator = '.';
    const QByteArray valid = Design::DesignToBytes(other);

    TypeRow(1, "1", "30", "50", "10");
    TypeRow(2, "2", "0", "40", "0");
    ClickOk();
    SliderKeys(S().LenBars[2], Qt::Key_Right, 20);
    SaveAs(Path("mine.duna"));
    const TWindowPicture before = Picture(*form);

    struct Case {
        const char* name;
        QByteArray bytes; // written as the file unless it is a folder
        const char* problem;
    };
    // Field-level errors come first, then damaged bytes, an empty file, a folder and an absent
    // path; each expects its own problem text after the path.
    const Case cases[] = {
        {"missing-field.duna", Changed(valid, [](QJsonObject& o) { SetRowField(o, 2, "slider", QJsonValue::Undefined); }),
         "строка 2: нет поля «slider»"},
        {"wrong-type.duna", Changed(valid, [](QJsonObject& o) { SetRowField(o, 1, "magnitude", 3); }),
         "строка 1: поле «magnitude» должно быть текстом"},
        {"slider.duna", Changed(valid, [](QJsonObject& o) { SetRowField(o, 4, "slider", 101); }),
         "строка 4: поле «slider» вне пределов 0…100"},
        {"range.duna", Changed(valid, [](QJsonObject& o) { SetRowField(o, 3, "rangeMin", 10); }),
         "строка 3: поле «rangeMin» вне пределов 0…9"},
        {"fine.duna", Changed(valid, [](QJsonObject& o) { SetRowField(o, 1, "fineCount", 101); }),
         "строка 1: поле «fineCount» вне пределов 0…100"},
        {"item.duna", Changed(valid, [](QJsonObject& o) { o.insert("toleranceItem", 7); }),
         "поле «toleranceItem» вне пределов -1…4"},
        {"window.duna", Changed(valid, [](QJsonObject& o) { o.insert("searchWindow", 250); }),
         "поле «searchWindow» должно быть 200, 300, 500, 1000 или 2500"},
        {"length.duna", Changed(valid, [](QJsonObject& o) { SetRowField(o, 2, "lineLen", "0x3p-1"); }),
         "строка 2: поле «lineLen» вне пределов"},
        {"newer.duna", Changed(valid, [](QJsonObject& o) { o.insert("version", 9); }),
         "файл записан более новой версией программы (версия формата 9; эта программа читает версии до 5)"},
        {"truncated.duna", valid.left(valid.size() / 3), "это не файл проекта ORVET-DUNA"},
        {"binary.duna", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "это не файл проекта ORVET-DUNA"},
        {"empty.duna", QByteArray(), "файл пуст"},
        {"folder.duna", QByteArray(), "это папка, а не файл"},
        {"absent.duna", QByteArray(), "файл не найден"},
    };
    // folder.duna is made as a directory; its case has no bytes, so nothing is written over it.
    QDir().mkdir(Path("folder.duna"));
    for (const Case& c : cases) {
        const QString path = Path(QString::fromLatin1(c.name));
        // A file is written only for cases with bytes and for empty.duna, so folder.duna stays a
        // folder and absent.duna never exists.
        if (!c.bytes.isEmpty() || QString::fromLatin1(c.name) == "empty.duna") {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        // Cleared for each case, so the count of one message applies to this open alone.
        ui.Messages.clear();
        OpenIn(*form, path);
        ASSERT_EQ(ui.Messages.size(), 1) << c.name;
        // The message is a header, the path and the problem, separated by "\r"; only its start is
        // compared.
        EXPECT_TRUE(ui.Messages[0].startsWith("Проект не открыт:\r" + path + "\r" + QString::fromUtf8(c.problem)))
            << ui.Messages[0].toStdString();
        EXPECT_EQ(Picture(*form), before) << c.name;
        // After every failed open the earlier design name and its title stay in place.
        EXPECT_EQ(form->DesignFileName, Path("mine.duna")) << c.name;
        EXPECT_EQ(form->windowTitle(), "ORVET-DUNA  mine.duna");
    }
}

TEST_F(DesignWindowTest, TextThatDoesNotConvertStopsLikeOkAndStaysForCorrecting)
{
    Design::TDesign d;
    d.Separator = '.';
    d.Rows[1].Magnitude = "1";
    d.Rows[1].R = "50";
    d.Rows[2].Magnitude = "1";
    d.Rows[2].R = "5o"; // a letter o typed for a zero
    // Written through the design writer, so the file itself is valid and only the text "5o" fails,
    // later, when converted.
    ASSERT_TRUE(Design::WriteDesignFile(Path("typo.duna"), d).Ok());
    OpenIn(*form, Path("typo.duna"));
    ASSERT_EQ(ui.Messages.size(), 1);
    // The text-conversion message is shown in place of the "Проект не открыт" message.
    EXPECT_EQ(ui.Messages[0], "'5o' is not a valid floating point value");
    EXPECT_EQ(Text(2, REdit), "5o");
    // The file counts as opened, so the next save goes back to typo.duna.
    EXPECT_EQ(form->DesignFileName, Path("typo.duna"));

    Type(Cell(2, REdit), "50");
    ClickOk();
    form->SaveDesign->trigger();
    EXPECT_EQ(Design::ReadDesignFile(Path("typo.duna")).Design.Rows[2].R, "50");
}

TEST_F(DesignWindowTest, GuardSavesTheDesignBeforeTheProgramEnds)
{
    TypeRow(1, "1", "0", "50", "0");
    // The text "1e6" is kept exactly as typed; the saved file is checked for it below.
    TypeRow(2, "1e6", "0", "50", "0"); // a drive no display can show
    ClickOk();
    ASSERT_GE(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].startsWith("Используйте, пожалуйста, реальные величины!"));
    QCoreApplication::processEvents(); // the end of the running event
    // The recovery file goes into the current folder under this fixed name.
    const QString recovery = Path("orvet-duna-recovery.duna");
    ASSERT_EQ(ui.Messages.size(), 2) << ui.Messages.join('|').toStdString();
    EXPECT_EQ(ui.Messages[1],
              "Проект сохранён в файл\r" + recovery + "\rЕго можно открыть командой «Открыть проект…».");
    // After saving the recovery file the window is hidden.
    EXPECT_FALSE(form->isVisible());

    const Design::TReadOutcome saved = Design::ReadDesignFile(recovery);
    ASSERT_TRUE(saved.Ok()) << saved.Problem.toStdString();
    EXPECT_EQ(saved.Design.Rows[2].Magnitude, "1e6");
    EXPECT_EQ(saved.Design.Rows[1].R, "50");
}

// Random damage to a saved file, opened through the menu: the design opens
// (and OK runs, perhaps with OK's own message), or one message names the
// file and the window keeps what it showed.
TEST_F(DesignWindowTest, SeededMutationsOpenOrChangeNothing)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    // The windows' settings too, so damage reaches their sections.
    CutList::TCutListSettings cuts = CutList::DefaultSettings('.');
    cuts.Frequency = "14.2";
    cuts.Rows[3] = {CutList::OtherCable(), "0.7", "12"};
    CutListWindowOf(*form)->SetSettings(cuts);
    Drive::TDriveSettings drive;
    drive.Self[1] = {"36.5", "21.3"};
    drive.MutualOf(1, 2) = {"15.5", "-28.3"};
    SetDriveSettings(*form, drive);
    SaveAs(Path("base.duna"));
    QFile base(Path("base.duna"));
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    const QByteArray valid = base.readAll();
    // A fixed seed gives the same 120 mutations on every run, so a failure reported by index i can
    // be repeated.
    std::mt19937 random(17);
    // sizeof counts the terminating NUL, so subtracting one leaves the fifteen characters to
    // choose from.
    const char digits[] = "0123456789-.,x\"";
    for (int i = 0; i < 120; ++i) {
        QByteArray bytes = valid;
        const int at = static_cast<int>(random() % bytes.size());
        // Half the time one byte is replaced with a pool character; otherwise one to four bytes
        // are removed from that position.
        if (random() % 2)
            bytes[at] = digits[random() % (sizeof digits - 1)];
        else
            bytes.remove(at, 1 + static_cast<int>(random() % 4));
        const QString path = Path("m.duna");
        QFile f(path);
        // Truncate removes the previous, possibly longer, mutation before this one is written.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const TWindowPicture before = Picture(*form);
        const Design::TDesign beforeDesign = Document::DesignOf(form->Doc());
        // Clearing the name makes success detectable: only an open that succeeded sets it back to
        // path.
        form->DesignFileName.clear();
        ui.Messages.clear();
        OpenIn(*form, path);
        if (form->DesignFileName == path)
            continue; // opened (OK may have had its own say)
        ASSERT_EQ(ui.Messages.size(), 1) << i;
        EXPECT_TRUE(ui.Messages[0].startsWith("Проект не открыт:\r" + path + "\r")) << i;
        EXPECT_EQ(Picture(*form), before) << i;
        // Besides the window picture, the document's design must equal the one taken before the
        // open.
        EXPECT_EQ(Document::DesignOf(form->Doc()), beforeDesign) << i;
    }
}

} // namespace
