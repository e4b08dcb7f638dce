// The element drive impedance window.
#include "DriveWindow.h"
#include "DunamainXP.h"
#include "SideWindows.h"

namespace Duna {

void TForm1::DriveImpedancesClick(QObject*)
{
    // One window per form: a second click brings it to the front as it was.
    TDriveWindow* w = DriveWindowMade();
    w->FollowTable();
    ShowSideWindow(*this, w);
}

} // namespace Duna
