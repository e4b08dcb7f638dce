/*
 * Runs the NEC engine for the command line. The source is either a user's deck file, with --feed
 * giving each element's tag and segment, or a deck built from the design's array layout with an
 * optional --radius. Frequencies come from --sweep, else --freq, else the design's cut-list
 * frequency. NecDeckCommand prints the deck text without running. NecCommand runs the deck and
 * prints the impedance matrix per frequency as text, CSV or JSON. NecMatrixAt returns one
 * frequency's matrix. Only layout-built runs get ground losses added after the run, and every
 * failure is an EUsage.
 */
#include "NecCommands.h"

#include "CommandLine.h"
#include "DesignSource.h"
#include "Output.h"
#include "Quoting.h"
#include "RowOptions.h"

#include "design/DesignJson.h"
#include "nec/NecLayout.h"
#include "numbers/NumberText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace Duna::Cli {

namespace {

using namespace Nec;

// A sweep as long as the feed system's.
constexpr long long MostPoints = 10001;
// A run that takes longer than this is taken for a hang.
constexpr int TimeLimitMs = 120000;

// Each --feed is row N with exactly two fields, tag then segment. Under the comma separator the
// fields are split by ';', as the shape text tells the user.
const TRowOptionForm FeedForm = {.Option = "feed",
                                 .Part = TRowPart::Row,
                                 .Shape = "N:TAG,SEG with N from 1 to 4",
                                 .ShapeUnderComma = "N:TAG;SEG with N from 1 to 4",
                                 .FewestFields = 2,
                                 .MostFields = 2,
                                 .NeedsValue = true};

// What the engine runs: the deck, and the layout whose ground losses go on
// the diagonal (none for a user's deck, which carries its own ground).
struct TSource {
    TDeck Deck;
    // This is empty for a user's deck, and that emptiness is the only thing that keeps Run from
    // adding ground losses.
    std::optional<Array::TArrayLayout> Layout;
};

// Collects the feeds indexed by element (1 to RowCount, slot 0 unused), rejects duplicates, then
// requires every element from 1 to the highest given. For example, --feed 1:… and --feed 3:… give
// count 3 and throw because element 2 is missing. With no --feed the result is empty.
std::vector<TFeed> Feeds(const TOptions& o, char sep)
{
    std::vector<std::optional<TFeed>> byElement(RowCount + 1);
    int count = 0;
    for (const QString& text : o.All("feed")) {
        const TRowOption f = ParseRowOption(FeedForm, text, sep);
        bool tagOk = false, segOk = false;
        const int tag = f.Fields[0].trimmed().toInt(&tagOk);
        const int seg = f.Fields[1].trimmed().toInt(&segOk);
        // Tag 0 passes this check, but a segment must be at least 1.
        if (!tagOk || !segOk || tag < 0 || seg < 1)
            throw EUsage("--feed " + Quoted(text) + ": the tag and the segment are whole numbers (segment from 1)");
        if (byElement[size_t(f.Row)])
            throw EUsage("--feed " + std::to_string(f.Row) + " given twice");
        byElement[size_t(f.Row)] = TFeed{tag, seg};
        count = std::max(count, f.Row);
    }
    std::vector<TFeed> feeds;
    for (int n = 1; n <= count; ++n) {
        if (!byElement[size_t(n)])
            throw EUsage("--feed: give elements 1 to N, each once (element " + std::to_string(n) + " is missing)");
        feeds.push_back(*byElement[size_t(n)]);
    }
    return feeds;
}

TSource SourceOf(const TOptions& o, const Design::TDesign& design)
{
    const char sep = o.Separator;
    TSource s;
    // The two sources exclude each other's options: a deck refuses --radius, and the layout path
    // refuses --feed.
    if (o.Has("deck")) {
        if (o.Has("radius"))
            throw EUsage("--radius is the layout's wire; a deck gives its own");
        QFile file(o.Last("deck"));
        if (!file.open(QIODevice::ReadOnly))
            throw EUsage("cannot read NEC deck " + Quoted(o.Last("deck")) + ": " + file.errorString().toStdString());
        s.Deck = ReadDeck(QString::fromUtf8(file.readAll()), Feeds(o, sep));
        if (!s.Deck.Ok())
            throw EUsage(Quoted(o.Last("deck")) + ": " + DeckFaultTextEn(s.Deck).toStdString());
        return s;
    }
    if (o.Has("feed"))
        throw EUsage("--feed names the feeds of a deck: give --deck FILE");
    if (!design.Geometry.Present)
        throw EUsage((o.DesignOrigin.empty() ? std::string("the design") : o.DesignOrigin) +
                     " has no array layout (give --deck FILE, or make a layout in the window)");
    std::optional<double> radius;
    if (o.Has("radius")) {
        long double mm = 0;
        // Writing !(mm > 0) also rejects a NaN, which fails every comparison.
        if (!Platform::TryStrToFloat(o.Last("radius").toStdString(), sep, mm) || !(mm > 0))
            throw EUsage("--radius " + Quoted(o.Last("radius")) + ": expected millimetres above 0");
        radius = double(mm);
    }
    // The frequency goes in as text with the command-line separator. Without --radius, no radius
    // is passed at all.
    const TLayoutDeck layout = DeckOfLayout(design.Geometry, design.CutListSettings.Frequency, sep, radius);
    if (!layout.Ok())
        throw EUsage(Geometry::FaultTextEn(layout.Faults.front()).toStdString());
    s.Deck = layout.Deck;
    s.Layout = layout.Layout;
    return s;
}

double Megahertz(const QString& text, const char* option, char sep)
{
    long double v = 0;
    if (!Platform::TryStrToFloat(text.toStdString(), sep, v) || !(v > 0))
        throw EUsage(std::string(option) + " " + Quoted(text) + ": expected MHz above 0");
    return double(v);
}

// --sweep F1:F2:N, else --freq, else the design's frequency.
std::vector<double> Frequencies(const TOptions& o, const Design::TDesign& design)
{
    const char sep = o.Separator;
    if (o.Has("sweep")) {
        if (o.Has("freq"))
            throw EUsage("--freq and --sweep both give the frequencies");
        // The fields are split on ':', which neither decimal separator uses. For example, 1:2:5
        // gives 1, 1.25, 1.5, 1.75 and 2 MHz. Requiring n ≥ 2 keeps n−1 from being 0, and F1 above
        // F2 gives a descending sweep.
        const QStringList parts = o.Last("sweep").split(QLatin1Char(':'));
        bool ok = false;
        const long long n = parts.size() == 3 ? parts[2].trimmed().toLongLong(&ok) : 0;
        if (parts.size() != 3 || !ok || n < 2 || n > MostPoints)
            throw EUsage("--sweep " + Quoted(o.Last("sweep")) + ": expected F1:F2:N (MHz, MHz, 2 to 10001 points)");
        const double f1 = Megahertz(parts[0], "--sweep", sep);
        const double f2 = Megahertz(parts[1], "--sweep", sep);
        std::vector<double> f;
        for (long long k = 0; k < n; ++k)
            f.push_back(f1 + (f2 - f1) * double(k) / double(n - 1));
        return f;
    }
    if (o.Has("freq"))
        return {Megahertz(o.Last("freq"), "--freq", sep)};
    // Callers pass the design after Design::WithSeparator with this same separator.
    return {Megahertz(design.CutListSettings.Frequency, "the design's frequency", sep)};
}

TRunResult Run(const TSource& s, const std::vector<double>& mhz)
{
    TRunRequest request;
    request.Deck = s.Deck;
    request.FrequenciesMHz = mhz;
    request.TimeLimitMs = TimeLimitMs;
    // RunBlocking waits for the engine, up to TimeLimitMs. Any engine fault becomes an EUsage, so
    // ground losses are added only to a run that succeeded.
    TRunResult r = RunBlocking(request);
    if (!r.Ok())
        throw EUsage(RunFaultTextEn(r).toStdString());
    if (s.Layout)
        AddGroundLosses(r, *s.Layout);
    return r;
}

// Writes the full square, both (i,j) and (j,i), with 1-based indices. Frequency has 6 decimals, R
// and X have 3. Two elements at three frequencies give 12 rows.
TTable MatrixTable(const TRunResult& r)
{
    TTable t;
    t.Columns = {QStringLiteral("freq_mhz"), QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("R"),
                 QStringLiteral("X")};
    for (const TFrequencyMatrix& m : r.Matrices)
        for (size_t i = 0; i < m.Z.size(); ++i)
            for (size_t j = 0; j < m.Z.size(); ++j)
                t.Rows.push_back({TFixed{m.FrequencyMHz, 6}, int(i + 1), int(j + 1), TFixed{m.Z[i][j].real(), 3},
                                  TFixed{m.Z[i][j].imag(), 3}});
    return t;
}

} // namespace

