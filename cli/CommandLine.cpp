#include "CommandLine.h"

#include "ArrayCommands.h"
#include "DesignSource.h"
#include "Options.h"
#include "Output.h"

#include "eval/FeedSession.h"

#include "NumberText.h"
#include "XMat.h"

#include <QJsonObject>

#include <map>
#include <memory>
#include <optional>

namespace Duna::Cli {

namespace {

const char* const GeneralHelp =
    "Usage: orvet-duna-cli COMMAND [DESIGN] [OPTIONS]\n"
    "The feed-line answers of ORVET-DUNA without a window.\n"
    "\n"
    "Commands:\n"
    "  table    every checked row as the window shows it, and the parallel impedance\n"
    "  loci     the 101 locus points (lengths 0 to 1 wavelength) of each active row\n"
    "  profile  the 10001-point voltage profile of each active row\n"
    "  search   the equal-voltage search from the present lengths\n"
    "  solve    every junction over the whole wavelength, ranked\n"
    "  cutlist  the cable to cut for each checked row at its present length\n"
    "  drive    the elements' drive impedances from self and mutual impedances\n"
    "\n"
    "'orvet-duna-cli COMMAND --help' describes a command and its options.\n"
    "Exit status: 0 success, 1 no solution (search, solve), 2 bad usage or bad input.\n";

const char* const DesignHelp =
    "Design (a design file saved by the window, then these, which win over it):\n"
    "  --row N:MAG,PHASE,R,X[,Z0]  row N (1-4): drive magnitude and phase (degrees),\n"
    "                              element R and X, line Z0 (default 50); under\n"
    "                              '--separator ,' separate the fields with ';'\n"
    "  --mode current|voltage      the drive is the element's current or voltage\n"
    "  --length N:L                row N's line length in wavelengths (0 to 1, in\n"
    "                              steps of 0.0001), reached as the window's slider\n"
    "                              and spin button reach it; default 0\n"
    "  --uncheck N                 leave row N out of the parallel impedance and\n"
    "                              the search\n"
    "Output:\n"
    "  --format text|csv|json      default text\n"
    "  --separator .|,             the decimal separator of input and output texts\n"
    "                              (default: the system's)\n"
    "  --help                      this text\n";

const std::map<QString, const char*> CommandHelp = {
    {QStringLiteral("table"),
     "Usage: orvet-duna-cli table [DESIGN] [OPTIONS]\n"
     "Every checked row as the window shows it after \"OK\" and the lengths are set:\n"
     "E, jE, the E hint (magnitude and angle), SWR, Rtr, Xtr, the length in degrees\n"
     "and in wavelengths; then the parallel impedance of the checked rows.\n"},
    {QStringLiteral("loci"),
     "Usage: orvet-duna-cli loci [DESIGN] [OPTIONS]\n"
     "The voltage at the line input of each active row for lengths 0, 0.01, ..., 1\n"
     "wavelength (the diagram's loci).\n"},
    {QStringLiteral("profile"),
     "Usage: orvet-duna-cli profile [DESIGN] [OPTIONS]\n"
     "The voltage at the line input of each active row for lengths 0, 0.0001, ..., 1\n"
     "wavelength (the table the search reads).\n"},
    {QStringLiteral("search"),
     "Usage: orvet-duna-cli search [DESIGN] [--range N] [--window W] [OPTIONS]\n"
     "The window's \"Поиск\" from the rows' present lengths: lengths at which the\n"
     "checked rows' input voltages agree. Prints the tolerance and the table after\n"
     "the rows were moved; exit status 1 when there is no solution.\n"
     "  --range N    tolerance range: 0 = 0.05-0.2 %, 1 = 0.3-0.5 %, 2 = 0.6-1.0 %,\n"
     "               3 = 1.25-2.0 %, 4 = 2.5-10 % (default: the design's, else 0)\n"
     "  --window W   search window in steps of 0.0001 wavelength: 200, 300, 500,\n"
     "               1000 or 2500 (default: the design's, else 300)\n"},
    {QStringLiteral("solve"),
     "Usage: orvet-duna-cli solve [DESIGN] [--top N] [CUT-LIST OPTIONS] [OPTIONS]\n"
     "The window's \"Все решения\": every place over the whole wavelength where the\n"
     "checked rows' input voltages can be joined, best first. Each solution: its\n"
     "rank, its quality (the largest deviation, %), and every row's position of\n"
     "the profile table and length in wavelengths and degrees; with any cut-list\n"
     "option (see 'cutlist --help') also the cut list of each row: the whole\n"
     "wavelengths added (added), the half wavelength when the design's cut list\n"
     "adds one to every line (half_wl), the metres (m), the length to cut (cut_m)\n"
     "and a note, as the window shows them. Exit status 1 when there is no\n"
     "solution.\n"
     "  --top N      the best N solutions only (the JSON 'count' is all of them)\n"},
    {QStringLiteral("cutlist"),
     "Usage: orvet-duna-cli cutlist [DESIGN] [CUT-LIST OPTIONS] [OPTIONS]\n"
     "The window's \"Длины отрезков\": for every checked row at its present length\n"
     "the electrical length, the whole wavelengths added to reach a minimum, the\n"
     "physical length in metres and feet, and the length to cut with the\n"
     "connector allowance.\n"
     "Cut-list options (an option for one row, N:VALUE, wins over one for all):\n"
     "  --freq MHZ               operating frequency (default 3.55)\n"
     "  --cable [N:]NAME         cable of the list (default RG-213): RG-213, RG-58,\n"
     "                           РК 50-7-11, RG-8X, Aircell 7, LMR-400 (50 ohms),\n"
     "                           Ленточная 450 Ом, Воздушная двухпроводная (600 ohms),\n"
     "                           RG-59, RG-6, RG-11 (75); a note marks a row\n"
     "                           whose Z0 is more than 5 % off the cable's\n"
     "  --vf [N:]V               another cable of velocity factor V (0.1 to 1)\n"
     "  --min [N:]METRES         the line must reach this far (up to 8 whole\n"
     "                           wavelengths are added)\n"
     "  --allowance MM           connector allowance per line end\n"
     "  --half-wave              add half a wavelength to every line, as the\n"
     "                           window's \"+λ/2 ко всем\" does: the voltages at the\n"
     "                           junction all turn by 180° and stay equal\n"
     "  --export text|csv        print the window's copied text or saved CSV (UTF-8\n"
     "                           with a byte-order mark) instead\n"},
    {QStringLiteral("drive"),
     "Usage: orvet-duna-cli drive [DESIGN] --self N:R,X ... --mutual I-J:R,X ... [OPTIONS]\n"
     "The window's \"Сопротивления элементов\": the drive impedance\n"
     "Z_i = sum of Z_ij I_j / I_i of each element (each row whose magnitude is not\n"
     "0) from the currents of the table (current mode only), with each element's\n"
     "input power and its share; \"returns power\" marks a negative resistance.\n"
     "  --self N:R,X      the self impedance of row N's element (ohms)\n"
     "  --mutual I-J:R,X  the mutual impedance of rows I and J (Z_ij = Z_ji)\n"
     "Every element needs its self impedance and every pair its mutual one. Under\n"
     "'--separator ,' separate R and X with ';'.\n"},
};

} // namespace

std::string Quoted(const QString& s) { return "'" + s.toStdString() + "'"; }

char DefaultSeparator() { return Platform::SystemDecimalSeparator(); }

namespace {

// Parses the options after the command; throws EUsage.
void ParseOptions(const QStringList& args, const QString& command, bool& help, QString& file,
                  std::map<QString, QStringList>& values)
{
    static const QStringList designOptions = {
        QStringLiteral("row"),    QStringLiteral("mode"),   QStringLiteral("length"),    QStringLiteral("uncheck"),
        QStringLiteral("format"), QStringLiteral("separator"),
    };
    static const std::map<QString, QStringList> commandOptions = {
        {QStringLiteral("search"), {QStringLiteral("range"), QStringLiteral("window")}},
        {QStringLiteral("solve"),
         {QStringLiteral("top"), QStringLiteral("freq"), QStringLiteral("cable"), QStringLiteral("vf"),
          QStringLiteral("min"), QStringLiteral("allowance")}},
        {QStringLiteral("cutlist"),
         {QStringLiteral("freq"), QStringLiteral("cable"), QStringLiteral("vf"), QStringLiteral("min"),
          QStringLiteral("allowance"), QStringLiteral("export"), QStringLiteral("half-wave")}},
        {QStringLiteral("drive"), {QStringLiteral("self"), QStringLiteral("mutual")}},
    };
    const auto own = commandOptions.find(command);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            help = true;
            continue;
        }
        if (!a.startsWith(QStringLiteral("--")) || a == QStringLiteral("--")) {
            if (!file.isNull())
                throw EUsage("unexpected argument " + Quoted(a) + " (one design file at most)");
            file = a;
            continue;
        }
        QString name = a.mid(2);
        QString value;
        bool haveValue = false;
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
        if (name == QStringLiteral("half-wave")) {
            if (haveValue)
                throw EUsage("option " + Quoted(QStringLiteral("--") + name) + " takes no value");
            values[name] << QString();
            continue;
        }
        if (!haveValue) {
            if (i + 1 >= args.size())
                throw EUsage("option " + Quoted(QStringLiteral("--") + name) + " needs a value");
            value = args[++i];
        }
        values[name] << value;
    }
}

