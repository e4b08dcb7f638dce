// Reading a section of a design file that is a JSON object, and the lists of
// per-row objects inside it, with the problem named the way every other
// section names it.
#pragma once

#include "design/FieldReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace Duna::Design {

// The section's object, or false with problem and bad set.
inline bool SectionObject(const QJsonValue& value, const QString& name, QJsonObject& out, QString& problem,
                          TBadField& bad)
{
    if (!value.isObject()) {
        problem = QStringLiteral("поле ") + Quoted(name) + QStringLiteral(" должно быть объектом JSON");
        bad = {name, QStringLiteral("must be a JSON object")};
        return false;
    }
    out = value.toObject();
    return true;
}

// Calls read(reader, index) for each object of list (entries 0..n-1), each
// with its own reader naming "<section>, <what> <index + 1>"; stops at the
// first problem.
template <class Read>
bool ReadObjectList(const QJsonArray& list, const QString& section, const QString& listName, const QString& what,
                    Read read, QString& problem, TBadField& bad)
{
    for (int i = 0; i < list.size(); ++i) {
        const TPlace place{section, listName, what, i, {}};
        const QJsonValue value = list.at(i);
        if (!value.isObject()) {
            problem = place.Where() + QStringLiteral(": должна быть объектом JSON");
            bad = {place.Path(), QStringLiteral("must be a JSON object")};
            return false;
        }
        const QJsonObject object = value.toObject();
        TFieldReader f(object, place);
        read(f, i);
        if (f.Failed()) {
            problem = f.Problem();
            bad = f.Bad();
            return false;
        }
    }
    return true;
}

// Takes the reader's problem, if any; true when there was none.
inline bool Succeeded(const TFieldReader& f, QString& problem, TBadField& bad)
{
    if (!f.Failed())
        return true;
    problem = f.Problem();
    bad = f.Bad();
    return false;
}

} // namespace Duna::Design
