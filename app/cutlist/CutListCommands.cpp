// The cut-list window.
#include "DunamainXP.h"

#include "cutlist/CutListWindow.h"

namespace Duna {

// One window per form: a second request brings it to the front.
void TForm1::CutListClick(QObject*)
{
    CutListWindow* w = CutListWindowOf(*this);
    w->Refresh();
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace Duna