QString Single(const std::map<QString, QStringList>& values, const QString& name)
{
    const auto it = values.find(name);
    if (it == values.end())
        return {};
    return it->second.last(); // a later option wins
}

int ChoiceIndex(const QString& option, const QString& value, const QStringList& choices)
{
    const qsizetype i = choices.indexOf(value);
    if (i < 0)
        throw EUsage("--" + option.toStdString() + " " + Quoted(value) + ": expected " +
                     choices.join(QLatin1Char('|')).toStdString());
    return static_cast<int>(i);
}

QStringList TableColumns()
{
    return {QStringLiteral("row"), QStringLiteral("E"),   QStringLiteral("jE"),    QStringLiteral("E_hint"),
            QStringLiteral("SWR"), QStringLiteral("Rtr"), QStringLiteral("Xtr"),   QStringLiteral("L_deg"),
            QStringLiteral("L_wl")};
}

// The checked rows as the window shows them.
TTable CheckedRows(const Eval::TTableView& view)
{
    TTable t;
    t.Columns = TableColumns();
    for (int r = 1; r <= RowCount; ++r) {
        const Eval::TRowView& row = view.Rows[r];
        if (!row.Checked)
            continue;
        const Eval::TRowTexts& x = row.Texts;
        t.Rows.push_back({r, x.E, x.JE, x.EHint, x.SWR, x.Rtr, x.Xtr, x.LengthDegrees, x.LengthWavelengths});
    }
    return t;
}

} // namespace

