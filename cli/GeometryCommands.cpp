#include "GeometryCommands.h"

#include "CommandLine.h"
#include "DesignSource.h"
#include "Output.h"
#include "Quoting.h"

#include "geometry/ArrayGeometry.h"
#include "numbers/NumberText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <map>
#include <optional>

namespace Duna::Cli {

using namespace Geometry;

namespace {

// Options as NAME VALUE or NAME=VALUE; repeated ones kept in order;
// anything not an option is a positional argument.
struct TArgs {
    std::map<QString, QStringList> Values;
    QStringList Positional;
    TFormat Format = TFormat::Text;
    char Separator = '.';

    std::optional<QString> One(const QString& name) const
    {
        const auto it = Values.find(name);
        if (it == Values.end())
            return std::nullopt;
        if (it->second.size() > 1)
            throw EUsage(Quoted(name) + " given more than once");
        return it->second.front();
    }
};

TArgs Parse(const QStringList& args, const QString& command, const QStringList& known)
{
    TArgs a;
    a.Separator = DefaultSeparator();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            a.Positional << arg;
            continue;
        }
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        QString value;
        if (const qsizetype eq = arg.indexOf(QLatin1Char('=')); eq >= 0)
            value = arg.mid(eq + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            throw EUsage("option " + Quoted(name) + " needs a value");
        if (name == QStringLiteral("--format")) {
            const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
            if (!formats.contains(value))
                throw EUsage("--format " + Quoted(value) + ": expected text|csv|json");
            a.Format = static_cast<TFormat>(formats.indexOf(value));
        } else if (name == QStringLiteral("--separator")) {
            if (value != QStringLiteral(".") && value != QStringLiteral(","))
                throw EUsage("--separator " + Quoted(value) + ": expected .|,");
            a.Separator = value.at(0).toLatin1();
        } else if (known.contains(name)) {
            a.Values[name] << value;
        } else {
            throw EUsage("unknown option " + Quoted(name) + " for " + command.toStdString());
        }
    }
    return a;
}

[[noreturn]] void Fail(const TFaults& faults)
{
    throw EUsage(FaultTextEn(faults.front()).toStdString());
}

TTable MatrixTable(const Array::TImpedanceMatrix& z)
{
    TTable t;
    t.Columns = {QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("R"), QStringLiteral("X")};
    for (size_t i = 0; i < z.size(); ++i)
        for (size_t j = 0; j < z.size(); ++j)
            t.Rows.push_back({int(i + 1), int(j + 1), TFixed{z[i][j].real(), 3}, TFixed{z[i][j].imag(), 3}});
    return t;
}

// inf for a null; JSON has no infinity, so there it is the text "inf".
TCell Ratio(double db)
{
    return std::isinf(db) ? TCell(QStringLiteral("inf")) : TCell(TFixed{db, 2});
}

QJsonValue JsonRatio(double db) { return std::isinf(db) ? QJsonValue(QStringLiteral("inf")) : QJsonValue(db); }

} // namespace

int GeometryCommand(const QStringList& args, std::ostream& out)
{
    const QStringList known = {QStringLiteral("--freq"), QStringLiteral("--kind"), QStringLiteral("--length"),
                               QStringLiteral("--radius"), QStringLiteral("--element")};
    const TArgs a = Parse(args, QStringLiteral("geometry"), known);
    if (!a.Positional.isEmpty())
        throw EUsage("geometry reads no file; " + Quoted(a.Positional.front()) + " is not an option");
    const auto freq = a.One(QStringLiteral("--freq"));
    if (!freq)
        throw EUsage("geometry needs --freq MHZ");
    Design::TGeometrySettings g;
    g.Present = true;
    const QString kind = a.One(QStringLiteral("--kind")).value_or(QStringLiteral("monopole"));
    if (kind != QStringLiteral("monopole") && kind != QStringLiteral("dipole"))
        throw EUsage("--kind " + Quoted(kind) + ": expected monopole|dipole");
    g.Dipoles = kind == QStringLiteral("dipole");
    g.LengthDeg = a.One(QStringLiteral("--length")).value_or(g.Dipoles ? QStringLiteral("180") : QStringLiteral("90"));
    g.WireRadiusMm = a.One(QStringLiteral("--radius")).value_or(g.WireRadiusMm);
    const auto elementsIt = a.Values.find(QStringLiteral("--element"));
    if (elementsIt == a.Values.end())
        throw EUsage("geometry needs at least one --element N:X,Y[,RLOSS]");
    // Under a decimal comma the fields are apart by ';'.
    const QChar fieldSep = a.Separator == ',' ? QLatin1Char(';') : QLatin1Char(',');
    std::array<bool, RowCount + 1> given{};
    for (const QString& e : elementsIt->second) {
        const QString bad = "--element " + QString::fromStdString(Quoted(e)) + ": expected N:X" + fieldSep + "Y[" +
                            fieldSep + "RLOSS] with N from 1 to 4";
        bool ok = false;
        const int n = e.section(QLatin1Char(':'), 0, 0).toInt(&ok);
        const QStringList f = e.section(QLatin1Char(':'), 1).split(fieldSep);
        if (!ok || n < 1 || n > RowCount || !e.contains(QLatin1Char(':')) || f.size() < 2 || f.size() > 3)
            throw EUsage(bad.toStdString());
        if (given[n])
            throw EUsage("--element " + std::to_string(n) + " given twice");
        given[n] = true;
        g.Elements[n] = {f[0], f[1], f.size() > 2 ? f[2] : QStringLiteral("0")};
    }
    g.Count = 0;
    for (int n = 1; n <= RowCount; ++n)
        if (given[n]) {
            if (n != g.Count + 1)
                throw EUsage("--element: give elements 1 to N, each once (element " + std::to_string(g.Count + 1) +
                             " is missing)");
            g.Count = n;
        }
    const TImpedances z = ComputeImpedances(g, *freq, a.Separator);
    if (!z.Ok())
        Fail(z.Faults);
    switch (a.Format) {
    case TFormat::Json:
        out << JsonText(QJsonObject{{QStringLiteral("kind"), kind},
                                    {QStringLiteral("matrix"), JsonRows(MatrixTable(z.Z))}});
        break;
    case TFormat::Csv:
        out << CsvTable(MatrixTable(z.Z), a.Separator);
        break;
    case TFormat::Text:
        out << TextTable(MatrixTable(z.Z), a.Separator);
        break;
    }
    return ExitOk;
}

