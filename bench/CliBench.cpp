// A sweep through orvet-duna-cli in process: 1000 designs (a measured
// element resistance stepped from 10 to 110 ohm beside a fixed second row),
// each printed by "table --format csv". The whole sweep should take well
// under a second.
#include "CommandLine.h"

#include <benchmark/benchmark.h>

#include <QStringList>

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
