// The colour panel and the report, through the window.
#include "FormFixture.h"

#include <QFile>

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
    EXPECT_EQ(S().DevColors[7], 0x123456u);

    // A cancelled dialog changes nothing.
    Click(form->Edits[3]);
    EXPECT_EQ(S().DevColors[3], DefaultColours()[2]);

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
    EXPECT_EQ(form->State().DevColors[7], 0x123456u);
    EXPECT_FALSE(form->Panel1->isVisible());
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
    EXPECT_EQ(S().DevColors[1], 0x030201u);
    EXPECT_EQ(S().DevColors[2], 0x060504u);
    EXPECT_EQ(S().DevColors[3], 0u);
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_FALSE(S().LenBars[r]->isEnabled());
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
