/*
 * Gives a side window's table view a copy command and a CSV save. ShownTable reads the view's
 * model in its display role into a plain table: the rows and columns the selection touches, or all
 * of them, leaving out columns a QTableView hides. AttachTableExport installs a key filter and two
 * context-menu actions on the view. The filter and the copy action both call CopyShown, which puts
 * the selection as tab text on the clipboard. The save action asks for a file name and writes the
 * whole shown table as CSV.
 */
#include "TableExport.h"

#include "Application.h"
#include "numbers/NumberText.h"
#include "Ui.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSaveFile>
#include <QTableView>

#include <set>

namespace Duna {

namespace {

// Only a QTableView can hide columns; any other view counts every column as shown.
bool ColumnHidden(const QAbstractItemView* view, int column)
{
    const auto* table = qobject_cast<const QTableView*>(view);
    return table != nullptr && table->isColumnHidden(column);
}

void CopyShown(QAbstractItemView* view)
{
    // Selection only: with nothing selected ShownTable falls back to the whole table.
    Platform::Ui().SetClipboardText(Export::TabText(ShownTable(view, true)));
}

void SaveCsv(QAbstractItemView* view, const QString& initialName)
{
    const auto name =
        Platform::Ui().SaveFileNameAs(view, initialName, QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
    // A cancelled dialog writes nothing.
    if (!name)
        return;
    // The whole table, never just the selection, with numbers written using the platform's decimal
    // separator.
    const QByteArray bytes = Export::CsvBytes(ShownTable(view, false), Platform::DecimalSeparator());
    // Written whole or not at all: an old file of that name stays as it was
    // when the write fails.
    QSaveFile file(*name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Platform::ShowMessage(QStringLiteral("Не удалось записать файл %1").arg(*name));
}

// Ctrl+C on the table itself: the view's own copy takes only the current
// cell, so the shortcut is claimed before it gets there.
class TCopyKey : public QObject {
public:
    explicit TCopyKey(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Accepting the ShortcutOverride makes Qt deliver Ctrl+C to the view as a key press rather
        // than fire a shortcut, so the copy runs once, on the KeyPress.
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (!key->matches(QKeySequence::Copy))
            return false;
        // Both event types are consumed, so the view's own single-cell copy never runs.
        e->accept();
        if (e->type() == QEvent::KeyPress)
            Platform::RunHandler([this] { CopyShown(m_view); });
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

Export::TPlainTable ShownTable(const QAbstractItemView* view, bool selectedOnly)
{
    const QAbstractItemModel* model = view->model();
    std::set<int> rows, columns;
    // Without a selection model the list stays empty, which falls through to the whole table
    // below.
    const QModelIndexList selected =
        selectedOnly && view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
    for (const QModelIndex& i : selected) {
        rows.insert(i.row());
        columns.insert(i.column());
    }
    // Rows and columns are sets, so each comes once and in order. For example, selected cells
    // (2,1) and (0,3) give rows 0 and 2 and columns 1 and 3: a 2×2 block whose cells (0,1) and
    // (2,3) stay empty.
    const bool whole = rows.empty();
    if (whole) {
        for (int r = 0; r < model->rowCount(); ++r)
            rows.insert(r);
        for (int c = 0; c < model->columnCount(); ++c)
            columns.insert(c);
    }
    // An invalid variant, meaning no data for that role, becomes an empty cell.
    auto text = [](const QVariant& v) { return v.isValid() ? v.toString() : QString(); };
    Export::TPlainTable out;
    for (const int c : columns)
        if (!ColumnHidden(view, c))
            out.Header << text(model->headerData(c, Qt::Horizontal, Qt::DisplayRole));
    for (const int r : rows) {
        QStringList cells;
        for (const int c : columns) {
            if (ColumnHidden(view, c))
                continue;
            const QModelIndex i = model->index(r, c);
            // In the whole-table case the selection model is never asked, so a view without one
            // still works.
            const bool taken = whole || view->selectionModel()->isSelected(i);
            cells << (taken ? text(model->data(i, Qt::DisplayRole)) : QString());
        }
        out.Rows.push_back(cells);
    }
    return out;
}

void AttachTableExport(QAbstractItemView* view, const QString& initialName)
{
    // The filter is parented to the view, so it lives and dies with it.
    view->installEventFilter(new TCopyKey(view));
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QStringLiteral("Копировать"), view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut); // the event filter serves the key
    QObject::connect(copy, &QAction::triggered, view, Platform::Guarded([view] { CopyShown(view); }));
    auto* save = new QAction(QStringLiteral("Сохранить как CSV…"), view);
    QObject::connect(save, &QAction::triggered, view, Platform::Guarded([view, initialName] { SaveCsv(view, initialName); }));
    view->addAction(copy);
    view->addAction(save);
}

} // namespace Duna
