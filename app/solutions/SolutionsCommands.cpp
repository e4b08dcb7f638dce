// The window of all solutions.
#include "DunamainXP.h"
#include "SideWindows.h"
#include "SolutionsWindow.h"

namespace Duna {

void TForm1::AllSolutionsClick(QObject*)
{
    // One window: a second click brings it to the front.
    TSolutionsWindow* w = SolutionsWindowMade();
    w->Refresh();
    ShowSideWindow(*this, w);
}

} // namespace Duna
