#include "ArrayCommands.h"
#include "AnalyzeCommand.h"
#include "CommandLine.h"

#include "document/Document.h"
#include "session/SessionTable.h"
#include "search/ProfilePositions.h"

#include "cutlist/CutLengths.h"
#include "design/DesignJson.h"
#include "drive/DriveImpedance.h"
#include "solver/SolutionLengths.h"
#include "solver/SolutionTable.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Duna::Cli {

namespace {

// "N:VALUE" names row N, a bare "VALUE" every row.
struct TRowValue {
    int Row = 0; // 0: every row
    QString Value;
};

TRowValue SplitRowValue(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {0, text};
    return {ParseRowNumber(text.left(colon)), text.mid(colon + 1)};
}

// The values of an option for every row (index 0) and for each row.
std::array<std::optional<QString>, RowCount + 1> ByRow(const TOptions& o, const char* name)
{
    std::array<std::optional<QString>, RowCount + 1> by{};
    for (const QString& text : o.All(name)) {
        const TRowValue v = SplitRowValue(text);
        by[static_cast<size_t>(v.Row)] = v.Value;
    }
    return by;
}

void Require(bool ok, const char* option, const QString& value, const char* expected)
{
    if (!ok)
        throw EUsage(std::string("--") + option + " " + Quoted(value) + ": expected " + expected);
}

// Where the design came from, for a message about one of its fields.
std::string OriginOf(const TOptions& o) { return o.DesignOrigin.empty() ? std::string("design") : o.DesignOrigin; }

// A value the design gave (no option replaced it): named by its field, with
// its text as the design holds it.
void RequireOfDesign(bool ok, const TOptions& o, const QString& field, const QString& typed, const char* expected)
{
    if (!ok)
        throw EUsage("bad " + OriginOf(o) + ": " + field.toStdString() + " " + Quoted(typed) + ": expected " +
                     expected);
}

const char* const FrequencyRule = "a frequency in MHz above 0 and at most 30000";
const char* const AllowanceRule = "millimetres per line end from 0 to 1000";
const char* const VfRule = "a velocity factor from 0.1 to 1";
const char* const MinimumRule = "a length in metres from 0 to 10000";

QString KnownCables()
{
    QStringList names;
    for (const CutList::TCable& c : CutList::Cables())
        names << c.Name.section(QStringLiteral(" ("), 0, 0);
    return names.join(QStringLiteral(", "));
}

// The cable of a row: per-row options before those for every row; a
// factor typed for the row means the cable "другой".
void SetCable(CutList::TRowCable& row, const std::optional<QString>& cable, const std::optional<QString>& vf,
              char sep, const char* scope)
{
    if (cable && vf)
        throw EUsage(std::string("--cable and --vf both given for ") + scope);
    if (cable) {
        const std::optional<int> index = CutList::FindCable(*cable);
        if (!index)
            throw EUsage("--cable " + Quoted(*cable) + ": unknown cable (known: " + KnownCables().toStdString() + ")");
        row.Cable = *index;
    }
    if (vf) {
        Require(CutList::CheckVelocityFactor(*vf, sep).Ok(), "vf", *vf, "a velocity factor from 0.1 to 1");
        row.Cable = CutList::OtherCable();
        row.Vf = *vf;
    }
}

QJsonValue Number(long double v) { return static_cast<double>(v); }

} // namespace

bool HasCutListOptions(const TOptions& o)
{
    for (const char* name : {"freq", "cable", "vf", "min", "allowance"})
        if (o.Has(name))
            return true;
    return false;
}

