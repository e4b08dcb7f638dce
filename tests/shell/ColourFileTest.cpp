/*
 * Checks the colour file reader and writers against a hand-made 28-byte image of seven 4-byte
 * records, in a fresh temporary folder for each test. The tests expect LoadColourFile to fill
 * slots 1 to 7, to report Loaded, ReadError or NotFound, and to keep the whole records it read
 * before a short end. SaveColourFile should overwrite only the first 28 bytes of an existing file,
 * while SaveUserColourFile should replace the user copy whole. LoadStartupColours should take the
 * folder file, else a whole user copy, else the defaults. Read-only cases pair
 * MakeReadOnlyForUnprivileged with an AsUnprivileged guard, so that they still hold when the tests
 * run as root.
 */
#include "colours/ColourFile.h"
#include "colours/ColourPalette.h"
#include "FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>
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
// The explicit length of 28 is needed because the literal holds zero bytes, and without a length
// the array would stop at the first one.
const QByteArray kImage("\xFF\x00\x00\x00"
                        "\x00\x00\xFF\x00"
                        "\x00\x80\x00\x00"
                        "\xFF\x00\xFF\x00"
                        "\x56\x34\x12\x00"
                        "\x01\x00\x00\xFF"
                        "\xFF\xFF\xFF\x00",
                        28);

// A fill value that appears in no record used by these tests, so a slot that still holds it after
// a load was never written.
constexpr Platform::TColor kUntouched = 0x00A5A5A5;

// Every slot, slot 0 included, is set to kUntouched, so tests that expect nothing written can
// compare the whole array with ==.
TDevColors Untouched()
{
    TDevColors c;
    c.fill(kUntouched);
    return c;
}

// Each test gets its own temporary folder, which is removed with the fixture. File() names the
// colour file inside it, and that file does not exist until a test writes it.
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
    // Record order maps onto slots from 1: the first four bytes land in slot 1 and the last four
    // in slot 7.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(got[k], kColours[k]) << "colour " << k;
    EXPECT_EQ(got[0], kUntouched) << "slot 0 is not a colour";
}

// Saving to a file that does not exist must produce exactly the 28-byte image, with colour 6's top
// byte kept. Reading that file back must give all seven colours again.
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
    // 28 bytes of 0x11 followed by a 25-byte tail that holds a NUL and 0xFF. The tail survives
    // only if the save writes the first 28 bytes without truncating the file.
    QByteArray old(28, '\x11');
    old += QByteArray("tail that is not ours\r\n\x00\xFF", 25);
    ASSERT_TRUE(WriteBytes(File(), old));

    // Loading reads only the 28 bytes of colours.
    TDevColors got = Untouched();
    EXPECT_EQ(LoadColourFile(File(), got).Result, TColourLoad::Loaded);
    // A record made of four 0x11 bytes reads as 0x11111111 whatever the byte order, so this check
    // shows the records were read.
    EXPECT_EQ(got[7], 0x11111111u);

    EXPECT_EQ(SaveColourFile(File(), kColours), QString());
    // The first 28 bytes are now the image, and the 25-byte tail that followed them is unchanged.
    EXPECT_EQ(ReadBytes(File()), kImage + old.mid(28));
}

TEST_F(ColourFile, ShortFileKeepsWholeRecordsAndReportsEndOfFile)
{
    struct Case {
        int bytes;
        int whole; // records read in full
    };
    // The number of whole records is bytes / 4 rounded down: 10 bytes give 2 records plus 2 left
    // over, and 27 give 6. Even 0 bytes is a ReadError and not NotFound, because the empty file
    // exists.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{10, 2}, Case{27, 6}}) {
        SCOPED_TRACE(c.bytes);
        ASSERT_TRUE(WriteBytes(File(), kImage.left(c.bytes)));
        TDevColors got = Untouched();
        const TColourLoad r = LoadColourFile(File(), got);
        // Every short file gets the same end-of-file error text, even when some records were read
        // before the end.
        EXPECT_EQ(r.Result, TColourLoad::ReadError);
        EXPECT_EQ(r.Error, QStringLiteral("Read beyond end of file"));
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(got[k], k <= c.whole ? kColours[k] : kUntouched) << "colour " << k;
    }
}

