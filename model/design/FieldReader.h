// The checks of the fields of a design file's JSON objects, shared by the
// sections: each check names the field and the place of the object, and
// the first failure is the one reported.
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

// The checks of one JSON object; the first failure is kept with its text.
class TFieldReader {
public:
    TFieldReader(const QJsonObject& object, QString where) : m_object(object), m_where(std::move(where)) {}

    bool Failed() const { return !m_problem.isEmpty(); }
    const QString& Problem() const { return m_problem; }

    std::optional<QJsonValue> Field(const QString& name)
    {
        if (Failed())
            return std::nullopt;
        const auto it = m_object.constFind(name);
        if (it == m_object.constEnd()) {
            Fail(QStringLiteral("нет поля ") + Quoted(name));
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
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть целым числом"));
            return lo;
        }
        if (d < lo || d > hi) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" вне пределов ") + QString::number(lo) +
                 QStringLiteral("…") + QString::number(hi));
            return lo;
        }
        return static_cast<int>(d);
    }

    bool Boolean(const QString& name)
    {
        const auto v = Field(name);
        if (v && !v->isBool())
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть true или false"));
        return v && v->toBool();
    }

    QString Text(const QString& name)
    {
        const auto v = Field(name);
        if (!v)
            return {};
        if (!v->isString()) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть текстом"));
            return {};
        }
        const QString t = v->toString();
        // A text typed into a one-line box has no line breaks or other
        // control characters.
        for (QChar c : t)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" содержит управляющие символы"));
                return {};
            }
        if (t.size() > LongestText) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" слишком длинное"));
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
        QStringList quoted;
        for (const char* w : words) {
            if (t == QLatin1String(w))
                return i;
            quoted << QStringLiteral("\"%1\"").arg(QLatin1String(w));
            ++i;
        }
        Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть одним из: ") +
             quoted.join(QStringLiteral(", ")));
        return 0;
    }

    // A nested object, or an empty one after a failure.
    QJsonObject Object(const QString& name)
    {
        const auto v = Field(name);
        if (!v)
            return {};
        if (!v->isObject()) {
            Fail(QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть объектом JSON"));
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
                 what);
            return {};
        }
        return v->toArray();
    }

    void Fail(const QString& what)
    {
        if (!Failed())
            m_problem = m_where.isEmpty() ? what : m_where + QStringLiteral(": ") + what;
    }

private:
    const QJsonObject& m_object;
    QString m_where;
    QString m_problem;
};

} // namespace Duna::Design
