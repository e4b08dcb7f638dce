// The colour panel, the help viewer, Qt's own texts and the report, through
// the window.
#include "colours/ColourFile.h"
#include "colours/ColourPalette.h"
#include "FormFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>

using namespace Duna;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class ColourPanelTest : public FormFixture {};

TEST_F(ColourPanelTest, ChosenColourIsUsedAtOnceAndSavedOnlyByOk)
{
    const QByteArray fileBefore = ReadAll("dunacl.cl");
    form->N4->trigger();
    ASSERT_TRUE(form->Panel1->isVisible());
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(form->Edits[k]->Color(), DefaultColours()[k - 1]);

    ui.ColourAnswers.push_back(0x123456);
    Click(form->Edits[7]);
    ASSERT_EQ(ui.ColourDialogOpenedWith.size(), 1u);
    EXPECT_EQ(ui.ColourDialogOpenedWith[0], DefaultColours()[6]);
    EXPECT_EQ(form->Edits[7]->Color(), 0x123456u);
    EXPECT_EQ(S().Doc.DevColors[7], 0x123456u);

    // A cancelled dialog changes nothing.
    Click(form->Edits[3]);
    EXPECT_EQ(S().Doc.DevColors[3], DefaultColours()[2]);

    // The next evaluation uses the new colour; the file is not touched yet.
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Cell(1, EEdit)->Color(), 0x123456u);
    EXPECT_EQ(ReadAll("dunacl.cl"), fileBefore);

    Click(form->Button3);
    EXPECT_FALSE(form->Panel1->isVisible());
    const QByteArray saved = ReadAll("dunacl.cl");
    ASSERT_EQ(saved.size(), 28);
    EXPECT_EQ(saved.mid(24, 4), QByteArray("\x56\x34\x12\x00", 4));
    EXPECT_EQ(saved.left(24), fileBefore.left(24));
    EXPECT_TRUE(ui.Messages.isEmpty());

    // The next start loads what OK saved.
    form = std::make_unique<TForm1>();
    EXPECT_EQ(form->State().Doc.DevColors[7], 0x123456u);
    EXPECT_FALSE(form->Panel1->isVisible());
}

TEST_F(ColourPanelTest, DefaultButtonFillsReadableBandsThatOnlyOkSaves)
{
    const QByteArray fileBefore = ReadAll("dunacl.cl");
    form->N4->trigger();
    ASSERT_EQ(form->DefaultColoursBtn->text(), "По умолчанию");
    ASSERT_TRUE(form->DefaultColoursBtn->isVisible());
    Click(form->DefaultColoursBtn);

    const Shell::TDevColors palette = Shell::DefaultDevColours();
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(form->Edits[k]->Color(), palette[k]) << k;
        EXPECT_EQ(S().Doc.DevColors[k], palette[k]) << k;
    }
    // Black text on the bands of the deviations above 0.2 %, white on the
    // mid-tone of the closest band.
    EXPECT_EQ(form->Edits[1]->FontColor(), Platform::clBlack);
    EXPECT_EQ(form->Edits[6]->FontColor(), Platform::clBlack);
    EXPECT_EQ(form->Edits[7]->FontColor(), Platform::clWhite);
    EXPECT_TRUE(ui.ColourDialogOpenedWith.empty());
    EXPECT_EQ(ReadAll("dunacl.cl"), fileBefore);

    // In force at the next evaluation, like a colour chosen in the dialog.
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Cell(1, EEdit)->Color(), palette[7]);
    EXPECT_EQ(Cell(1, EEdit)->FontColor(), Platform::clWhite);

    Click(form->Button3);
    const QByteArray saved = ReadAll("dunacl.cl");
    ASSERT_EQ(saved.size(), 28);
    for (int k = 1; k <= 7; ++k) {
        const auto* b = reinterpret_cast<const unsigned char*>(saved.constData()) + 4 * (k - 1);
        EXPECT_EQ(Platform::TColor(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24), palette[k]) << k;
    }
}

