/*
 * Runs the commands that show the session table row by row. Each one opens the design as a
 * document and takes its table, then calls CheckedView first so that input the window would refuse
 * throws EUsage before anything is printed. The table and search commands print that view. The
 * loci and profile commands gather each active row's points into one five-column table and print
 * it in the chosen format.
 */
#include "SessionCommands.h"

#include "CommandLine.h"
#include "TableOutput.h"

#include "eval/RowTexts.h"
#include "search/ProfilePositions.h"
#include "search/SearchWindows.h"
#include "document/Document.h"
#include "session/SessionTable.h"

#include <QJsonObject>

#include <memory>

namespace Duna::Cli {

namespace {

std::string FormatPoints(const TTable& t, TFormat format, char sep)
{
    // In JSON the rows sit under the key "points", one object per point.
    if (format == TFormat::Json)
        return JsonText(QJsonObject{{QStringLiteral("points"), JsonRows(t)}});
    if (format == TFormat::Csv)
        return CsvTable(t, sep);
    return TextTable(t, sep);
}

// The voltage at the line input of each active row at each length: the
// row, the point's index, the length and the voltage.
TTable PointsTable()
{
    TTable t;
    t.Columns = {QStringLiteral("row"), QStringLiteral("k"), QStringLiteral("length"), QStringLiteral("Re"),
                 QStringLiteral("Im")};
    return t;
}

template <class Length>
void AddPoints(TTable& t, int row, const TComplex* points, int count, Length length)
{
    for (int k = 0; k < count; ++k)
        t.Rows.push_back({row, k, length(k), double(points[k].Re), double(points[k].Im)});
}

} // namespace

int TableCommand(const TOptions& o, std::ostream& out)
{
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    out << FormatTable(CheckedView(session, o.Separator), o.Format, o.Separator);
    return ExitOk;
}

int LociCommand(const TOptions& o, std::ostream& out)
{
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    // The view is discarded; the call is made only for the EUsage it may throw.
    CheckedView(session, o.Separator);
    TTable t = PointsTable();
    for (int r = 1; r <= RowCount; ++r) {
        if (!session.Active(r))
            continue;
        const auto locus = Session::RowLocus(session, r);
        // Each active row adds LociPoints lines, with the lengths shown to two decimals.
        AddPoints(t, r, locus.data(), LociPoints, [](int k) { return TFixed{double(Eval::LocusLength(k)), 2}; });
    }
    out << FormatPoints(t, o.Format, o.Separator);
    return ExitOk;
}

int ProfileCommand(const TOptions& o, std::ostream& out)
{
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    CheckedView(session, o.Separator);
    TTable t = PointsTable();
    // One heap buffer is filled again by RowProfile for each active row before its points are
    // copied out.
    auto profile = std::make_unique<TProfileRow>();
    for (int r = 1; r <= RowCount; ++r) {
        if (!session.Active(r))
            continue;
        Session::RowProfile(session, r, *profile);
        AddPoints(t, r, profile->data(), ProfilePoints,
                  [](int k) { return TFixed{double(Eval::PositionLength(k)), 4}; });
    }
    out << FormatPoints(t, o.Format, o.Separator);
    return ExitOk;
}

int SearchCommand(const TOptions& o, std::ostream& out)
{
    Document::TDocument document = Document::OpenDocument(o.Design);
    Session::TSession& session = document.Table();
    CheckedView(session, o.Separator); // what "OK" and the lengths show first
    // Range and window given on the command line win over the ones stored in the design.
    const int item = o.Range.value_or(session.ToleranceItem);
    const int window = o.Window.value_or(session.SearchWindow);
    const Eval::TSearchAnswer answer = Session::SearchSession(session, item, window, o.Separator);
    switch (answer.Outcome) {
    case Eval::TSearchOutcome::TooFewRows:
        // Fewer than two checked rows is a usage error, not a missing solution.
        throw EUsage("the search needs at least two checked rows");
    case Eval::TSearchOutcome::NotFound:
        if (o.Format == TFormat::Json)
            out << JsonText(QJsonObject{{QStringLiteral("found"), false}});
        else if (o.Format == TFormat::Csv)
            out << "found\nfalse\n";
        else
            out << "no solution\n";
        // The "not found" answer is printed in each format, with a status of its own instead of
        // ExitOk.
        return ExitNoSolution;
    case Eval::TSearchOutcome::Found:
        break;
    }
    // The view is built again after the search and printed with the answer's tolerance text.
    out << FormatTable(CheckedView(session, o.Separator), o.Format, o.Separator, answer.ToleranceText);
    return ExitOk;
}

} // namespace Duna::Cli
