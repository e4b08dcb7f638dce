/*
 * Tests the plain-text report. BuildReport turns a TReportInput into Windows-1251 bytes with CRLF
 * line ends, ToCp1251 does the encoding, ReportPathFor chooses the file name, and WriteReportFile
 * writes the bytes. The expected reports are built by hand: a header, a blank line, one
 * tab-separated line for each row in use, another blank line, and then the impedance line with the
 * R and X sums copied as given.
 */
#include "FileHelpers.h"
#include "report/ReportText.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Duna::Shell;
using ShellTest::ReadBytes;
using ShellTest::WriteBytes;

namespace {

// "  Входное сопротивление  R=" in Windows-1251, spelled out byte by byte.
const QByteArray kImpedanceLead("  \xC2\xF5\xEE\xE4\xED\xEE\xE5 \xF1\xEE\xEF\xF0\xEE\xF2\xE8\xE2\xEB\xE5\xED\xE8\xE5  R=");

// Eleven fields: the magnitude text as given, then the tag followed by a column name, so each
// field of a written line shows which row and column it came from.
TReportRow Row(const QString& mag, const QString& tag)
{
    TReportRow r;
    r.Fields = {mag,         tag + "ph",  tag + "R",   tag + "X",   tag + "E",  tag + "jE",
                tag + "Rtr", tag + "Xtr", tag + "SWR", tag + "Len", tag + "Z0"};
    return r;
}

// Every row gets the magnitude "0", which marks it unused, so the report holds only the header,
// two blank lines and the impedance line until a test changes a row. The sums carry commas and a
// sign to show they are copied verbatim.
TReportInput AllUnused(bool currentMode, const QString& caption)
{
    TReportInput in;
    in.CurrentMode = currentMode;
    in.LengthCaption = caption;
    for (auto& row : in.Rows)
        row = Row(QStringLiteral("0"), QStringLiteral("u"));
    in.RSumm = QStringLiteral("12,5");
    in.XSum = QStringLiteral("-3,25");
    return in;
}

TEST(ReportText, HeaderFollowsDriveModeAndLengthCaption)
{
    struct Case {
        bool current;
        const char* caption;
        QByteArray header;
    };
    const Case cases[] = {
        {true, "/ L", "  I\t/ I\tR\tX\tE\tjE\tRtr\tXtr\tSWR\t/ L\tZ0\r\n"},
        {true, "L", "  I\t/ I\tR\tX\tE\tjE\tRtr\tXtr\tSWR\tL\tZ0\r\n"},
        {false, "/ L", "  E\t/ E\tR\tX\tE\tjE\tRtr\tXtr\tSWR\t/ L\tZ0\r\n"},
        {false, "L", "  E\t/ E\tR\tX\tE\tjE\tRtr\tXtr\tSWR\tL\tZ0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current ? "current " : "voltage ") + c.caption);
        const QByteArray got = BuildReport(AllUnused(c.current, QString::fromUtf8(c.caption)));
        EXPECT_TRUE(got.startsWith(c.header)) << got.toStdString();
    }
}

TEST(ReportText, NoRowInUseGivesFourLines)
{
    const QByteArray expected = "  I\t/ I\tR\tX\tE\tjE\tRtr\tXtr\tSWR\t/ L\tZ0\r\n"
                                "\r\n"
                                "\r\n" +
                                kImpedanceLead + "12,5\tX=-3,25\r\n";
    EXPECT_EQ(BuildReport(AllUnused(true, QStringLiteral("/ L"))), expected);
}

TEST(ReportText, RowsInUseInOrderWithFieldsAsShown)
{
    // Rows 1 and 3 are in use, rows 2 and 4 read exactly "0". Row 3's
    // texts carry a Cyrillic letter and a comma to show nothing is
    // reformatted.
    TReportInput in = AllUnused(false, QStringLiteral("L"));
    in.Rows[0] = Row(QStringLiteral("1,5"), QStringLiteral("a"));
    in.Rows[2].Fields = {QStringLiteral("2"),     QStringLiteral("-90"),   QStringLiteral("50,00"),
                         QStringLiteral("-7,5"),  QStringLiteral("1,234"), QStringLiteral("-0,5"),
                         QStringLiteral("48,1"),  QStringLiteral("3,2"),   QStringLiteral("1,07"),
                         QStringLiteral("0,125"), QStringLiteral("75 Ом")};
    in.RSumm = QStringLiteral("24,0");
    in.XSum = QStringLiteral("1,6");

    // Row 1 and then row 3 follow in order, each starting with two spaces and with its fields
    // joined by tabs. The Cyrillic text in row 3's last field comes out as its code-page bytes.
    const QByteArray expected = "  E\t/ E\tR\tX\tE\tjE\tRtr\tXtr\tSWR\tL\tZ0\r\n"
                                "\r\n"
                                "  1,5\taph\taR\taX\taE\tajE\taRtr\taXtr\taSWR\taLen\taZ0\r\n"
                                "  2\t-90\t50,00\t-7,5\t1,234\t-0,5\t48,1\t3,2\t1,07\t0,125\t75 \xCE\xEC\r\n"
                                "\r\n" +
                                kImpedanceLead + "24,0\tX=1,6\r\n";
    EXPECT_EQ(BuildReport(in), expected);
}

TEST(ReportText, OnlyTheExactTextZeroSkipsARow)
{
    struct Case {
        const char* mag;
        bool written;
    };
    // Only the exact one-character text "0" drops a row. "0,0", "0.0", an empty text, a leading
    // space and "00" are all written, and the empty one gives a line of two spaces followed
    // directly by a tab.
    for (const Case c : {Case{"0", false}, Case{"0,0", true}, Case{"0.0", true}, Case{"", true},
                         Case{" 0", true}, Case{"00", true}}) {
        SCOPED_TRACE(c.mag);
        TReportInput in = AllUnused(true, QStringLiteral("/ L"));
        in.Rows[1] = Row(QString::fromUtf8(c.mag), QStringLiteral("b"));
        const QByteArray line = QByteArray("  ") + c.mag + "\tbph\tbR\tbX\tbE\tbjE\tbRtr\tbXtr\tbSWR\tbLen\tbZ0\r\n";
        const QByteArray report = BuildReport(in);
        EXPECT_EQ(report.contains("bph"), c.written);
        if (c.written) {
            // The written row must sit between the blank line after the header and the blank line
            // before the impedance line, whose two leading spaces and first code-page byte follow
            // it.
            EXPECT_TRUE(report.contains("\r\n\r\n" + line + "\r\n  \xC2")) << report.toStdString();
        }
    }
}

TEST(ReportText, Cp1251Bytes)
{
    struct Case {
        const char* utf8;
        QByteArray cp1251;
    };
    // Pairs of UTF-8 text and the code-page bytes expected for it. The ASCII case shows that
    // letters, digits, tab and punctuation pass through unchanged.
    const Case cases[] = {
        {"abc 09\t,.-/", "abc 09\t,.-/"},
        {"В", "\xC2"},
        {"х", "\xF5"},
        {"А", "\xC0"},
        {"я", "\xFF"},
        {"Ё", "\xA8"},
        {"ё", "\xB8"},
        {"№", "\xB9"},
        {"«»", "\xAB\xBB"},
        {"\u00A0", "\xA0"},
        {"€", "\x88"},
        {"ї", "\xBF"},
        {"—", "\x97"},
        // No place in the code page: one '?' per character.
        {"é", "?"},
        {"中", "?"},
        {"\U0001F600", "?"},
        {"\u0098", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ToCp1251(QString::fromUtf8(c.utf8)), c.cp1251);
    }
}

TEST(ReportText, TxtAddedOnlyWhenNoDotAnywhere)
{
    struct Case {
        const char* chosen;
        const char* path;
    };
    // .txt is added only when the chosen path has no dot anywhere, not even in a folder name or a
    // leading "./". A trailing dot counts as an extension and stays.
    const Case cases[] = {
        {"/home/user/report", "/home/user/report.txt"},
        {"report", "report.txt"},
        {"/home/user.name/report", "/home/user.name/report"},
        {"./report", "./report"},
        {"/tmp/report.txt", "/tmp/report.txt"},
        {"/tmp/report.dat", "/tmp/report.dat"},
        {"/tmp/report.", "/tmp/report."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportPathFor(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.path)) << c.chosen;
}

class ReportFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(ReportFile, WritesExactlyTheBytesAndReplacesALongerFile)
{
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    const QByteArray data = "  I\t/ I\r\n\r\n\xC2\r\n";
    EXPECT_EQ(WriteReportFile(path, data), QString());
    EXPECT_EQ(ReadBytes(path), data);

    // Writing 500 bytes first and the short report afterwards shows that this write truncates,
    // unlike SaveColourFile, which keeps a tail.
    ASSERT_TRUE(WriteBytes(path, QByteArray(500, 'x')));
    EXPECT_EQ(WriteReportFile(path, data), QString());
    EXPECT_EQ(ReadBytes(path), data) << "an old longer report must not leave its tail";
}

TEST_F(ReportFile, FailuresAreReportedNotHidden)
{
    const QString readOnly = dir.filePath(QStringLiteral("old.txt"));
    ASSERT_TRUE(WriteBytes(readOnly, "old"));
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(dir.path(), readOnly));

    const QByteArray data = BuildReport(AllUnused(true, QStringLiteral("L")));
    const QStringList notRun = ShellTest::ExpectEverySaveFails(
        dir.path(), readOnly, QStringLiteral("report.txt"), [&data](const QString& path) { return WriteReportFile(path, data); });
    // The missing-folder case must not create any of the folders its path names.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no"))));
    // The read-only file keeps its old contents after the failed write.
    EXPECT_EQ(ReadBytes(readOnly), QByteArray("old"));
    // Said, not hidden: a run without the device has not shown that a full
    // disk is reported.
    if (!notRun.isEmpty())
        GTEST_SKIP() << "not on this system, so not tried: " << notRun.join(QStringLiteral(", ")).toStdString();
}

} // namespace
