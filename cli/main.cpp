// orvet-duna-cli: the program entry. No application object: nothing here
// needs an event loop or a display.
#include "CommandLine.h"

#include <QString>
#include <QStringList>

#include <iostream>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    Duna::Cli::TCommandLine cli(std::cout, std::cerr);
    return cli.Execute(args);
}
