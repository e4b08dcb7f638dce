// Small file utilities shared by the shell file-format tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

#include <sys/fsuid.h>
#include <unistd.h>

namespace ShellTest {

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Tests often run as root, for whom a cleared write bit means nothing.
// Taking a non-root file-system identity for this thread drops the
// override capabilities, so a read-only file really is read-only for the
// code under test. Restored on destruction.
class AsUnprivileged {
public:
    static constexpr uid_t kUid = 65534;

    AsUnprivileged() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot)
            setfsuid(kUid);
    }
    ~AsUnprivileged()
    {
        if (m_wasRoot)
            setfsuid(0);
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

private:
    bool m_wasRoot;
};

// Makes path (and its folder) belong to the identity AsUnprivileged takes,
// then clears every write bit of the file.
inline bool MakeReadOnlyForUnprivileged(const QString& dir, const QString& path)
{
    if (geteuid() == 0) {
        if (chown(QFile::encodeName(dir).constData(), AsUnprivileged::kUid, AsUnprivileged::kUid) != 0)
            return false;
        if (chown(QFile::encodeName(path).constData(), AsUnprivileged::kUid, AsUnprivileged::kUid) != 0)
            return false;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Every kind of place a save cannot write to: a missing folder, a folder,
// the read-only file `readOnly` in `dir`, and a full disk. `save` writes
// to a path and returns its error text, which must not be empty. Returns
// the device files this system lacks, which were not tried.
inline QStringList ExpectEverySaveFails(const QString& dir, const QString& readOnly, const QString& fileName,
                                        const std::function<QString(const QString&)>& save)
{
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"folder missing", dir + QStringLiteral("/no/such/dir/") + fileName},
        {"path is a folder", dir},
        {"read-only file", readOnly},
        {"disk full", QStringLiteral("/dev/full")},
    };
    QStringList notRun;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.path.startsWith(QLatin1String("/dev/")) && !QFile::exists(c.path)) {
            notRun << c.path;
            continue;
        }
        QString err;
        {
            AsUnprivileged guard;
            err = save(c.path);
        }
        EXPECT_FALSE(err.isEmpty());
    }
    return notRun;
}

} // namespace ShellTest
