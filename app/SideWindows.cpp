#include "SideWindows.h"

#include "DunamainXP.h"
#include "cutlist/CutListWindow.h"
#include "drive/DriveWindow.h"
#include "feedsystem/FeedSystemWindow.h"
#include "geometry/GeometryWindow.h"
#include "solutions/SolutionsWindow.h"

#include "SideWindow.h"

namespace Duna {

void ShowSideWindow(TForm1& form, QWidget* window)
{
    // The table ends with the last row's edits; the sliders and the diagram
    // below it may be covered on a small screen.
    Platform::ShowSideWindow(window, form.RowEdit(RowCount, DriveMagEdit));
}

void TForm1::Observe(ISideWindowObserver* observer) { m_document.Observe(observer); }
void TForm1::Unobserve(ISideWindowObserver* observer) { m_document.Unobserve(observer); }

void TForm1::RowsChanged() { m_document.RowsEvaluated(); }
void TForm1::UnitChanged() { m_document.UnitChanged(); }
void TForm1::TableInputsChanged() { m_document.TableInputsChanged(); }
void TForm1::DesignOpened() { m_document.DesignOpened(); }
void TForm1::SideWindowsChanged() { m_document.SettingsChanged(); }

void TForm1::SetCutListSettings(const CutList::TCutListSettings& settings) { m_document.SetCutListSettings(settings); }
void TForm1::SetDriveSettings(const Drive::TDriveSettings& settings) { m_document.SetDriveSettings(settings); }
void TForm1::SetMeasurementNotes(const Design::TMeasurementNotes& notes) { m_document.SetMeasurementNotes(notes); }
void TForm1::SetGeometrySettings(const Design::TGeometrySettings& geometry) { m_document.SetGeometrySettings(geometry); }
void TForm1::SetFeedSystemSettings(const Design::TFeedSystemSettings& settings)
{
    m_document.SetFeedSystemSettings(settings);
}

void TForm1::TypeInputText(int r, TRowColumn column, const QString& text) { m_document.TypeInput(r, column, text); }

void TForm1::ShowTypedInput(int r, TRowColumn column, const QString& text)
{
    // The text as typing leaves it: the cell's own notifications follow (an
    // edit's text change, a box's; the document already holds the text and
    // the box's pending change).
    if (column == Z0Box) {
        Z0BoxOf(r)->SetText(text);
        return;
    }
    Platform::TEdit* e = RowEdit(r, column);
    e->SetText(text);
    emit e->textEdited(text);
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
