/*
 * Reads the argument list, runs the command it names and turns input errors into one line on the
 * error stream. The touchstone and geometry commands take the remaining arguments as they stand.
 * Every other command goes through ParseOptions, which sorts the arguments into design files and
 * option values, and then ReadOptions, which turns those values into a TOptions. A single design
 * is composed here and handed to Run. Otherwise TDesignBatch calls Run once for each file and each
 * --designs list. Run picks the command's printer, and table, loci, profile and search print from
 * the document's session table.
 */
#include "CommandLine.h"

#include "AnalyzeCommand.h"
#include "ArrayCommands.h"
#include "DesignBatch.h"
#include "DesignSource.h"
#include "Help.h"
#include "InputErrors.h"
#include "MeasuredInputs.h"
#include "Options.h"
#include "Output.h"
#include "Quoting.h"
#include "TableOutput.h"
#include "TouchstoneCommand.h"
#include "GeometryCommands.h"

#include "document/Document.h"
#include "session/SessionTable.h"
#include "search/ProfilePositions.h"
#include "eval/RowTexts.h"
#include "search/SearchWindows.h"

#include "numbers/NumberText.h"
#include "XMat.h"

#include <QJsonObject>

#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace Duna::Cli {

// The platform's decimal separator, used when --separator is not given.
char DefaultSeparator() { return Platform::SystemDecimalSeparator(); }

namespace {

// Parses the options after the command; throws EUsage.
void ParseOptions(const QStringList& args, const QString& command, bool& help, QStringList& files,
                  std::map<QString, QStringList>& values)
{
    // Options every design command accepts; commandOptions adds each command's own. A command
    // missing from that map (table, loci, profile) accepts only these.
    static const QStringList designOptions = {
        QStringLiteral("row"),    QStringLiteral("mode"),      QStringLiteral("length"), QStringLiteral("uncheck"),
        QStringLiteral("format"), QStringLiteral("separator"), QStringLiteral("designs"), QStringLiteral("z-from"),
    };
    static const std::map<QString, QStringList> commandOptions = {
        {QStringLiteral("search"), {QStringLiteral("range"), QStringLiteral("window")}},
        {QStringLiteral("solve"),
         {QStringLiteral("top"), QStringLiteral("freq"), QStringLiteral("cable"), QStringLiteral("vf"),
          QStringLiteral("min"), QStringLiteral("allowance"), QStringLiteral("self"), QStringLiteral("mutual"),
          QStringLiteral("loss"), QStringLiteral("lossless"), QStringLiteral("sweep")}},
        {QStringLiteral("cutlist"),
         {QStringLiteral("freq"), QStringLiteral("cable"), QStringLiteral("vf"), QStringLiteral("min"),
          QStringLiteral("allowance"), QStringLiteral("export"), QStringLiteral("half-wave")}},
        {QStringLiteral("drive"), {QStringLiteral("self"), QStringLiteral("mutual"), QStringLiteral("matrix")}},
        {QStringLiteral("analyze"),
         {QStringLiteral("freq"), QStringLiteral("cable"), QStringLiteral("vf"), QStringLiteral("min"),
          QStringLiteral("allowance"), QStringLiteral("half-wave"), QStringLiteral("self"), QStringLiteral("mutual"),
          QStringLiteral("loss"), QStringLiteral("lossless"), QStringLiteral("sweep")}},
        // --length stays the line's (N:L); the element's is --element-length.
        {QStringLiteral("pattern"),
         {QStringLiteral("elevation"), QStringLiteral("step"), QStringLiteral("freq"), QStringLiteral("kind"),
          QStringLiteral("element"), QStringLiteral("element-length"), QStringLiteral("radius")}},
    };
    // For a command with no entry, own is end() and only designOptions are known.
    const auto own = commandOptions.find(command);
    // Starts at 1 because args[0] is the command itself.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            help = true;
            continue;
        }
        // Anything else that is not an option is a design file; several
        // run one after the other.
        if (!a.startsWith(QStringLiteral("--")) || a == QStringLiteral("--")) {
            // A lone "--" and any single-dash argument other than -h are kept as files as well.
            files << a;
            continue;
        }
        QString name = a.mid(2);
        QString value;
        bool haveValue = false;
        // "--name=value" splits at the first '='; "--freq=" gives an empty value that still counts
        // as given, so no following argument is taken.
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            haveValue = true;
        }
        const bool known = designOptions.contains(name) ||
                           (own != commandOptions.end() && own->second.contains(name));
        if (!known)
            throw EUsage("unknown option " + Quoted(QStringLiteral("--") + name) + " for " + command.toStdString());
        // Switches take no value.
        if (name == QStringLiteral("half-wave") || name == QStringLiteral("lossless")) {
            // A switch records an empty string so Has and All see it; repeats add more entries.
            if (haveValue)
                throw EUsage("option " + Quoted(QStringLiteral("--") + name) + " takes no value");
            values[name] << QString();
            continue;
        }
        if (!haveValue) {
            // The next argument is taken as the value whatever it looks like: "--freq --top" gives
            // --freq the value "--top".
            if (i + 1 >= args.size())
                throw EUsage("option " + Quoted(QStringLiteral("--") + name) + " needs a value");
            value = args[++i];
        }
        // Values keep their command-line order per option, which Single and the callers' All rely
        // on.
        values[name] << value;
    }
}

