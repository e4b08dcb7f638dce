/*
 * Two commands over the array's layout. Geometry parses its own arguments, builds a layout from
 * the command line alone and prints the elements' impedance matrix; pattern takes a composed
 * design, lets options override its layout and frequency, and prints the azimuth pattern with its
 * figures, or, over real ground, the ground figures and an optional elevation cut. Both pass
 * layout options through WithLayoutOptions and turn an analysis fault into EUsage with English
 * text. Each result is built as a TTable and printed as text, CSV or JSON; JSON adds azimuth
 * columns and writes null where the other forms write "none".
 */
#include "GeometryCommands.h"

#include "CommandLine.h"
#include "Commands.h"
#include "DesignSource.h"
#include "Output.h"
#include "Quoting.h"

#include "array/Bearing.h"
#include "design/DesignJson.h"
#include "geometry/ArrayGeometry.h"
#include "geometry/GroundPattern.h"
#include "numbers/NumberText.h"
#include "realcables/RealCablePattern.h"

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
    // Keyed by the option's name with its "--" kept.
    std::map<QString, QStringList> Values;
    QStringList Positional;
    TFormat Format = TFormat::Text;
    // Overwritten by DefaultSeparator in Parse unless --separator is given.
    char Separator = '.';

    // Absent gives nullopt; given twice throws EUsage, so options taking one value refuse repeats
    // while --element collects many through Values.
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
        // Any argument not starting with "--" is positional, including one like "-x".
        if (!arg.startsWith(QStringLiteral("--"))) {
            a.Positional << arg;
            continue;
        }
        // The name is the part before the first '=': "--freq=7.1" gives "--freq" and "7.1".
        // Without '=' the next argument is the value even if it starts with "--".
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        QString value;
        if (const qsizetype eq = arg.indexOf(QLatin1Char('=')); eq >= 0)
            value = arg.mid(eq + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            throw EUsage("option " + Quoted(name) + " needs a value");
        // Format and separator are handled for every command parsed here, outside the command's
        // own list of known options.
        if (name == QStringLiteral("--format")) {
            const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
            if (!formats.contains(value))
                throw EUsage("--format " + Quoted(value) + ": expected text|csv|json");
            // The text's position in the list becomes the TFormat value: text 0, csv 1, json 2.
            a.Format = static_cast<TFormat>(formats.indexOf(value));
        } else if (name == QStringLiteral("--separator")) {
            if (value != QStringLiteral(".") && value != QStringLiteral(","))
                throw EUsage("--separator " + Quoted(value) + ": expected .|,");
            a.Separator = value.at(0).toLatin1();
        } else if (known.contains(name)) {
            // Repeats are appended in the order given; One later refuses them where only one is
            // allowed.
            a.Values[name] << value;
        } else {
            throw EUsage("unknown option " + Quoted(name) + " for " + command.toStdString());
        }
    }
    return a;
}

// The layout as the command line gives it, texts under the command's
// separator; every field optional.
struct TLayoutOptions {
    std::optional<QString> Kind;   // monopole|dipole
    std::optional<QString> Length; // the element's, degrees
    std::optional<QString> Radius; // mm
    QStringList Elements;          // N:X,Y[,RLOSS], metres
};