int PatternCommand(const QStringList& args, std::ostream& out)
{
    const TArgs a = Parse(args, QStringLiteral("pattern"), {QStringLiteral("--elevation"), QStringLiteral("--step")});
    if (a.Positional.size() != 1)
        throw EUsage("pattern reads one design file");
    const Design::TDesign design = ReadDesign(a.Positional.front());
    if (!design.Geometry.Present)
        throw EUsage("design " + Quoted(a.Positional.front()) + " has no array layout (make one in the window)");
    TPatternInputs in = PatternInputsOf(design);
    // The options are under --separator; the design's texts under its own.
    auto reread = [&](const QString& text, const char* name) {
        long double v = 0;
        if (!Platform::TryStrToFloat(text.toStdString(), a.Separator, v))
            throw EUsage(std::string(name) + " " + Quoted(text) + ": not a number");
        return v;
    };
    if (const auto e = a.One(QStringLiteral("--elevation")))
        in.Elevation = QString::fromStdString(Platform::FormatFixed(0, 6, reread(*e, "--elevation"), in.Separator));
    double step = 5.0;
    if (const auto s = a.One(QStringLiteral("--step"))) {
        step = static_cast<double>(reread(*s, "--step"));
        if (!(step > 0.0 && step <= 360.0))
            throw EUsage("--step " + Quoted(*s) + ": expected degrees above 0, at most 360");
    }
    const TPatternResult r = AnalysePattern(in);
    if (r.Status == TPatternStatus::BadInput)
        Fail(r.Faults);
    if (r.Status != TPatternStatus::Ok)
        throw EUsage(PatternStatusTextEn(r.Status).toStdString());
    const Array::TArrayFigures& f = r.Figures;
    TTable figures;
    figures.Columns = {QStringLiteral("gain_db"), QStringLiteral("front_to_back_db"),
                       QStringLiteral("front_to_rear_db"), QStringLiteral("max_azimuth_deg"),
                       QStringLiteral("beamwidth_deg")};
    figures.Rows.push_back({TFixed{f.GainDb, 3}, Ratio(f.FrontToBackDb), Ratio(f.FrontToRearDb),
                            TFixed{f.MaxAzimuthDeg, 1},
                            f.BeamwidthDeg ? TCell(TFixed{*f.BeamwidthDeg, 1}) : TCell(QStringLiteral("none"))});
    TTable table;
    table.Columns = {QStringLiteral("azimuth_deg"), QStringLiteral("relative_db")};
    for (const TPatternPoint& p : RelativePattern(r, step))
        table.Rows.push_back({TFixed{p.AzimuthDeg, 1}, std::isinf(p.RelativeDb) ? TCell(QStringLiteral("-inf"))
                                                                                 : TCell(TFixed{p.RelativeDb, 2})});
    switch (a.Format) {
    case TFormat::Json: {
        QJsonArray points;
        for (const TPatternPoint& p : RelativePattern(r, step))
            points.append(QJsonObject{{QStringLiteral("azimuth_deg"), p.AzimuthDeg},
                                      {QStringLiteral("relative_db"), std::isinf(p.RelativeDb)
                                                                          ? QJsonValue(QStringLiteral("-inf"))
                                                                          : QJsonValue(p.RelativeDb)}});
        out << JsonText(QJsonObject{
            {QStringLiteral("gain_db"), f.GainDb},
            {QStringLiteral("front_to_back_db"), JsonRatio(f.FrontToBackDb)},
            {QStringLiteral("front_to_rear_db"), JsonRatio(f.FrontToRearDb)},
            {QStringLiteral("max_azimuth_deg"), f.MaxAzimuthDeg},
            {QStringLiteral("beamwidth_deg"), f.BeamwidthDeg ? QJsonValue(*f.BeamwidthDeg) : QJsonValue()},
            {QStringLiteral("elevation_deg"), r.ElevationDeg},
            {QStringLiteral("pattern"), points}});
        break;
    }
    case TFormat::Csv:
        // One table a file: the pattern; its figures are in the text and
        // JSON forms.
        out << CsvTable(table, a.Separator);
        break;
    case TFormat::Text:
        out << TextTable(figures, a.Separator) << "\n" << TextTable(table, a.Separator);
        break;
    }
    return ExitOk;
}

} // namespace Duna::Cli
