#include "ColourFile.h"
#include "FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Duna::Shell;
using ShellTest::ReadBytes;
using ShellTest::WriteBytes;

namespace {

// Seven colours and their file image written out by hand: each record is
// little-endian with red in the lowest byte. The sixth has a non-zero top
// byte, which the file must carry through unchanged.
const TDevColors kColours = {0, 0x000000FF, 0x00FF0000, 0x00008000, 0x00FF00FF,
                             0x00123456, 0xFF000001, 0x00FFFFFF};
const QByteArray kImage("\xFF\x00\x00\x00"
                        "\x00\x00\xFF\x00"
                        "\x00\x80\x00\x00"
                        "\xFF\x00\xFF\x00"
                        "\x56\x34\x12\x00"
                        "\x01\x00\x00\xFF"
                        "\xFF\xFF\xFF\x00",
                        28);

constexpr Platform::TColor kUntouched = 0x00A5A5A5;

TDevColors Untouched()
{
    TDevColors c;
    c.fill(kUntouched);
    return c;
}

class ColourFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString File() const { return dir.filePath(QStringLiteral("dunacl.cl")); }
    QTemporaryDir dir;
};

TEST_F(ColourFile, LoadsSevenRecordsInOrder)
{
    ASSERT_TRUE(WriteBytes(File(), kImage));
    TDevColors got = Untouched();
    const TColourLoad r = LoadColourFile(File(), got);
    EXPECT_EQ(r.Result, TColourLoad::Loaded);
    EXPECT_TRUE(r.Error.isEmpty());
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(got[k], kColours[k]) << "colour " << k;
    EXPECT_EQ(got[0], kUntouched) << "slot 0 is not a colour";
}

TEST_F(ColourFile, SaveCreatesTheFileImageAndReadsBack)
{
    ASSERT_FALSE(QFile::exists(File()));
    EXPECT_EQ(SaveColourFile(File(), kColours), QString());
    EXPECT_EQ(ReadBytes(File()), kImage);

    TDevColors back = Untouched();
    EXPECT_EQ(LoadColourFile(File(), back).Result, TColourLoad::Loaded);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(back[k], kColours[k]) << "colour " << k;
}

TEST_F(ColourFile, LongerFileKeepsItsTail)
{
    QByteArray old(28, '\x11');
    old += QByteArray("tail that is not ours\r\n\x00\xFF", 25);
    ASSERT_TRUE(WriteBytes(File(), old));

    // Loading reads only the 28 bytes of colours.
    TDevColors got = Untouched();
    EXPECT_EQ(LoadColourFile(File(), got).Result, TColourLoad::Loaded);
    EXPECT_EQ(got[7], 0x11111111u);

    EXPECT_EQ(SaveColourFile(File(), kColours), QString());
    EXPECT_EQ(ReadBytes(File()), kImage + old.mid(28));
}

TEST_F(ColourFile, ShortFileKeepsWholeRecordsAndReportsEndOfFile)
{
    struct Case {
        int bytes;
        int whole; // records read in full
    };
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{10, 2}, Case{27, 6}}) {
        SCOPED_TRACE(c.bytes);
        ASSERT_TRUE(WriteBytes(File(), kImage.left(c.bytes)));
        TDevColors got = Untouched();
        const TColourLoad r = LoadColourFile(File(), got);
        EXPECT_EQ(r.Result, TColourLoad::ReadError);
        EXPECT_EQ(r.Error, QStringLiteral("Read beyond end of file"));
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(got[k], k <= c.whole ? kColours[k] : kUntouched) << "colour " << k;
    }
}

TEST_F(ColourFile, MissingOrNotAFileIsNotFoundAndChangesNothing)
{
    for (const QString& path : {File(), dir.filePath(QStringLiteral("no/such/dir/dunacl.cl")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        TDevColors got = Untouched();
        const TColourLoad r = LoadColourFile(path, got);
        EXPECT_EQ(r.Result, TColourLoad::NotFound);
        EXPECT_EQ(got, Untouched());
    }
    EXPECT_FALSE(QFile::exists(File())) << "loading must not create the file";
}

TEST_F(ColourFile, ReadOnlyFileIsLoaded)
{
    ASSERT_TRUE(WriteBytes(File(), kImage));
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(dir.path(), File()));
    TDevColors got = Untouched();
    TColourLoad r;
    {
        ShellTest::AsUnprivileged guard;
        r = LoadColourFile(File(), got);
    }
    EXPECT_EQ(r.Result, TColourLoad::Loaded) << r.Error.toStdString();
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(got[k], kColours[k]) << "colour " << k;
}

TEST_F(ColourFile, FailingReadIsAnErrorOtherThanEndOfFile)
{
    // The start of our own address space is never mapped, so reading
    // /proc/self/mem from offset 0 fails with an I/O error after a
    // successful open.
    const QString mem = QStringLiteral("/proc/self/mem");
    if (!QFile::exists(mem))
        GTEST_SKIP() << "no /proc";
    TDevColors got = Untouched();
    const TColourLoad r = LoadColourFile(mem, got);
    EXPECT_EQ(r.Result, TColourLoad::ReadError);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_NE(r.Error, QStringLiteral("Read beyond end of file"));
    EXPECT_EQ(got, Untouched());
}

TEST_F(ColourFile, SaveFailuresAreReported)
{
    const QString readOnly = dir.filePath(QStringLiteral("ro.cl"));
    ASSERT_TRUE(WriteBytes(readOnly, QByteArray(28, '\x22')));
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(dir.path(), readOnly));

    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"folder missing", dir.filePath(QStringLiteral("no/such/dir/dunacl.cl"))},
        {"path is a folder", dir.path()},
        {"read-only file", readOnly},
        {"disk full", QStringLiteral("/dev/full")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!QFile::exists(c.path) && c.path.startsWith(QLatin1String("/dev/")))
            continue;
        QString err;
        {
            ShellTest::AsUnprivileged guard;
            err = SaveColourFile(c.path, kColours);
        }
        EXPECT_FALSE(err.isEmpty());
    }
    EXPECT_EQ(ReadBytes(readOnly), QByteArray(28, '\x22'));
}

} // namespace