Eval::TTableView CheckedView(const Eval::TFeedSession& session, char sep)
{
    if (!session.Calculated())
        throw EUsage("row 1 has no drive: the window computes nothing until row 1 has one");
    const Eval::TTableView view = Eval::ShowTable(session, sep);
    if (view.DoesNotFit)
        throw EUsage("a value has more than five digits: use realistic values");
    return view;
}

namespace {

// The table with the parallel impedance, in the chosen format; a search
// adds the tolerance of its solution.
std::string FormatTable(const Eval::TTableView& view, TFormat format, char sep,
                        const std::optional<QString>& tolerance = std::nullopt)
{
    TTable t = CheckedRows(view);
    if (format == TFormat::Json) {
        QJsonArray rows = JsonRows(t);
        qsizetype i = 0;
        for (int r = 1; r <= RowCount; ++r) {
            if (!view.Rows[r].Checked)
                continue;
            // The length held, as a number beside its texts.
            QJsonObject row = rows[i].toObject();
            row.insert(QStringLiteral("length"), static_cast<double>(view.Rows[r].LineLen));
            rows[i++] = row;
        }
        QJsonObject o;
        o.insert(QStringLiteral("rows"), rows);
        o.insert(QStringLiteral("parallel"),
                 QJsonObject{{QStringLiteral("R"), view.Parallel.R}, {QStringLiteral("X"), view.Parallel.X}});
        if (tolerance) {
            o.insert(QStringLiteral("found"), true);
            o.insert(QStringLiteral("tolerance"), *tolerance);
        }
        return JsonText(o);
    }
    if (format == TFormat::Csv) {
        t.Columns << QStringLiteral("R_par") << QStringLiteral("X_par");
        if (tolerance)
            t.Columns << QStringLiteral("tolerance");
        for (auto& row : t.Rows) {
            row.push_back(view.Parallel.R);
            row.push_back(view.Parallel.X);
            if (tolerance)
                row.push_back(*tolerance);
        }
        return CsvTable(t, sep);
    }
    std::string out;
    if (tolerance)
        out += "tolerance: " + tolerance->toStdString() + "\n";
    out += TextTable(t, sep);
    TTable parallel;
    parallel.Columns = {QStringLiteral("R_par"), QStringLiteral("X_par")};
    parallel.Rows.push_back({view.Parallel.R, view.Parallel.X});
    return out + "\n" + TextTable(parallel, sep);
}

std::string FormatPoints(const TTable& t, TFormat format, char sep)
{
    if (format == TFormat::Json)
        return JsonText(QJsonObject{{QStringLiteral("points"), JsonRows(t)}});
    if (format == TFormat::Csv)
        return CsvTable(t, sep);
    return TextTable(t, sep);
}

} // namespace

