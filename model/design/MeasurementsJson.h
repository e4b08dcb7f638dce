// The section of a design file with the notes on measured values.
#pragma once

#include "design/FieldReader.h"
#include "design/MeasurementNotes.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace Duna::Design {

inline const QString MeasurementsSection = QStringLiteral("measurements");

QJsonObject MeasurementsToJson(const TMeasurementNotes& notes);
std::optional<TMeasurementNotes> MeasurementsFromJson(const QJsonValue& value, QString& problem, TBadField& bad);
TMeasurementNotes SwappedSeparator(TMeasurementNotes notes);

} // namespace Duna::Design