TEST_F(ColourPanelTest, EachBandTextContrastsWithItsColour)
{
    form->N4->trigger();
    ui.ColourAnswers.push_back(0x00FFFF); // yellow
    ui.ColourAnswers.push_back(0x800000); // navy
    Click(form->Edits[2]);
    Click(form->Edits[4]);
    EXPECT_EQ(form->Edits[2]->FontColor(), Platform::clBlack);
    EXPECT_EQ(form->Edits[4]->FontColor(), Platform::clWhite);
    // A cancelled dialog keeps the colour and its text.
    Click(form->Edits[4]);
    EXPECT_EQ(form->Edits[4]->FontColor(), Platform::clWhite);
}

class FirstStartTest : public FormFixture {
protected:
    void PrepareDirectory() override {} // no colour file
};

// The 28 bytes of the colour file holding colours[1..7].
QByteArray ColourImage(const Shell::TDevColors& colours)
{
    QByteArray bytes;
    for (int k = 1; k <= 7; ++k)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((colours[k] >> shift) & 0xFF));
    return bytes;
}

// The first start asks for colours and offers the default palette, so the
// OK it asks for saves bands that read.
TEST_F(FirstStartTest, OffersTheDefaultPaletteThatOkSaves)
{
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "  File \"dunacl.cl\" не найден\rПроизведите настройку цветов");
    ASSERT_TRUE(form->Panel1->isVisible());
    const Shell::TDevColors palette = Shell::DefaultDevColours();
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(form->Edits[k]->Color(), palette[k]) << k;
        EXPECT_EQ(form->Edits[k]->FontColor(), Shell::TextColourOn(palette[k])) << k;
        EXPECT_EQ(S().Doc.DevColors[k], palette[k]) << k;
    }
    EXPECT_FALSE(QFile::exists("dunacl.cl")) << "nothing is written before OK";

    // The table reads before OK too.
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Cell(1, EEdit)->Color(), palette[7]);
    EXPECT_EQ(Cell(1, EEdit)->FontColor(), Shell::TextColourOn(palette[7]));

    Click(form->Button3);
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_EQ(ReadAll("dunacl.cl"), ColourImage(palette));
    form = std::make_unique<TForm1>();
    EXPECT_EQ(ui.Messages.size(), 1) << "the next start is silent";
    EXPECT_EQ(form->State().Doc.DevColors, palette);
    EXPECT_FALSE(form->Panel1->isVisible());
}

// Black bands, when the user picks black, carry white text.
TEST_F(ColourPanelTest, BlackBandsShowWhiteText)
{
    form->N4->trigger();
    ui.ColourAnswers.push_back(Platform::clBlack);
    Click(form->Edits[5]);
    EXPECT_EQ(form->Edits[5]->Color(), Platform::clBlack);
    EXPECT_EQ(form->Edits[5]->FontColor(), Platform::clWhite);
}

class ShortColourFileTest : public FormFixture {
protected:
    void PrepareDirectory() override
    {
        QFile f("dunacl.cl");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x01\x02\x03\x00\x04\x05\x06\x00\x07\x08", 10));
    }
};

TEST_F(ShortColourFileTest, ReportsTheReadErrorAndFinishesStartUp)
{
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Read beyond end of file");
    EXPECT_EQ(S().Doc.DevColors[1], 0x030201u);
    EXPECT_EQ(S().Doc.DevColors[2], 0x060504u);
    // A damaged file is not a missing one: no panel, no default palette.
    for (int k = 3; k <= 7; ++k)
        EXPECT_EQ(S().Doc.DevColors[k], 0u) << k;
    EXPECT_FALSE(form->Panel1->isVisible());
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_FALSE(S().LenBars[r]->isEnabled());
}

// The user's copy of the colours: written beside the current directory's
// file by the panel's OK, read at start-up when the current directory has
// none. Each test has a settings folder of its own (FormFixture).
QByteArray ColourImage(const std::array<uint32_t, 7>& colours)
{
    QByteArray bytes;
    for (uint32_t c : colours)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((c >> shift) & 0xFF));
    return bytes;
}

const std::array<uint32_t, 7> kUserColours = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112, 0x131415};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class UserCopyTest : public FormFixture {
protected:
    void PrepareDirectory() override
    {
        ASSERT_FALSE(Shell::UserColourFilePath().isEmpty());
        ASSERT_TRUE(WriteFile(Shell::UserColourFilePath(), UserCopyBytes()));
    }
    virtual QByteArray UserCopyBytes() const { return ColourImage(kUserColours); }
};

