/*
 * Saves the measurement notes as an object of three lists of note objects and reads them back with
 * each field checked, the first fault stopping the read with problem and bad set. Rows and Self
 * leave slot 0 out of the file, so list entry k is slot k + 1, while Mutual maps entry k to slot
 * k. SwappedSeparator moves the number texts of every note to the other decimal separator.
 */
#include "design/MeasurementsJson.h"

#include "design/DesignJson.h"
#include "design/SectionReading.h"

#include <QJsonArray>

namespace Duna::Design {

namespace {

const QString Rows = QStringLiteral("rows");
const QString Self = QStringLiteral("self");
const QString Mutual = QStringLiteral("mutual");

QJsonObject NoteToJson(const TMeasurementNote& n)
{
    QJsonObject o;
    o.insert(QStringLiteral("file"), n.File);
    o.insert(QStringLiteral("frequency"), n.Frequency);
    o.insert(QStringLiteral("portA"), n.PortA);
    o.insert(QStringLiteral("portB"), n.PortB);
    o.insert(QStringLiteral("r"), n.R);
    o.insert(QStringLiteral("x"), n.X);
    return o;
}

// Writes slots first..N-1 in order: with first 1 and N = RowCount + 1 the list has RowCount
// entries.
template <size_t N>
QJsonArray NotesToJson(const std::array<TMeasurementNote, N>& notes, size_t first)
{
    QJsonArray list;
    for (size_t i = first; i < N; ++i)
        list.append(NoteToJson(notes[i]));
    return list;
}

// A Touchstone file has at most this many ports here.
constexpr int MostPorts = 99;

// A port outside 0..MostPorts leaves its fault in f, which ReadObjectList checks after this
// returns.
void ReadNote(TFieldReader& f, TMeasurementNote& n)
{
    n.File = f.Text(QStringLiteral("file"));
    n.Frequency = f.Text(QStringLiteral("frequency"));
    n.PortA = f.Integer(QStringLiteral("portA"), 0, MostPorts);
    n.PortB = f.Integer(QStringLiteral("portB"), 0, MostPorts);
    n.R = f.Text(QStringLiteral("r"));
    n.X = f.Text(QStringLiteral("x"));
}

// File is a path and the ports are integers, so only the number texts are swapped.
TMeasurementNote Swapped(TMeasurementNote n)
{
    for (QString* t : {&n.Frequency, &n.R, &n.X})
        *t = SwapSeparator(*t);
    return n;
}

} // namespace

QJsonObject MeasurementsToJson(const TMeasurementNotes& notes)
{
    QJsonObject o;
    o.insert(Rows, NotesToJson(notes.Rows, 1));
    o.insert(Self, NotesToJson(notes.Self, 1));
    o.insert(Mutual, NotesToJson(notes.Mutual, 0));
    return o;
}

std::optional<TMeasurementNotes> MeasurementsFromJson(const QJsonValue& value, QString& problem, TBadField& bad)
{
    QJsonObject object;
    if (!SectionObject(value, MeasurementsSection, object, problem, bad))
        return std::nullopt;
    TFieldReader f(object, TPlace{MeasurementsSection});
    // A fault in any of the three lists is reported by Succeeded below, before any entry is read.
    const QJsonArray rows = f.List(Rows, RowCount, QStringLiteral("строк"));
    const QJsonArray self = f.List(Self, RowCount, QStringLiteral("строк"));
    const QJsonArray mutual = f.List(Mutual, Drive::PairCount, QStringLiteral("пар"));
    if (!Succeeded(f, problem, bad))
        return std::nullopt;
    TMeasurementNotes notes;
    const QString row = QStringLiteral("строка");
    // Slots the lists do not reach keep their default, empty notes; when any list fails, no notes
    // are returned at all.
    if (!ReadObjectList(rows, MeasurementsSection, Rows, row,
                        [&](TFieldReader& g, int i) { ReadNote(g, notes.Rows[size_t(i) + 1]); }, problem, bad) ||
        !ReadObjectList(self, MeasurementsSection, Self, row,
                        [&](TFieldReader& g, int i) { ReadNote(g, notes.Self[size_t(i) + 1]); }, problem, bad) ||
        !ReadObjectList(mutual, MeasurementsSection, Mutual, QStringLiteral("пара"),
                        [&](TFieldReader& g, int i) { ReadNote(g, notes.Mutual[size_t(i)]); }, problem, bad))
        return std::nullopt;
    return notes;
}

TMeasurementNotes SwappedSeparator(TMeasurementNotes notes)
{
    // Slot 0 of Rows and Self, which the file never holds, is swapped as well.
    for (auto* list : {&notes.Rows, &notes.Self})
        for (TMeasurementNote& n : *list)
            n = Swapped(n);
    for (TMeasurementNote& n : notes.Mutual)
        n = Swapped(n);
    return notes;
}

} // namespace Duna::Design
