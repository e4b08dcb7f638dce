#include "SideWindow.h"

#include "Application.h"
#include "SidePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace Platform {

namespace {

const char* const FitName = "SideWindowTableFit";

// The table a side window is sized by; a child of the window, so it goes
// with it.
class TTableFit : public QObject {
public:
    TTableFit(QWidget* window, QTableView* table, int rows) : QObject(window), Table(table), Rows(rows)
    {
        setObjectName(QString::fromLatin1(FitName));
    }
    QPointer<QTableView> Table;
    int Rows;
    bool Pending = false;
};

TTableFit* FitOf(const QWidget* window)
{
    return dynamic_cast<TTableFit*>(
        window->findChild<QObject*>(QString::fromLatin1(FitName), Qt::FindDirectChildrenOnly));
}

// The table's size that shows every column whole and `rows` rows, frame and
// headings included. Columns count at the width their contents and heading
// ask for, whatever the width they have now.
QSize TableContentSize(const QTableView* table, int rows)
{
    // QTableView hides this one; the view's own is public.
    const QAbstractItemView* view = table;
    const QHeaderView* across = table->horizontalHeader();
    const QHeaderView* down = table->verticalHeader();
    int width = 2 * table->frameWidth();
    if (!down->isHidden())
        width += down->sizeHint().width();
    for (int c = 0; c < across->count(); ++c)
        if (!table->isColumnHidden(c))
            width += std::max({view->sizeHintForColumn(c), across->sectionSizeHint(c),
                               across->sectionResizeMode(c) == QHeaderView::Stretch ? 0 : across->sectionSize(c)});
    const int count = table->model() != nullptr ? table->model()->rowCount(table->rootIndex()) : 0;
    // More rows than shown: the vertical scroll bar takes its width from the
    // columns.
    if (count > rows)
        width += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table->verticalScrollBar());
    int rowHeight = down->defaultSectionSize();
    for (int r = 0; r < std::min(count, rows); ++r)
        rowHeight = std::max(rowHeight, table->rowHeight(r));
    int height = 2 * table->frameWidth() + rows * rowHeight;
    if (!across->isHidden())
        height += across->sizeHint().height();
    return {width, height};
}

// The window's size around a table of that size, as its layout gives it.
QSize WindowSizeForTable(QWidget* window, QTableView* table, int rows)
{
    // The table's minimum stands in for its contents just long enough to
    // ask the layout; the layout only acts on it at its next activation.
    const QSize keep = table->minimumSize();
    table->setMinimumSize(TableContentSize(table, rows).expandedTo(keep));
    QSize size = window->sizeHint();
    table->setMinimumSize(keep);
    if (window->layout() != nullptr)
        window->layout()->invalidate();
    return size;
}

QScreen* ScreenOf(const QWidget* window)
{
    if (QScreen* s = QGuiApplication::screenAt(window->frameGeometry().center()))
        return s;
    return window->screen();
}

// What the frame adds around a window. Before a side window is first shown
// its own is unknown: the main window's decoration stands in for it.
QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QSize Grown(const QSize& size, const QMargins& m) { return size + QSize(m.left() + m.right(), m.top() + m.bottom()); }
QSize Shrunk(const QSize& size, const QMargins& m) { return size - QSize(m.left() + m.right(), m.top() + m.bottom()); }

// Grows an open window to its table's columns, within the screen.
void GrowToTable(QWidget* window)
{
    TTableFit* fit = FitOf(window);
    if (fit == nullptr || fit->Table.isNull() || !window->isVisible())
        return;
    const QRect screen = ScreenOf(window)->availableGeometry();
    const QMargins m = FrameMargins(window);
    const QSize wanted = window->size()
                             .expandedTo(WindowSizeForTable(window, fit->Table, fit->Rows))
                             .boundedTo(Shrunk(screen.size(), m))
                             .expandedTo(window->minimumSize());
    if (wanted == window->size())
        return;
    window->resize(wanted);
    // Grown past the screen's edge: back inside, as little moved as can be.
    QRect frame(window->frameGeometry().topLeft(), Grown(wanted, m));
    frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1)));
    frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height() + 1)));
    if (frame.topLeft() != window->frameGeometry().topLeft())
        window->move(frame.topLeft());
}

