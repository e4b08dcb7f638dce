#include "ArrayCommands.h"
#include "AnalyzeCommand.h"
#include "CommandLine.h"
#include "RowOptions.h"

#include "document/Document.h"
#include "session/SessionTable.h"
#include "search/ProfilePositions.h"

#include "cutlist/CutLengths.h"
#include "design/DesignJson.h"
#include "drive/DriveImpedance.h"
#include "geometry/Reach.h"
#include "solver/SolutionLengths.h"
#include "solver/SolutionTable.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Duna::Cli {

namespace {

// The values of an option for every row (index 0) and for each row.
std::array<std::optional<QString>, RowCount + 1> ByRow(const TOptions& o, const TRowOptionForm& form)
{
    std::array<std::optional<QString>, RowCount + 1> by{};
    for (const QString& text : o.All(form.Option)) {
        const TRowOption v = ParseRowOption(form, text, o.Separator);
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

const char* const FrequencyRule = CutList::LimitOf(CutList::TCutInput::Frequency).RuleEn;
const char* const AllowanceRule = CutList::LimitOf(CutList::TCutInput::Allowance).RuleEn;
const char* const VfRule = CutList::LimitOf(CutList::TCutInput::VelocityFactor).RuleEn;
const char* const MinimumRule = CutList::LimitOf(CutList::TCutInput::MinimumLength).RuleEn;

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
        Require(CutList::CheckVelocityFactor(*vf, sep).Ok(), "vf", *vf, VfRule);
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
    const auto cables = ByRow(o, RowForms::Cable);
    const auto vfs = ByRow(o, RowForms::Vf);
    const auto minimums = ByRow(o, RowForms::Minimum);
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
    // A layout whose texts do not read cannot say how far a line must
    // reach; it matters only for a row with no minimum of its own.
    const Geometry::TReach reach = Geometry::ReachOf(Design::WithSeparator(design, sep).Geometry, s.Frequency, sep);
    for (int r = 1; r <= reach.Count; ++r)
        if (!reach.Minimums[static_cast<size_t>(r)].Hint.isEmpty() &&
            s.Rows[static_cast<size_t>(r)].MinimumLength.trimmed().isEmpty())
            throw EUsage("bad " + OriginOf(o) + ": the layout gives no line minimum: " + reach.FaultEn.toStdString());
    return s;
}

CutList::TGeometricMinimums GeometricMinimumsFor(const Design::TDesign& design,
                                                 const CutList::TCutListSettings& settings, const TOptions& o)
{
    return Geometry::ReachOf(Design::WithSeparator(design, o.Separator).Geometry, settings.Frequency, o.Separator)
        .Minimums;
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
    const CutList::TCutList list = CutList::MakeCutList(settings, lines, o.Separator, GeometricMinimumsFor(o.Design, settings, o));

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
    for (const CutList::TCutLine& line : list.Lines)
        t.Rows.push_back({line.Row, line.Cable, line.VfText, line.DegreesText, line.WavelengthsText, line.WholeAdded,
                          line.MetresText, line.FeetInchesText, line.FeetText, line.CutText, line.Note});
    if (o.Format == TFormat::Json) {
        // The table's cells, but the numbers behind the factor and the
        // lengths, and whether the minimum was reached.
        QJsonArray jsonLines;
        for (size_t i = 0; i < list.Lines.size(); ++i) {
            const CutList::TCutLine& line = list.Lines[i];
            QJsonObject json = JsonObject(t, i);
            json.insert(QStringLiteral("VF"), Number(line.Vf));
            json.insert(QStringLiteral("L_wl"), Number(line.Wavelengths));
            json.insert(QStringLiteral("L_deg"), Number(line.Wavelengths * 360.0L));
            json.insert(QStringLiteral("reached"), line.Reached);
            jsonLines.append(json);
        }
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

// Which impedances the command line gave; the others are the design's.
struct TGivenImpedances {
    std::array<bool, RowCount + 1> Self{};
    std::array<bool, Drive::PairCount> Mutual{};
};

Drive::TDriveSettings ImpedancesFor(const Design::TDesign& design, const TOptions& o, TGivenImpedances& given)
{
    Drive::TDriveSettings s = Design::WithSeparator(design, o.Separator).DriveSettings;
    for (const QString& v : o.All("self")) {
        const TRowOption self = ParseRowOption(RowForms::Self, v, o.Separator);
        s.Self[static_cast<size_t>(self.Row)] = {self.Fields[0], self.Fields[1]};
        given.Self[static_cast<size_t>(self.Row)] = true;
    }
    for (const QString& v : o.All("mutual")) {
        const TRowOption pair = ParseRowOption(RowForms::Mutual, v, o.Separator);
        s.MutualOf(pair.Row, pair.Other) = {pair.Fields[0], pair.Fields[1]};
        given.Mutual[static_cast<size_t>(Drive::PairIndex(pair.Row, pair.Other))] = true;
    }
    return s;
}

// A text of the drive that did not read, named where the user wrote it: the
// option, or the design's field (a design file's "drive.self[0].r"); an
// impedance nobody gave is asked for by its option.
std::string FieldFault(const Drive::TFieldFault& f, const TOptions& o, const TGivenImpedances& given)
{
    const bool empty = f.Fault == Drive::TTextFault::Empty;
    const bool self = f.Field == Drive::TField::SelfR || f.Field == Drive::TField::SelfX;
    const bool r = f.Field == Drive::TField::SelfR || f.Field == Drive::TField::MutualR;
    const std::string said = Elements::FaultTextEn(f, Elements::TForm::DriveCommand).toStdString();
    if (f.Field == Drive::TField::Magnitude || f.Field == Drive::TField::Phase)
        return said;
    const bool byOption = self ? given.Self[static_cast<size_t>(f.Row)]
                               : given.Mutual[static_cast<size_t>(Drive::PairIndex(f.Row, f.Other))];
    if (byOption || o.DesignOrigin.empty())
        return said;
    const QString field = self ? QStringLiteral("drive.self[%1].").arg(f.Row - 1)
                               : QStringLiteral("drive.mutual.%1-%2.").arg(f.Row).arg(f.Other);
    const QString key = r ? QStringLiteral("r") : QStringLiteral("x");
    if (empty)
        return said + ": " + (field + key).toStdString() + " of the " + o.DesignOrigin + " is empty";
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
    for (const Drive::TElementResult& e : outcome.Elements) {
        const QString note = e.ReturnsPower ? QStringLiteral("returns power")
                             : !e.FitsTable ? QStringLiteral("too large for the table")
                                            : QString();
        t.Rows.push_back({e.Row, e.RText, e.XText, e.PowerText, e.ShareText, note});
    }
    if (o.Format == TFormat::Json) {
        // The row and the texts of R and X from the table; the numbers
        // behind them, the power and its share, and the flags the note
        // tells.
        QJsonArray jsonElements;
        for (size_t i = 0; i < outcome.Elements.size(); ++i) {
            const Drive::TElementResult& e = outcome.Elements[i];
            QJsonObject element = JsonObject(t, i, 0, 3);
            element.insert(QStringLiteral("Z_re"), Number(e.Z.Re));
            element.insert(QStringLiteral("Z_im"), Number(e.Z.Im));
            element.insert(QStringLiteral("power"), Number(e.Power));
            element.insert(QStringLiteral("returns_power"), e.ReturnsPower);
            element.insert(QStringLiteral("fits_table"), e.FitsTable);
            if (e.SharePercent)
                element.insert(QStringLiteral("share"), Number(*e.SharePercent));
            jsonElements.append(element);
        }
        out << JsonText(QJsonObject{{QStringLiteral("elements"), jsonElements},
                                    {QStringLiteral("total_power"), Number(outcome.TotalPower)}});
    }
    else if (o.Format == TFormat::Csv)
        out << CsvTable(t, o.Separator);
    else
        out << TextTable(t, o.Separator);
    return ExitOk;
}

} // namespace Duna::Cli
