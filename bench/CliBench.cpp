// A sweep through orvet-duna-cli: 1000 designs (a measured element
// resistance stepped from 10 to 110 ohm beside a fixed second row), each
// printed by "table --format csv". In process, one command line per
// design; and as a script runs it, the built program once over the 1000
// designs as JSON Lines. Each sweep should take well under a second.
#include "CommandLine.h"
#include "DesignSource.h"

#include "design/DesignJson.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <sstream>
#include <vector>

namespace {

std::vector<QStringList> SweepDesigns()
{
    std::vector<QStringList> designs;
    for (int i = 0; i < 1000; ++i) {
        const QString r = QString::number(10.0 + i * 0.1, 'f', 1);
        designs.push_back({QStringLiteral("table"), QStringLiteral("--format"), QStringLiteral("csv"),
                           QStringLiteral("--separator"), QStringLiteral("."), QStringLiteral("--row"),
                           QStringLiteral("1:1,0,") + r + QStringLiteral(",-20,50"), QStringLiteral("--row"),
                           QStringLiteral("2:1,-90,51,20,50"), QStringLiteral("--length"),
                           QStringLiteral("1:0.2239"), QStringLiteral("--length"),
                           QStringLiteral("2:0.") + QString::number(1000 + i * 7).rightJustified(4, QLatin1Char('0'))});
    }
    return designs;
}

void BM_CliTableCsvSweep1000(benchmark::State& state)
{
    const std::vector<QStringList> designs = SweepDesigns();
    for (auto _ : state) {
        std::ostringstream out, err;
        Duna::Cli::TCommandLine cli(out, err);
        int failures = 0;
        for (const QStringList& args : designs)
            failures += cli.Execute(args) != 0;
        if (failures != 0)
            state.SkipWithError("a design of the sweep failed");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(designs.size()));
}
BENCHMARK(BM_CliTableCsvSweep1000)->Unit(benchmark::kMillisecond);

// The same 1000 designs as design objects, one a line.
QByteArray SweepLines()
{
    QByteArray lines;
    for (int i = 0; i < 1000; ++i) {
        Duna::Design::TDesign d;
        d.Separator = '.';
        d.Rows[1] = {QString::number(1), "0", QString::number(10.0 + i * 0.1, 'f', 1), "-20", "50", true};
        d.Rows[2] = {"1", "-90", "51", "20", "50", true};
        Duna::Cli::PlaceLength(d.Rows[1], 0.2239L);
        Duna::Cli::PlaceLength(d.Rows[2], (1000 + i * 7) / 10000.0L);
        lines += Duna::Design::DesignToBytes(d, false) + '\n';
    }
    return lines;
}

// orvet-duna-cli table --format csv --separator . --designs sweep.jsonl:
// the process start, reading and checking every design, and the printing.
void BM_CliProcessDesignsJsonLines1000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sweep.jsonl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SweepLines()) < 0) {
        state.SkipWithError("cannot write the designs");
        return;
    }
    file.close();
    const QStringList args = {QStringLiteral("table"),     QStringLiteral("--format"), QStringLiteral("csv"),
                              QStringLiteral("--separator"), QStringLiteral("."),    QStringLiteral("--designs"),
                              path};
    for (auto _ : state) {
        QProcess cli;
        cli.start(QStringLiteral(ORVET_CLI_EXE), args);
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            state.SkipWithError("the sweep failed");
            break;
        }
        // A header and two rows a design.
        if (cli.readAllStandardOutput().count('\n') != 1 + 2000) {
            state.SkipWithError("the sweep printed the wrong number of rows");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CliProcessDesignsJsonLines1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// "solve" of four rows as JSON: the profiles, the ranked solutions and the
// printing, the whole command a script waits for.
void BM_CliSolveFourRowsJson(benchmark::State& state)
{
    const QStringList args = QString::fromLatin1(
                                 "solve --format json --separator . --freq 7.1 --row 1:1,0,21,-20,50 "
                                 "--row 2:1,-90,51,20,50 --row 3:1,-180,30,10,50 --row 4:1,90,60,-15,50")
                                 .split(QLatin1Char(' '));
    for (auto _ : state) {
        std::ostringstream out, err;
        Duna::Cli::TCommandLine cli(out, err);
        if (cli.Execute(args) == 2)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_CliSolveFourRowsJson)->Unit(benchmark::kMillisecond);

} // namespace
