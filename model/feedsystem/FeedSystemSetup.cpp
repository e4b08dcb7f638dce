/*
 * Turns a design's typed texts into a feed system ready to solve, and runs and reports it.
 * SetupFromDesign reads each element's drive value, impedance row and line Z0, then lets the cut
 * list's arithmetic set f0 and each line's length, then adds cable losses and the sweep,
 * collecting faults as it goes. Analyse(setup) solves nothing for a setup with faults; otherwise
 * it solves at f0, matches to the feeder and sweeps, and WorstError condenses the results.
 * FaultText, FaultTextEnglish and SweepCsv turn faults and sweep points into text.
 */
#include "feedsystem/FeedSystemSetup.h"

#include "cutlist/CutList.h"
#include "geometry/Reach.h"
#include "drive/DriveImpedance.h"
#include "elements/Elements.h"
#include "numbers/NumberText.h"

#include <QStringList>

#include <cmath>

namespace Duna::FeedSystem {

namespace {

using Design::TLossSource;

// Row and other stay 0 for faults that belong to no row, as the sweep's and the empty table's do.
TSetupFault Fault(TSetupProblem problem, int row = 0, int other = 0, const QString& detail = {})
{
    return {problem, row, other, detail};
}

// Qt's toStdString gives UTF-8 bytes, which the English messages carry unchanged.
std::string Latin(const QString& text) { return text.toStdString(); }

// A number typed under sep, or nothing.
std::optional<long double> Read(const QString& text, char sep)
{
    long double v = 0;
    // Any fault from the platform reader, whatever its kind, gives nothing, so callers treat every
    // unreadable text the same way.
    if (Platform::ReadNumber(text, sep, v) != Platform::TTextFault::None)
        return std::nullopt;
    return v;
}

// The sweep starts from f0 plus and minus DefaultSweepSpan and keeps that range if a typed one
// fails; the fault is recorded and stops the setup.
void ReadSweep(const Design::TFeedSystemSettings& s, char sep, long double f0, TSystemSetup& out)
{
    // The default span applies only when both ends are blank; once either is typed, both are read
    // and checked.
    const bool defaultRange = s.SweepFrom.trimmed().isEmpty() && s.SweepTo.trimmed().isEmpty();
    TSweep& sweep = out.Sweep;
    sweep.F1 = f0 * (1.0L - DefaultSweepSpan);
    sweep.F2 = f0 * (1.0L + DefaultSweepSpan);
    if (!defaultRange) {
        const std::optional<long double> f1 = Read(s.SweepFrom, sep);
        const std::optional<long double> f2 = Read(s.SweepTo, sep);
        // The start is checked first, so a bad start hides a bad end: at most one range fault per
        // setup.
        if (!f1 || !(*f1 > 0))
            out.Faults.push_back(Fault(TSetupProblem::BadSweep, 0, 0, QStringLiteral("from")));
        else if (!f2 || !(*f2 > *f1))
            out.Faults.push_back(Fault(TSetupProblem::BadSweep, 0, 0, QStringLiteral("to")));
        else {
            sweep.F1 = *f1;
            sweep.F2 = *f2;
        }
    }
    sweep.Points = DefaultSweepPoints;
    if (!s.SweepPoints.trimmed().isEmpty()) {
        bool ok = false;
        const int points = s.SweepPoints.trimmed().toInt(&ok);
        // Fewer than 2 points is refused here, although Sweep itself would accept a single point.
        if (!ok || points < 2 || points > MaxSweepPoints)
            out.Faults.push_back(Fault(TSetupProblem::BadSweep, 0, 0, QStringLiteral("points")));
        else
            sweep.Points = points;
    }
}

// A fault of the element texts as the element model tells it: the feed
// system names the field, R and X alike, whatever was wrong with it.
Elements::TFault ElementFault(const TSetupFault& f)
{
    // Magnitude stands for BadMagnitude and for any problem without a field of its own.
    Elements::TField field = Elements::TField::Magnitude;
    switch (f.Problem) {
    case TSetupProblem::BadPhase:
        field = Elements::TField::Phase;
        break;
    case TSetupProblem::BadSelf:
        field = Elements::TField::SelfR;
        break;
    case TSetupProblem::BadMutual:
        field = Elements::TField::MutualR;
        break;
    default:
        break;
    }
    return {field, f.Row, f.Other, Elements::TTextFault::NotNumber};
}

} // namespace

// The four element faults take the element model's wording, so the feed system names a field as
// the drive table does.
QString FaultText(const TSetupFault& f)
{
    switch (f.Problem) {
    case TSetupProblem::TooFewElements:
        return QStringLiteral("Нет элементов: задайте в таблице ток (напряжение), отличный от 0, хотя бы в одной строке");
    case TSetupProblem::BadMagnitude:
    case TSetupProblem::BadPhase:
    case TSetupProblem::BadSelf:
    case TSetupProblem::BadMutual:
        return Elements::FaultTextRu(ElementFault(f), Elements::TForm::FeedSystem);
    case TSetupProblem::BadZ0:
        return QStringLiteral("Строка %1: Z0 должно быть числом больше 0").arg(f.Row);
    case TSetupProblem::BadCutList:
        return QStringLiteral("Длины отрезков: %1").arg(f.Detail);
    case TSetupProblem::NoCableLoss:
        return QStringLiteral("Линия %1: для кабеля «%2» нет встроенных данных о потерях — введите потери в дБ/100 м "
                              "на рабочей частоте или выберите «без потерь»")
            .arg(f.Row)
            .arg(f.Detail);
    case TSetupProblem::BadTypedLoss:
        return QStringLiteral("Линия %1: потери «%2» должны быть числом дБ/100 м не меньше 0").arg(f.Row).arg(f.Detail);
    case TSetupProblem::BadSweep:
        // Detail tells the two range messages apart: "points" gets its own message, while "from"
        // and "to" share one.
        return f.Detail == QStringLiteral("points")
                   ? QStringLiteral("Число точек развёртки: целое от 2 до %1").arg(MaxSweepPoints)
                   : QStringLiteral("Диапазон развёртки: частоты в МГц, «от» больше 0 и меньше «до»");
    }
    return {};
}

// Row is printed only by the row faults; faults without a row never use it.
std::string FaultTextEnglish(const TSetupFault& f)
{
    const std::string row = std::to_string(f.Row);
    switch (f.Problem) {
    case TSetupProblem::TooFewElements:
        return "no element: no row has a drive magnitude other than 0";
    case TSetupProblem::BadMagnitude:
    case TSetupProblem::BadPhase:
    case TSetupProblem::BadSelf:
    case TSetupProblem::BadMutual:
        return Elements::FaultTextEn(ElementFault(f), Elements::TForm::FeedSystem).toStdString();
    case TSetupProblem::BadZ0:
        return "row " + row + ": Z0 must be a number above 0";
    case TSetupProblem::BadCutList:
        return "the cut list's inputs are bad: " + Latin(f.Detail);
    case TSetupProblem::NoCableLoss:
        return "line " + row + ": cable '" + Latin(f.Detail) +
               "' has no built-in loss; give --loss " + row + ":DB100M or --lossless";
    case TSetupProblem::BadTypedLoss:
        return "line " + row + ": loss '" + Latin(f.Detail) + "': expected dB per 100 m, 0 or more";
    case TSetupProblem::BadSweep:
        return f.Detail == QStringLiteral("points")
                   ? "sweep points: expected a whole number from 2 to " + std::to_string(MaxSweepPoints)
                   : std::string("sweep range: expected frequencies in MHz, the first above 0 and below the second");
    }
    return {};
}

// Reads each element in table order into slot k of Z, Design and Rows; faults from the drive,
// matrix, Z0 and cut list return together before any loss is looked at.
TSystemSetup SetupFromDesign(const Design::TDesign& design, TSweepLookup lookup)
{
    TSystemSetup out;
    const char sep = design.Separator;
    const std::vector<Drive::TElementTexts> elements = Drive::ElementsOf(design);
    // With no element nothing else is read, so this is the only fault then.
    if (elements.empty()) {
        out.Faults.push_back(Fault(TSetupProblem::TooFewElements));
        return out;
    }
    const int n = int(elements.size());
    TFeedSystem& s = out.System;
    s.VoltageMode = !design.CurrentMode;
    s.Z = TImpedances(n);
    // The matrix of the elements' rows; its faults are told element by
    // element, each with its row's other faults.
    const Elements::TMatrixReading matrix = Elements::ReadMatrix(design.DriveSettings, Elements::RowsOf(elements), sep);
    // True when the matrix reported a fault for either the R or the X field of this cell, so a bad
    // R and a bad X in one cell give a single fault.
    auto failed = [&](Elements::TField r, Elements::TField x, int row, int other) {
        for (const Elements::TFault& f : matrix.Faults)
            if ((f.Field == r || f.Field == x) && f.Row == row && f.Other == other)
                return true;
        return false;
    };
    CutList::TLineStates lines{};
    std::vector<long double> z0(size_t(n), 0.0L);
    for (int k = 0; k < n; ++k) {
        const Drive::TElementTexts& e = elements[size_t(k)];
        out.Rows.push_back(e.Row);
        Elements::TFaults drive;
        const long double m = Elements::ReadField(e.Magnitude, sep, Elements::TField::Magnitude, e.Row, 0, drive);
        const long double p = Elements::ReadField(e.Phase, sep, Elements::TField::Phase, e.Row, 0, drive);
        for (const Elements::TFault& f : drive)
            out.Faults.push_back(Fault(f.Field == Elements::TField::Magnitude ? TSetupProblem::BadMagnitude
                                                                              : TSetupProblem::BadPhase,
                                       e.Row));
        // The drive value is stored even when its texts failed, so Design keeps one entry per
        // element; the faults stop the setup before it is used.
        const TComplex d = Elements::DriveOf(m, p);
        s.Design.push_back({d.Re, d.Im});

        if (failed(Elements::TField::SelfR, Elements::TField::SelfX, e.Row, 0))
            out.Faults.push_back(Fault(TSetupProblem::BadSelf, e.Row));
        s.Z(k, k) = {matrix.Z[size_t(k)][size_t(k)].Re, matrix.Z[size_t(k)][size_t(k)].Im};
        // Each mutual pair is read once, from the earlier element's row, and mirrored, so Z is
        // symmetric; its fault names the earlier row first.
        for (int j = 0; j < k; ++j) {
            const int other = elements[size_t(j)].Row;
            if (failed(Elements::TField::MutualR, Elements::TField::MutualX, other, e.Row))
                out.Faults.push_back(Fault(TSetupProblem::BadMutual, other, e.Row));
            const TComplex& zm = matrix.Z[size_t(j)][size_t(k)];
            s.Z(k, j) = s.Z(j, k) = {zm.Re, zm.Im};
        }

        // Rows of the design are indexed by the element's own row number, not by k.
        const Design::TRowDesign& row = design.Rows[size_t(e.Row)];
        const std::optional<long double> lineZ0 = Read(row.Z0, sep);
        if (!lineZ0 || !(*lineZ0 > 0))
            out.Faults.push_back(Fault(TSetupProblem::BadZ0, e.Row));
        // A bad Z0 is held as 0 only to keep sizes aligned; its fault returns before the cut
        // list's lengths are used.
        z0[size_t(k)] = lineZ0.value_or(0);
        // The cut list is told, by design row, which lines are in use, with their lengths and
        // impedances.
        lines[size_t(e.Row)] = {true, row.LineLen, z0[size_t(k)]};
    }

    // The cut list's own arithmetic gives every addition, the factor and the
    // metres: what is analysed is what the builder cuts.
    const CutList::TCutList list = CutList::MakeCutList(design.CutListSettings, lines, sep, Geometry::GeometricMinimumsOf(design));
    // Every element must have exactly one cut line and each must have been computed; otherwise the
    // cut list's hints become the detail.
    bool computed = list.Lines.size() == size_t(n);
    for (const CutList::TCutLine& line : list.Lines)
        computed = computed && line.Computed;
    if (!computed)
        out.Faults.push_back(Fault(TSetupProblem::BadCutList, 0, 0, list.Hints().join(QStringLiteral("; "))));
    if (!out.Faults.empty())
        return out;
    // f0 comes from the cut list, so the analysis uses the same frequency as the metres cut.
    s.F0 = list.Frequency;

    for (int k = 0; k < n; ++k) {
        const CutList::TCutLine& cut = list.Lines[size_t(k)];
        const Design::TLineLoss& setting = design.FeedSystem.Loss[size_t(cut.Row)];
        TLineSetup l;
        l.Row = cut.Row;
        l.Cable = cut.Cable;
        l.Source = setting.Source;
        l.WholeAdded = cut.WholeAdded;
        l.HalfWave = cut.HalfWave;
        l.Metres = cut.Metres;
        l.CutMetres = cut.CutMetres;
        // A line is lossless unless its source is a cable with built-in data or a typed dB figure.
        TLossConstants loss = Lossless;
        if (setting.Source == TLossSource::Cable) {
            const std::optional<TLossConstants> built = CableLoss(cut.Cable);
            if (!built)
                out.Faults.push_back(Fault(TSetupProblem::NoCableLoss, cut.Row, 0, cut.Cable));
            // A cable without data stays lossless here, but its fault keeps the setup from being
            // returned.
            loss = built.value_or(Lossless);
        } else if (setting.Source == TLossSource::Typed) {
            const std::optional<long double> db = Read(setting.Typed, sep);
            if (!db || *db < 0)
                out.Faults.push_back(Fault(TSetupProblem::BadTypedLoss, cut.Row, 0, setting.Typed));
            else
                loss = TypedLoss(*db, s.F0);
        }
        // The matched loss at f0 is kept for display alongside the constants the network uses.
        l.DbPer100m = MatchedLoss(loss, s.F0);
        s.Lines.push_back({z0[size_t(k)], cut.Wavelengths, cut.Vf, loss});
        out.Lines.push_back(l);
        out.TotalCutMetres += cut.CutMetres;
    }
    ReadSweep(design.FeedSystem, sep, s.F0, out);
    // Loss and sweep faults return a fresh setup holding only the faults, so no partly built
    // system is handed on.
    if (!out.Faults.empty()) {
        TSystemSetup failed;
        failed.Faults = out.Faults;
        return failed;
    }
    // Only this lookup gives frequency-dependent impedances over the sweep range; otherwise the
    // sweep uses f0's Z at every point.
    if (lookup == TSweepLookup::Sources) {
        out.Impedances = SweepImpedancesOf(design, out.Rows, s.Z, out.Sweep.F1, out.Sweep.F2);
        out.Sweep.ImpedancesAt = out.Impedances.At;
    }
    return out;
}

// Keeps the signed error of largest magnitude, dB and degrees separately, possibly from different
// elements or points: errors of -1.5 and 0.8 dB give -1.5. A NaN never wins a comparison, so
// elements meant to carry nothing are ignored. Ok is false for an empty list or when any point
// failed; failed points are skipped.
TWorstError WorstError(const std::vector<TNetworkResult>& points)
{
    TWorstError w;
    w.Ok = !points.empty();
    for (const TNetworkResult& p : points) {
        if (!p.Ok()) {
            w.Ok = false;
            continue;
        }
        for (const TElementResult& e : p.Elements) {
            if (std::abs(e.ErrorDb) > std::abs(w.Db))
                w.Db = e.ErrorDb;
            if (std::abs(e.ErrorDeg) > std::abs(w.Deg))
                w.Deg = e.ErrorDeg;
        }
    }
    return w;
}

TAnalysis Analyse(const TSystemSetup& setup)
{
    TAnalysis a;
    // A setup with faults is reported as BadInput at f0, with no sweep and no match.
    if (!setup.Ok()) {
        a.AtF0.Outcome = TOutcome::BadInput;
        return a;
    }
    a.AtF0 = Analyse(setup.System);
    // The feeder match needs a junction impedance, so it is attempted only when f0 solved.
    if (a.AtF0.Ok())
        a.Match = MatchToFeeder(a.AtF0.Zj, setup.System.F0);
    a.Sweep = Sweep(setup.System, setup.Sweep);
    // The f0 result is wrapped as a one-point list so the same reduction applies.
    a.WorstAtF0 = WorstError({a.AtF0});
    a.WorstOverSweep = WorstError(a.Sweep);
    return a;
}

QString SweepCsv(const TSystemSetup& setup, const std::vector<TNetworkResult>& points, char sep)
{
    // A figure without a value (the error of an element meant to carry
    // nothing) is an empty field, as a point without a solution is.
    auto number = [sep](long double v, int decimals) {
        // Infinite values are written as empty fields too, not only NaN.
        if (!std::isfinite(v))
            return QString();
        return QString::fromStdString(Platform::FormatFixed(1, decimals, v, sep));
    };
    QStringList head{QStringLiteral("Частота, МГц")};
    for (const int r : setup.Rows)
        head << QStringLiteral("Строка %1, дБ").arg(r) << QStringLiteral("Строка %1, °").arg(r);
    head << QStringLiteral("Rj, Ом") << QStringLiteral("Xj, Ом") << QStringLiteral("КСВ");
    // The text opens with a byte order mark; the field separator is always ';', while sep is used
    // only inside the numbers.
    QString out(QChar(0xFEFF));
    out += head.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const TNetworkResult& p : points) {
        QStringList line{number(p.MHz, 6)};
        for (size_t i = 0; i < setup.Rows.size(); ++i) {
            // A failed point keeps its frequency, and every other field stays empty.
            const bool ok = p.Ok() && i < p.Elements.size();
            line << (ok ? number(p.Elements[i].ErrorDb, 4) : QString())
                 << (ok ? number(p.Elements[i].ErrorDeg, 3) : QString());
        }
        line << (p.Ok() ? number(p.Zj.real(), 3) : QString()) << (p.Ok() ? number(p.Zj.imag(), 3) : QString())
             << (p.Ok() ? number(p.Swr, 3) : QString());
        out += line.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return out;
}

} // namespace Duna::FeedSystem