TEST_F(ColourFile, MissingOrNotAFileIsNotFoundAndChangesNothing)
{
    // Three paths that cannot be read as a colour file: the fixture's file before anything writes
    // it, a path under folders that do not exist, and the temporary folder itself.
    for (const QString& path : {File(), dir.filePath(QStringLiteral("no/such/dir/dunacl.cl")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        TDevColors got = Untouched();
        const TColourLoad r = LoadColourFile(path, got);
        EXPECT_EQ(r.Result, TColourLoad::NotFound);
        // The whole array is compared, so on NotFound not even slot 0 may change.
        EXPECT_EQ(got, Untouched());
    }
    EXPECT_FALSE(QFile::exists(File())) << "loading must not create the file";
}

TEST_F(ColourFile, ReadOnlyFileIsLoaded)
{
    ASSERT_TRUE(WriteBytes(File(), kImage));
    // As root, the file and its folder are first handed to the unprivileged identity, so its
    // cleared write bits apply while the guard below is held.
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(dir.path(), File()));
    TDevColors got = Untouched();
    TColourLoad r;
    {
        ShellTest::AsUnprivileged guard;
        // The guard gives back the original file-system identity when this block ends, before the
        // expectations run.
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
    // Opening succeeds but reading fails, so the tests expect a ReadError whose text differs from
    // the short-file message, with no slot written.
    const TColourLoad r = LoadColourFile(mem, got);
    EXPECT_EQ(r.Result, TColourLoad::ReadError);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_NE(r.Error, QStringLiteral("Read beyond end of file"));
    EXPECT_EQ(got, Untouched());
}

TEST_F(ColourFile, SaveFailuresAreReported)
{
    const QString readOnly = dir.filePath(QStringLiteral("ro.cl"));
    // A read-only file of 28 bytes of 0x22. After the failed saves it must still hold exactly
    // those bytes.
    ASSERT_TRUE(WriteBytes(readOnly, QByteArray(28, '\x22')));
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(dir.path(), readOnly));

    // The helper tries a missing folder, the folder itself, this read-only file and /dev/full,
    // each under AsUnprivileged. It expects an error text from every attempt and returns the
    // devices it skipped.
    const QStringList notRun = ShellTest::ExpectEverySaveFails(
        dir.path(), readOnly, QStringLiteral("dunacl.cl"), [](const QString& path) { return SaveColourFile(path, kColours); });
    EXPECT_EQ(ReadBytes(readOnly), QByteArray(28, '\x22'));
    // Said, not hidden: a run without the device has not shown that a full
    // disk is reported.
    if (!notRun.isEmpty())
        GTEST_SKIP() << "not on this system, so not tried: " << notRun.join(QStringLiteral(", ")).toStdString();
}


// Start-up: the current directory's file, else a whole user's copy, else
// the default palette. absent = no file at all.
TEST_F(ColourFile, StartupTakesTheFolderFileElseAWholeUserCopyElseTheDefaults)
{
    // A marker rather than file contents: a case whose local or user bytes equal it gets no file
    // at all.
    const QByteArray absent("<absent>");
    const QByteArray other(28, '\x33'); // another set of colours
    // The first two colours of kImage, the rest as they were.
    TDevColors firstTwo = Untouched();
    firstTwo[1] = kColours[1];
    firstTwo[2] = kColours[2];
    // The default palette with slot 0 set to kUntouched, because start-up fills only slots 1 to 7,
    // even from the defaults.
    TDevColors defaults = DefaultDevColours();
    defaults[0] = kUntouched; // slot 0 is not a colour
    struct Case {
        const char* what;
        QByteArray local, user;
        TColourLoad::Outcome result;
        bool userCopy;
        TDevColors expected;
    };
    // A folder file in any state wins over the copy: a short one keeps its ReadError and its whole
    // records (10 bytes give colours 1 and 2), and an empty one is not replaced by the defaults. A
    // copy counts only when it holds at least 28 bytes, so a shorter or empty copy gives NotFound
    // and the defaults.
    const Case cases[] = {
        {"both: the folder's file wins", kImage, other, TColourLoad::Loaded, false, kColours},
        {"short folder file: its error and its whole records, no copy, no defaults", kImage.left(10), other,
         TColourLoad::ReadError, false, firstTwo},
        {"empty folder file: nothing read, no defaults", QByteArray(), other, TColourLoad::ReadError, false,
         Untouched()},
        {"copy only", absent, kImage, TColourLoad::Loaded, true, kColours},
        {"copy longer than 28 bytes", absent, kImage + "tail", TColourLoad::Loaded, true, kColours},
        {"neither", absent, absent, TColourLoad::NotFound, false, defaults},
        {"empty copy", absent, QByteArray(), TColourLoad::NotFound, false, defaults},
        {"short copy", absent, kImage.left(27), TColourLoad::NotFound, false, defaults},
    };
    // The user-copy path lies inside the temporary folder, so no real settings folder is touched.
    // Its parent is made once, and each case removes both files first.
    const QString user = dir.filePath(QStringLiteral("config/ORVET-DUNA/dunacl.cl"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config/ORVET-DUNA"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(File());
        QFile::remove(user);
        if (c.local != absent) {
            ASSERT_TRUE(WriteBytes(File(), c.local));
        }
        if (c.user != absent) {
            ASSERT_TRUE(WriteBytes(user, c.user));
        }
        TDevColors got = Untouched();
        // UserCopy is expected true only when there is no folder file and the copy holds a whole
        // image.
        const TStartupColours r = LoadStartupColours(File(), user, got);
        EXPECT_EQ(r.Load.Result, c.result);
        EXPECT_EQ(r.UserCopy, c.userCopy);
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(got[k], c.expected[k]) << "colour " << k;
        EXPECT_EQ(got[0], kUntouched) << "slot 0 is not a colour";
        EXPECT_EQ(QFile::exists(File()), c.local != absent) << "nothing is written at start-up";
        EXPECT_EQ(QFile::exists(user), c.user != absent) << "nothing is written at start-up";
    }

    // A folder where the copy should be is no copy either; nor is a system
    // that names no place for one.
    QFile::remove(File());
    QFile::remove(user);
    // mkpath on the copy's own path makes it a folder, so it cannot be opened as a file. The empty
    // path then stands for a system that names no place for a copy.
    ASSERT_TRUE(QDir().mkpath(user));
    for (const QString& copy : {user, QString()}) {
        SCOPED_TRACE(copy.toStdString());
        TDevColors got = Untouched();
        EXPECT_EQ(LoadStartupColours(File(), copy, got).Load.Result, TColourLoad::NotFound);
        EXPECT_EQ(got, defaults);
    }
}

TEST_F(ColourFile, UserCopyLivesInTheDesktopsSettingsFolder)
{
    // The environment variable and the application name are saved, changed for the call, and
    // restored before the check, so a failed expectation leaves no changed state behind.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCoreApplication::setApplicationName(QStringLiteral("ORVET-DUNA"));
    const QString path = UserColourFilePath();
    QCoreApplication::setApplicationName(oldName);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    // The expected path is the application name as a folder under XDG_CONFIG_HOME, then the colour
    // file name.
    EXPECT_EQ(path, dir.filePath(QStringLiteral("ORVET-DUNA/dunacl.cl")));
}

TEST_F(ColourFile, UserCopyIsWrittenWholeInAFolderMadeForIt)
{
    const QString user = dir.filePath(QStringLiteral("config/ORVET-DUNA/dunacl.cl"));
    // The config folder does not exist yet, so the save must create it before writing.
    EXPECT_EQ(SaveUserColourFile(user, kColours), QString());
    EXPECT_EQ(ReadBytes(user), kImage);

    // An older, longer copy is replaced, not patched: the copy is ours alone.
    ASSERT_TRUE(WriteBytes(user, QByteArray(40, '\x44')));
    EXPECT_EQ(SaveUserColourFile(user, kColours), QString());
    EXPECT_EQ(ReadBytes(user), kImage);
    EXPECT_EQ(QDir(QFileInfo(user).absolutePath()).entryList(QDir::Files), QStringList{"dunacl.cl"})
        << "no temporary file left";
}

TEST_F(ColourFile, UserCopyThatCannotBeWrittenKeepsTheOldOne)
{
    // A folder the program may not write in: the copy stays as it was.
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString user = QDir(folder).filePath(QStringLiteral("dunacl.cl"));
    ASSERT_TRUE(WriteBytes(user, QByteArray(28, '\x55')));
    // Both the outer temporary folder and the locked folder go to the unprivileged identity, then
    // the locked folder loses its write bit. The guarded save can then neither change the file nor
    // create another one beside it.
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(dir.path(), user));
    ASSERT_TRUE(ShellTest::MakeReadOnlyForUnprivileged(folder, user));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString lockedError;
    {
        ShellTest::AsUnprivileged guard;
        lockedError = SaveUserColourFile(user, kColours);
    }
    // Write permission is given back because the files in a folder without it could not be deleted
    // when the temporary folder is removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(lockedError.isEmpty());
    EXPECT_EQ(ReadBytes(user), QByteArray(28, '\x55'));

    // A plain file where the folder should be.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    // A plain file stands where the save needs a folder, so creating that folder fails. The file
    // itself must be left unchanged.
    ASSERT_TRUE(WriteBytes(blocker, "x"));
    EXPECT_FALSE(SaveUserColourFile(QDir(blocker).filePath(QStringLiteral("ORVET-DUNA/dunacl.cl")), kColours).isEmpty());
    EXPECT_EQ(ReadBytes(blocker), QByteArray("x"));
}

} // namespace