// The options over a layout (geometry's fresh one, a design's): a kind that
// changes the layout's brings its resonant length unless a length is given;
// any element replaces the layout's elements, all of them from 1 up, in
// metres. Throws EUsage.
Design::TGeometrySettings WithLayoutOptions(Design::TGeometrySettings g, const TLayoutOptions& o, char sep)
{
    if (o.Kind) {
        if (*o.Kind != QStringLiteral("monopole") && *o.Kind != QStringLiteral("dipole"))
            throw EUsage("--kind " + Quoted(*o.Kind) + ": expected monopole|dipole");
        const bool dipoles = *o.Kind == QStringLiteral("dipole");
        // A kind change resets the length to 180 degrees for dipoles or 90 for monopoles; the same
        // kind keeps the layout's own length. A --length given is applied afterwards, so it wins
        // either way.
        if (dipoles != g.Dipoles)
            g.LengthDeg = dipoles ? QStringLiteral("180") : QStringLiteral("90");
        g.Dipoles = dipoles;
    }
    if (o.Length)
        g.LengthDeg = *o.Length;
    if (o.Radius)
        g.WireRadiusMm = *o.Radius;
    if (o.Elements.isEmpty())
        return g;
    // Under a decimal comma the fields are apart by ';'.
    const QChar fieldSep = sep == ',' ? QLatin1Char(';') : QLatin1Char(',');
    // Indexed by element number from 1 to RowCount; slot 0 stays unused.
    std::array<bool, RowCount + 1> given{};
    std::array<Design::TGeometryElement, RowCount + 1> elements{};
    for (const QString& e : o.Elements) {
        const QString bad = "--element " + QString::fromStdString(Quoted(e)) + ": expected N:X" + fieldSep + "Y[" +
                            fieldSep + "RLOSS] with N from 1 to 4";
        bool ok = false;
        const int n = e.section(QLatin1Char(':'), 0, 0).toInt(&ok);
        const QStringList f = e.section(QLatin1Char(':'), 1).split(fieldSep);
        // "2:1.5,0" gives n 2 and fields {"1.5","0"}. The number must be from 1 to RowCount and
        // there must be two or three fields.
        if (!ok || n < 1 || n > RowCount || !e.contains(QLatin1Char(':')) || f.size() < 2 || f.size() > 3)
            throw EUsage(bad.toStdString());
        if (given[n])
            throw EUsage("--element " + std::to_string(n) + " given twice");
        given[n] = true;
        // The texts are stored unparsed; an absent RLOSS becomes "0".
        elements[n] = {f[0], f[1], f.size() > 2 ? f[2] : QStringLiteral("0")};
    }
    int count = 0;
    // Elements must run 1 to N without gaps: given {1,2,4}, at n 4 count is 2, so element 3 is
    // reported missing; given only {2}, element 1 is.
    for (int n = 1; n <= RowCount; ++n)
        if (given[n]) {
            if (n != count + 1)
                throw EUsage("--element: give elements 1 to N, each once (element " + std::to_string(count + 1) +
                             " is missing)");
            count = n;
        }
    // All element slots are replaced, unused ones with default values, and the positions are in
    // metres, not wavelengths.
    g.Count = count;
    g.Elements = elements;
    g.InWavelengths = false;
    g.Present = true;
    return g;
}

// The element length: --element-length, or a command's other name for it.
std::optional<QString> ElementLength(const std::optional<QString>& named, const std::optional<QString>& other,
                                     const char* otherName)
{
    // Either name may give the length, but not both; with neither the result is empty and the
    // layout's length stands.
    if (named && other)
        throw EUsage(std::string("--element-length and ") + otherName + " both give the element length");
    return named ? named : other;
}

[[noreturn]] void Fail(const TFaults& faults)
{
    // Only the first fault is reported, so the list must hold at least one.
    throw EUsage(FaultTextEn(faults.front()).toStdString());
}

TTable MatrixTable(const Array::TImpedanceMatrix& z)
{
    TTable t;
    t.Columns = {QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("R"), QStringLiteral("X")};
    // Every pair (i, j), numbered from 1 and row by row, so N elements give N squared rows.
    for (size_t i = 0; i < z.size(); ++i)
        for (size_t j = 0; j < z.size(); ++j)
            t.Rows.push_back({int(i + 1), int(j + 1), TFixed{z[i][j].real(), 3}, TFixed{z[i][j].imag(), 3}});
    return t;
}

// inf for a null; JSON has no infinity, so there it is the text "inf".
TCell Ratio(double db)
{
    // An infinite ratio, as with a null in the pattern, prints as "inf"; anything else gets two
    // decimals.
    return std::isinf(db) ? TCell(QStringLiteral("inf")) : TCell(TFixed{db, 2});
}

