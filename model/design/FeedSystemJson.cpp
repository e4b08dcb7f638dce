/*
 * Moves the feed-system settings between a design and its "feedSystem" JSON section. Writing emits
 * the sweep texts and a "lines" list with one object per row 1..4. Reading checks the section
 * object, the sweep texts and the list's length before reading any row, and returns nothing at the
 * first failure, passing problem and bad along for the checks to fill. SwappedSeparator moves
 * every text to the other decimal separator.
 */
#include "design/FeedSystemJson.h"

#include "design/DesignJson.h"
#include "design/SectionReading.h"

#include <QJsonArray>

namespace Duna::Design {

namespace {

const QString Lines = QStringLiteral("lines");

} // namespace

QJsonObject FeedSystemToJson(const TFeedSystemSettings& s)
{
    // Indexed by the enum's value, so this order must stay that of TLossSource (Cable, Typed,
    // Lossless); reading maps the same words back by the same positions.
    static const QString Sources[] = {QStringLiteral("cable"), QStringLiteral("typed"), QStringLiteral("lossless")};
    QJsonArray lines;
    for (int r = 1; r <= RowCount; ++r) {
        QJsonObject l;
        l.insert(QStringLiteral("loss"), Sources[int(s.Loss[r].Source)]);
        l.insert(QStringLiteral("typedLoss"), s.Loss[r].Typed);
        lines.append(l);
    }
    QJsonObject o;
    o.insert(Lines, lines);
    o.insert(QStringLiteral("sweepFrom"), s.SweepFrom);
    o.insert(QStringLiteral("sweepTo"), s.SweepTo);
    o.insert(QStringLiteral("sweepPoints"), s.SweepPoints);
    return o;
}

std::optional<TFeedSystemSettings> FeedSystemFromJson(const QJsonValue& value, QString& problem, TBadField& bad)
{
    QJsonObject object;
    if (!SectionObject(value, FeedSystemSection, object, problem, bad))
        return std::nullopt;
    TFieldReader f(object, TPlace{FeedSystemSection});
    TFeedSystemSettings s;
    s.SweepFrom = f.Text(QStringLiteral("sweepFrom"));
    s.SweepTo = f.Text(QStringLiteral("sweepTo"));
    s.SweepPoints = f.Text(QStringLiteral("sweepPoints"));
    const QJsonArray lines = f.List(Lines, RowCount, QStringLiteral("линий"));
    if (!Succeeded(f, problem, bad))
        return std::nullopt;
    const bool ok = ReadObjectList(
        lines, FeedSystemSection, Lines, QStringLiteral("линия"),
        [&](TFieldReader& l, int i) {
            // List entry i, counted from 0, is row i+1, and Loss slot 0 keeps its default. For
            // example, the third entry fills Loss[3].
            TLineLoss& loss = s.Loss[size_t(i) + 1];
            loss.Source = TLossSource(l.Choice(QStringLiteral("loss"), {"cable", "typed", "lossless"}));
            loss.Typed = l.Text(QStringLiteral("typedLoss"));
        },
        problem, bad);
    if (!ok)
        return std::nullopt;
    return s;
}

TFeedSystemSettings SwappedSeparator(TFeedSystemSettings s)
{
    // Slot 0 is swapped as well; it holds no row.
    for (TLineLoss& l : s.Loss)
        l.Typed = SwapSeparator(l.Typed);
    s.SweepFrom = SwapSeparator(s.SweepFrom);
    s.SweepTo = SwapSeparator(s.SweepTo);
    s.SweepPoints = SwapSeparator(s.SweepPoints);
    return s;
}

} // namespace Duna::Design
