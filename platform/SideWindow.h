// Side windows: the program's own windows beside its main window (cut list,
// impedances, all solutions, help). One set of rules for all of them, so a
// new one gets them by calling these:
// - it opens beside the main window and inside the screen, never over the
//   main window's menu and table, with a window manager or without one;
// - Escape and its "Закрыть" button close it;
// - Enter in one of its edit boxes presses none of its buttons: a box takes
//   its text as it is typed, and a button pressed by Enter would do what
//   the user never asked for (a preset over the layout, say);
// - a window holding a table opens large enough to show the table's columns
//   with a few rows, and grows when its columns widen.
#pragma once

class QPushButton;
class QTableView;
class QWidget;

namespace Platform {

// Makes `window` (a top-level window whose parent is the main window) a side
// window: Escape closes it, no button is its default. With a table, its size follows the table's
// columns and `tableRows` rows.
void MakeSideWindow(QWidget* window, QTableView* table = nullptr, int tableRows = 4);

// No button of `window` is a default button, none becomes one when the
// window is shown (Qt makes the first one of a dialog its default then) or
// when a button gets the focus, so Enter in an edit box presses nothing.
// Side windows get this from MakeSideWindow; a dialog calls it itself.
void NoDefaultButton(QWidget* window);

// A "Закрыть" button of `window` that closes it; the caller lays it out.
QPushButton* NewCloseButton(QWidget* window);

// Opens `window` beside its main window; an open one is only brought to the
// front, where the user left it. `keepClearTo`: the main window is kept
// uncovered from its top down to this widget's bottom edge, should the
// screen have no room beside it (nothing: down to the menu bar).
void ShowSideWindow(QWidget* window, const QWidget* keepClearTo = nullptr);

} // namespace Platform
