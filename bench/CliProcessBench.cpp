// The built orvet-duna-cli as a script runs it, process start included,
// over 1000 full designs as JSON Lines (FullDesigns.h): "table --format
// csv" and "analyze" with the designs' element impedances. Each should take
// well under its budget: 100 ms for the table, 1 s for the analysis.
#include "FullDesigns.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The designs file, written once for every benchmark here.
const QString& FullDesignsFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("full1000.jsonl"));
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly) || file.write(Bench::FullDesignLines(1000)) < 0)
            return QString();
        return p;
    }();
    return path;
}

void RunCli(benchmark::State& state, QStringList args, qsizetype lines)
{
    const QString& path = FullDesignsFile();
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the designs");
        return;
    }
    args << QStringLiteral("--designs") << path;
    for (auto _ : state) {
        QProcess cli;
        cli.start(QStringLiteral(ORVET_CLI_EXE), args);
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        if (cli.readAllStandardOutput().count('\n') != lines) {
            state.SkipWithError("the run printed the wrong number of lines");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// orvet-duna-cli table --format csv --designs full1000.jsonl: a header and
// four rows a design.
void BM_CliProcessTableCsvFull1000(benchmark::State& state)
{
    RunCli(state, {QStringLiteral("table"), QStringLiteral("--format"), QStringLiteral("csv")}, 1 + 4 * 1000);
}
BENCHMARK(BM_CliProcessTableCsvFull1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// orvet-duna-cli analyze --format csv --designs full1000.jsonl: the four
// elements from their self and mutual impedances, the lines, the junction,
// the match and a 21-point sweep a design; 36 lines each and the header.
void BM_CliProcessAnalyzeFull1000(benchmark::State& state)
{
    RunCli(state, {QStringLiteral("analyze"), QStringLiteral("--format"), QStringLiteral("csv")}, 1 + 36 * 1000);
}
BENCHMARK(BM_CliProcessAnalyzeFull1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
