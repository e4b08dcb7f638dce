// The array's geometry window, from the "Расчёт" menu.
#include "DunamainXP.h"
#include "GeometryWindow.h"
#include "SideWindows.h"

namespace Duna {

TGeometryWindow* TForm1::GeometryWindowMade()
{
    if (!m_geometryWindow)
        m_geometryWindow = new TGeometryWindow(*this);
    return m_geometryWindow;
}

void TForm1::ArrayGeometryClick(QObject*)
{
    // One window per form: a second click brings it to the front as it was.
    TGeometryWindow* w = GeometryWindowMade();
    w->Refresh();
    ShowSideWindow(*this, w);
}

} // namespace Duna
