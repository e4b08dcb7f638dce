#include "SideWindows.h"

#include "DunamainXP.h"
#include "cutlist/CutListWindow.h"
#include "drive/DriveWindow.h"
#include "feedsystem/FeedSystemWindow.h"
#include "geometry/GeometryWindow.h"
#include "solutions/SolutionsWindow.h"

#include "SideWindow.h"

#include <algorithm>

namespace Duna {

void ShowSideWindow(TForm1& form, QWidget* window)
{
    // The table ends with the last row's edits; the sliders and the diagram
    // below it may be covered on a small screen.
    Platform::ShowSideWindow(window, form.RowEdit(RowCount, DriveMagEdit));
}

void TForm1::Observe(ISideWindowObserver* observer) { m_observers.push_back(observer); }

void TForm1::Unobserve(ISideWindowObserver* observer)
{
    // Only marked while the observers are being called: the loop walks the
    // list by index.
    std::replace(m_observers.begin(), m_observers.end(), observer, static_cast<ISideWindowObserver*>(nullptr));
    if (m_notifying == 0)
        std::erase(m_observers, nullptr);
}

void TForm1::Notify(void (ISideWindowObserver::*event)())
{
    // An observer may make a window (which registers) or close one (which
    // unregisters) while it is called.
    ++m_notifying;
    struct Done {
        TForm1& form;
        ~Done()
        {
            if (--form.m_notifying == 0)
                std::erase(form.m_observers, nullptr);
        }
    } done{*this};
    for (std::size_t k = 0; k < m_observers.size(); ++k)
        if (ISideWindowObserver* o = m_observers[k])
            (o->*event)();
}

void TForm1::RowsChanged() { Notify(&ISideWindowObserver::RowsEvaluated); }
void TForm1::UnitChanged() { Notify(&ISideWindowObserver::UnitChanged); }
void TForm1::TableInputsChanged() { Notify(&ISideWindowObserver::TableInputsChanged); }
void TForm1::DesignOpened() { Notify(&ISideWindowObserver::DesignOpened); }

void TForm1::SideWindowsChanged() { Notify(&ISideWindowObserver::SettingsChanged); }

void TForm1::SetCutListSettings(const CutList::TCutListSettings& settings)
{
    m_sideSettings.CutList = settings;
    SideWindowsChanged();
}

void TForm1::SetDriveSettings(const Drive::TDriveSettings& settings)
{
    m_sideSettings.Drive = settings;
    SideWindowsChanged();
}

void TForm1::SetMeasurementNotes(const Design::TMeasurementNotes& notes)
{
    m_sideSettings.Measurements = notes;
    SideWindowsChanged();
}

void TForm1::SetGeometrySettings(const Design::TGeometrySettings& geometry)
{
    m_sideSettings.Geometry = geometry;
    SideWindowsChanged();
}

void TForm1::SetFeedSystemSettings(const Design::TFeedSystemSettings& settings)
{
    m_sideSettings.FeedSystem = settings;
    SideWindowsChanged();
}

CutListWindow* TForm1::OpenedCutListWindow() const { return m_cutListWindow; }
TDriveWindow* TForm1::OpenedDriveWindow() const { return m_driveWindow; }
TSolutionsWindow* TForm1::OpenedSolutionsWindow() const { return m_solutionsWindow; }

CutListWindow* TForm1::CutListWindowMade()
{
    if (!m_cutListWindow) {
        m_cutListWindow = new CutListWindow(this);
        // Whether there is a cut-list window decides whether the list of
        // solutions shows metres.
        SideWindowsChanged();
    }
    return m_cutListWindow;
}

TDriveWindow* TForm1::DriveWindowMade()
{
    if (!m_driveWindow)
        m_driveWindow = new TDriveWindow(*this);
    return m_driveWindow;
}

TSolutionsWindow* TForm1::SolutionsWindowMade()
{
    if (!m_solutionsWindow)
        m_solutionsWindow = new TSolutionsWindow(this);
    return m_solutionsWindow;
}

void TForm1::DeleteSideWindows()
{
    // Each unregisters as it goes, while the form is still whole.
    delete m_geometryWindow.data();
    delete m_feedSystemWindow.data();
    delete m_solutionsWindow.data();
    delete m_driveWindow.data();
    delete m_cutListWindow.data();
}

} // namespace Duna
