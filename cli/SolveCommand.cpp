// solve: what the window's "Все решения" shows, in three parts: the answer
// (the solutions, their cut lists, their figures with real cables), one
// table of its cells, and the printing of that table in the format asked;
// the JSON is made from the table's cells, never built beside them.
#include "ArrayCommands.h"

#include "AnalyzeCommand.h"
#include "CommandLine.h"

#include "search/ProfilePositions.h"
#include "document/Document.h"
#include "session/SessionTable.h"
#include "solver/SolutionLengths.h"
#include "solver/SolutionReality.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Duna::Cli {

namespace {

std::optional<int> TopOption(const TOptions& o)
{
    if (!o.Has("top"))
        return std::nullopt;
    bool ok = false;
    const int top = o.Last("top").toInt(&ok);
    if (!ok || top <= 0)
        throw EUsage("--top " + Quoted(o.Last("top")) + ": expected a whole number above 0");
    return top;
}

// What solve found for a design.
struct TSolveAnswer {
    std::vector<int> Rows;                // the checked rows, in the order of a solution's positions
    size_t Count = 0;                     // every solution, --top or not
    std::vector<Solver::TSolution> Shown; // the best --top of them
    // Metres when the command asks for them or the design carries cut-list
    // data of its own (anything but the untouched defaults).
    bool Physical = false;
    Solver::TSolutionCuts Cuts;
    // Each solution with real cables, when the design gives the analysis
    // what it needs (the element impedances above all); else empty, and the
    // output is what it always was.
    std::vector<Solver::TSolutionReality> Reality;
};

TSolveAnswer Solve(const TOptions& o)
{
    const std::optional<int> top = TopOption(o);
    TSolveAnswer a;
    a.Physical = HasCutListOptions(o) || o.Design.CutListSettings != CutList::DefaultSettings(o.Design.Separator);
    const CutList::TCutListSettings cut = CutListSettingsFor(o.Design, o);

    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    CheckedView(session, o.Separator); // what "OK" shows first
    const Session::TSolveAnswer solved = Session::SolveSession(session);
    if (solved.Rows.size() < 2)
        throw EUsage("solutions need at least two checked rows");
    a.Rows = solved.Rows;
    a.Count = solved.Solutions.size();
    a.Shown = solved.Solutions;
    if (top && static_cast<size_t>(*top) < a.Shown.size())
        a.Shown.resize(static_cast<size_t>(*top));

    // The cut list of each solution, as the window "Все решения" shows it.
    CutList::TLineStates tableRows{};
    for (int r = 1; r <= RowCount; ++r)
        tableRows[static_cast<size_t>(r)].Z0 = session.LineZ0[r].Re;
    a.Cuts = Solver::SolutionCuts(a.Shown, a.Rows, tableRows, cut, o.Separator, GeometricMinimumsFor(o.Design, cut, o));
    a.Reality = Solver::SolutionReality(a.Shown, a.Rows, AnalysisDesign(o));
    if (a.Reality.empty() || a.Reality.front().Fault)
        a.Reality.clear();
    return a;
}

// The columns of solve's table: the solution's (rank, quality), then a
// row's in it (its position and lengths, its cut list), then the
// solution's figures with real cables.
constexpr qsizetype RowColumnsFrom = 2;

QStringList RowColumns(const TSolveAnswer& a)
{
    QStringList c = {QStringLiteral("row"), QStringLiteral("position"), QStringLiteral("L_wl"), QStringLiteral("L_deg")};
    if (a.Physical) {
        c << QStringLiteral("added");
        if (a.Cuts.HalfWave)
            c << QStringLiteral("half_wl");
        c << QStringLiteral("m") << QStringLiteral("cut_m") << QStringLiteral("note");
    }
    return c;
}

// A row of solution n: its position, its lengths and its cut list.
std::vector<TCell> RowCells(const TSolveAnswer& a, size_t n, size_t i)
{
    const int k = a.Shown[n].Positions[i];
    const long double len = Eval::PositionLength(k);
    std::vector<TCell> cells = {a.Rows[i], k, TFixed{double(len), 4}, TFixed{double(len * 360.0L), 2}};
    if (a.Physical) {
        const CutList::TCutLine& line = a.Cuts.Lines[n][i];
        cells.push_back(line.WholeAdded);
        if (a.Cuts.HalfWave)
            cells.push_back(TFixed{0.5, 1});
        cells.insert(cells.end(), {line.MetresText, line.CutText, line.Note});
    }
    return cells;
}

// One line per solution and row.
TTable SolveTable(const TSolveAnswer& a)
{
    TTable t;
    t.Columns = QStringList{QStringLiteral("rank"), QStringLiteral("quality")} + RowColumns(a);
    if (!a.Reality.empty())
        t.Columns << QStringLiteral("Zj_re") << QStringLiteral("Zj_im") << QStringLiteral("SWR")
                  << QStringLiteral("cable_m") << QStringLiteral("err_dB_f0") << QStringLiteral("err_deg_f0")
                  << QStringLiteral("err_dB_sweep") << QStringLiteral("err_deg_sweep");
    for (size_t n = 0; n < a.Shown.size(); ++n) {
        const std::vector<TCell> real = a.Reality.empty() ? std::vector<TCell>() : RealityCells(a.Reality[n]);
        for (size_t i = 0; i < a.Rows.size(); ++i) {
            std::vector<TCell> cells = {int(n + 1), TFixed{a.Shown[n].Quality, 4}};
            const std::vector<TCell> row = RowCells(a, n, i);
            cells.insert(cells.end(), row.begin(), row.end());
            cells.insert(cells.end(), real.begin(), real.end());
            t.Rows.push_back(std::move(cells));
        }
    }
    return t;
}

// The solutions from the table's lines: each its rank and quality, its rows'
// cells, and its feed system and cut-list inputs where it has them.
QJsonObject SolveJson(const TSolveAnswer& a, const TTable& t)
{
    const qsizetype rowColumnsEnd = RowColumnsFrom + RowColumns(a).size();
    QJsonArray solutions;
    for (size_t n = 0; n < a.Shown.size(); ++n) {
        const size_t first = n * a.Rows.size();
        QJsonObject solution = JsonObject(t, first, 0, RowColumnsFrom);
        QJsonArray rows;
        for (size_t i = 0; i < a.Rows.size(); ++i)
            rows.append(JsonObject(t, first + i, RowColumnsFrom, rowColumnsEnd));
        solution.insert(QStringLiteral("rows"), rows);
        if (!a.Reality.empty())
            solution.insert(QStringLiteral("feed_system"), RealityJson(a.Reality[n]));
        if (a.Physical) {
            solution.insert(QStringLiteral("frequency"), a.Cuts.FrequencyText);
            solution.insert(QStringLiteral("allowance"), a.Cuts.AllowanceText);
        }
        solutions.append(solution);
    }
    QJsonArray rows;
    for (const int r : a.Rows)
        rows.append(r);
    return {{QStringLiteral("rows"), rows},
            {QStringLiteral("count"), int(a.Count)},
            {QStringLiteral("solutions"), solutions}};
}

} // namespace

int SolveCommand(const TOptions& o, std::ostream& out)
{
    const TSolveAnswer a = Solve(o);
    const TTable t = SolveTable(a);
    switch (o.Format) {
    case TFormat::Json:
        out << JsonText(SolveJson(a, t));
        break;
    case TFormat::Csv:
        out << CsvTable(t, o.Separator);
        break;
    case TFormat::Text:
        if (a.Count == 0)
            out << "no solution\n";
        else
            out << "solutions: " << a.Count << "\n" << TextTable(t, o.Separator);
        break;
    }
    return a.Count == 0 ? ExitNoSolution : ExitOk;
}

} // namespace Duna::Cli