// One row a trace: the design's currents with the gain over one element on
// the power into the elements, and the real cables' on the power into the
// junction.
// The maximum's direction as a compass bearing; JSON keeps the azimuth
// (from +x, counter-clockwise) its readers already take, beside it.
TTable FiguresTable(const TPatternResult& design, const std::optional<TPatternResult>& real, bool json = false)
{
    TTable t;
    t.Columns = {QStringLiteral("currents"),         QStringLiteral("gain_db"),
                 QStringLiteral("power_into"),       QStringLiteral("front_to_back_db"),
                 QStringLiteral("front_to_rear_db"), QStringLiteral("max_bearing_deg"),
                 QStringLiteral("beamwidth_deg")};
    if (json)
        t.Columns << QStringLiteral("max_azimuth_deg");
    // JSON alone gets the azimuth cell, matching its extra column, so every row stays as wide as
    // the columns.
    auto row = [&t, json](const char* name, const Array::TArrayFigures& f, const char* power) {
        t.Rows.push_back({QString::fromLatin1(name), TFixed{f.GainDb, 3}, QString::fromLatin1(power),
                          Ratio(f.FrontToBackDb), Ratio(f.FrontToRearDb),
                          TFixed{Array::BearingFromAzimuthDeg(f.MaxAzimuthDeg), 1},
                          f.BeamwidthDeg ? TCell(TFixed{*f.BeamwidthDeg, 1}) : TCell(QStringLiteral("none"))});
        if (json)
            t.Rows.back().push_back(TFixed{f.MaxAzimuthDeg, 1});
    };
    row("design", design.Figures, "elements");
    // The real-cables row exists only when its analysis succeeded, so JSON then has two figure
    // rows.
    if (real)
        row("real_cables", real->Figures, "junction");
    return t;
}

// A line of the figures' table as JSON: keyed by the columns but the first
// (the trace has its place in the JSON instead); a missing beamwidth null.
QJsonObject FiguresJson(const TTable& figures, size_t row)
{
    QJsonObject o = JsonObject(figures, row, 1);
    // A beamwidth that is not a number, the "none" text, becomes null.
    if (!o.value(QStringLiteral("beamwidth_deg")).isDouble())
        o.insert(QStringLiteral("beamwidth_deg"), QJsonValue());
    return o;
}

TTable PatternTable(const std::vector<TPatternPoint>& points, bool json = false)
{
    TTable t;
    t.Columns = {QStringLiteral("bearing_deg"), QStringLiteral("relative_db")};
    if (json)
        t.Columns << QStringLiteral("azimuth_deg");
    for (const TPatternPoint& p : points) {
        // A point with no field, at minus infinity relative dB, prints "-inf"; others get two
        // decimals.
        t.Rows.push_back({TFixed{p.BearingDeg, 1}, std::isinf(p.RelativeDb) ? TCell(QStringLiteral("-inf"))
                                                                             : TCell(TFixed{p.RelativeDb, 2})});
        if (json)
            t.Rows.back().push_back(TFixed{p.AzimuthDeg, 1});
    }
    return t;
}

