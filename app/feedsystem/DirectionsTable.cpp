/*
 * Builds and fills a widget that shows one table row per direction of a switchable array, with a
 * red message line above it giving the reason when the directions cannot be worked out. Show takes
 * a TDirections and hides the whole widget when no preset placed the layout. It then sets the
 * message, sizes the table to the number of directions and writes each row from RowTexts, reusing
 * cell items that earlier calls created. The table never scrolls down, so after filling, Show
 * fixes its height to the heading plus every row. Numbers go through Num, which turns a missing or
 * NaN value into a dash and an infinity into an infinity sign.
 */
#include "DirectionsTable.h"

#include "numbers/NumberText.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace Duna {

namespace {

// A missing or NaN value shows as a dash. An infinity of either sign shows as the same unsigned
// infinity sign. Any other value is fixed to the given decimals with the given separator.
QString Num(std::optional<double> v, int decimals, char sep)
{
    if (!v || std::isnan(*v))
        return QStringLiteral("—");
    if (std::isinf(*v))
        return QStringLiteral("∞");
    return QString::fromStdString(Platform::FormatFixed(1, decimals, *v, sep));
}

} // namespace

// Builds the widget hidden; Show decides whether it appears. The table is read-only and sized to
// its contents, and its vertical bar is off, so Show has to set its height itself.
TDirectionsTable::TDirectionsTable(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Направления (реле переключает одни и те же линии на другие "
                                                "элементы):"),
                                 this));
    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("DirectionsMessage"));
    Message->setWordWrap(true);
    Message->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    layout->addWidget(Message);
    const QStringList heads = {QStringLiteral("№"),
                               QStringLiteral("Линия → элемент"),
                               QStringLiteral("Луч по расчёту:\nпеленг, ° от севера\nпо часовой"),
                               QStringLiteral("Усиление по расчёту,\nдБ над одним элементом"),
                               QStringLiteral("F/B по расчёту,\nдБ"),
                               QStringLiteral("С кабелями:\nпеленг, ° от севера\nпо часовой"),
                               QStringLiteral("Усиление с кабелями,\nдБ над одним элементом"),
                               QStringLiteral("F/B с кабелями,\nдБ"),
                               QStringLiteral("Худшая\nошибка, дБ"),
                               QStringLiteral("Худшая\nошибка, °"),
                               QStringLiteral("Zj, Ом"),
                               QStringLiteral("КСВ\n(50 Ом)")};
    // The column count comes from the heading list: twelve columns, the direction number followed
    // by the eleven texts that RowTexts returns.
    Table = new QTableWidget(0, int(heads.size()), this);
    Table->setObjectName(QStringLiteral("DirectionsTable"));
    Table->setHorizontalHeaderLabels(heads);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Table);
    setVisible(false);
}

// The mapping pairs the k-th row number with the element given to that line. For example, rows
// {2,5} with ElementOfLine {3,1} give "2→3, 5→1". Pairing stops at the shorter of the two lists.
// The mapping is followed by the three design values and the three values with cables.
QStringList TDirectionsTable::RowTexts(const std::vector<int>& rows, const FeedSystem::TDirectionRow& row, char sep)
{
    QStringList map;
    for (size_t k = 0; k < rows.size() && k < row.ElementOfLine.size(); ++k)
        map << QStringLiteral("%1→%2").arg(rows[k]).arg(row.ElementOfLine[k]);
    QStringList out = {map.join(QStringLiteral(", ")),
                       Num(row.DesignBearingDeg, 1, sep),
                       Num(row.DesignGainDb, 2, sep),
                       Num(row.DesignFrontToBackDb, 2, sep),
                       Num(row.RealBearingDeg, 1, sep),
                       Num(row.RealGainDb, 2, sep),
                       Num(row.RealFrontToBackDb, 2, sep)};
    // With a working network, four more texts follow: the worst error in dB and in degrees, Zj,
    // and the SWR. Otherwise four dashes are added, so every row has eleven texts either way.
    if (row.Network.Ok()) {
        const auto& zj = row.Network.Zj;
        // The sign of Zj's imaginary part goes into the joining text, and only its magnitude
        // follows "j", so the sign appears exactly once.
        out << Num(double(row.Worst.Db), 3, sep) << Num(double(row.Worst.Deg), 2, sep)
            << Num(double(zj.real()), 2, sep) + (zj.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
                   Num(std::abs(double(zj.imag())), 2, sep)
            << Num(double(row.Network.Swr), 2, sep);
    } else {
        out << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—");
    }
    return out;
}

void TDirectionsTable::Show(const FeedSystem::TDirections& d)
{
    // A layout no preset placed has no directions to show: the window stays
    // as it was without them.
    const bool shown = d.Problem != FeedSystem::TDirectionsProblem::NoPreset;
    // When no preset placed the layout, the widget is hidden, but the message and the rows are
    // still updated below.
    setVisible(shown);
    Message->setText(FeedSystem::DirectionsProblemText(d));
    // The message text is set on every call, but the label is shown only when the directions are
    // not Ok.
    Message->setVisible(!d.Ok());
    const char sep = Platform::DecimalSeparator();
    // Shrinking the row count drops the extra rows. Growing it leaves new cells empty, and the
    // loop below fills them.
    Table->setRowCount(int(d.Directions.size()));
    for (int k = 0; k < int(d.Directions.size()); ++k) {
        const QStringList texts = QStringList{QString::number(k + 1)} + RowTexts(d.Rows, d.Directions[size_t(k)], sep);
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = Table->item(k, c);
            // Items are created once per cell and reused on later calls. Their flags keep them
            // read-only. The number and mapping columns align left; the values align right.
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setTextAlignment(c <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                Table->setItem(k, c, item);
            }
            item->setText(texts[c]);
        }
    }
    // With no directions the table hides, while the message may still show.
    Table->setVisible(!d.Directions.empty());
    // Twice the frame, plus the heading, plus the sum of all row heights, plus the sideways bar's
    // height only while the columns are wider than the view. Nothing scrolls down, so any row left
    // out of this height would be cut off.
    Table->setFixedHeight(2 * Table->frameWidth() + Table->horizontalHeader()->sizeHint().height() +
                          Table->verticalHeader()->length() +
                          (Table->horizontalScrollBar()->maximum() > 0 ? Table->horizontalScrollBar()->sizeHint().height()
                                                                       : 0));
}

} // namespace Duna
