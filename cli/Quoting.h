// User text in the command line's messages. A message is one line on
// stderr, so whatever the user typed (a value, a path) is quoted with its
// control characters escaped: a stray line break in an argument or a file
// name cannot split the line or hide its end.
#pragma once

#include <QString>

#include <string>

namespace Duna::Cli {

// 'text' with '\\' as "\\\\", a line break as "\\n", a tab as "\\t", a
// carriage return as "\\r", any other control character as "\\xNN" (or
// "\\uNNNN" beyond Latin-1), in UTF-8.
std::string Quoted(const QString& text);

// A message made one line: control characters escaped as Quoted does,
// backslashes left as they are (the message may already hold quoted text).
std::string OneLine(const std::string& message);

} // namespace Duna::Cli