// --ground NAME or EPS,SIG (EPS;SIG under a decimal comma), over the
// design's choice.
Array::TGround GroundOption(const std::optional<QString>& option, const Design::TGeometrySettings& g, char sep)
{
    using Design::TGroundKind;
    // Starts from the design's ground, so without the option the design's choice stands.
    TGroundKind kind = g.Ground;
    QString eps = g.GroundEps, sigma = g.GroundSigma;
    if (option) {
        const std::pair<const char*, TGroundKind> names[] = {{"perfect", TGroundKind::Perfect},
                                                             {"poor", TGroundKind::Poor},
                                                             {"average", TGroundKind::Average},
                                                             {"good", TGroundKind::Good},
                                                             {"sea", TGroundKind::Sea}};
        // A name outside the five presets is read as typed values.
        kind = TGroundKind::Typed;
        for (const auto& [name, k] : names)
            if (*option == QLatin1String(name))
                kind = k;
        if (kind == TGroundKind::Typed) {
            const QChar fieldSep = sep == ',' ? QLatin1Char(';') : QLatin1Char(',');
            // "13,0.005" gives eps "13" and sigma "0.005"; under a decimal comma the form is
            // "13;0,005". The texts are checked as numbers by ReadGround.
            const QStringList f = option->split(fieldSep);
            if (f.size() != 2)
                throw EUsage("--ground " + Quoted(*option) + ": expected perfect|poor|average|good|sea|EPS" +
                             std::string(1, fieldSep.toLatin1()) + "SIG");
            eps = f[0];
            sigma = f[1];
        }
    }
    const TGroundReading r = ReadGround(kind, eps, sigma, sep);
    if (r.Fault)
        throw EUsage(GroundFaultTextEn(*r.Fault).toStdString());
    return r.Ground;
}

QString GroundName(const Array::TGround& g)
{
    const std::pair<const char*, Array::TGround> names[] = {{"perfect", Array::PerfectGround},
                                                            {"poor", Array::PoorGround},
                                                            {"average", Array::AverageGround},
                                                            {"good", Array::GoodGround},
                                                            {"sea", Array::SeaWater}};
    // Perfect ground matches on its flag alone; others must equal a preset's eps and sigma
    // exactly, else the name is "typed".
    for (const auto& [name, n] : names)
        if (g.Perfect == n.Perfect && (g.Perfect || (g.EpsR == n.EpsR && g.SigmaSm == n.SigmaSm)))
            return QString::fromLatin1(name);
    return QStringLiteral("typed");
}

TCell Optional(const std::optional<double>& v, int decimals)
{
    return v ? TCell(TFixed{*v, decimals}) : TCell(QStringLiteral("none"));
}

// One row: the figures over the ground, the gain in dBi; the elevation range
// 3 dB down at the beam's bearing, F/B and beamwidth in azimuth at the
// takeoff elevation.
TTable GroundTable(const TGroundResult& r, bool json)
{
    TTable t;
    t.Columns = {QStringLiteral("ground"),           QStringLiteral("takeoff_deg"),
                 QStringLiteral("bearing_deg"),      QStringLiteral("gain_dbi"),
                 QStringLiteral("low_elevation_deg"), QStringLiteral("high_elevation_deg"),
                 QStringLiteral("front_to_back_db"), QStringLiteral("beamwidth_deg")};
    const Array::TGroundFigures& f = r.Figures;
    t.Rows.push_back({GroundName(r.Ground), TFixed{f.TakeoffDeg, 3}, TFixed{r.BearingDeg, 1}, TFixed{f.GainDbi, 3},
                      Optional(f.LowDeg, 3), Optional(f.HighDeg, 3), Ratio(r.FrontToBackDb),
                      Optional(r.BeamwidthDeg, 1)});
    if (json) {
        t.Columns << QStringLiteral("azimuth_deg") << QStringLiteral("eps_r") << QStringLiteral("sigma_s_m");
        t.Rows.back().push_back(TFixed{f.AzimuthDeg, 1});
        // Perfect ground has no eps or sigma; "none" here becomes null in PrintGround.
        t.Rows.back().push_back(r.Ground.Perfect ? TCell(QStringLiteral("none")) : TCell(r.Ground.EpsR));
        t.Rows.back().push_back(r.Ground.Perfect ? TCell(QStringLiteral("none")) : TCell(r.Ground.SigmaSm));
    }
    return t;
}

TTable ElevationTable(const std::vector<TElevationPoint>& points)
{
    TTable t;
    t.Columns = {QStringLiteral("elevation_deg"), QStringLiteral("gain_dbi")};
    for (const TElevationPoint& p : points)
        t.Rows.push_back({TFixed{p.ElevationDeg, 1}, std::isinf(p.GainDbi) ? TCell(QStringLiteral("-inf"))
                                                                           : TCell(TFixed{p.GainDbi, 2})});
    return t;
}

