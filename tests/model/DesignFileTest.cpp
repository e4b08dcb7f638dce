// Design files on disk: what cannot be read, and saving that never
// destroys the file it replaces.
#include "design/DesignFile.h"
#include "../shell/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Duna::Design;

namespace {

class DesignFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& name)
    {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(DesignFileTest, WrittenFileReadsBack)
{
    TDesign d;
    d.Rows[2].Magnitude = QStringLiteral("Ёлка 1,5"); // UTF-8 survives
    d.Rows[2].LineLen = 0.3L + 0.0001L;
    ASSERT_TRUE(WriteDesignFile(Path("a.duna"), d).Ok());
    const TReadOutcome back = ReadDesignFile(Path("a.duna"));
    ASSERT_TRUE(back.Ok()) << back.Problem.toStdString();
    EXPECT_EQ(back.Design, d);
    // Indented, one field a line, for people and diffs.
    EXPECT_TRUE(Read("a.duna").contains("\n    \"format\": \"orvet-duna-design\",\n"));
}

TEST_F(DesignFileTest, FilesThatAreNoDesignGiveTheirReason)
{
    Write("empty.duna", "");
    Write("garbage.duna", QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10));
    const QByteArray valid = DesignToBytes(TDesign{});
    Write("truncated.duna", valid.left(valid.size() - 3));
    Write("huge.duna", QByteArray(LargestFile + 1, ' '));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.duna"));
    ASSERT_EQ(mkfifo(Path("pipe.duna").toLocal8Bit().constData(), 0600), 0);

    struct Case {
        const char* name;
        TReadStatus status;
        const char* problem;
    };
    const Case cases[] = {
        {"missing.duna", TReadStatus::Unreadable, "файл не найден"},
        {"folder.duna", TReadStatus::Unreadable, "это папка, а не файл"},
        {"pipe.duna", TReadStatus::Unreadable, "это не обычный файл"},
        {"empty.duna", TReadStatus::NotADesign, "файл пуст"},
        {"garbage.duna", TReadStatus::NotADesign, "это не файл проекта ORVET-DUNA"},
        {"truncated.duna", TReadStatus::NotADesign, "это не файл проекта ORVET-DUNA"},
        {"huge.duna", TReadStatus::NotADesign, "файл слишком велик для проекта"},
    };
    for (const Case& c : cases) {
        const TReadOutcome out = ReadDesignFile(Path(QString::fromLatin1(c.name)));
        EXPECT_EQ(out.Status, c.status) << c.name;
        EXPECT_TRUE(out.Problem.startsWith(QString::fromUtf8(c.problem))) << c.name << ": "
                                                                          << out.Problem.toStdString();
    }
}

TEST_F(DesignFileTest, FileWithoutReadPermissionIsUnreadable)
{
    // Root reads every file, and CI runs as root: the read goes through an
    // unprivileged identity that owns the folder and the file, so only the
    // missing read bit stands in its way.
    Write("locked.duna", DesignToBytes(TDesign{}));
    if (geteuid() == 0) {
        const uid_t uid = ShellTest::AsUnprivileged::kUid;
        ASSERT_EQ(chown(QFile::encodeName(m_dir.path()).constData(), uid, uid), 0);
        ASSERT_EQ(chown(QFile::encodeName(Path("locked.duna")).constData(), uid, uid), 0);
    }
    ASSERT_TRUE(QFile::setPermissions(Path("locked.duna"), QFileDevice::WriteOwner));
    TReadOutcome out;
    {
        ShellTest::AsUnprivileged guard;
        out = ReadDesignFile(Path("locked.duna"));
    }
    EXPECT_EQ(out.Status, TReadStatus::Unreadable);
    EXPECT_TRUE(out.Problem.startsWith(QStringLiteral("файл не удаётся прочитать")));
}

TEST_F(DesignFileTest, SaveThatCannotFinishKeepsTheOldFile)
{
    const QByteArray old = "the previous design\n";
    Write("kept.duna", old);
    TDesign big;
    big.Rows[1].Magnitude = QString(20000, QLatin1Char('9'));

    // A write that fails half way (the process may not write files larger
    // than 4 KiB): the temporary file is dropped, the old one stays.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const TWriteOutcome out = WriteDesignFile(Path("kept.duna"), big);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(out.Status, TWriteStatus::Failed);
    EXPECT_FALSE(out.Problem.isEmpty());
    EXPECT_EQ(Read("kept.duna"), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"kept.duna"}) << "no temporary file left";

    // A folder that does not exist.
    const TWriteOutcome nowhere = WriteDesignFile(Path("no/such/folder/x.duna"), TDesign{});
    EXPECT_EQ(nowhere.Status, TWriteStatus::Failed);
    EXPECT_FALSE(nowhere.Problem.isEmpty());
}

} // namespace
