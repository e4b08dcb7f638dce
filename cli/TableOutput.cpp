/*
 * Turns a computed table view into plain text, CSV or JSON, and builds that view from a session
 * with CheckedView. CheckedView turns any arithmetic fault into a usage error that names the
 * failing row, so call it before FormatTable. The formatters do no checks of their own.
 * FormatTable picks the formatter. Each formatter walks rows 1..RowCount and skips unchecked ones.
 * Text and JSON share the RowTexts list of names and member pointers, so their columns come in one
 * order. MachineNumber turns a shown number into a bare field. CSV uses it for every number, and
 * JSON uses it to parse the tolerance.
 */
#include "TableOutput.h"

#include "DesignSource.h"
#include "Options.h"

#include <QJsonArray>
#include <QJsonObject>

#include "XMat.h"

namespace Duna::Cli {

namespace {

const QString RowKey = QStringLiteral("row");

// The window's texts of a row, with their names.
struct TNamedText {
    const char* Name;
    // A pointer to a QString member: view.Rows[r].Texts.*Text reads that column's text from any
    // row.
    QString Eval::TRowTexts::*Text;
};
const TNamedText RowTexts[] = {
    {"E", &Eval::TRowTexts::E},           {"jE", &Eval::TRowTexts::JE},
    {"E_hint", &Eval::TRowTexts::EHint},  {"SWR", &Eval::TRowTexts::SWR},
    {"Rtr", &Eval::TRowTexts::Rtr},       {"Xtr", &Eval::TRowTexts::Xtr},
    {"L_deg", &Eval::TRowTexts::LengthDegrees}, {"L_wl", &Eval::TRowTexts::LengthWavelengths},
};

// Phase is never reduced to a range, so the result can lie outside ±180; pi/2 gives 90.
double Degrees(long double radians) { return static_cast<double>(radians * 180.0L / XMat::Pi); }

std::string Text(const Session::TTableView& view, char sep, const std::optional<QString>& tolerance)
{
    TTable t;
    for (const TNamedText& n : RowTexts)
        t.Columns << QString::fromLatin1(n.Name);
    // Prepended after the loop so "row" becomes the first column, matching the row number pushed
    // first into each cell list.
    t.Columns.prepend(RowKey);
    // Rows are 1-based, so view.Rows is indexed from 1 to RowCount inclusive.
    for (int r = 1; r <= RowCount; ++r) {
        if (!view.Rows[r].Checked)
            continue;
        std::vector<TCell> cells = {r};
        for (const TNamedText& n : RowTexts)
            cells.push_back(view.Rows[r].Texts.*n.Text);
        t.Rows.push_back(cells);
    }
    std::string out;
    // The tolerance line is written only when a search found a solution, and it comes before the
    // table.
    if (tolerance)
        out += "tolerance: " + tolerance->toStdString() + "\n";
    out += TextTable(t, sep);
    TTable parallel;
    parallel.Columns = {QStringLiteral("R_par"), QStringLiteral("X_par")};
    // The parallel impedance is a separate one-row table, set off from the rows by a blank line.
    parallel.Rows.push_back({view.Parallel.R, view.Parallel.X});
    return out + "\n" + TextTable(parallel, sep);
}

// A CSV field as CsvTable writes it, straight into the line.
void AppendField(std::string& line, const QString& text)
{
    line += ',';
    line += CsvField(text).toStdString();
}

// Written line by line, without a TTable between: a batch prints the table
// of every one of its designs.
std::string Csv(const Session::TTableView& view, char sep, const std::optional<QString>& tolerance)
{
    // This header's order must match the appends below: E, jE, the hint's two parts, five texts,
    // the parallel pair, then the tolerance.
    std::string out = "row,E,jE,E_mag,E_deg,SWR,Rtr,Xtr,L_deg,L_wl,R_par,X_par";
    out += tolerance ? ",tolerance\n" : "\n";
    // The parallel pair is the same on every row, so it is converted once.
    const QString parallelR = MachineNumber(view.Parallel.R, sep);
    const QString parallelX = MachineNumber(view.Parallel.X, sep);
    for (int r = 1; r <= RowCount; ++r) {
        if (!view.Rows[r].Checked)
            continue;
        const Eval::TRowTexts& x = view.Rows[r].Texts;
        out += std::to_string(r);
        AppendField(out, MachineNumber(x.E, sep));
        AppendField(out, MachineNumber(x.JE, sep));
        // The hint is the magnitude and the angle two blanks apart.
        const QStringList hint = x.EHint.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A hint with fewer than two parts yields empty fields, so every line keeps the header's
        // column count; "1.23  45.0" gives 1.23 and 45.0.
        for (int i = 0; i < 2; ++i)
            AppendField(out, i < hint.size() ? MachineNumber(hint[i], sep) : QString());
        for (const QString* text : {&x.SWR, &x.Rtr, &x.Xtr, &x.LengthDegrees, &x.LengthWavelengths})
            AppendField(out, MachineNumber(*text, sep));
        AppendField(out, parallelR);
        AppendField(out, parallelX);
        if (tolerance)
            AppendField(out, MachineNumber(*tolerance, sep));
        out += '\n';
    }
    return out;
}

std::string Json(const Session::TTableView& view, char sep, const std::optional<QString>& tolerance)
{
    QJsonArray rows;
    for (int r = 1; r <= RowCount; ++r) {
        const Session::TRowView& v = view.Rows[r];
        if (!v.Checked)
            continue;
        const Eval::TRowTexts& x = v.Texts;
        QJsonObject row{{RowKey, r}};
        for (const TNamedText& n : RowTexts)
            row.insert(QString::fromLatin1(n.Name), x.*n.Text);
        // The length held, and the numbers behind the texts.
        row.insert(QStringLiteral("length"), JsonNumber(v.LineLen));
        row.insert(QStringLiteral("E_value"), JsonNumber(x.W.Re));
        row.insert(QStringLiteral("jE_value"), JsonNumber(x.W.Im));
        row.insert(QStringLiteral("E_mag"), JsonNumber(x.W.Modulus));
        row.insert(QStringLiteral("E_deg"), JsonNumber(Degrees(x.W.Phase)));
        row.insert(QStringLiteral("SWR_value"), JsonNumber(x.Swr));
        row.insert(QStringLiteral("Rtr_value"), JsonNumber(x.Zin.Re));
        row.insert(QStringLiteral("Xtr_value"), JsonNumber(x.Zin.Im));
        // The length in wavelengths times 360 gives degrees: 0.25 becomes 90.
        row.insert(QStringLiteral("L_deg_value"), JsonNumber(v.LineLen * 360.0L));
        row.insert(QStringLiteral("L_wl_value"), JsonNumber(v.LineLen));
        rows.append(row);
    }
    QJsonObject o;
    o.insert(QStringLiteral("rows"), rows);
    o.insert(QStringLiteral("parallel"), QJsonObject{{QStringLiteral("R"), view.Parallel.R},
                                                     {QStringLiteral("X"), view.Parallel.X},
                                                     {QStringLiteral("R_value"), JsonNumber(view.Parallel.Sum.Re)},
                                                     {QStringLiteral("X_value"), JsonNumber(view.Parallel.Sum.Im)}});
    if (tolerance) {
        // "found" and the tolerance keys appear only when a tolerance was given.
        o.insert(QStringLiteral("found"), true);
        o.insert(QStringLiteral("tolerance"), *tolerance);
        o.insert(QStringLiteral("tolerance_value"), JsonNumber(MachineNumber(*tolerance, '.').toDouble()));
    }
    (void)sep;
    return JsonText(o);
}

} // namespace

QString MachineNumber(const QString& text, char sep)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    // Most texts carry sep already: changed, and so copied, only when not.
    const QChar other = QLatin1Char(sep == ',' ? '.' : ',');
    // With sep ',', "12.5" contains '.' and becomes "12,5", while "12,5" is returned unchanged.
    // Any other sep replaces both marks.
    if (t.contains(other) || (sep != ',' && sep != '.'))
        for (QChar& c : t)
            if (c == QLatin1Char(',') || c == QLatin1Char('.'))
                c = QLatin1Char(sep);
    return t;
}

