#include "install/InstallPaths.h"

#include <QDir>
#include <QFileInfo>

namespace Duna::Install {
namespace {

QString Under(const QString& dir, const char* relative, const char* name)
{
    return QDir::cleanPath(dir + QLatin1Char('/') + QLatin1String(relative) + QLatin1Char('/') + QLatin1String(name));
}

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

} // namespace

QString HelpFilePath(const QString& executableDir)
{
    const QString beside = Under(executableDir, ".", HelpFileName);
    if (IsFile(beside))
        return beside;
    const QString installed = Under(executableDir, InstalledDataDir, HelpFileName);
    if (IsFile(installed))
        return installed;
    return beside;
}

QString ReadmeDocument(const QString& currentDir, const QString& executableDir)
{
    const QString relative = QLatin1String(ReadmeFileName);
    // A name only ("Readme.txt") stays the request the user knows; the
    // installed copy is the fallback for a program started from the desktop
    // menu, whose current directory is the home folder.
    if (IsFile(Under(currentDir, ".", ReadmeFileName)))
        return relative;
    const QString installed = Under(executableDir, InstalledDocDir, ReadmeFileName);
    if (IsFile(installed))
        return installed;
    return relative;
}

} // namespace Duna::Install