int TCommandLine::Execute(const QStringList& args)
{
    try {
        if (args.isEmpty()) {
            m_err << "orvet-duna-cli: no command (try --help)\n";
            return ExitBadInput;
        }
        const QString command = args.first();
        if (command == QStringLiteral("--help") || command == QStringLiteral("-h") ||
            command == QStringLiteral("help")) {
            m_out << GeneralHelp;
            return ExitOk;
        }
        if (!CommandHelp.count(command))
            throw EUsage("unknown command " + Quoted(command) + " (try --help)");

        bool help = false;
        QString file;
        std::map<QString, QStringList> values;
        ParseOptions(args, command, help, file, values);
        if (help) {
            m_out << CommandHelp.at(command) << DesignHelp;
            return ExitOk;
        }

        TOptions o;
        o.Command = command;
        o.Values = values;
        if (!file.isNull())
            o.DesignFile = file;
        auto choice = [&values](const char* name, const QStringList& choices) -> std::optional<int> {
            const QString option = QString::fromLatin1(name);
            if (!values.count(option))
                return std::nullopt;
            return ChoiceIndex(option, Single(values, option), choices);
        };
        o.Separator = DefaultSeparator();
        if (const auto sep = choice("separator", {QStringLiteral("."), QStringLiteral(",")}))
            o.Separator = *sep == 0 ? '.' : ',';
        const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
        if (const auto format = choice("format", formats))
            o.Format = static_cast<TFormat>(*format);
        // Rows and lengths are read under the separator, wherever it stood.
        for (const QString& v : values[QStringLiteral("row")])
            o.Inline.Rows.push_back(ParseRow(v, o.Separator));
        for (const QString& v : values[QStringLiteral("length")])
            o.Inline.Lengths.push_back(ParseLength(v));
        for (const QString& v : values[QStringLiteral("uncheck")])
            o.Inline.Unchecked.push_back(ParseRowNumber(v));
        if (const auto mode = choice("mode", {QStringLiteral("current"), QStringLiteral("voltage")}))
            o.Inline.CurrentMode = *mode == 0;
        o.Range = choice("range", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4")});
        const QStringList windows = {QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("500"),
                                     QStringLiteral("1000"), QStringLiteral("2500")};
        if (const auto window = choice("window", windows))
            o.Window = windows[*window].toInt();
        o.Design = ComposeDesign(o.DesignFile, o.Inline, o.Separator);

        if (command == QStringLiteral("table"))
            return Table(o);
        if (command == QStringLiteral("loci"))
            return Loci(o);
        if (command == QStringLiteral("profile"))
            return Profile(o);
        if (command == QStringLiteral("search"))
            return Search(o);
        if (command == QStringLiteral("solve"))
            return SolveCommand(o, m_out);
        if (command == QStringLiteral("cutlist"))
            return CutListCommand(o, m_out);
        return DriveCommand(o, m_out);
    } catch (const EUsage& e) {
        m_err << "orvet-duna-cli: " << e.what() << "\n";
    } catch (const Platform::EConvertError& e) {
        m_err << "orvet-duna-cli: " << e.what() << "\n";
    } catch (const XMat::EMathError& e) {
        m_err << "orvet-duna-cli: " << e.what() << "\n";
    }
    return ExitBadInput;
}

int TCommandLine::Table(const TOptions& o)
{
    const Eval::TFeedSession session = Eval::OpenSession(o.Design);
    m_out << FormatTable(CheckedView(session, o.Separator), o.Format, o.Separator);
    return ExitOk;
}

int TCommandLine::Loci(const TOptions& o)
{
    const Eval::TFeedSession session = Eval::OpenSession(o.Design);
    CheckedView(session, o.Separator);
    TTable t;
    t.Columns = {QStringLiteral("row"), QStringLiteral("k"), QStringLiteral("length"), QStringLiteral("Re"),
                 QStringLiteral("Im")};
    for (int r = 1; r <= RowCount; ++r) {
        if (!session.Active(r))
            continue;
        const auto locus = Eval::RowLocus(session, r);
        for (int k = 0; k < LociPoints; ++k)
            t.Rows.push_back({r, k, TFixed{k / 100.0, 2}, static_cast<double>(locus[k].Re),
                              static_cast<double>(locus[k].Im)});
    }
    m_out << FormatPoints(t, o.Format, o.Separator);
    return ExitOk;
}

int TCommandLine::Profile(const TOptions& o)
{
    const Eval::TFeedSession session = Eval::OpenSession(o.Design);
    CheckedView(session, o.Separator);
    TTable t;
    t.Columns = {QStringLiteral("row"), QStringLiteral("k"), QStringLiteral("length"), QStringLiteral("Re"),
                 QStringLiteral("Im")};
    auto profile = std::make_unique<TProfileRow>();
    for (int r = 1; r <= RowCount; ++r) {
        if (!session.Active(r))
            continue;
        Eval::RowProfile(session, r, *profile);
        for (int k = 0; k < ProfilePoints; ++k)
            t.Rows.push_back({r, k, TFixed{k / 10000.0, 4}, static_cast<double>((*profile)[k].Re),
                              static_cast<double>((*profile)[k].Im)});
    }
    m_out << FormatPoints(t, o.Format, o.Separator);
    return ExitOk;
}

int TCommandLine::Search(const TOptions& o)
{
    Eval::TFeedSession session = Eval::OpenSession(o.Design);
    CheckedView(session, o.Separator); // what "OK" and the lengths show first
    const int item = o.Range.value_or(session.ToleranceItem);
    const int window = o.Window.value_or(session.SearchWindow);
    const Eval::TSearchAnswer answer = Eval::SearchSession(session, item, window, o.Separator);
    switch (answer.Outcome) {
    case Eval::TSearchOutcome::TooFewRows:
        throw EUsage("the search needs at least two checked rows");
    case Eval::TSearchOutcome::NotFound:
        if (o.Format == TFormat::Json)
            m_out << JsonText(QJsonObject{{QStringLiteral("found"), false}});
        else if (o.Format == TFormat::Csv)
            m_out << "found\nfalse\n";
        else
            m_out << "no solution\n";
        return ExitNoSolution;
    case Eval::TSearchOutcome::Found:
        break;
    }
    m_out << FormatTable(CheckedView(session, o.Separator), o.Format, o.Separator, answer.ToleranceText);
    return ExitOk;
}

} // namespace Duna::Cli
