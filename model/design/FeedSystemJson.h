// The section of a design file with the feed-system analysis's settings.
#pragma once

#include "design/FeedSystemSettings.h"
#include "design/FieldReader.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace Duna::Design {

inline const QString FeedSystemSection = QStringLiteral("feedSystem");

QJsonObject FeedSystemToJson(const TFeedSystemSettings& settings);
std::optional<TFeedSystemSettings> FeedSystemFromJson(const QJsonValue& value, QString& problem, TBadField& bad);
TFeedSystemSettings SwappedSeparator(TFeedSystemSettings settings);

} // namespace Duna::Design