// The design's own cut-list section (defaults for a design without one),
// under the command's separator; options win field by field. A value the
// design keeps is checked as strictly as the option that would replace it:
// the window would only hint at it, a script must not get blank fields.
CutList::TCutListSettings CutListSettingsFor(const Design::TDesign& design, const TOptions& o)
{
    const char sep = o.Separator;
    const CutList::TCutListSettings& typed = design.CutListSettings; // as the design holds them
    CutList::TCutListSettings s = Design::WithSeparator(design, sep).CutListSettings;
    s.HalfWaveToAll = s.HalfWaveToAll || o.Has("half-wave");
    if (o.Has("freq")) {
        s.Frequency = o.Last("freq");
        Require(CutList::CheckFrequency(s.Frequency, sep).Ok(), "freq", s.Frequency, FrequencyRule);
    } else {
        RequireOfDesign(CutList::CheckFrequency(s.Frequency, sep).Ok(), o, QStringLiteral("cutList.frequency"),
                        typed.Frequency, FrequencyRule);
    }
    if (o.Has("allowance")) {
        s.Allowance = o.Last("allowance");
        Require(CutList::CheckAllowance(s.Allowance, sep).Ok(), "allowance", s.Allowance, AllowanceRule);
    } else {
        RequireOfDesign(CutList::CheckAllowance(s.Allowance, sep).Ok(), o, QStringLiteral("cutList.allowance"),
                        typed.Allowance, AllowanceRule);
    }
    const auto cables = ByRow(o, "cable");
    const auto vfs = ByRow(o, "vf");
    const auto minimums = ByRow(o, "min");
    for (int r = 1; r <= RowCount; ++r) {
        CutList::TRowCable& row = s.Rows[static_cast<size_t>(r)];
        SetCable(row, cables[0], vfs[0], sep, "every row");
        const std::string scope = "row " + std::to_string(r);
        SetCable(row, cables[static_cast<size_t>(r)], vfs[static_cast<size_t>(r)], sep, scope.c_str());
        for (const auto& minimum : {minimums[0], minimums[static_cast<size_t>(r)]}) {
            if (!minimum)
                continue;
            Require(CutList::CheckMinimumLength(*minimum, sep).Ok(), "min", *minimum, MinimumRule);
            row.MinimumLength = *minimum;
        }
        // What the design keeps for the row: its minimum, and its factor
        // when the cable is "другой" (a listed cable's factor is its own).
        const size_t at = static_cast<size_t>(r);
        const QString field = QStringLiteral("cutList.rows[%1].").arg(r - 1);
        if (!minimums[0] && !minimums[at])
            RequireOfDesign(CutList::CheckMinimumLength(row.MinimumLength, sep).Ok(), o,
                            field + QStringLiteral("minimumLength"), typed.Rows[at].MinimumLength, MinimumRule);
        if (row.Cable == CutList::OtherCable() && !vfs[0] && !vfs[at])
            RequireOfDesign(CutList::CheckVelocityFactor(row.Vf, sep).Ok(), o, field + QStringLiteral("vf"),
                            typed.Rows[at].Vf, VfRule);
    }
    return s;
}

