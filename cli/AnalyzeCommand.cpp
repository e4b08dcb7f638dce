/*
 * Runs the "analyze" command: it builds a design from the options, sets up its feed system, works
 * that system forward at f0 with its match and sweep, and prints the result as JSON, CSV or text.
 * AnalysisDesign lays the command's options over the design; Analyze turns that design into a
 * TAnalyzed, or throws EUsage on the first setup fault or on a network with no answer at f0. Every
 * table and JSON builder reads the same TAnalyzed and walks Setup.Rows, Setup.Lines and the f0
 * results with one shared index, so all of them need one entry per row. RealityCells and
 * RealityJson sit outside the anonymous namespace and format a solver solution's figures with real
 * cables.
 */
#include "AnalyzeCommand.h"

#include "ArrayCommands.h"
#include "CommandLine.h"
#include "InputErrors.h"
#include "NecCommands.h"
#include "RowOptions.h"

#include "design/DesignJson.h"
#include "feedsystem/FeedSystemSetup.h"
#include "geometry/ArrayGeometry.h"
#include "numbers/NumberText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <numbers>

namespace Duna::Cli {

namespace {

using namespace FeedSystem;

// Wraps JsonNumber so the builders below can pass long double values straight in.
QJsonValue Number(long double v) { return JsonNumber(v); }
// The angle of z in degrees, narrowed to double; for example 0+1i gives 90 and -1+0i gives 180.
double Deg(Complex z) { return double(std::arg(z) * 180.0L / std::numbers::pi_v<long double>); }

// Indexed by int(l.Source) in the line builders, so its order must follow that enumeration: cable,
// typed, lossless.
const char* const SourceNames[] = {"cable", "typed", "lossless"};

// X is null for an absent part. Only a present part gets a value, keyed "uH" for an inductor and
// "pF" otherwise.
QJsonObject PartJson(const TReactance& p)
{
    QJsonObject o{{QStringLiteral("X"), p.Absent ? QJsonValue() : Number(p.X)}};
    if (!p.Absent)
        o.insert(p.Inductor ? QStringLiteral("uH") : QStringLiteral("pF"), Number(p.Value));
    return o;
}

// Writes an explicit "+" only for positive reactance. The value is shown to 4 places for an
// inductor and 1 for a capacitor.
std::string PartText(const TReactance& p, char sep)
{
    if (p.Absent)
        return "none";
    return (p.X > 0 ? "+" : "") + NumberText(double(p.X), 3, sep).toStdString() + " ohm (" +
           NumberText(double(p.Value), p.Inductor ? 4 : 1, sep).toStdString() + (p.Inductor ? " uH)" : " pF)");
}

// Held breaks out to the shared return below, which also covers any value outside the listed
// cases.
const char* SweepSourceWords(TImpedanceSource source)
{
    switch (source) {
    case TImpedanceSource::Held:
        break;
    case TImpedanceSource::Geometry:
        return "from the geometry at each frequency";
    case TImpedanceSource::Measurements:
        return "from the measurement files at each frequency";
    }
    return "held at their f0 values";
}

} // namespace

// The cut list and drive settings are merged first, because the NEC branch reads the merged
// cut-list frequency as f0.
Design::TDesign AnalysisDesign(const TOptions& o)
{
    const char sep = o.Separator;
    Design::TDesign d = Design::WithSeparator(o.Design, sep);
    d.CutListSettings = CutListSettingsFor(o.Design, o);
    d.DriveSettings = DriveSettingsFor(o.Design, o);
    if (o.Has("impedances")) {
        // The engine's matrix at f0 in the impedance window's place, as the
        // window's transfer puts it; --self and --mutual still win.
        if (o.Last("impedances") != QStringLiteral("nec"))
            throw EUsage("--impedances " + Quoted(o.Last("impedances")) + ": expected nec");
        long double f0 = 0;
        Platform::TryStrToFloat(d.CutListSettings.Frequency.toStdString(), sep, f0);
        // This starts again from the bare option design rather than d. DriveSettingsFor on the
        // next lines then reapplies --self and --mutual over the engine's matrix, so those options
        // override it.
        Design::TDesign withNec = Design::WithSeparator(o.Design, sep);
        withNec.DriveSettings = Geometry::WithImpedances(withNec.DriveSettings, NecMatrixAt(o, withNec, double(f0)), sep);
        d.DriveSettings = DriveSettingsFor(withNec, o);
    }
    Design::TFeedSystemSettings& f = d.FeedSystem;
    if (o.Has("lossless"))
        for (Design::TLineLoss& l : f.Loss)
            l = {Design::TLossSource::Lossless, QString()};
    for (const QString& text : o.All("loss")) {
        const TRowOption loss = ParseRowOption(RowForms::Loss, text, sep);
        if (loss.Row == 0)
            for (Design::TLineLoss& l : f.Loss)
                l = {Design::TLossSource::Typed, loss.Value};
        else
            f.Loss[size_t(loss.Row)] = {Design::TLossSource::Typed, loss.Value};
    }
    if (o.Has("sweep")) {
        // Only the number of parts is checked here; the three texts are stored as they are.
        const QStringList parts = o.Last("sweep").split(QLatin1Char(':'));
        if (parts.size() != 3)
            throw EUsage("--sweep " + Quoted(o.Last("sweep")) + ": expected F1:F2:N (MHz, MHz, points)");
        f.SweepFrom = parts[0];
        f.SweepTo = parts[1];
        f.SweepPoints = parts[2];
    }
    return d;
}

namespace {

// A design's feed system worked forward at f0, with its match and sweep.
struct TAnalyzed {
    TSystemSetup Setup;
    TAnalysis Analysis;
    const TNetworkResult& AtF0() const { return Analysis.AtF0; }
    bool Voltage() const { return Setup.System.VoltageMode; }
};

TAnalyzed Analyze(const TOptions& o)
{
    // Analysis stays empty until the setup passes, and only the first fault is reported.
    TAnalyzed a{SetupFromDesign(AnalysisDesign(o)), {}};
    if (!a.Setup.Ok())
        throw EUsage(FaultTextEnglish(a.Setup.Faults.front()));
    a.Analysis = Analyse(a.Setup);
    // A failed f0 network stops the command, while failed sweep points are only blanked in
    // SweepTable.
    if (!a.Analysis.AtF0.Ok())
        throw EUsage(OutcomeTextEnglish(a.Analysis.AtF0.Outcome));
    return a;
}

// Each element: the design's and the actual current (voltage in voltage
// mode), the errors, the drive impedance and the share of the power.
TTable ElementsTable(const TAnalyzed& a)
{
    TTable t;
    t.Columns = {QStringLiteral("row"),       QStringLiteral("design_mag"), QStringLiteral("design_deg"),
                 QStringLiteral("mag"),       QStringLiteral("deg"),        QStringLiteral("error_dB"),
                 QStringLiteral("error_deg"), QStringLiteral("R"),          QStringLiteral("X"),
                 QStringLiteral("power_pct"), QStringLiteral("note")};
    for (size_t i = 0; i < a.Setup.Rows.size(); ++i) {
        // Elements, Design and Rows share the index i, so each vector must hold one entry per row.
        const TElementResult& e = a.AtF0().Elements[i];
        const Complex design = a.Setup.System.Design[i];
        // In voltage mode the design values are voltages, so the element voltage is compared
        // instead of the current.
        const Complex actual = a.Voltage() ? e.Voltage : e.Current;
        // The drive impedance is V/I at the element; for example V=10+0i and I=0.2+0i give 50+0i
        // ohm.
        const Complex z = e.Voltage / e.Current;
        const QString note = e.PowerNegative ? QStringLiteral("returns power") : QString();
        t.Rows.push_back({a.Setup.Rows[i], TFixed{double(std::abs(design)), 4}, TFixed{Deg(design), 3},
                          TFixed{double(std::abs(actual)), 4}, TFixed{Deg(actual), 3}, TFixed{double(e.ErrorDb), 4},
                          TFixed{double(e.ErrorDeg), 3}, TFixed{double(z.real()), 3}, TFixed{double(z.imag()), 3},
                          TFixed{double(e.PowerShare * 100), 3}, note});
    }
    return t;
}

// The same in JSON: the share as a fraction, the sign of the power as a
// flag.
QJsonArray ElementsJson(const TAnalyzed& a)
{
    QJsonArray elements;
    for (size_t i = 0; i < a.Setup.Rows.size(); ++i) {
        const TElementResult& e = a.AtF0().Elements[i];
        const Complex design = a.Setup.System.Design[i];
        const Complex actual = a.Voltage() ? e.Voltage : e.Current;
        const Complex z = e.Voltage / e.Current;
        // Unlike the table, the JSON keeps power_share as a fraction and gives returns_power as a
        // boolean in place of a note text.
        elements.append(QJsonObject{{QStringLiteral("row"), a.Setup.Rows[i]},
                                    {QStringLiteral("design_mag"), Number(std::abs(design))},
                                    {QStringLiteral("design_deg"), Deg(design)},
                                    {QStringLiteral("mag"), Number(std::abs(actual))},
                                    {QStringLiteral("deg"), Deg(actual)},
                                    {QStringLiteral("error_dB"), Number(e.ErrorDb)},
                                    {QStringLiteral("error_deg"), Number(e.ErrorDeg)},
                                    {QStringLiteral("R"), Number(z.real())},
                                    {QStringLiteral("X"), Number(z.imag())},
                                    {QStringLiteral("power_share"), Number(e.PowerShare)},
                                    {QStringLiteral("returns_power"), e.PowerNegative}});
    }
    return elements;
}

// Each line: its cable, where its loss comes from, its length and loss.
// The line of an element that returns power: its loss is a share of the
// junction's power, and it has no loss in dB.
TTable LinesTable(const TAnalyzed& a)
{
    TTable t;
    t.Columns = {QStringLiteral("row"),     QStringLiteral("cable"),   QStringLiteral("loss"),
                 QStringLiteral("dB_100m"), QStringLiteral("added"),   QStringLiteral("half_wl"),
                 QStringLiteral("m"),       QStringLiteral("loss_dB"), QStringLiteral("loss_pct"),
                 QStringLiteral("note")};
    for (size_t i = 0; i < a.Setup.Rows.size(); ++i) {
        const TLineSetup& l = a.Setup.Lines[i];
        const TLineResult& lr = a.AtF0().Lines[i];
        const QString lineNote = lr.ElementReturnsPower ? QStringLiteral("element returns power") : QString();
        // HalfWave is printed as 0.5 or 0.0 so the column always holds a number.
        t.Rows.push_back({l.Row, l.Cable, QString::fromLatin1(SourceNames[int(l.Source)]),
                          TFixed{double(l.DbPer100m), 4}, l.WholeAdded, TFixed{l.HalfWave ? 0.5 : 0.0, 1},
                          TFixed{double(l.Metres), 3}, TFixed{double(lr.LossDb), 4},
                          TFixed{double(lr.LossFraction * 100), 3}, lineNote});
    }
    return t;
}

QJsonArray LinesJson(const TAnalyzed& a)
{
    QJsonArray lines;
    for (size_t i = 0; i < a.Setup.Rows.size(); ++i) {
        const TLineSetup& l = a.Setup.Lines[i];
        const TLineResult& lr = a.AtF0().Lines[i];
        lines.append(QJsonObject{{QStringLiteral("row"), l.Row},
                                 {QStringLiteral("cable"), l.Cable},
                                 {QStringLiteral("loss"), QString::fromLatin1(SourceNames[int(l.Source)])},
                                 {QStringLiteral("dB_100m"), Number(l.DbPer100m)},
                                 {QStringLiteral("added"), l.WholeAdded},
                                 {QStringLiteral("half_wl"), l.HalfWave},
                                 {QStringLiteral("m"), Number(l.Metres)},
                                 {QStringLiteral("wavelengths"), Number(a.Setup.System.Lines[i].Wavelengths)},
                                 {QStringLiteral("loss_dB"), Number(lr.LossDb)},
                                 {QStringLiteral("loss_fraction"), Number(lr.LossFraction)},
                                 {QStringLiteral("element_returns_power"), lr.ElementReturnsPower}});
    }
    return lines;
}

// Each frequency of the sweep: every element's errors and the junction;
// blank where the network has no answer there.
TTable SweepTable(const TAnalyzed& a)
{
    TTable t;
    // For rows 1 and 2 the columns are MHz, dB_1, deg_1, dB_2, deg_2, Rj, Xj and SWR.
    t.Columns << QStringLiteral("MHz");
    for (const int row : a.Setup.Rows)
        t.Columns << QStringLiteral("dB_%1").arg(row) << QStringLiteral("deg_%1").arg(row);
    t.Columns << QStringLiteral("Rj") << QStringLiteral("Xj") << QStringLiteral("SWR");
    for (const TNetworkResult& p : a.Analysis.Sweep) {
        std::vector<TCell> cells{TFixed{double(p.MHz), 6}};
        for (size_t i = 0; i < a.Setup.Rows.size(); ++i) {
            // A point with no answer still gets a row, with blank cells, so every row keeps the
            // header's column count.
            if (p.Ok())
                cells.insert(cells.end(),
                             {TFixed{double(p.Elements[i].ErrorDb), 4}, TFixed{double(p.Elements[i].ErrorDeg), 3}});
            else
                cells.insert(cells.end(), {QString(), QString()});
        }
        if (p.Ok())
            cells.insert(cells.end(),
                         {TFixed{double(p.Zj.real()), 3}, TFixed{double(p.Zj.imag()), 3}, TFixed{double(p.Swr), 3}});
        else
            cells.insert(cells.end(), {QString(), QString(), QString()});
        t.Rows.push_back(cells);
    }
    return t;
}

TTable JunctionTable(const TAnalyzed& a)
{
    const TNetworkResult& r = a.AtF0();
    TTable t;
    t.Columns = {QStringLiteral("MHz"), QStringLiteral("Rj"), QStringLiteral("Xj"), QStringLiteral("SWR"),
                 QStringLiteral("lines_loss_pct"), QStringLiteral("cable_m")};
    // Always a single row: the f0 figures plus the total cut length from the setup.
    t.Rows.push_back({TFixed{double(a.Setup.System.F0), 6}, TFixed{double(r.Zj.real()), 3},
                      TFixed{double(r.Zj.imag()), 3}, TFixed{double(r.Swr), 3},
                      TFixed{double(r.LinesLossShare * 100), 3}, TFixed{double(a.Setup.TotalCutMetres), 3}});
    return t;
}

QJsonObject JunctionJson(const TAnalyzed& a)
{
    const TNetworkResult& r = a.AtF0();
    return {{QStringLiteral("Zj_re"), Number(r.Zj.real())},
            {QStringLiteral("Zj_im"), Number(r.Zj.imag())},
            {QStringLiteral("SWR"), Number(r.Swr)},
            {QStringLiteral("lines_loss_fraction"), Number(r.LinesLossShare)},
            {QStringLiteral("cable_m"), Number(a.Setup.TotalCutMetres)}};
}

// Both L-networks that match the junction to 50 ohms (none when there is
// no match).
TTable MatchTable(const TLMatch& m, char sep)
{
    TTable t;
    t.Columns = {QStringLiteral("solution"), QStringLiteral("series_X"), QStringLiteral("series"),
                 QStringLiteral("shunt_X"), QStringLiteral("shunt")};
    // With no match the table keeps its header and has no rows.
    if (!m.Ok())
        return t;
    auto partCell = [sep](const TReactance& p) -> TCell {
        if (p.Absent)
            return QStringLiteral("none");
        return QString::fromStdString(PartText(p, sep));
    };
    for (size_t k = 0; k < m.Solutions.size(); ++k) {
        const TLSolution& s = m.Solutions[k];
        // The solution number counts from 1. An absent shunt leaves its reactance cell blank, and
        // partCell prints "none" for it.
        t.Rows.push_back({int(k + 1), TFixed{double(s.Series.X), 3}, partCell(s.Series),
                          s.Shunt.Absent ? TCell(QString()) : TCell(TFixed{double(s.Shunt.X), 3}), partCell(s.Shunt)});
    }
    return t;
}

QJsonObject MatchJson(const TLMatch& m)
{
    QJsonArray solutions;
    if (m.Ok())
        for (const TLSolution& s : m.Solutions)
            solutions.append(
                QJsonObject{{QStringLiteral("series"), PartJson(s.Series)}, {QStringLiteral("shunt"), PartJson(s.Shunt)}});
    // "solutions" is always present and empty on failure. series_at_junction appears only on
    // success, and error only on failure.
    QJsonObject matching{{QStringLiteral("solutions"), solutions}};
    if (m.Ok())
        matching.insert(QStringLiteral("series_at_junction"), m.SeriesAtJunction);
    else
        matching.insert(QStringLiteral("error"), QString::fromLatin1(MatchOutcomeTextEnglish(m.Outcome)));
    return matching;
}

void PrintJson(const TAnalyzed& a, std::ostream& out)
{
    // An empty reason becomes a JSON null for impedances_note.
    const std::string heldWhy = HeldReasonTextEnglish(a.Setup.Impedances);
    out << JsonText(QJsonObject{
        {QStringLiteral("frequency"), Number(a.Setup.System.F0)},
        {QStringLiteral("compares"), a.Voltage() ? QStringLiteral("voltage") : QStringLiteral("current")},
        {QStringLiteral("elements"), ElementsJson(a)},
        {QStringLiteral("lines"), LinesJson(a)},
        {QStringLiteral("junction"), JunctionJson(a)},
        {QStringLiteral("matching"), MatchJson(a.Analysis.Match)},
        {QStringLiteral("impedances_held"), a.Setup.ImpedancesHeld()},
        {QStringLiteral("impedances_source"), QString::fromLatin1(SourceName(a.Setup.Impedances.Source))},
        {QStringLiteral("impedances_note"), heldWhy.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(heldWhy))},
        {QStringLiteral("sweep"), JsonRows(SweepTable(a))}});
}

// One table after the other, a blank line between.
void PrintCsv(const TAnalyzed& a, char sep, std::ostream& out)
{
    // The five tables go out in a fixed order, each separated by a blank line; all of them use sep
    // as the CSV separator.
    out << CsvTable(ElementsTable(a), sep) << "\n" << CsvTable(LinesTable(a), sep) << "\n"
        << CsvTable(JunctionTable(a), sep) << "\n" << CsvTable(MatchTable(a.Analysis.Match, sep), sep) << "\n"
        << CsvTable(SweepTable(a), sep);
}

void PrintText(const TAnalyzed& a, char sep, std::ostream& out)
{
    const TLMatch& m = a.Analysis.Match;
    out << "frequency: " << NumberText(double(a.Setup.System.F0), 4, sep).toStdString() << " MHz";
    if (a.Voltage())
        out << " (the design drives voltages: element voltages V = Z I are compared)";
    out << "\n\nelements:\n" << TextTable(ElementsTable(a), sep) << "\nlines:\n" << TextTable(LinesTable(a), sep)
        << "\njunction:\n" << TextTable(JunctionTable(a), sep) << "\nmatching to 50 ohm";
    // The wording follows SeriesAtJunction, which tells on which side of the match the series part
    // sits.
    if (m.Ok())
        out << " (" << (m.SeriesAtJunction ? "series element at the junction, shunt on the 50-ohm side"
                                           : "shunt element at the junction, series on the 50-ohm side")
            << "):\n" << TextTable(MatchTable(m, sep), sep);
    else
        out << ": " << MatchOutcomeTextEnglish(m.Outcome) << "\n";
    out << "\nsweep (element impedances " << SweepSourceWords(a.Setup.Impedances.Source) << "):\n";
    // The note line is printed only when there is a reason to give.
    if (const std::string heldWhy = HeldReasonTextEnglish(a.Setup.Impedances); !heldWhy.empty())
        out << "note: " << heldWhy << "\n";
    out << TextTable(SweepTable(a), sep);
}

} // namespace

