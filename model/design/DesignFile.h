// Design files on disk: UTF-8 JSON (see DesignJson.h), read whole and
// checked, written to a temporary file that replaces the old one only once
// it is complete.
#pragma once

#include "design/DesignJson.h"

#include <QString>

namespace Duna::Design {

// The extension a design file gets when its name has none.
inline const QString FileSuffix = QStringLiteral("duna");
// Where the number-display guard leaves the design before the program ends.
inline const QString RecoveryFileName = QStringLiteral("orvet-duna-recovery.duna");
// A design file is a few kilobytes; anything far larger is something else.
inline constexpr qint64 LargestFile = 1 << 20;

// The design in the file at path, with the texts as they were typed (under
// the separator the file records; see WithSeparator).
TReadOutcome ReadDesignFile(const QString& path);

enum class TWriteStatus { Ok, Failed };

struct TWriteOutcome {
    TWriteStatus Status = TWriteStatus::Ok;
    QString Problem; // Russian, empty when Ok
    bool Ok() const { return Status == TWriteStatus::Ok; }
};

// Writes design to path. A failure leaves whatever was at path untouched.
TWriteOutcome WriteDesignFile(const QString& path, const TDesign& design);

} // namespace Duna::Design