int SolveCommand(const TOptions& o, std::ostream& out)
{
    std::optional<int> top;
    if (o.Has("top")) {
        bool ok = false;
        top = o.Last("top").toInt(&ok);
        Require(ok && *top > 0, "top", o.Last("top"), "a whole number above 0");
    }
    // Metres when the command asks for them or the design carries cut-list
    // data of its own (anything but the untouched defaults).
    const bool physical = HasCutListOptions(o) ||
                          o.Design.CutListSettings != CutList::DefaultSettings(o.Design.Separator);
    const CutList::TCutListSettings cut = CutListSettingsFor(o.Design, o);

    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    CheckedView(session, o.Separator); // what "OK" shows first
    const Session::TSolveAnswer answer = Session::SolveSession(session);
    if (answer.Rows.size() < 2)
        throw EUsage("solutions need at least two checked rows");
    std::vector<Solver::TSolution> solutions = answer.Solutions;
    if (top && static_cast<size_t>(*top) < solutions.size())
        solutions.resize(static_cast<size_t>(*top));

    // The cut list of each solution, as the window "Все решения" shows it.
    CutList::TLineStates tableRows{};
    for (int r = 1; r <= RowCount; ++r)
        tableRows[static_cast<size_t>(r)].Z0 = session.LineZ0[r].Re;
    const Solver::TSolutionCuts cuts = Solver::SolutionCuts(solutions, answer.Rows, tableRows, cut, o.Separator);

    TTable t;
    t.Columns = {QStringLiteral("rank"), QStringLiteral("quality"), QStringLiteral("row"), QStringLiteral("position"),
                 QStringLiteral("L_wl"), QStringLiteral("L_deg")};
    if (physical) {
        t.Columns << QStringLiteral("added");
        if (cuts.HalfWave)
            t.Columns << QStringLiteral("half_wl");
        t.Columns << QStringLiteral("m") << QStringLiteral("cut_m") << QStringLiteral("note");
    }
    // Each solution with real cables, when the design gives the analysis
    // what it needs (the element impedances above all); otherwise the
    // output is what it always was.
    const std::vector<Solver::TSolutionReality> reality =
        Solver::SolutionReality(solutions, answer.Rows, AnalysisDesign(o));
    const bool real = !reality.empty() && !reality.front().Fault;
    if (real)
        t.Columns << QStringLiteral("Zj_re") << QStringLiteral("Zj_im") << QStringLiteral("SWR")
                  << QStringLiteral("cable_m") << QStringLiteral("err_dB_f0") << QStringLiteral("err_deg_f0")
                  << QStringLiteral("err_dB_sweep") << QStringLiteral("err_deg_sweep");
    QJsonArray json;
    for (size_t n = 0; n < solutions.size(); ++n) {
        const Solver::TSolution& s = solutions[n];
        QJsonArray jsonRows;
        for (size_t i = 0; i < answer.Rows.size(); ++i) {
            const int k = s.Positions[i];
            const long double len = Eval::PositionLength(k);
            std::vector<TCell> cells = {int(n + 1),     TFixed{s.Quality, 4},
                                        answer.Rows[i], k,
                                        TFixed{double(len), 4}, TFixed{double(len * 360.0L), 2}};
            QJsonObject row{{QStringLiteral("row"), answer.Rows[i]},
                            {QStringLiteral("position"), k},
                            {QStringLiteral("L_wl"), Number(len)},
                            {QStringLiteral("L_deg"), Number(len * 360.0L)}};
            if (physical) {
                const CutList::TCutLine& line = cuts.Lines[n][i];
                cells.push_back(line.WholeAdded);
                row.insert(QStringLiteral("added"), line.WholeAdded);
                if (cuts.HalfWave) {
                    cells.push_back(TFixed{0.5, 1});
                    row.insert(QStringLiteral("half_wl"), 0.5);
                }
                cells.insert(cells.end(), {line.MetresText, line.CutText, line.Note});
                row.insert(QStringLiteral("m"), line.MetresText);
                row.insert(QStringLiteral("cut_m"), line.CutText);
                row.insert(QStringLiteral("note"), line.Note);
            }
            if (real) {
                const std::vector<TCell> figures = RealityCells(reality[n]);
                cells.insert(cells.end(), figures.begin(), figures.end());
            }
            t.Rows.push_back(cells);
            jsonRows.append(row);
        }
        QJsonObject solution{{QStringLiteral("rank"), int(n + 1)},
                             {QStringLiteral("quality"), s.Quality},
                             {QStringLiteral("rows"), jsonRows}};
        if (real)
            solution.insert(QStringLiteral("feed_system"), RealityJson(reality[n]));
        if (physical) {
            solution.insert(QStringLiteral("frequency"), cuts.FrequencyText);
            solution.insert(QStringLiteral("allowance"), cuts.AllowanceText);
        }
        json.append(solution);
    }

    if (o.Format == TFormat::Json) {
        QJsonArray rows;
        for (const int r : answer.Rows)
            rows.append(r);
        out << JsonText(QJsonObject{{QStringLiteral("rows"), rows},
                                    {QStringLiteral("count"), int(answer.Solutions.size())},
                                    {QStringLiteral("solutions"), json}});
    } else if (o.Format == TFormat::Csv) {
        out << CsvTable(t, o.Separator);
    } else if (answer.Solutions.empty()) {
        out << "no solution\n";
    } else {
        out << "solutions: " << answer.Solutions.size() << "\n" << TextTable(t, o.Separator);
    }
    return answer.Solutions.empty() ? ExitNoSolution : ExitOk;
}