TEST_F(UserCopyTest, StartsSilentlyWithTheUsersColoursWhereTheFolderHasNone)
{
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    EXPECT_FALSE(form->Panel1->isVisible());
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(S().Doc.DevColors[k], kUserColours[k - 1]) << k;
    EXPECT_FALSE(QFile::exists("dunacl.cl")) << "reading the copy writes nothing here";
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_FALSE(S().LenBars[r]->isEnabled()) << "start-up ran to its end";
}

TEST_F(UserCopyTest, TheCurrentDirectorysFileWinsOverTheCopy)
{
    WriteColourFile(DefaultColours());
    form = std::make_unique<TForm1>();
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('|').toStdString();
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(S().Doc.DevColors[k], DefaultColours()[k - 1]) << k;
}

// A copy that cannot give all seven colours counts as none: the first-start
// message and the panel with the default palette, nothing half taken.
class BrokenUserCopyTest : public UserCopyTest, public ::testing::WithParamInterface<int> {
protected:
    QByteArray UserCopyBytes() const override { return ColourImage(kUserColours).left(GetParam()); }
};

TEST_P(BrokenUserCopyTest, BehavesAsIfThereWereNone)
{
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "  File \"dunacl.cl\" не найден\rПроизведите настройку цветов");
    EXPECT_TRUE(form->Panel1->isVisible());
    EXPECT_EQ(S().Doc.DevColors, Shell::DefaultDevColours());

    // OK mends the copy.
    Click(form->Button3);
    EXPECT_EQ(ReadAll(Shell::UserColourFilePath()), ColourImage(Shell::DefaultDevColours()));
}

INSTANTIATE_TEST_SUITE_P(ShortCopies, BrokenUserCopyTest, ::testing::Values(0, 4, 27));

TEST_F(ColourPanelTest, OkWritesTheUsersCopyThatAnotherFolderStartsWith)
{
    ASSERT_FALSE(QFile::exists(Shell::UserColourFilePath()));
    form->N4->trigger();
    ui.ColourAnswers.push_back(0x123456);
    Click(form->Edits[3]);
    Click(form->Button3);
    const QByteArray saved = ReadAll("dunacl.cl");
    ASSERT_EQ(saved.size(), 28);
    EXPECT_EQ(ReadAll(Shell::UserColourFilePath()), saved);
    EXPECT_TRUE(ui.Messages.isEmpty());

    // Started from a folder without a colour file.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString here = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    form = std::make_unique<TForm1>();
    QDir::setCurrent(here);
    EXPECT_TRUE(ui.Messages.isEmpty());
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_EQ(S().Doc.DevColors[3], 0x123456u);
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath("dunacl.cl")));
}

TEST_F(ColourPanelTest, CopyThatCannotBeWrittenIsReportedAndTheFolderFileStillWritten)
{
    // A plain file where the settings folder should be.
    const QString blocker = QDir::current().filePath("not-a-folder");
    ASSERT_TRUE(WriteFile(blocker, "x"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker));
    QFile::remove("dunacl.cl");

    form->N4->trigger();
    Click(form->Button3);
    EXPECT_EQ(ReadAll("dunacl.cl").size(), 28);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].startsWith("Не удалось сохранить цвета для других каталогов\r" +
                                          QDir::toNativeSeparators(Shell::UserColourFilePath()) + "\r"))
        << ui.Messages[0].toStdString();
    EXPECT_FALSE(form->Panel1->isVisible());
}

// The help viewer through the real desktop requests: a window of its own
// beside the program's, not modal.
class HelpViewerTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        QFile f("help.hlp");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# Справка\n\nПример: два элемента.\n");
        f.close();
        SetApplicationHelpFile(QDir::current().filePath("help.hlp"));
        Platform::SetUi(nullptr);
    }
    void TearDown() override
    {
        Platform::SetUi(&ui);
        SetApplicationHelpFile(QString());
        FormFixture::TearDown();
    }
    static QList<QWidget*> Viewers()
    {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "ORVET-DUNA — Справка")
                found << w;
        return found;
    }
};

