// The help file and the read-me are found in the build folder, beside an
// installed program (bin/ next to share/) and in the current directory, in
// that order of preference. Each case builds a small prefix in a temporary
// folder:
//   prefix/bin/                           the executable's folder
//   prefix/share/orvet-duna/              installed help file
//   prefix/share/doc/orvet-duna/          installed read-me
//   work/                                 the current directory
#include "install/InstallPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Duna::Install;

// One temporary prefix and current directory, fresh for every case.
class Tree {
public:
    Tree()
    {
        for (const char* dir : {"prefix/bin", "prefix/share/orvet-duna", "prefix/share/doc/orvet-duna", "work"})
            EXPECT_TRUE(QDir(tmp.path()).mkpath(QLatin1String(dir)));
    }

    QString At(const QString& relative) const { return tmp.path() + QLatin1Char('/') + relative; }

    void Touch(const QString& relative) const
    {
        QFile f(At(relative));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
    }

    void MakeDir(const QString& relative) const { EXPECT_TRUE(QDir().mkpath(At(relative))); }

    QString Bin() const { return At("prefix/bin"); }
    QString Work() const { return At("work"); }

private:
    QTemporaryDir tmp;
};

TEST(InstallPathsTest, HelpFileBesideTheProgramWinsThenTheInstalledOne)
{
    struct Case {
        const char* name;
        bool beside;
        bool installed;
        bool besideIsFolder;  // a folder with the file's name is not the file
        const char* expected; // relative to the temporary folder
    };
    const Case cases[] = {
        {"build folder only", true, false, false, "prefix/bin/orvet-duna.hlp"},
        {"installed only", false, true, false, "prefix/share/orvet-duna/orvet-duna.hlp"},
        {"both: the build folder's", true, true, false, "prefix/bin/orvet-duna.hlp"},
        {"neither: the viewer is told the path beside", false, false, false, "prefix/bin/orvet-duna.hlp"},
        {"folder of that name beside", false, true, true, "prefix/share/orvet-duna/orvet-duna.hlp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree t;
        if (c.beside)
            t.Touch("prefix/bin/orvet-duna.hlp");
        if (c.besideIsFolder)
            t.MakeDir("prefix/bin/orvet-duna.hlp");
        if (c.installed)
            t.Touch("prefix/share/orvet-duna/orvet-duna.hlp");
        EXPECT_EQ(HelpFilePath(t.Bin()), t.At(c.expected));
    }
}

TEST(InstallPathsTest, ReadmeFromTheCurrentDirectoryElseTheInstalledCopy)
{
    struct Case {
        const char* name;
        const char* inWork; // file created in the current directory, or null
        bool installed;
        const char* expected; // "Readme.txt" as asked, or a path under the temporary folder
        bool expectRelative;
    };
    const Case cases[] = {
        {"current directory only", "Readme.txt", false, "Readme.txt", true},
        {"both: the current directory's, by its plain name", "Readme.txt", true, "Readme.txt", true},
        {"installed only", nullptr, true, "prefix/share/doc/orvet-duna/Readme.txt", false},
        {"neither: the plain name, for the desktop to report", nullptr, false, "Readme.txt", true},
        {"another spelling is another file", "readme.txt", true, "prefix/share/doc/orvet-duna/Readme.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree t;
        if (c.inWork)
            t.Touch(QStringLiteral("work/") + QLatin1String(c.inWork));
        if (c.installed)
            t.Touch("prefix/share/doc/orvet-duna/Readme.txt");
        const QString expected = c.expectRelative ? QString::fromLatin1(c.expected) : t.At(c.expected);
        EXPECT_EQ(ReadmeDocument(t.Work(), t.Bin()), expected);
    }
}

TEST(InstallPathsTest, ProgramStartedInItsOwnFolderUsesTheReadmeThere)
{
    // Started from bin/ (the build folder case): a read-me there is the
    // current directory's, even with an installed copy beside it.
    const Tree t;
    t.Touch("prefix/bin/Readme.txt");
    t.Touch("prefix/share/doc/orvet-duna/Readme.txt");
    EXPECT_EQ(ReadmeDocument(t.Bin(), t.Bin()), "Readme.txt");
}

} // namespace