int CutListCommand(const TOptions& o, std::ostream& out)
{
    const CutList::TCutListSettings settings = CutListSettingsFor(o.Design, o);
    const Document::TDocument document = Document::OpenDocument(o.Design);
    const Session::TSession& session = document.Table();
    CheckedView(session, o.Separator);
    CutList::TLineStates lines{};
    for (int r = 1; r <= RowCount; ++r)
        lines[static_cast<size_t>(r)] = {session.Checked[r], session.LineLen[r], session.LineZ0[r].Re};
    const CutList::TCutList list = CutList::MakeCutList(settings, lines, o.Separator);

    if (o.Has("export")) {
        const QString what = o.Last("export");
        if (what == QStringLiteral("text"))
            out << CutList::ExportText(list).toStdString();
        else if (what == QStringLiteral("csv"))
            out << CutList::ExportCsv(list).toStdString();
        else
            Require(false, "export", what, "text|csv");
        return ExitOk;
    }

    TTable t;
    t.Columns = {QStringLiteral("row"), QStringLiteral("cable"), QStringLiteral("VF"),    QStringLiteral("L_deg"),
                 QStringLiteral("L_wl"), QStringLiteral("added"), QStringLiteral("m"),    QStringLiteral("ft_in"),
                 QStringLiteral("ft"),  QStringLiteral("cut_m"), QStringLiteral("note")};
    QJsonArray jsonLines;
    for (const CutList::TCutLine& line : list.Lines) {
        t.Rows.push_back({line.Row, line.Cable, line.VfText, line.DegreesText, line.WavelengthsText, line.WholeAdded,
                          line.MetresText, line.FeetInchesText, line.FeetText, line.CutText, line.Note});
        jsonLines.append(QJsonObject{{QStringLiteral("row"), line.Row},
                                     {QStringLiteral("cable"), line.Cable},
                                     {QStringLiteral("VF"), Number(line.Vf)},
                                     {QStringLiteral("L_wl"), Number(line.Wavelengths)},
                                     {QStringLiteral("L_deg"), Number(line.Wavelengths * 360.0L)},
                                     {QStringLiteral("added"), line.WholeAdded},
                                     {QStringLiteral("reached"), line.Reached},
                                     {QStringLiteral("m"), line.MetresText},
                                     {QStringLiteral("ft_in"), line.FeetInchesText},
                                     {QStringLiteral("ft"), line.FeetText},
                                     {QStringLiteral("cut_m"), line.CutText},
                                     {QStringLiteral("note"), line.Note}});
    }
    if (o.Format == TFormat::Json) {
        out << JsonText(QJsonObject{{QStringLiteral("frequency"), Number(list.Frequency)},
                                    {QStringLiteral("wavelength"), list.WavelengthText},
                                    {QStringLiteral("allowance"), Number(list.Allowance)},
                                    {QStringLiteral("lines"), jsonLines}});
    } else if (o.Format == TFormat::Csv) {
        out << CsvTable(t, o.Separator);
    } else {
        out << "frequency: " << list.FrequencyText.toStdString() << " MHz, wavelength in free space: "
            << list.WavelengthText.toStdString() << " m, allowance: " << list.AllowanceText.toStdString()
            << " mm per line end\n"
            << TextTable(t, o.Separator);
    }
    return ExitOk;
}