std::string FormatTable(const Session::TTableView& view, TFormat format, char sep, const std::optional<QString>& tolerance)
{
    switch (format) {
    case TFormat::Json:
        return Json(view, sep, tolerance);
    case TFormat::Csv:
        return Csv(view, sep, tolerance);
    case TFormat::Text:
        break;
    }
    // Text is handled after the switch, so any format value not matched above also prints as text.
    return Text(view, sep, tolerance);
}

Session::TTableView CheckedView(const Session::TSession& session, char sep)
{
    // An uncalculated session is rejected before ShowTable runs.
    if (!session.Calculated)
        throw EUsage("row 1 has no drive: the window computes nothing until row 1 has one");
    Session::TTableView view;
    try {
        view = Session::ShowTable(session, sep);
    } catch (const XMat::EMathError& e) {
        // Name the row: the first whose line formula fails, at "OK" (length
        // 0) or at its length, as the window evaluates them.
        for (int r = 1; r <= RowCount; ++r) {
            if (!session.Active(r))
                continue;
            // Each active row is re-evaluated at length 0, then at its own length. The first
            // failure gives the original error's message with the row number. If no row fails, the
            // fault is blamed on the parallel impedance.
            for (const long double length : {0.0L, session.LineLen[r]}) {
                try {
                    Eval::EvaluateRowTexts(session.FeedRows[r], session.LineZ0[r], length, session.CurrentMode, sep);
                } catch (const XMat::EMathError&) {
                    throw EUsage("row " + std::to_string(r) + ": " + e.what());
                }
            }
        }
        throw EUsage(std::string("the parallel impedance: ") + e.what());
    }
    // DoesNotFit is checked only after ShowTable succeeded.
    if (view.DoesNotFit)
        throw EUsage("a value has more than five digits: use realistic values");
    return view;
}

} // namespace Duna::Cli
