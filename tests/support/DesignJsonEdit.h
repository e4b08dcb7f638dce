// Editing a design file's JSON in tests: one field of one row, so a test
// can break exactly one thing in an otherwise valid file.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Sets row r's (1-based) field key to v; an undefined v removes the field.
inline void SetRowField(QJsonObject& o, int r, const QString& key, const QJsonValue& v)
{
    QJsonArray rows = o.value(QStringLiteral("rows")).toArray();
    QJsonObject row = rows.at(r - 1).toObject();
    if (v.isUndefined())
        row.remove(key);
    else
        row.insert(key, v);
    rows.replace(r - 1, row);
    o.insert(QStringLiteral("rows"), rows);
}