// The figures over the ground, and with --elevation-cut the cut at the
// beam's bearing, step by step from the horizon to the zenith.
void PrintGround(const TPatternResult& base, const Array::TGround& ground, bool cut, double step, TFormat format,
                 char sep, std::ostream& out)
{
    const TGroundResult r = AnalyseGround(base, ground);
    if (r.Status != TGroundStatus::Ok)
        throw EUsage(GroundStatusTextEn(r.Status).toStdString());
    // The cut is computed only when asked for.
    const std::vector<TElevationPoint> points = cut ? ElevationCut(r, step) : std::vector<TElevationPoint>{};
    switch (format) {
    case TFormat::Json: {
        QJsonObject json = JsonObject(GroundTable(r, true), 0);
        // No figure is null, not a text, in JSON.
        for (const char* key : {"low_elevation_deg", "high_elevation_deg", "beamwidth_deg", "eps_r", "sigma_s_m"})
            if (!json.value(QLatin1String(key)).isDouble())
                json.insert(QLatin1String(key), QJsonValue());
        if (cut)
            json.insert(QStringLiteral("elevation_cut"), JsonRows(ElevationTable(points)));
        out << JsonText(json);
        break;
    }
    case TFormat::Csv:
        out << CsvTable(GroundTable(r, false), sep);
        // A blank line separates the figures' table from the cut's.
        if (cut)
            out << "\n" << CsvTable(ElevationTable(points), sep);
        break;
    case TFormat::Text:
        out << TextTable(GroundTable(r, false), sep);
        if (cut)
            out << "\n" << TextTable(ElevationTable(points), sep);
        break;
    }
}

} // namespace