// Gives an empty QString when the option is absent.
QString Single(const std::map<QString, QStringList>& values, const QString& name)
{
    const auto it = values.find(name);
    if (it == values.end())
        return {};
    return it->second.last(); // a later option wins
}

// Exact, case-sensitive match; "--format json" against text|csv|json gives 2, and "JSON" throws.
int ChoiceIndex(const QString& option, const QString& value, const QStringList& choices)
{
    const qsizetype i = choices.indexOf(value);
    if (i < 0)
        throw EUsage("--" + option.toStdString() + " " + Quoted(value) + ": expected " +
                     choices.join(QLatin1Char('|')).toStdString());
    return static_cast<int>(i);
}

// Every option but the design: the format, the separator, the inline rows
// and the command's own choices. Throws EUsage.
TOptions ReadOptions(const QString& command, const std::map<QString, QStringList>& values)
{
    // All values are already collected, so the order in which the options appeared does not matter
    // here.
    TOptions o;
    o.Command = command;
    o.Values = values;
    auto choice = [&values](const char* name, const QStringList& choices) -> std::optional<int> {
        const QString option = QString::fromLatin1(name);
        if (!values.count(option))
            return std::nullopt;
        return ChoiceIndex(option, Single(values, option), choices);
    };
    // The separator is settled before rows are parsed, so "--row ... --separator ," reads the row
    // with a comma.
    o.Separator = DefaultSeparator();
    if (const auto sep = choice("separator", {QStringLiteral("."), QStringLiteral(",")}))
        o.Separator = *sep == 0 ? '.' : ',';
    const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
    // The list position is cast straight to TFormat, so the list's order must follow the enum's.
    if (const auto format = choice("format", formats))
        o.Format = static_cast<TFormat>(*format);
    // Rows and lengths are read under the separator, wherever it stood.
    for (const QString& v : o.All("row"))
        o.Inline.Rows.push_back(ParseRow(v, o.Separator));
    for (const QString& v : o.All("length"))
        o.Inline.Lengths.push_back(ParseLength(v));
    for (const QString& v : o.All("uncheck"))
        o.Inline.Unchecked.push_back(ParseRowNumber(v));
    if (const auto mode = choice("mode", {QStringLiteral("current"), QStringLiteral("voltage")}))
        o.Inline.CurrentMode = *mode == 0;
    // Left empty when absent; Search then falls back to the session's tolerance item.
    o.Range = choice("range", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4")});
    QStringList windows;
    // The choices are the allowed windows written as numbers; the matched index maps back to the
    // stored window value.
    for (const int w : Eval::SearchWindows)
        windows << QString::number(w);
    if (const auto window = choice("window", windows))
        o.Window = Eval::SearchWindows[static_cast<size_t>(*window)];
    return o;
}

// JSON wraps the rows under "points"; CSV and text use the table as is.
std::string FormatPoints(const TTable& t, TFormat format, char sep)
{
    if (format == TFormat::Json)
        return JsonText(QJsonObject{{QStringLiteral("points"), JsonRows(t)}});
    if (format == TFormat::Csv)
        return CsvTable(t, sep);
    return TextTable(t, sep);
}

} // namespace

