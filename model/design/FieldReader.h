// The checks of the fields of a design file's JSON objects, shared by the
// sections: each check names the field and the place of the object, and
// the first failure is the one reported. A failure is told twice: in
// Russian for the window's message box, and as the field's JSON path with
// its rule in English for the command line (see TBadField).
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <optional>

namespace Duna::Design {

// A line edit holds at most this many characters.
inline constexpr int LongestText = 32767;

inline QString Quoted(const QString& name) { return QStringLiteral("«") + name + QStringLiteral("»"); }

// Where a design's JSON went wrong, for the command line: the field's path
// from the top of the file ("rows[0].lineLen", "cutList.rows[2].vf") and
// what is wrong with it in English ("is missing", "must be true or false").
struct TBadField {
    QString Field;
    QString Rule;
};

// Where an object sits in a design file. Its names are made only when a
// check fails: a good file, read a thousand times in a batch, builds none.
struct TPlace {
    QStringView Section = {}; // "cutList"; empty at the top of the file
    QStringView List = {};    // the list ("rows") or object ("mutual") in it
    QStringView Entry = {};   // an entry of the list in Russian: "строка"
    int Index = -1;           // the entry's index, from 0
    QStringView Key = {};     // or its key in an object: "1-2"

    // In Russian: "раздел «cutList», строка 2"; empty at the top.
    QString Where() const
    {
        QString where;
        if (!Section.isEmpty())
            where = QStringLiteral("раздел ") + Quoted(Section.toString());
        if (Entry.isEmpty() && List.isEmpty())
            return where;
        if (!where.isEmpty())
            where += QStringLiteral(", ");
        if (Entry.isEmpty())
            return where + QStringLiteral("поле ") + Quoted(List.toString());
        where += Entry;
        where += QLatin1Char(' ');
        return where + (Key.isEmpty() ? QString::number(Index + 1) : Key.toString());
    }

    // In the JSON: "cutList.rows[1]", "drive.mutual.1-2"; empty at the top.
    QString Path() const
    {
        QString path = Section.toString();
        if (!List.isEmpty()) {
            if (!path.isEmpty())
                path += QLatin1Char('.');
            path += List;
        }
        if (!Key.isEmpty()) {
            path += QLatin1Char('.');
            path += Key;
        } else if (Index >= 0) {
            path += QLatin1Char('[') + QString::number(Index) + QLatin1Char(']');
        }
        return path;
    }
};

// The checks of one JSON object; the first failure is kept with its text.
class TFieldReader {
public:
    explicit TFieldReader(const QJsonObject& object, const TPlace& place = {}) : m_object(object), m_place(place) {}

    bool Failed() const { return !m_problem.isEmpty(); }
    const QString& Problem() const { return m_problem; }
    const TBadField& Bad() const { return m_bad; }

    // The path of a field of this object.
    QString PathOf(const QString& name) const
    {
        const QString path = m_place.Path();
        return path.isEmpty() ? name : path + QLatin1Char('.') + name;
    }

    std::optional<QJsonValue> Field(const QString& name)
    {
        if (Failed())
            return std::nullopt;
        const auto it = m_object.constFind(name);
        if (it == m_object.constEnd()) {
            Fail(QStringLiteral("нет поля ") + Quoted(name), name, QStringLiteral("is missing"));
            return std::nullopt;
        }
        return *it;
    }

    int Integer(const QString& name, int lo, int hi)
    {
        const auto v = Field(name);
        if (!v)
            return lo;
        const double d = v->toDouble();
        if (!v->isDouble() || std::floor(d) != d) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть целым числом"), name,
                 QStringLiteral("must be a whole number from %1 to %2").arg(lo).arg(hi));
            return lo;
        }
        if (d < lo || d > hi) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" вне пределов ") + QString::number(lo) +
                     QStringLiteral("…") + QString::number(hi),
                 name, QStringLiteral("must be a whole number from %1 to %2").arg(lo).arg(hi));
            return lo;
        }
        return static_cast<int>(d);
    }

    bool Boolean(const QString& name)
    {
        const auto v = Field(name);
        if (v && !v->isBool())
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть true или false"), name,
                 QStringLiteral("must be true or false"));
        return v && v->toBool();
    }

    QString Text(const QString& name)
    {
        const auto v = Field(name);
        if (!v)
            return {};
        if (!v->isString()) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть текстом"), name,
                 QStringLiteral("must be a text"));
            return {};
        }
        const QString t = v->toString();
        // A text typed into a one-line box has no line breaks or other
        // control characters.
        for (QChar c : t)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" содержит управляющие символы"), name,
                     QStringLiteral("must be a text without control characters"));
                return {};
            }
        if (t.size() > LongestText) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" слишком длинное"), name,
                 QStringLiteral("must be a text of at most %1 characters").arg(LongestText));
            return {};
        }
        return t;
    }

    // One of the given words; returns its index.
    int Choice(const QString& name, std::initializer_list<const char*> words)
    {
        const QString t = Text(name);
        if (Failed())
            return 0;
        int i = 0;
        for (const char* w : words) {
            if (t == QLatin1String(w))
                return i;
            ++i;
        }
        QStringList quoted;
        for (const char* w : words)
            quoted << QStringLiteral("\"%1\"").arg(QLatin1String(w));
        Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть одним из: ") +
                 quoted.join(QStringLiteral(", ")),
             name, QStringLiteral("must be one of ") + quoted.join(QStringLiteral(", ")));
        return 0;
    }

    // A nested object, or an empty one after a failure.
    QJsonObject Object(const QString& name)
    {
        const auto v = Field(name);
        if (!v)
            return {};
        if (!v->isObject()) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть объектом JSON"), name,
                 QStringLiteral("must be a JSON object"));
            return {};
        }
        return v->toObject();
    }

    // A list of exactly count entries, or an empty one after a failure.
    QJsonArray List(const QString& name, int count, const QString& what)
    {
        const auto v = Field(name);
        if (!v)
            return {};
        if (!v->isArray() || v->toArray().size() != count) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть списком из %1 ").arg(count) +
                     what,
                 name, QStringLiteral("must be a list of %1 entries").arg(count));
            return {};
        }
        return v->toArray();
    }

    // what in Russian; name the field (of this object) and rule in English.
    void Fail(const QString& what, const QString& name, const QString& rule)
    {
        if (Failed())
            return;
        const QString where = m_place.Where();
        m_problem = where.isEmpty() ? what : where + QStringLiteral(": ") + what;
        m_bad = {PathOf(name), rule};
    }

private:
    const QJsonObject& m_object;
    TPlace m_place;
    QString m_problem;
    TBadField m_bad;
};

} // namespace Duna::Design
