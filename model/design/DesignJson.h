// A design as JSON and back. The JSON is the whole file: a format name, a
// version, the separator the texts were typed under, the window's choices
// and one object per feed row. Reading checks every field before anything
// is built from it, so a caller gets a complete design or a reason.
#pragma once

#include "design/Design.h"
#include "design/FieldReader.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace Duna::Design {

inline const QString FormatName = QStringLiteral("orvet-duna-design");
// Each newer version adds sections; reading an older file gives the design
// those sections' defaults (see DesignJson.cpp). Version 2 added the cut
// list ("cutList"), version 3 the element impedances ("drive"), version 4
// the notes on measured values, the layout and the feed-system settings,
// version 5 the layout's junction, slack, preset direction and ground, and
// the workbench's raised tool.
inline constexpr int FormatVersion = 5;
inline constexpr int JunctionPresetGroundSince = 5;

enum class TReadStatus {
    Ok,
    Unreadable,   // the file could not be read at all
    NotADesign,   // not JSON, or JSON of something else
    NewerVersion, // written by a newer program
    BadField,     // a field missing, of the wrong type or out of range
};

struct TReadOutcome {
    TReadStatus Status = TReadStatus::Ok;
    // What is wrong, in Russian, for a message box; empty when Ok.
    QString Problem;
    // For BadField, the field and its rule in English for the command line.
    TBadField Bad;
    // Complete and checked when Ok; the defaults otherwise.
    TDesign Design;

    bool Ok() const { return Status == TReadStatus::Ok; }
};

QJsonObject DesignToJson(const TDesign& design);
// Indented for people and diffs (the file's bytes), or compact.
QByteArray DesignToBytes(const TDesign& design, bool indented = true);

TReadOutcome DesignFromJson(const QJsonObject& object);
TReadOutcome DesignFromBytes(const QByteArray& bytes);

// The design with its number texts moved to the separator to: every ','
// becomes '.' and every '.' becomes ',' when the separators differ. The
// number grammar has no thousands separator, so a text that converted
// under the old separator converts to the same number under the new one,
// and one that did not still does not.
TDesign WithSeparator(const TDesign& design, char to);
QString SwapSeparator(const QString& text);

} // namespace Duna::Design