// status starts as ExitBadInput, so it stays that way if an input error is thrown; the message is
// flattened by OneLine and given the program prefix.
int TCommandLine::Execute(const QStringList& args)
{
    int status = ExitBadInput;
    CatchInputErrors([&] { status = ExecuteCommand(args); },
                     [&](const std::string& message) { m_err << "orvet-duna-cli: " << OneLine(message) << "\n"; });
    return status;
}

int TCommandLine::ExecuteCommand(const QStringList& args)
{
    if (args.isEmpty()) {
        m_err << "orvet-duna-cli: no command (try --help)\n";
        return ExitBadInput;
    }
    const QString command = args.first();
    // "help" as the first word prints the general help, not a command's.
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") ||
        command == QStringLiteral("help")) {
        m_out << GeneralHelp();
        return ExitOk;
    }
    // Checked before the special commands, so an unknown name never reaches them.
    if (!IsCommand(command))
        throw EUsage("unknown command " + Quoted(command) + " (try --help)");
    // A measured network, not a design: its own options.
    if (command == QStringLiteral("touchstone")) {
        // These commands skip ParseOptions: --help or -h anywhere among their arguments, even as
        // an option's value, prints help.
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            m_out << CommandHelp(command);
            return ExitOk;
        }
        return TouchstoneCommand(args.mid(1), m_out);
    }
    // A layout alone, not a design: options of its own.
    if (command == QStringLiteral("geometry")) {
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            m_out << CommandHelp(command);
            return ExitOk;
        }
        return GeometryCommand(args.mid(1), m_out);
    }

    bool help = false;
    QStringList files;
    std::map<QString, QStringList> values;
    // Parsing runs before help is honoured, so an unknown option or a missing value is reported
    // even when --help is also given.
    ParseOptions(args, command, help, files, values);
    if (help) {
        m_out << CommandHelp(command);
        return ExitOk;
    }
    // ReadOptions runs once; every design of a batch starts from these options.
    const TOptions o = ReadOptions(command, values);
    const QStringList lists = o.All("designs");
    // One design (inline, or one file): its output as it always was.
    if (lists.isEmpty() && files.size() <= 1) {
        TOptions one = o;
        if (!files.isEmpty()) {
            one.DesignFile = files.first();
            one.DesignOrigin = FileOrigin(files.first());
        }
        one.Design = ComposeDesign(one.DesignFile, one.Inline, one.Separator);
        return Run(one, m_out);
    }
    // Files run first, then each --designs list read with m_in; the batch's status is what the
    // program returns.
    TDesignBatch batch(o, m_out, m_err, [this](const TOptions& d, std::ostream& out) { return Run(d, out); });
    for (const QString& file : files)
        batch.RunFile(file);
    for (const QString& list : lists)
        batch.RunLines(list, m_in);
    return batch.Status();
}

int TCommandLine::Run(const TOptions& given, std::ostream& out)
{
    // Measured inputs are applied per design, so each run of a batch gets its own.
    const TOptions o = WithMeasuredInputs(given);
    const QString& command = o.Command;
    if (command == QStringLiteral("table"))
        return Table(o, out);
    if (command == QStringLiteral("loci"))
        return Loci(o, out);
    if (command == QStringLiteral("profile"))
        return Profile(o, out);
    if (command == QStringLiteral("search"))
        return Search(o, out);
    if (command == QStringLiteral("solve"))
        return SolveCommand(o, out);
    if (command == QStringLiteral("cutlist"))
        return CutListCommand(o, out);
    if (command == QStringLiteral("analyze"))
        return AnalyzeCommand(o, out);
    if (command == QStringLiteral("pattern"))
        return PatternCommand(o, out);
    // A command not named above falls through to DriveCommand.
    return DriveCommand(o, out);
}

