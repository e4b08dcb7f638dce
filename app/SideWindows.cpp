#include "SideWindows.h"

#include "DunamainXP.h"

#include "SideWindow.h"

namespace Duna {

void ShowSideWindow(TForm1& form, QWidget* window)
{
    // The table ends with the last row's edits; the sliders and the diagram
    // below it may be covered on a small screen.
    Platform::ShowSideWindow(window, form.RowEdit(RowCount, DriveMagEdit));
}

} // namespace Duna
