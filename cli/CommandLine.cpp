#include "CommandLine.h"

#include "Commands.h"
#include "DesignBatch.h"
#include "DesignSource.h"
#include "Help.h"
#include "InputErrors.h"
#include "MeasuredInputs.h"
#include "Options.h"
#include "Quoting.h"

#include "search/SearchWindows.h"

#include "numbers/NumberText.h"

#include <map>
#include <optional>

namespace Duna::Cli {

char DefaultSeparator() { return Platform::SystemDecimalSeparator(); }

namespace {

// Parses the options after the command; throws EUsage.
void ParseOptions(const QStringList& args, const TCommand& command, bool& help, QStringList& files,
                  std::map<QString, QStringList>& values)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            help = true;
            continue;
        }
        // Anything else that is not an option is a design file; several
        // run one after the other.
        if (!a.startsWith(QStringLiteral("--")) || a == QStringLiteral("--")) {
            files << a;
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
        if (!command.Takes(name))
            throw EUsage("unknown option " + Quoted(QStringLiteral("--") + name) + " for " + command.Name);
        // Switches take no value.
        if (IsSwitch(name)) {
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

// Every option but the design: the format, the separator, the inline rows
// and the command's own choices. Throws EUsage.
TOptions ReadOptions(const QString& command, const std::map<QString, QStringList>& values)
{
    TOptions o;
    o.Command = command;
    o.Values = values;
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
    for (const QString& v : o.All("row"))
        o.Inline.Rows.push_back(ParseRow(v, o.Separator));
    for (const QString& v : o.All("length"))
        o.Inline.Lengths.push_back(ParseLength(v));
    for (const QString& v : o.All("uncheck"))
        o.Inline.Unchecked.push_back(ParseRowNumber(v));
    if (const auto mode = choice("mode", {QStringLiteral("current"), QStringLiteral("voltage")}))
        o.Inline.CurrentMode = *mode == 0;
    o.Range = choice("range", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4")});
    QStringList windows;
    for (const int w : Eval::SearchWindows)
        windows << QString::number(w);
    if (const auto window = choice("window", windows))
        o.Window = Eval::SearchWindows[static_cast<size_t>(*window)];
    return o;
}

} // namespace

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
    const QString name = args.first();
    if (name == QStringLiteral("--help") || name == QStringLiteral("-h") || name == QStringLiteral("help")) {
        m_out << GeneralHelp();
        return ExitOk;
    }
    const TCommand* found = FindCommand(name);
    if (!found)
        throw EUsage("unknown command " + Quoted(name) + " (try --help)");
    const TCommand& command = *found;
    // A measured network or a layout alone, not a design: options of its own.
    if (!command.ReadsDesign()) {
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            m_out << CommandHelp(command);
            return ExitOk;
        }
        return command.RunOwn(args.mid(1), m_out);
    }

    bool help = false;
    QStringList files;
    std::map<QString, QStringList> values;
    ParseOptions(args, command, help, files, values);
    if (help) {
        m_out << CommandHelp(command);
        return ExitOk;
    }
    const TOptions o = ReadOptions(name, values);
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
    TDesignBatch batch(o, m_out, m_err, [this](const TOptions& d, std::ostream& out) { return Run(d, out); });
    for (const QString& file : files)
        batch.RunFile(file);
    for (const QString& list : lists)
        batch.RunLines(list, m_in);
    return batch.Status();
}

int TCommandLine::Run(const TOptions& given, std::ostream& out)
{
    return FindCommand(given.Command)->Run(WithMeasuredInputs(given), out);
}

} // namespace Duna::Cli
