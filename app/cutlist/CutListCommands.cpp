// The cut-list window.
#include "DunamainXP.h"

#include "SideWindows.h"
#include "cutlist/CutListWindow.h"

namespace Duna {

// One window per form: a second request brings it to the front.
void TForm1::CutListClick(QObject*)
{
    CutListWindow* w = CutListWindowMade();
    w->Refresh();
    ShowSideWindow(*this, w);
}

} // namespace Duna
