// The relay states of a switchable array: for each direction the same cut
// lines handed to other elements, with the design's and the built system's
// figures.
#include "DirectionsCommand.h"

#include "AnalyzeCommand.h"
#include "CommandLine.h"
#include "InputErrors.h"
#include "Output.h"
#include "Quoting.h"

#include "feedsystem/Directions.h"

#include <QJsonObject>

#include <cmath>

namespace Duna::Cli {

namespace {

using namespace FeedSystem;

// Each --permutation is a comma list of element rows: "2,1,4,3" gives {2,1,4,3}. A part that is
// not an integer, or is below 1, throws EUsage; no upper bound or length is checked here.
std::vector<std::vector<int>> Permutations(const TOptions& o)
{
    std::vector<std::vector<int>> out;
    // Every occurrence of the option is read, in the order given, one permutation each.
    for (const QString& text : o.All("permutation")) {
        std::vector<int> p;
        for (const QString& part : text.split(QLatin1Char(','))) {
            bool ok = false;
            // The trim lets spaces follow the commas, as in "2, 1, 4, 3".
            const int e = part.trimmed().toInt(&ok);
            if (!ok || e < 1)
                throw EUsage("--permutation " + Quoted(text) + ": expected element rows, e.g. 2,1,4,3");
            p.push_back(e);
        }
        out.push_back(p);
    }
    return out;
}

// "1>3 2>1 ...": line (its row) to element.
QString LineMap(const std::vector<int>& rows, const std::vector<int>& elementOf)
{
    // Pairs rows[k] with elementOf[k], so elementOf needs at least rows.size() entries: rows {1,2}
    // with elementOf {3,1} gives "1>3 2>1".
    QStringList parts;
    for (size_t k = 0; k < rows.size(); ++k)
        parts << QStringLiteral("%1>%2").arg(rows[k]).arg(elementOf[k]);
    return parts.join(QLatin1Char(' '));
}

// A figure that is absent becomes an empty cell. An infinite one becomes the text "inf", since
// JSON has no infinity.
TCell Figure(const std::optional<double>& v, int decimals)
{
    if (!v)
        return QString();
    if (std::isinf(*v))
        return QStringLiteral("inf");
    return TFixed{*v, decimals};
}

// One row a relay state: its lines, the design's beam, then the built
// system's.
TTable DirectionsTable(const TDirections& d)
{
    TTable t;
    // Thirteen columns: the direction, its line map, three design figures, three built-system
    // figures, then five network figures.
    t.Columns = {QStringLiteral("direction"),        QStringLiteral("line_to_element"),
                 QStringLiteral("design_bearing_deg"), QStringLiteral("design_gain_dB"),
                 QStringLiteral("design_fb_dB"),     QStringLiteral("bearing_deg"),
                 QStringLiteral("gain_dB"),          QStringLiteral("fb_dB"),
                 QStringLiteral("err_dB"),           QStringLiteral("err_deg"),
                 QStringLiteral("Zj_re"),            QStringLiteral("Zj_im"),
                 QStringLiteral("SWR")};
    // Directions are numbered from 1 in the order AnalyseDirections gives them.
    for (size_t k = 0; k < d.Directions.size(); ++k) {
        const TDirectionRow& r = d.Directions[k];
        // The first eight cells, up to fb_dB, are always filled, though the figures may be empty
        // strings.
        std::vector<TCell> cells{int(k + 1),
                                 LineMap(d.Rows, r.ElementOfLine),
                                 Figure(r.DesignBearingDeg, 1),
                                 Figure(r.DesignGainDb, 2),
                                 Figure(r.DesignFrontToBackDb, 2),
                                 Figure(r.RealBearingDeg, 1),
                                 Figure(r.RealGainDb, 2),
                                 Figure(r.RealFrontToBackDb, 2)};
        // When the network has no result, five empty cells keep the row as wide as the thirteen
        // columns.
        if (r.Network.Ok())
            cells.insert(cells.end(), {TFixed{double(r.Worst.Db), 4}, TFixed{double(r.Worst.Deg), 3},
                                       TFixed{double(r.Network.Zj.real()), 3}, TFixed{double(r.Network.Zj.imag()), 3},
                                       TFixed{double(r.Network.Swr), 3}});
        else
            cells.insert(cells.end(), 5, QString());
        t.Rows.push_back(cells);
    }
    return t;
}

} // namespace

int DirectionsCommand(const TOptions& o, std::ostream& out)
{
    const std::vector<std::vector<int>> permutations = Permutations(o);
    // The design is the one the analyze command uses, with the permutations read above.
    const TDirections d = AnalyseDirections(AnalysisDesign(o), permutations);
    // A failed analysis becomes a one-line usage error in English rather than a partial table.
    if (!d.Ok())
        throw EUsage(DirectionsProblemTextEnglish(d));
    const TTable t = DirectionsTable(d);
    switch (o.Format) {
    case TFormat::Json:
        // JSON wraps the table's rows under the single key "directions".
        out << JsonText(QJsonObject{{QStringLiteral("directions"), JsonRows(t)}});
        break;
    case TFormat::Csv:
        out << CsvTable(t, o.Separator);
        break;
    case TFormat::Text:
        // The text form puts the units and meanings above the table, since the column names are
        // terse.
        out << "relay states: line k (its row) goes to the element given; bearings are compass\n"
               "bearings (degrees clockwise from north), gains in dB over one element alone\n"
               "(with real cables on the power into the junction), errors the worst of the\n"
               "elements against the design, Zj and SWR (on 50 ohm) at the junction\n\n"
            << TextTable(t, o.Separator);
        break;
    }
    // Problems have already thrown EUsage, so reaching here always means success.
    return ExitOk;
}

} // namespace Duna::Cli
