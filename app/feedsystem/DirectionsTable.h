// "Направления" in the feed-system analysis: the relay states of a
// switchable array, one row per direction, with the same cut lines handed
// to the elements of that direction. Shown only for a layout a preset
// placed (or when a state cannot be worked out, with the reason).
#pragma once

#include "feedsystem/Directions.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace Duna {

class TDirectionsTable : public QWidget {
public:
    explicit TDirectionsTable(QWidget* parent);

    void Show(const FeedSystem::TDirections& directions);

    QLabel* Message = nullptr;
    QTableWidget* Table = nullptr;

    // A row's texts as the table shows them, under sep.
    static QStringList RowTexts(const std::vector<int>& rows, const FeedSystem::TDirectionRow& row, char sep);
};

} // namespace Duna