namespace {

// "N:R,X" or "I-J:R,X", the fields separated as in --row.
std::pair<QString, Drive::TImpedanceTexts> SplitImpedance(const char* option, const QString& value, char sep)
{
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    const QString rest = value.mid(colon + 1);
    const QChar delimiter = rest.contains(QLatin1Char(';')) || sep == ',' ? QLatin1Char(';') : QLatin1Char(',');
    const QStringList fields = rest.split(delimiter);
    const std::string form = std::string(option) == "self" ? "N:R,X" : "I-J:R,X";
    if (colon < 0 || fields.size() != 2)
        throw EUsage(std::string("--") + option + " " + Quoted(value) + ": expected " + form +
                     (sep == ',' ? " (R and X separated by ';')" : ""));
    return {value.left(colon), {fields[0], fields[1]}};
}

// Which impedances the command line gave; the others are the design's.
struct TGivenImpedances {
    std::array<bool, RowCount + 1> Self{};
    std::array<bool, Drive::PairCount> Mutual{};
};

Drive::TDriveSettings ImpedancesFor(const Design::TDesign& design, const TOptions& o, TGivenImpedances& given)
{
    Drive::TDriveSettings s = Design::WithSeparator(design, o.Separator).DriveSettings;
    for (const QString& v : o.All("self")) {
        const auto [row, z] = SplitImpedance("self", v, o.Separator);
        const int r = ParseRowNumber(row);
        s.Self[static_cast<size_t>(r)] = z;
        given.Self[static_cast<size_t>(r)] = true;
    }
    for (const QString& v : o.All("mutual")) {
        const auto [pair, z] = SplitImpedance("mutual", v, o.Separator);
        const QStringList rows = pair.split(QLatin1Char('-'));
        if (rows.size() != 2)
            throw EUsage("--mutual " + Quoted(v) + ": expected I-J:R,X");
        const int i = ParseRowNumber(rows[0]);
        const int j = ParseRowNumber(rows[1]);
        if (i == j)
            throw EUsage("--mutual " + Quoted(v) + ": a pair needs two different rows");
        s.MutualOf(i, j) = z;
        given.Mutual[static_cast<size_t>(Drive::PairIndex(i, j))] = true;
    }
    return s;
}

// A text of the drive that did not read, named where the user wrote it: the
// option, or the design's field (a design file's "drive.self[0].r"); an
// impedance nobody gave is asked for by its option.
std::string FieldFault(const Drive::TFieldFault& f, const TOptions& o, const TGivenImpedances& given)
{
    const std::string row = std::to_string(f.Row);
    const bool empty = f.Fault == Drive::TTextFault::Empty;
    const std::string problem = empty ? " is missing" : " is not a number";
    const bool self = f.Field == Drive::TField::SelfR || f.Field == Drive::TField::SelfX;
    const bool r = f.Field == Drive::TField::SelfR || f.Field == Drive::TField::MutualR;
    switch (f.Field) {
    case Drive::TField::Magnitude:
        return "row " + row + ": the current's magnitude" + problem;
    case Drive::TField::Phase:
        return "row " + row + ": the current's phase" + problem;
    default:
        break;
    }
    const std::string option = self ? "--self " + row : "--mutual " + row + "-" + std::to_string(f.Other);
    const std::string part = r ? "R" : "X";
    const bool byOption = self ? given.Self[static_cast<size_t>(f.Row)]
                               : given.Mutual[static_cast<size_t>(Drive::PairIndex(f.Row, f.Other))];
    if (byOption || o.DesignOrigin.empty())
        return option + ": " + part + problem;
    const QString field = self ? QStringLiteral("drive.self[%1].").arg(f.Row - 1)
                               : QStringLiteral("drive.mutual.%1-%2.").arg(f.Row).arg(f.Other);
    const QString key = r ? QStringLiteral("r") : QStringLiteral("x");
    if (empty)
        return option + ": " + part + " is missing: " + (field + key).toStdString() + " of the " + o.DesignOrigin +
               " is empty";
    const Drive::TImpedanceTexts& typed =
        self ? o.Design.DriveSettings.Self[static_cast<size_t>(f.Row)] : o.Design.DriveSettings.MutualOf(f.Row, f.Other);
    return "bad " + o.DesignOrigin + ": " + (field + key).toStdString() + " " + Quoted(r ? typed.R : typed.X) +
           ": expected a number of ohms";
}

} // namespace

