// The form's side windows: the settings they keep, how they hear of the
// form's changes, and how they open beside it.
//
// The settings belong to the form, not to the windows, so they outlast a
// closed window, a window never opened still has them, and a design file
// reads and writes them without touching any window. The windows read and
// write them here and learn of the form's changes through one observer
// interface; none looks another up.
#pragma once

#include "cutlist/CutList.h"
#include "design/DriveSettings.h"
#include "design/FeedSystemSettings.h"
#include "design/GeometrySettings.h"
#include "design/MeasurementNotes.h"
#include "numbers/NumberText.h"

class QWidget;

namespace Duna {

class TForm1;

// What the user typed and chose in the side windows: the design's sections
// of the same names. The cut list's defaults are those of the separator in
// force when the form was made.
struct TSideSettings {
    CutList::TCutListSettings CutList = CutList::DefaultSettings(Platform::DecimalSeparator());
    Drive::TDriveSettings Drive{};
    Design::TMeasurementNotes Measurements{};
    Design::TGeometrySettings Geometry{};
    Design::TFeedSystemSettings FeedSystem{};

    friend bool operator==(const TSideSettings&, const TSideSettings&) = default;
};

// What a side window hears from the form. A window registers with
// TForm1::Observe when it is made and unregisters in its destructor; the
// form calls the observers in registration order.
class ISideWindowObserver {
public:
    // A row was evaluated, or Reset cleared the rows.
    virtual void RowsEvaluated() {}
    // The lengths are shown in the other unit (no row was evaluated).
    virtual void UnitChanged() {}
    // An input cell's text or the drive mode changed (no row was evaluated):
    // the session's Inputs and CurrentMode hold the new ones.
    virtual void TableInputsChanged() {}
    // The side-window settings changed, or the cut-list window was made.
    virtual void SettingsChanged() {}
    // A design was opened: its settings are the form's now.
    virtual void DesignOpened() {}

protected:
    ~ISideWindowObserver() = default;
};

// The form's side windows open through here: beside the form, and, when the
// screen has no room beside it, never over its menu and its table of rows.
void ShowSideWindow(TForm1& form, QWidget* window);

} // namespace Duna
