// Runs orvet-duna-cli's command line in the test process.
#pragma once

#include "CommandLine.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

inline QByteArray Golden(const char* name)
{
    QFile f(QStringLiteral(ORVET_CLI_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