void ClearDefaults(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->window() != window)
            continue; // a dialog of its own (a message box) keeps its default
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

// Clears the default buttons each time the window is shown: after its
// buttons (a button box among them) have been shown and before a dialog
// picks a default of its own.
class TNoDefaultButton : public QObject {
public:
    explicit TNoDefaultButton(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && watched == parent())
            ClearDefaults(static_cast<QWidget*>(watched));
        return false;
    }
};

void GrowLater(QWidget* window)
{
    TTableFit* fit = FitOf(window);
    if (fit == nullptr || fit->Pending || !window->isVisible())
        return;
    fit->Pending = true;
    // A table is filled in many steps (columns, then cells, then widths):
    // grow once it is done.
    QPointer<QWidget> w(window);
    QTimer::singleShot(0, fit, [w, fit] {
        fit->Pending = false;
        if (w)
            RunHandler([&] { GrowToTable(w); });
    });
}

} // namespace

void NoDefaultButton(QWidget* window)
{
    ClearDefaults(window);
    new TNoDefaultButton(window);
}

void MakeSideWindow(QWidget* window, QTableView* table, int tableRows)
{
    NoDefaultButton(window);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] { RunHandler([window] { window->close(); }); });
    if (table == nullptr)
        return;
    new TTableFit(window, table, tableRows);
    QAbstractItemModel* model = table->model();
    auto later = [window] { GrowLater(window); };
    QObject::connect(model, &QAbstractItemModel::columnsInserted, window, later);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, window, later);
    QObject::connect(model, &QAbstractItemModel::modelReset, window, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, window, later);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, window, later);
}

QPushButton* NewCloseButton(QWidget* window)
{
    auto* button = new QPushButton(QStringLiteral("Закрыть"), window);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, window, [window] { RunHandler([window] { window->close(); }); });
    return button;
}

void ShowSideWindow(QWidget* window, const QWidget* keepClearTo)
{
    if (window->isVisible()) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }

    // The size it asks for: what it was given or laid out to, and at least
    // its table's columns.
    if (window->layout() != nullptr)
        window->layout()->activate();
    QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (TTableFit* fit = FitOf(window); fit != nullptr && !fit->Table.isNull()) {
        const QSize forTable = WindowSizeForTable(window, fit->Table, fit->Rows);
        wanted = wanted.expandedTo(forTable);
        minimum = minimum.expandedTo(forTable);
    }
    wanted = wanted.boundedTo(window->maximumSize()).expandedTo(minimum);

    const QWidget* main = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    if (main != nullptr && main != window) {
        const QMargins m = FrameMargins(main);
        const QRect mainFrame = main->frameGeometry();
        int clearBottom = mainFrame.bottom();
        if (keepClearTo != nullptr)
            clearBottom = keepClearTo->mapToGlobal(QPoint(0, keepClearTo->height() - 1)).y();
        else if (const auto* mw = qobject_cast<const QMainWindow*>(main); mw != nullptr && mw->menuWidget() != nullptr)
            clearBottom = mw->menuWidget()->mapToGlobal(QPoint(0, mw->menuWidget()->height() - 1)).y();
        TSidePlacementInput in;
        in.Main = mainFrame;
        in.KeepClear = QRect(mainFrame.topLeft(), QPoint(mainFrame.right(), clearBottom));
        in.Screen = ScreenOf(main)->availableGeometry();
        in.Wanted = Grown(wanted, m);
        in.Minimum = Grown(minimum, m);
        const QRect frame = PlaceSideWindow(in);
        window->resize(Shrunk(frame.size(), m).expandedTo(window->minimumSize()));
        window->move(frame.topLeft());
    } else {
        window->resize(wanted);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace Platform
