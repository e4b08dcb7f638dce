// Runs orvet-duna-cli's command line in the test process.
#pragma once

#include "CommandLine.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "ClassicDesign.h"

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun Execute(const QStringList& args)
{
    std::ostringstream out, err;
    Duna::Cli::TCommandLine cli(out, err);
    const int status = cli.Execute(args);
    return {status, out.str(), err.str()};
}

inline QStringList Args(const char* line) { return QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts); }

// A command line and what it must give: the exit status, nothing on
// stderr, and exactly `out` on stdout (nullptr: stdout not checked).
struct OutputCase {
    const char* name;
    QString args;
    int status;
    const char* out;
};

template <std::size_t N>
void ExpectOutputs(const OutputCase (&cases)[N])
{
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Execute(c.args.split(' ', Qt::SkipEmptyParts));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "");
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        }
    }
}

// The classic design's rows as --row options, fields joined by `sep`.
inline QString ClassicRowOptions(char sep = ',', bool withZ0 = true)
{
    return QString::fromStdString(ClassicDesign::RowOptions(sep, withZ0));
}

inline QByteArray Golden(const char* name)
{
    QFile f(QStringLiteral(ORVET_CLI_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
