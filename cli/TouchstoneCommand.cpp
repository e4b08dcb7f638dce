/*
 * Implements the touchstone command: it reads its own options, checks the frequency, loads the
 * Touchstone file, computes the impedance matrix at that frequency and prints it. The steps run in
 * that order, and each failure becomes an EUsage carrying the one message the user sees. The
 * impedance outcome holds an n×n matrix stored row by row. PortTable reads its diagonal, and
 * MatrixTable reads every entry. JSON and text output show the matrix only for networks with more
 * than one port.
 */
#include "TouchstoneCommand.h"

#include "CommandLine.h"
#include "DesignSource.h"
#include "Output.h"
#include "Quoting.h"

#include "numbers/NumberText.h"
#include "touchstone/TouchstoneImpedance.h"
#include "touchstone/TouchstoneNetwork.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace Duna::Cli {

namespace {

struct TTouchstoneOptions {
    QString File;
    QString Freq;
    TFormat Format = TFormat::Text;
    char Separator = '.';
};

// Accepts "--opt=value" or "--opt value". With '=', the text after the first '=' is the value,
// even if empty. Otherwise the next argument is consumed and i is advanced past it: "--freq" "7.1"
// yields 7.1.
QString Value(const QStringList& args, qsizetype& i, QString name)
{
    if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0)
        return name.mid(eq + 1);
    if (i + 1 >= args.size())
        throw EUsage("option " + Quoted(name) + " needs a value");
    return args[++i];
}

TTouchstoneOptions Parse(const QStringList& args)
{
    TTouchstoneOptions o;
    // The separator also governs how --freq is parsed later. The frequency is read only after
    // Parse returns, so --separator applies wherever it appears on the line.
    o.Separator = DefaultSeparator();
    std::optional<QString> file;
    bool haveFreq = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString name = a.section(QLatin1Char('='), 0, 0);
        // Any argument not starting with "--", or a bare "--", is the file name; a second one is
        // rejected.
        if (!a.startsWith(QStringLiteral("--")) || a == QStringLiteral("--")) {
            if (file)
                throw EUsage("touchstone reads one file; " + Quoted(a) + " is a second");
            file = a;
        } else if (name == QStringLiteral("--freq")) {
            o.Freq = Value(args, i, a);
            // A repeated --freq overwrites the earlier value, so the last one wins.
            haveFreq = true;
        } else if (name == QStringLiteral("--format")) {
            const QString v = Value(args, i, a);
            const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
            if (!formats.contains(v))
                throw EUsage("--format " + Quoted(v) + ": expected text|csv|json");
            // The list index (0, 1, 2) is cast to TFormat, so the list must stay in the enum's
            // order.
            o.Format = static_cast<TFormat>(formats.indexOf(v));
        } else if (name == QStringLiteral("--separator")) {
            const QString v = Value(args, i, a);
            if (v != QStringLiteral(".") && v != QStringLiteral(","))
                throw EUsage("--separator " + Quoted(v) + ": expected .|,");
            // Only "." or "," reach this line, so the first character is the separator.
            o.Separator = v.at(0).toLatin1();
        } else {
            throw EUsage("unknown option " + Quoted(name) + " for touchstone");
        }
    }
    if (!file)
        throw EUsage("touchstone needs a file (try touchstone --help)");
    if (!haveFreq)
        throw EUsage("touchstone needs --freq MHZ");
    o.File = *file;
    return o;
}

TTable PortTable(const Touchstone::TImpedanceOutcome& z, int n)
{
    TTable t;
    t.Columns = {QStringLiteral("port"), QStringLiteral("R"), QStringLiteral("X")};
    for (int i = 0; i < n; ++i) {
        // i*n+i is the diagonal: for n = 2, port 2 reads index 3.
        const auto& v = z.Z[static_cast<size_t>(i * n + i)];
        // Ports are shown 1-based, with R and X rounded to three decimals.
        t.Rows.push_back({i + 1, TFixed{static_cast<double>(v.real()), 3}, TFixed{static_cast<double>(v.imag()), 3}});
    }
    return t;
}

TTable MatrixTable(const Touchstone::TImpedanceOutcome& z, int n)
{
    TTable t;
    t.Columns = {QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("R"), QStringLiteral("X")};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const auto& v = z.Z[static_cast<size_t>(i * n + j)];
            t.Rows.push_back(
                {i + 1, j + 1, TFixed{static_cast<double>(v.real()), 3}, TFixed{static_cast<double>(v.imag()), 3}});
        }
    return t;
}

} // namespace

int TouchstoneCommand(const QStringList& args, std::ostream& out)
{
    const TTouchstoneOptions o = Parse(args);
    long double mhz = 0;
    // !(mhz > 0) rejects zero, negatives and NaN alike.
    if (!Platform::TryStrToFloat(o.Freq.toStdString(), o.Separator, mhz) || !(mhz > 0))
        throw EUsage("--freq " + Quoted(o.Freq) + ": expected a frequency in MHz above 0");
    const QString shown = QString::fromStdString("touchstone file " + Quoted(o.File));
    const Touchstone::TReadOutcome read = Touchstone::ReadFile(o.File);
    if (!read.Ok())
        throw EUsage(Touchstone::EnglishMessage(read, shown).toStdString());
    const Touchstone::TNetwork& net = *read.Network;
    // MHz times 1e6 gives hertz: 7.1 becomes 7.1e6.
    const Touchstone::TImpedanceOutcome z = Touchstone::ImpedanceAt(net, mhz * 1e6L);
    if (!z.Ok())
        throw EUsage(shown.toStdString() + ": " + z.English.toStdString());
    const int n = net.Ports;
    switch (o.Format) {
    case TFormat::Json: {
        QJsonObject json{{QStringLiteral("file"), o.File},
                         {QStringLiteral("freq_mhz"), static_cast<double>(mhz)},
                         {QStringLiteral("ports"), JsonRows(PortTable(z, n))}};
        if (n > 1)
            json.insert(QStringLiteral("matrix"), JsonRows(MatrixTable(z, n)));
        out << JsonText(json);
        break;
    }
    case TFormat::Csv:
        // One table a file: the ports of a one-port, else the whole
        // matrix, whose diagonal is the ports.
        out << CsvTable(n > 1 ? MatrixTable(z, n) : PortTable(z, n), o.Separator);
        break;
    case TFormat::Text:
        // Text shows the ports first, then the full matrix after a blank line for a multi-port
        // network.
        out << TextTable(PortTable(z, n), o.Separator);
        if (n > 1)
            out << "\n" << TextTable(MatrixTable(z, n), o.Separator);
        break;
    }
    return ExitOk;
}

} // namespace Duna::Cli