TEST_F(HelpViewerTest, OpensBesideTheWindowAndComesToTheFrontAgain)
{
    form->Help1->trigger(); // returns at once: nothing modal
    ASSERT_EQ(Viewers().size(), 1);
    QWidget* viewer = Viewers()[0];
    EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(viewer->parentWidget(), form.get());
    ASSERT_NE(viewer->findChild<QTextBrowser*>(), nullptr);
    EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toPlainText().contains("Пример: два элемента."));

    // The table works while the help is open.
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Text(1, EEdit), "50.000");
    EXPECT_TRUE(viewer->isVisible());

    // A second Help brings the same viewer to the front.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_FALSE(viewer->isActiveWindow());
    form->Help1->trigger();
    ASSERT_EQ(Viewers().size(), 1);
    EXPECT_EQ(Viewers()[0], viewer);
    EXPECT_TRUE(QTest::qWaitFor([viewer] { return QApplication::activeWindow() == viewer; }, 2000));

    // Closed, it opens afresh; it never outlives the program's window.
    viewer->findChild<QPushButton*>("CloseButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Viewers().isEmpty());
    form->Help1->trigger();
    ASSERT_EQ(Viewers().size(), 1);
    form.reset();
    EXPECT_TRUE(Viewers().isEmpty());
}

class ReportTest : public FormFixture {
protected:
    QByteArray Crlf(const QByteArray& text)
    {
        QByteArray out = text;
        out.replace("\n", "\r\n");
        return out;
    }
    // "  Входное сопротивление  R=" in Windows-1251.
    static QByteArray ImpedanceTitle()
    {
        return QByteArray("  \xC2\xF5\xEE\xE4\xED\xEE\xE5 \xF1\xEE\xEF\xF0\xEE\xF2\xE8\xE2\xEB\xE5\xED\xE8\xE5  R=");
    }
};

TEST_F(ReportTest, TableAsShownInBothDriveModes)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    // Not the text "0": written as typed, though it would not convert.
    TypeRow(3, "0,0", "5", "7", "8");
    Click(form->LSt);
    ui.SaveAnswers.push_back(QString("report"));
    form->Save1->trigger();
    EXPECT_EQ(S().ReportFileName, "report.txt");
    const QByteArray expected =
        Crlf("  I\t/ I\tR\tX\tE\tjE\tRtr\tXtr\tSWR\tL\tZ0\n"
             "\n"
             "  1\t0\t50\t0\t50.000\t0.0000\t50.000\t0.0000\t1.00\t0.0000\t50\n"
             "  0,0\t5\t7\t8\t0\t0\t0\t0\t0\t0.0000\t50\n" // the unit switch rewrote every length
             "\n") +
        ImpedanceTitle() + " 50.0\tX=0,00\r\n";
    EXPECT_EQ(ReadAll("report.txt"), expected) << ReadAll("report.txt").toStdString();
    EXPECT_TRUE(ui.Messages.isEmpty());
    // The dialog opens with the name chosen last.
    Click(form->ERb);
    ui.SaveAnswers.push_back(QString("second.rep"));
    form->Save1->trigger();
    EXPECT_EQ(ui.SaveDialogOpenedWith.last(), "report.txt");
    EXPECT_TRUE(ReadAll("second.rep").startsWith("  E\t/ E\tR"));
}

TEST_F(ReportTest, AllRowsZeroAndACancelledDialog)
{
    form->Save1->trigger(); // cancelled: nothing written
    EXPECT_TRUE(S().ReportFileName.isEmpty());
    ui.SaveAnswers.push_back(QString("empty.txt"));
    form->Save1->trigger();
    EXPECT_EQ(ReadAll("empty.txt"),
              Crlf("  I\t/ I\tR\tX\tE\tjE\tRtr\tXtr\tSWR\t/ L\tZ0\n\n\n") + ImpedanceTitle() + "0\tX=0\r\n");
}

TEST_F(ReportTest, PathWithADotOnlyInAFolderGetsNoExtension)
{
    QDir().mkdir("my.reports");
    ui.SaveAnswers.push_back(QString("my.reports/table"));
    form->Save1->trigger();
    EXPECT_EQ(S().ReportFileName, "my.reports/table");
    EXPECT_NE(ReadAll("my.reports/table"), QByteArray("<missing>"));
}

TEST_F(ReportTest, UnwritablePathIsReported)
{
    ui.SaveAnswers.push_back(QString("no-such-folder/report.txt"));
    form->Save1->trigger();
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_FALSE(ui.Messages[0].isEmpty());
}

} // namespace
