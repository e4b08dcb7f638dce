// The section of a design file with the array's layout.
#pragma once

#include "design/FieldReader.h"
#include "design/GeometrySettings.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace Duna::Design {

inline const QString GeometrySection = QStringLiteral("geometry");

QJsonObject GeometryToJson(const TGeometrySettings& geometry);
// The fields a version added are read only from files of that version on.
std::optional<TGeometrySettings> GeometryFromJson(const QJsonValue& value, int version, QString& problem,
                                                  TBadField& bad);
TGeometrySettings SwappedSeparator(TGeometrySettings geometry);

} // namespace Duna::Design
