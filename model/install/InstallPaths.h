// Where the program finds the files it ships with, both in its build folder
// and after installation (bin/ beside share/). Widget-free, so the window and
// the command-line tool ask the same question and tests answer it with
// temporary folders.
#pragma once

#include <QString>

namespace Duna::Install {

// File names the program asks for.
inline constexpr auto HelpFileName = "orvet-duna.hlp";
inline constexpr auto ReadmeFileName = "Readme.txt";

// Installed data relative to the folder of the executable. The install
// rules put the files there; they must agree.
inline constexpr auto InstalledDataDir = "../share/orvet-duna";
inline constexpr auto InstalledDocDir = "../share/doc/orvet-duna";

// The help file for an executable in executableDir: the one beside it (the
// build folder), else the installed one. When neither exists the path beside
// the executable is given, so the help viewer names the file it missed.
QString HelpFilePath(const QString& executableDir);

// The document the Readme command asks the desktop to open: "Readme.txt",
// relative, whenever the current directory has that file or when there is no
// installed copy either; the installed copy's absolute path only when the
// current directory has none and the copy exists.
QString ReadmeDocument(const QString& currentDir, const QString& executableDir);

} // namespace Duna::Install