int NecDeckCommand(const TOptions& o, std::ostream& out)
{
    // The design is converted to the command line's separator before SourceOf and Frequencies
    // parse its texts with that separator.
    const Design::TDesign design = Design::WithSeparator(o.Design, o.Separator);
    const TSource s = SourceOf(o, design);
    // Only the deck text for the frequencies is printed; the engine is not run.
    out << RunDeckText(s.Deck, Frequencies(o, design)).toStdString();
    return ExitOk;
}

int NecCommand(const TOptions& o, std::ostream& out)
{
    const Design::TDesign design = Design::WithSeparator(o.Design, o.Separator);
    const TSource s = SourceOf(o, design);
    const TRunResult r = Run(s, Frequencies(o, design));
    const TTable table = MatrixTable(r);
    switch (o.Format) {
    case TFormat::Json: {
        QJsonArray feeds;
        // Lists the deck's feeds for either source, with element numbers counted from 1 in deck
        // order.
        for (size_t k = 0; k < s.Deck.Feeds.size(); ++k)
            feeds.append(QJsonObject{{QStringLiteral("element"), int(k + 1)},
                                     {QStringLiteral("tag"), s.Deck.Feeds[k].Tag},
                                     {QStringLiteral("segment"), s.Deck.Feeds[k].Segment}});
        out << JsonText(QJsonObject{{QStringLiteral("source"), s.Layout ? QStringLiteral("layout") : QStringLiteral("deck")},
                                    {QStringLiteral("feeds"), feeds},
                                    {QStringLiteral("matrix"), JsonRows(table)}});
        break;
    }
    case TFormat::Csv:
        out << CsvTable(table, o.Separator);
        break;
    case TFormat::Text:
        out << TextTable(table, o.Separator);
        break;
    }
    return ExitOk;
}

Array::TImpedanceMatrix NecMatrixAt(const TOptions& o, const Design::TDesign& design, double mhz)
{
    // Exactly one frequency is requested and Run throws unless the run succeeded, so the first
    // matrix is the one at mhz.
    return Run(SourceOf(o, design), {mhz}).Matrices.front().Z;
}

} // namespace Duna::Cli
