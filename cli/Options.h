// A parsed command line: the command, the design it works on, the output
// choices, and every option as given, for the command to read its own.
#pragma once

#include "DesignSource.h"
#include "Output.h"
#include "Quoting.h"

#include "design/Design.h"
#include "session/SessionTable.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

namespace Duna::Cli {

struct TOptions {
    QString Command;
    std::optional<QString> DesignFile;
    // Where the design came from, for a message about its content: "design
    // file 'a.duna'", "design on line 3 of stdin"; empty for an inline one.
    std::string DesignOrigin;
    TFormat Format = TFormat::Text;
    char Separator = '.';
    TInlineDesign Inline;
    std::optional<int> Range;
    std::optional<int> Window;
    Design::TDesign Design;
    // Option name (without "--") to its values in the order given.
    std::map<QString, QStringList> Values;

    bool Has(const char* name) const { return Values.count(QString::fromLatin1(name)) > 0; }
    QStringList All(const char* name) const
    {
        const auto it = Values.find(QString::fromLatin1(name));
        return it == Values.end() ? QStringList() : it->second;
    }
    // The last value given: a later option wins.
    QString Last(const char* name) const
    {
        const QStringList all = All(name);
        return all.isEmpty() ? QString() : all.last();
    }
};

// The table as the window shows it after "OK" and the lengths; throws
// EUsage where the window would compute nothing or stop at its guard.
Session::TTableView CheckedView(const Session::TSession& session, char sep);

} // namespace Duna::Cli