int GeometryCommand(const QStringList& args, std::ostream& out)
{
    QStringList known;
    // The accepted options come from the command table's geometry entry, each with "--" put before
    // its name.
    for (const char* name : FindCommand(QStringLiteral("geometry"))->Options)
        known << QStringLiteral("--") + QLatin1String(name);
    const TArgs a = Parse(args, QStringLiteral("geometry"), known);
    // Geometry has no design, so any positional argument is refused rather than ignored.
    if (!a.Positional.isEmpty())
        throw EUsage("geometry reads no file; " + Quoted(a.Positional.front()) + " is not an option");
    const auto freq = a.One(QStringLiteral("--freq"));
    if (!freq)
        throw EUsage("geometry needs --freq MHZ");
    const auto elements = a.Values.find(QStringLiteral("--element"));
    if (elements == a.Values.end())
        throw EUsage("geometry needs at least one --element N:X,Y[,RLOSS]");
    // A fresh layout marked present; the element options fill it.
    Design::TGeometrySettings fresh;
    fresh.Present = true;
    // "--length" is this command's other name for the element length.
    const Design::TGeometrySettings g = WithLayoutOptions(
        fresh,
        {a.One(QStringLiteral("--kind")),
         ElementLength(a.One(QStringLiteral("--element-length")), a.One(QStringLiteral("--length")), "--length"),
         a.One(QStringLiteral("--radius")), elements->second},
        a.Separator);
    const QString kind = g.Dipoles ? QStringLiteral("dipole") : QStringLiteral("monopole");
    // The frequency text is read under the command's separator.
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

int PatternCommand(const TOptions& o, std::ostream& out)
{
    const char sep = o.Separator;
    // The design's texts under the command's separator, so the options'
    // texts go in as they are.
    Design::TDesign design = Design::WithSeparator(o.Design, sep);
    if (o.Has("freq"))
        design.CutListSettings.Frequency = o.Last("freq");
    // Unlike One in geometry, a repeated option's last value wins here.
    auto last = [&o](const char* name) { return o.Has(name) ? std::optional<QString>(o.Last(name)) : std::nullopt; };
    // Layout options go over the design's own layout, field by field.
    design.Geometry = WithLayoutOptions(
        design.Geometry, {last("kind"), last("element-length"), last("radius"), o.All("element")}, sep);
    // Not present when neither the design nor the options gave a layout.
    if (!design.Geometry.Present)
        throw EUsage((o.DesignOrigin.empty() ? std::string("the design") : o.DesignOrigin) +
                     " has no array layout (give --element N:X,Y, or make one in the window)");
    TPatternInputs in = PatternInputsOf(design);
    auto number = [&](const QString& text, const char* name) {
        long double v = 0;
        if (!Platform::TryStrToFloat(text.toStdString(), sep, v))
            throw EUsage(std::string(name) + " " + Quoted(text) + ": not a number");
        return v;
    };
    // The elevation is checked as a number, then written back as text under the same separator, as
    // the pattern inputs hold it.
    if (o.Has("elevation")) {
        const long double elevation = number(o.Last("elevation"), "--elevation");
        in.Elevation = QString::fromStdString(Platform::FormatFixed(0, 6, elevation, sep));
    }
    // Five degrees unless --step is given; a step must be above 0 and at most 360.
    double step = 5.0;
    if (o.Has("step")) {
        step = static_cast<double>(number(o.Last("step"), "--step"));
        if (!(step > 0.0 && step <= 360.0))
            throw EUsage("--step " + Quoted(o.Last("step")) + ": expected degrees above 0, at most 360");
    }
    // Over real ground only when asked for: the design's ground, or the
    // option's over it.
    const bool cut = o.Has("elevation-cut");
    std::optional<Array::TGround> ground;
    // --elevation-cut implies real ground, the design's own unless --ground overrides it.
    if (o.Has("ground") || cut)
        ground = GroundOption(last("ground"), design.Geometry, sep);
    const TPatternResult r = AnalysePattern(in);
    // Bad input reports its first fault; any other status that is not Ok has its own English text.
    if (r.Status == TPatternStatus::BadInput)
        Fail(r.Faults);
    if (r.Status != TPatternStatus::Ok)
        throw EUsage(PatternStatusTextEn(r.Status).toStdString());
    // Over ground the ground figures replace the azimuth output, and the real-cables figures are
    // not computed.
    if (ground) {
        PrintGround(r, *ground, cut, step, o.Format, sep, out);
        return ExitOk;
    }
    // The same figures with the currents the cut lines deliver, when the
    // design gives the feed system what it needs, as the window's second
    // column; the gain then counts the power into the junction.
    std::optional<TPatternResult> real;
    if (const std::optional<TFedDrive> fed = RealCables::FedDrive(design)) {
        TPatternResult a = AnalyseFedDrive(r, *fed);
        // A real-cables analysis that fails is dropped: the row is left out, and JSON's
        // "real_cables" is null.
        if (a.Status == TPatternStatus::Ok)
            real = std::move(a);
    }
    const std::vector<TPatternPoint> points = RelativePatternByBearing(r, step);
    switch (o.Format) {
    case TFormat::Json: {
        // Row 0 holds the design's figures, row 1 the real cables' when present.
        const TTable figures = FiguresTable(r, real, true);
        QJsonObject json = FiguresJson(figures, 0);
        json.insert(QStringLiteral("real_cables"), real ? QJsonValue(FiguresJson(figures, 1)) : QJsonValue());
        json.insert(QStringLiteral("elevation_deg"), r.ElevationDeg);
        json.insert(QStringLiteral("pattern"), JsonRows(PatternTable(points, true)));
        out << JsonText(json);
        break;
    }
    case TFormat::Csv:
        out << CsvTable(FiguresTable(r, real), sep) << "\n" << CsvTable(PatternTable(points), sep);
        break;
    case TFormat::Text:
        out << TextTable(FiguresTable(r, real), sep) << "\n" << TextTable(PatternTable(points), sep);
        break;
    }
    return ExitOk;
}

} // namespace Duna::Cli