int TCommandLine::Table(const TOptions& o, std::ostream& out)
{
    // The document owns the session, so it must outlive the reference taken next.
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    out << FormatTable(CheckedView(session, o.Separator), o.Format, o.Separator);
    return ExitOk;
}

int TCommandLine::Loci(const TOptions& o, std::ostream& out)
{
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    // Called as in Table before any point is read; its returned view is not used here.
    CheckedView(session, o.Separator);
    TTable t;
    t.Columns = {QStringLiteral("row"), QStringLiteral("k"), QStringLiteral("length"), QStringLiteral("Re"),
                 QStringLiteral("Im")};
    // Only active rows give points: each gives LociPoints rows of row, k, the locus length to 2
    // decimals and the complex value.
    for (int r = 1; r <= RowCount; ++r) {
        if (!session.Active(r))
            continue;
        const auto locus = Session::RowLocus(session, r);
        for (int k = 0; k < LociPoints; ++k)
            t.Rows.push_back({r, k, TFixed{static_cast<double>(Eval::LocusLength(k)), 2}, static_cast<double>(locus[k].Re),
                              static_cast<double>(locus[k].Im)});
    }
    out << FormatPoints(t, o.Format, o.Separator);
    return ExitOk;
}

int TCommandLine::Profile(const TOptions& o, std::ostream& out)
{
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    CheckedView(session, o.Separator);
    TTable t;
    t.Columns = {QStringLiteral("row"), QStringLiteral("k"), QStringLiteral("length"), QStringLiteral("Re"),
                 QStringLiteral("Im")};
    // One profile buffer on the heap, refilled by RowProfile for each active row.
    auto profile = std::make_unique<TProfileRow>();
    for (int r = 1; r <= RowCount; ++r) {
        if (!session.Active(r))
            continue;
        Session::RowProfile(session, r, *profile);
        // Position lengths are shown to 4 decimals.
        for (int k = 0; k < ProfilePoints; ++k)
            t.Rows.push_back({r, k, TFixed{static_cast<double>(Eval::PositionLength(k)), 4}, static_cast<double>((*profile)[k].Re),
                              static_cast<double>((*profile)[k].Im)});
    }
    out << FormatPoints(t, o.Format, o.Separator);
    return ExitOk;
}

int TCommandLine::Search(const TOptions& o, std::ostream& out)
{
    // Not const: the search works on the session in place, and the table printed afterwards is
    // read from it again.
    Document::TDocument document = Document::OpenDocument(o.Design);
    Session::TSession& session = document.Table();
    CheckedView(session, o.Separator); // what "OK" and the lengths show first
    // Options win over the session's own tolerance item and search window.
    const int item = o.Range.value_or(session.ToleranceItem);
    const int window = o.Window.value_or(session.SearchWindow);
    const Eval::TSearchAnswer answer = Session::SearchSession(session, item, window, o.Separator);
    switch (answer.Outcome) {
    case Eval::TSearchOutcome::TooFewRows:
        throw EUsage("the search needs at least two checked rows");
    case Eval::TSearchOutcome::NotFound:
        // No solution is not an input error: a found=false answer in the chosen format, and
        // ExitNoSolution instead of ExitBadInput.
        if (o.Format == TFormat::Json)
            out << JsonText(QJsonObject{{QStringLiteral("found"), false}});
        else if (o.Format == TFormat::Csv)
            out << "found\nfalse\n";
        else
            out << "no solution\n";
        return ExitNoSolution;
    case Eval::TSearchOutcome::Found:
        break;
    }
    // The found rows are printed together with the tolerance text of the answer.
    out << FormatTable(CheckedView(session, o.Separator), o.Format, o.Separator, answer.ToleranceText);
    return ExitOk;
}

} // namespace Duna::Cli
