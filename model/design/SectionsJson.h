// The sections of a design file that hold the settings of the cut-list and
// element impedance windows: to JSON, back with every field checked, and
// their number texts moved to another decimal separator.
#pragma once

#include "cutlist/CutList.h"
#include "design/DriveSettings.h"
#include "design/FieldReader.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace Duna::Design {

// The names of the sections in the file.
inline const QString CutListSection = QStringLiteral("cutList");
inline const QString DriveSection = QStringLiteral("drive");

// The cable is kept by its name as listed, so a file still means the same
// cable if the list grows or its order changes.
QJsonObject CutListToJson(const CutList::TCutListSettings& settings);
// Nothing, and problem and bad set, when a field is missing, of the wrong
// type or out of range.
std::optional<CutList::TCutListSettings> CutListFromJson(const QJsonValue& value, QString& problem, TBadField& bad);

QJsonObject DriveToJson(const Drive::TDriveSettings& settings);
std::optional<Drive::TDriveSettings> DriveFromJson(const QJsonValue& value, QString& problem, TBadField& bad);

// The number texts with ',' and '.' swapped (see SwapSeparator).
CutList::TCutListSettings SwappedSeparator(CutList::TCutListSettings settings);
Drive::TDriveSettings SwappedSeparator(Drive::TDriveSettings settings);

} // namespace Duna::Design
