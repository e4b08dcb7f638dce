/*
 * Turns a design into the content of a printed build sheet. MakeSheet fills one TSheet by calling
 * six helpers in turn: the main table, the cut list, the top-view layout, the azimuth pattern, the
 * junction with its L-network, and the relay map. Each helper writes only its own fields of the
 * sheet. When a helper's input is absent, it returns early and leaves its fields empty; when an
 * analysis fails, it stores a Russian text in their place. Every number goes through Num with the
 * design's separator.
 */
#include "buildsheet/BuildSheet.h"

#include "array/Bearing.h"
#include "cutlist/CutList.h"
#include "feedsystem/Directions.h"
#include "feedsystem/FeedSystemSetup.h"
#include "feedsystem/LMatch.h"
#include "geometry/ArrayGeometry.h"
#include "geometry/Reach.h"
#include "numbers/NumberText.h"

#include <cmath>

namespace Duna::BuildSheet {

namespace {

// Infinite and NaN values print as the infinity sign instead of being passed to FormatFixed.
// Finite values become fixed-point text with the given decimals.
QString Num(long double v, int decimals, char sep)
{
    if (!std::isfinite(v))
        return QStringLiteral("∞");
    return QString::fromStdString(Platform::FormatFixed(1, decimals, v, sep));
}

QString ComplexText(FeedSystem::Complex z, char sep)
{
    // The sign is moved out of the imaginary part, so X = −12.5 prints the real part, then " − j",
    // then 12.5 to two decimals.
    return Num(z.real(), 2, sep) + (z.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
           Num(std::abs(z.imag()), 2, sep);
}

QString PartText(const FeedSystem::TReactance& part, char sep)
{
    // An absent part reads "не нужен". A present part shows its reactance in ohms, then its value:
    // microhenries to three decimals for an inductor, whole picofarads for a capacitor.
    if (part.Absent)
        return QStringLiteral("не нужен");
    return Num(part.X, 2, sep) + QStringLiteral(" Ом, ") +
           (part.Inductor ? Num(part.Value, 3, sep) + QStringLiteral(" мкГн") : Num(part.Value, 0, sep) + QStringLiteral(" пФ"));
}

TTable MainTable(const Design::TDesign& d)
{
    TTable t;
    // The second column is named after the drive mode: current when CurrentMode is set, voltage
    // otherwise.
    t.Header = {QStringLiteral("Строка"), d.CurrentMode ? QStringLiteral("Ток") : QStringLiteral("Напряжение"),
                QStringLiteral("Фаза, °"), QStringLiteral("R, Ом"), QStringLiteral("X, Ом"), QStringLiteral("Z0, Ом"),
                QStringLiteral("Длина, λ")};
    // Only checked rows enter the table. Their cells go in as typed, except the line length, which
    // is reformatted to four decimals.
    for (int r = 1; r <= RowCount; ++r) {
        const Design::TRowDesign& row = d.Rows[r];
        if (row.Checked)
            t.Rows.push_back({QString::number(r), row.Magnitude, row.Phase, row.R, row.X, row.Z0,
                              Num(row.LineLen, 4, d.Separator)});
    }
    return t;
}

void AddLines(const Design::TDesign& d, TSheet& s)
{
    CutList::TLineStates states{};
    for (int r = 1; r <= RowCount; ++r) {
        // The row's Z0 text is read with the design's separator, and z0 starts at 0 before the
        // read.
        long double z0 = 0;
        Platform::ReadNumber(d.Rows[r].Z0, d.Separator, z0);
        states[r] = {d.Rows[r].Checked, d.Rows[r].LineLen, z0};
    }
    const CutList::TCutList list =
        CutList::MakeCutList(d.CutListSettings, states, d.Separator, Geometry::GeometricMinimumsOf(d));
    s.Lines.Header = {QStringLiteral("Линия"), QStringLiteral("Кабель"), QStringLiteral("VF"),
                      QStringLiteral("L, °"), QStringLiteral("+λ"), QStringLiteral("Длина, м"),
                      QStringLiteral("Отрезать, м")};
    for (const CutList::TCutLine& line : list.Lines) {
        s.Lines.Rows.push_back({QString::number(line.Row), line.Cable, line.VfText, line.DegreesText, line.AddedText,
                                line.MetresText, line.CutText});
        if (!line.Note.isEmpty())
            s.LineNotes << QStringLiteral("Линия %1: %2").arg(line.Row).arg(line.Note);
    }
    // Per-line notes come first, then the list's hints.
    s.LineNotes << list.Hints();
    if (list.Lines.empty())
        s.LineNotes << QStringLiteral("Нет отмеченных строк");
    else if (list.FrequencyHint.isEmpty())
        s.LineNotes.prepend(QStringLiteral("Частота %1 МГц, припуск на разъём %2 мм на каждый конец")
                                .arg(list.FrequencyText, list.AllowanceText));
}

void AddLayout(const Design::TDesign& d, TSheet& s)
{
    const Geometry::TReach reach = Geometry::ReachOf(d.Geometry, d.CutListSettings.Frequency, d.Separator);
    // The reach is checked before the layout is read. Elements and Junction are filled only when
    // it is present and Ok, so they stay empty whenever LayoutNote explains why.
    if (!reach.Present) {
        s.LayoutNote = QStringLiteral("Расположение элементов не задано");
        return;
    }
    if (!reach.Ok()) {
        s.LayoutNote = reach.FaultRu;
        return;
    }
    const Geometry::TLayoutReading layout = Geometry::ReadLayout(d.Geometry, d.CutListSettings.Frequency, d.Separator);
    for (const auto& e : layout.Layout.Elements)
        s.Elements.push_back({e.X, e.Y});
    s.Junction = TPlace{reach.JunctionX, reach.JunctionY};
    // A typed junction is given by its x and y in metres; otherwise the note says the junction is
    // at the centre of the array.
    s.LayoutNote = QStringLiteral("Узел линий: %1; запас %2 м; север — вверх (y), восток — вправо (x)")
                       .arg(d.Geometry.JunctionTyped ? QStringLiteral("x = %1 м, y = %2 м")
                                                           .arg(Num(reach.JunctionX, 3, d.Separator),
                                                                Num(reach.JunctionY, 3, d.Separator))
                                                     : QStringLiteral("в центре решётки"),
                            Num(reach.SlackM, 3, d.Separator));
}

void AddPattern(const Design::TDesign& d, TSheet& s)
{
    // With a layout present but no usable pattern, only the status text is written, and PatternDb
    // stays empty.
    if (!d.Geometry.Present)
        return;
    const Geometry::TPatternResult r = Geometry::AnalysePattern(Geometry::PatternInputsOf(d));
    if (r.Status != Geometry::TPatternStatus::Ok) {
        s.PatternFigures << Geometry::PatternStatusTextRu(r.Status);
        return;
    }
    // The pattern is made relative to its maximum, and the azimuth of that maximum is turned into
    // a compass bearing for the figures.
    for (const Geometry::TPatternPoint& p : Geometry::RelativePattern(r, 1.0))
        s.PatternDb.push_back(p.RelativeDb);
    const Array::TArrayFigures& f = r.Figures;
    const char sep = d.Separator;
    s.PatternFigures << QStringLiteral("Усиление над одним элементом: %1 дБ").arg(Num(f.GainDb, 2, sep))
                     << QStringLiteral("Максимум: пеленг %1° (от севера по часовой)")
                            .arg(Num(Array::BearingFromAzimuthDeg(f.MaxAzimuthDeg), 1, sep))
                     << QStringLiteral("Вперёд/назад: %1 дБ").arg(Num(f.FrontToBackDb, 2, sep));
}

void AddJunction(const Design::TDesign& d, TSheet& s)
{
    const FeedSystem::TSystemSetup setup = FeedSystem::SetupFromDesign(d, FeedSystem::TSweepLookup::HeldOnly);
    // Only the first setup fault is shown.
    if (!setup.Ok()) {
        s.JunctionLines << QStringLiteral("Точка соединения не рассчитана: ") + FeedSystem::FaultText(setup.Faults.front());
        return;
    }
    const FeedSystem::TAnalysis a = FeedSystem::Analyse(setup);
    if (!a.AtF0.Ok()) {
        s.JunctionLines << FeedSystem::OutcomeText(a.AtF0.Outcome);
        return;
    }
    const char sep = d.Separator;
    // Zj and the SWR are written before the match is checked, so they stay on the sheet even when
    // no L-network is found.
    s.JunctionLines << QStringLiteral("Zj = %1 Ом, КСВ на 50 Ом: %2").arg(ComplexText(a.AtF0.Zj, sep), Num(a.AtF0.Swr, 2, sep));
    if (!a.Match.Ok()) {
        s.JunctionLines << FeedSystem::MatchOutcomeText(a.Match.Outcome);
        return;
    }
    s.JunctionLines << (a.Match.SeriesAtJunction
                            ? QStringLiteral("Г-цепь: последовательный элемент у точки соединения, параллельный — у кабеля 50 Ом")
                            : QStringLiteral("Г-цепь: параллельный элемент у точки соединения, последовательный — у кабеля 50 Ом"));
    // Each matching solution is numbered from 1 and lists its series part, then its shunt part.
    for (size_t k = 0; k < a.Match.Solutions.size(); ++k)
        s.JunctionLines << QStringLiteral("%1) последовательно %2; параллельно %3")
                               .arg(k + 1)
                               .arg(PartText(a.Match.Solutions[k].Series, sep), PartText(a.Match.Solutions[k].Shunt, sep));
}

// One row per direction: its beam's compass bearing, then the element each
// line is switched to. Only for a layout a preset placed, whose directions
// are known.
void AddRelays(const Design::TDesign& d, TSheet& s)
{
    if (!d.Geometry.Present || d.Geometry.Preset == Design::TPresetKind::None)
        return;
    const FeedSystem::TDirections directions = FeedSystem::AnalyseDirections(d);
    if (!directions.Ok() || directions.Directions.empty())
        return;
    // The first column holds the beam's bearing, followed by one column per line named in
    // directions.Rows.
    s.Relays.Header << QStringLiteral("Луч, пеленг °");
    for (const int row : directions.Rows)
        s.Relays.Header << QStringLiteral("Линия %1 → элемент").arg(row);
    for (const FeedSystem::TDirectionRow& r : directions.Directions) {
        QStringList cells;
        // A direction without a design bearing shows a dash.
        cells << (r.DesignBearingDeg ? Num(*r.DesignBearingDeg, 1, d.Separator) : QStringLiteral("—"));
        for (const int element : r.ElementOfLine)
            cells << QString::number(element);
        s.Relays.Rows.push_back(cells);
    }
}

} // namespace

TSheet MakeSheet(const Design::TDesign& design, const QString& name, const QDate& date)
{
    TSheet s;
    s.Title = QStringLiteral("Лист сборки: ") + name;
    // The date is printed as day, month and four-digit year, separated by dots.
    s.Date = date.toString(QStringLiteral("dd.MM.yyyy"));
    s.Table = MainTable(design);
    AddLines(design, s);
    AddLayout(design, s);
    AddPattern(design, s);
    AddJunction(design, s);
    AddRelays(design, s);
    return s;
}

} // namespace Duna::BuildSheet
