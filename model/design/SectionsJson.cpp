/*
 * Saves the cut-list and drive settings as JSON objects and reads them back with every field
 * checked, returning nothing with problem and bad set at the first fault. Cut-list rows go as a
 * list whose cable is written by name and found again with CutList::FindCable. Drive self
 * impedances go as a list in row order, and mutual ones as an object keyed "i-j" for each pair i <
 * j. Each nested object gets its own TPlace, so the problem names the section, the list and the
 * row or pair.
 */
#include "design/SectionsJson.h"

#include "design/DesignJson.h"
#include "design/FieldReader.h"
#include "design/SectionReading.h"

#include <QJsonArray>

namespace Duna::Design {

namespace {

const QString Rows = QStringLiteral("rows");
const QString Self = QStringLiteral("self");
const QString Mutual = QStringLiteral("mutual");

// "1-2" for the pair of rows 1 and 2.
QString PairKey(int i, int j) { return QString::number(i) + QLatin1Char('-') + QString::number(j); }

// Visits each pair of rows once with i < j: for rows 1..4 that is (1,2), (1,3), (1,4), (2,3),
// (2,4), (3,4).
template <class F>
void ForEachPair(F f)
{
    for (int i = 1; i <= RowCount; ++i)
        for (int j = i + 1; j <= RowCount; ++j)
            f(i, j);
}

QJsonObject ImpedanceToJson(const Drive::TImpedanceTexts& z)
{
    QJsonObject o;
    o.insert(QStringLiteral("r"), z.R);
    o.insert(QStringLiteral("x"), z.X);
    return o;
}

// An R and X object at place.
bool ReadImpedance(const QJsonValue& value, const TPlace& place, Drive::TImpedanceTexts& z, QString& problem,
                   TBadField& bad)
{
    // Mutual entries are looked up by key rather than walked as a list, so this repeats
    // ReadObjectList's object check for a single value.
    if (!value.isObject()) {
        problem = place.Where() + QStringLiteral(": должна быть объектом JSON");
        bad = {place.Path(), QStringLiteral("must be a JSON object")};
        return false;
    }
    const QJsonObject object = value.toObject();
    TFieldReader f(object, place);
    z.R = f.Text(QStringLiteral("r"));
    z.X = f.Text(QStringLiteral("x"));
    return Succeeded(f, problem, bad);
}

} // namespace

QJsonObject CutListToJson(const CutList::TCutListSettings& s)
{
    const auto& cables = CutList::Cables();
    QJsonArray rows;
    for (int r = 1; r <= RowCount; ++r) {
        const CutList::TRowCable& row = s.Rows[r];
        QJsonObject o;
        // A cable index outside the list, such as -1, is written as the name of cable 0.
        const bool listed = row.Cable >= 0 && row.Cable < int(cables.size());
        o.insert(QStringLiteral("cable"), cables[size_t(listed ? row.Cable : 0)].Name);
        o.insert(QStringLiteral("vf"), row.Vf);
        o.insert(QStringLiteral("minimumLength"), row.MinimumLength);
        rows.append(o);
    }
    QJsonObject o;
    o.insert(QStringLiteral("frequency"), s.Frequency);
    o.insert(QStringLiteral("allowance"), s.Allowance);
    o.insert(QStringLiteral("halfWaveToAll"), s.HalfWaveToAll);
    o.insert(Rows, rows);
    return o;
}

std::optional<CutList::TCutListSettings> CutListFromJson(const QJsonValue& value, QString& problem, TBadField& bad)
{
    QJsonObject object;
    if (!SectionObject(value, CutListSection, object, problem, bad))
        return std::nullopt;
    TFieldReader f(object, TPlace{CutListSection});
    CutList::TCutListSettings s;
    s.Frequency = f.Text(QStringLiteral("frequency"));
    s.Allowance = f.Text(QStringLiteral("allowance"));
    s.HalfWaveToAll = f.Boolean(QStringLiteral("halfWaveToAll"));
    const QJsonArray rows = f.List(Rows, RowCount, QStringLiteral("строк"));
    if (!Succeeded(f, problem, bad))
        return std::nullopt;
    const bool ok = ReadObjectList(
        rows, CutListSection, Rows, QStringLiteral("строка"),
        [&](TFieldReader& g, int i) {
            // List entry i is row i + 1; slot 0 is never read.
            CutList::TRowCable& row = s.Rows[size_t(i) + 1];
            const QString cable = g.Text(QStringLiteral("cable"));
            // The lookup runs only when the text was read, so a missing or wrongly typed field is
            // not reported as an unknown cable.
            if (!g.Failed()) {
                const std::optional<int> index = CutList::FindCable(cable);
                if (index)
                    row.Cable = *index;
                else
                    g.Fail(QStringLiteral("поле «cable»: нет кабеля ") + Quoted(cable) + QStringLiteral(" в списке"),
                           QStringLiteral("cable"), QStringLiteral("must name a cable of the list"));
            }
            // These are still read after a cable fault; ReadObjectList checks the reader once the
            // lambda returns.
            row.Vf = g.Text(QStringLiteral("vf"));
            row.MinimumLength = g.Text(QStringLiteral("minimumLength"));
        },
        problem, bad);
    if (!ok)
        return std::nullopt;
    return s;
}

QJsonObject DriveToJson(const Drive::TDriveSettings& s)
{
    QJsonArray self;
    for (int r = 1; r <= RowCount; ++r)
        self.append(ImpedanceToJson(s.Self[r]));
    QJsonObject mutual;
    // Each key holds an r and x object, e.g. "1-2": {"r": …, "x": …}.
    ForEachPair([&](int i, int j) { mutual.insert(PairKey(i, j), ImpedanceToJson(s.MutualOf(i, j))); });
    QJsonObject o;
    o.insert(Self, self);
    o.insert(Mutual, mutual);
    return o;
}

std::optional<Drive::TDriveSettings> DriveFromJson(const QJsonValue& value, QString& problem, TBadField& bad)
{
    QJsonObject object;
    if (!SectionObject(value, DriveSection, object, problem, bad))
        return std::nullopt;
    TFieldReader f(object, TPlace{DriveSection});
    const QJsonArray self = f.List(Self, RowCount, QStringLiteral("строк"));
    const QJsonObject mutual = f.Object(Mutual);
    if (f.Failed()) {
        problem = f.Problem();
        bad = f.Bad();
        return std::nullopt;
    }
    Drive::TDriveSettings s;
    // QJsonArray::at gives an undefined value past the end, so a self list shorter than RowCount
    // fails in ReadImpedance at the first missing row; place index r - 1 names row r.
    for (int r = 1; r <= RowCount; ++r)
        if (!ReadImpedance(self.at(r - 1), TPlace{DriveSection, Self, u"строка", r - 1, {}}, s.Self[r], problem, bad))
            return std::nullopt;
    // Only the keys ForEachPair makes are looked up; a missing key leaves its problem in this
    // reader.
    TFieldReader pairs(mutual, TPlace{DriveSection, Mutual});
    bool ok = true;
    ForEachPair([&](int i, int j) {
        // ForEachPair cannot stop early, so after the first fault the remaining pairs return at
        // once and problem keeps that fault.
        if (!ok)
            return;
        const QString key = PairKey(i, j);
        const auto v = pairs.Field(key);
        if (!v) {
            problem = pairs.Problem();
            bad = pairs.Bad();
            ok = false;
            return;
        }
        // Index -1 together with the key names the pair by its "i-j" text rather than by a number.
        ok = ReadImpedance(*v, TPlace{DriveSection, Mutual, u"пара", -1, key}, s.MutualOf(i, j), problem, bad);
    });
    if (!ok)
        return std::nullopt;
    return s;
}

CutList::TCutListSettings SwappedSeparator(CutList::TCutListSettings s)
{
    // The cable is kept as an index, so it has no separator to swap; row slot 0 is left as it is.
    s.Frequency = SwapSeparator(s.Frequency);
    s.Allowance = SwapSeparator(s.Allowance);
    for (int r = 1; r <= RowCount; ++r) {
        s.Rows[r].Vf = SwapSeparator(s.Rows[r].Vf);
        s.Rows[r].MinimumLength = SwapSeparator(s.Rows[r].MinimumLength);
    }
    return s;
}

Drive::TDriveSettings SwappedSeparator(Drive::TDriveSettings s)
{
    for (Drive::TImpedanceTexts& z : s.Self)
        z = {SwapSeparator(z.R), SwapSeparator(z.X)};
    for (Drive::TImpedanceTexts& z : s.Mutual)
        z = {SwapSeparator(z.R), SwapSeparator(z.X)};
    return s;
}

} // namespace Duna::Design