// The design's own impedance texts under the command's separator; options
// win pair by pair.
Drive::TDriveSettings DriveSettingsFor(const Design::TDesign& design, const TOptions& o)
{
    TGivenImpedances given;
    return ImpedancesFor(design, o, given);
}

int DriveCommand(const TOptions& o, std::ostream& out)
{
    // The table's texts under the command's separator, as the window reads
    // them under the one in force.
    const Design::TDesign design = Design::WithSeparator(o.Design, o.Separator);
    TGivenImpedances given;
    const Drive::TDriveSettings settings = ImpedancesFor(o.Design, o, given);
    if (!design.CurrentMode)
        throw EUsage("drive impedances need the element currents: the design drives voltages (use --mode current)");
    const std::vector<Drive::TElementTexts> elements = Drive::ElementsOf(design);
    if (elements.size() < 2)
        throw EUsage("drive impedances need at least two elements (rows whose magnitude is not 0)");
    // An element is a row whose magnitude is not the text "0": "0.0" is
    // one, and Z_i = sum of Z_ij I_j / I_i has no value for it.
    for (const Drive::TElementTexts& e : elements) {
        long double magnitude = 1;
        if (Drive::ReadNumber(e.Magnitude, o.Separator, magnitude) == Drive::TTextFault::None && magnitude == 0)
            throw EUsage("element " + std::to_string(e.Row) + ": zero current (magnitude " + Quoted(e.Magnitude) +
                         "): its drive impedance Z = sum of Z_ij I_j / I_i has no value");
    }
    const Drive::TDriveOutcome outcome = Drive::EvaluateDrive(elements, settings, o.Separator);
    if (!outcome.Faults.empty())
        throw EUsage(FieldFault(outcome.Faults.front(), o, given));

    TTable t;
    t.Columns = {QStringLiteral("row"),   QStringLiteral("R"),     QStringLiteral("X"),
                 QStringLiteral("power"), QStringLiteral("share"), QStringLiteral("note")};
    QJsonArray jsonElements;
    for (const Drive::TElementResult& e : outcome.Elements) {
        const QString note = e.ReturnsPower ? QStringLiteral("returns power")
                             : !e.FitsTable ? QStringLiteral("too large for the table")
                                            : QString();
        t.Rows.push_back({e.Row, e.RText, e.XText, e.PowerText, e.ShareText, note});
        QJsonObject element{{QStringLiteral("row"), e.Row},
                            {QStringLiteral("R"), e.RText},
                            {QStringLiteral("X"), e.XText},
                            {QStringLiteral("Z_re"), Number(e.Z.Re)},
                            {QStringLiteral("Z_im"), Number(e.Z.Im)},
                            {QStringLiteral("power"), Number(e.Power)},
                            {QStringLiteral("returns_power"), e.ReturnsPower},
                            {QStringLiteral("fits_table"), e.FitsTable}};
        if (e.SharePercent)
            element.insert(QStringLiteral("share"), Number(*e.SharePercent));
        jsonElements.append(element);
    }
    if (o.Format == TFormat::Json)
        out << JsonText(QJsonObject{{QStringLiteral("elements"), jsonElements},
                                    {QStringLiteral("total_power"), Number(outcome.TotalPower)}});
    else if (o.Format == TFormat::Csv)
        out << CsvTable(t, o.Separator);
    else
        out << TextTable(t, o.Separator);
    return ExitOk;
}

} // namespace Duna::Cli
