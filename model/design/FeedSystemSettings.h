// The settings of the feed-system analysis that the cut list does not hold:
// how each line's loss is taken and the sweep. The cables themselves and the
// frequency are the cut list's. Texts under the design's separator.
#pragma once

#include "FeedTypes.h"

#include <QString>

#include <array>

namespace Duna::Design {

enum class TLossSource {
    Cable,   // the built-in figure of the row's cut-list cable
    Typed,   // the loss typed in dB per 100 m at the design frequency
    Lossless // "без потерь"
};

struct TLineLoss {
    TLossSource Source = TLossSource::Cable;
    QString Typed; // dB/100 m, read with TLossSource::Typed
    friend bool operator==(const TLineLoss&, const TLineLoss&) = default;
};

struct TFeedSystemSettings {
    std::array<TLineLoss, RowCount + 1> Loss{}; // 1..4
    // MHz; both empty: the design frequency -3 % .. +3 %.
    QString SweepFrom;
    QString SweepTo;
    QString SweepPoints = QStringLiteral("61");
    friend bool operator==(const TFeedSystemSettings&, const TFeedSystemSettings&) = default;
};

} // namespace Duna::Design