int AnalyzeCommand(const TOptions& o, std::ostream& out)
{
    // Analyze throws EUsage on bad input, so whenever this function returns, it returns ExitOk.
    const TAnalyzed a = Analyze(o);
    switch (o.Format) {
    case TFormat::Json:
        PrintJson(a, out);
        break;
    case TFormat::Csv:
        PrintCsv(a, o.Separator, out);
        break;
    case TFormat::Text:
        PrintText(a, o.Separator, out);
        break;
    }
    return ExitOk;
}

// A solution with real cables: blank fields where there is no figure.
std::vector<TCell> RealityCells(const Solver::TSolutionReality& r)
{
    // Eight blanks, matching the six f0 cells plus the two sweep cells of a result that worked.
    if (!r.Ok())
        return std::vector<TCell>(8, QString());
    std::vector<TCell> cells = {TFixed{double(r.Zj.real()), 3}, TFixed{double(r.Zj.imag()), 3},
                                TFixed{double(r.Swr), 3},       TFixed{double(r.CableMetres), 3},
                                TFixed{double(r.AtF0.Db), 4},   TFixed{double(r.AtF0.Deg), 3}};
    if (r.OverSweep.Ok)
        cells.insert(cells.end(), {TFixed{double(r.OverSweep.Db), 4}, TFixed{double(r.OverSweep.Deg), 3}});
    else
        cells.insert(cells.end(), {QString(), QString()});
    return cells;
}

QJsonObject RealityJson(const Solver::TSolutionReality& r)
{
    // A failed result gives only the error text and none of the figures.
    if (!r.Ok())
        return {{QStringLiteral("error"), QString::fromLatin1(OutcomeTextEnglish(r.Outcome))}};
    QJsonObject o{{QStringLiteral("Zj_re"), Number(r.Zj.real())},  {QStringLiteral("Zj_im"), Number(r.Zj.imag())},
                  {QStringLiteral("SWR"), Number(r.Swr)},          {QStringLiteral("cable_m"), Number(r.CableMetres)},
                  {QStringLiteral("err_dB_f0"), Number(r.AtF0.Db)}, {QStringLiteral("err_deg_f0"), Number(r.AtF0.Deg)}};
    // The sweep keys are present only when the sweep figures worked.
    if (r.OverSweep.Ok) {
        o.insert(QStringLiteral("err_dB_sweep"), Number(r.OverSweep.Db));
        o.insert(QStringLiteral("err_deg_sweep"), Number(r.OverSweep.Deg));
    }
    return o;
}

} // namespace Duna::Cli
