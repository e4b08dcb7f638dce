// The design being worked on: the feed table's session, the settings of
// every window beside it and the few choices of the main window a design
// keeps. Windows are views of it: they read it, change it through its
// operations and hear what changed through one observer interface. The
// command-line tool opens a design into the same document the window works
// on, and both save the design the document holds.
//
// The observers are a plain interface, not Qt signals: the order in which
// they hear of a change is the order they registered, an observer may make
// or close a window (registering or leaving) while it is told, and the tool
// uses the document with no event loop and no QObject.
#pragma once

#include "colours/Colour.h"
#include "cutlist/CutList.h"
#include "design/Design.h"
#include "design/DriveSettings.h"
#include "design/FeedSystemSettings.h"
#include "design/GeometrySettings.h"
#include "design/MeasurementNotes.h"
#include "eval/RowTexts.h"
#include "numbers/NumberText.h"
#include "session/Session.h"

#include <QString>

#include <array>
#include <vector>

namespace Duna::Document {

// What the user typed and chose in the side windows: the design's sections
// of the same names. The cut list's defaults are those of the separator in
// force when the document was made.
struct TSideSettings {
    CutList::TCutListSettings CutList = CutList::DefaultSettings(Platform::DecimalSeparator());
    Drive::TDriveSettings Drive{};
    Design::TMeasurementNotes Measurements{};
    Design::TGeometrySettings Geometry{};
    Design::TFeedSystemSettings FeedSystem{};
    // The workbench's tool on top, so a reopened design shows it again.
    Design::TWorkbenchTool WorkbenchTool = Design::TWorkbenchTool::None;

    friend bool operator==(const TSideSettings&, const TSideSettings&) = default;
};

// What a view hears from the document. A view registers with Observe when it
// is made and leaves with Unobserve in its destructor.
class IDocumentObserver {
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
    // A design was opened: its settings are the document's now.
    virtual void DesignOpened() {}
    // An input cell's text was set as typing sets it, by a window other
    // than the table's (TypeInput): the table shows it in the cell.
    virtual void InputTyped(int /*r*/, TRowColumn /*column*/, const QString& /*text*/) {}
    // A drive-mode button of the table changed state: told once for the
    // button switched off, once for the one switched on, as each changes.
    virtual void DriveModeToggled() {}

protected:
    ~IDocumentObserver() = default;
};

class TDocument {
public:
    TDocument() = default;
    TDocument(TDocument&&) = default;
    TDocument& operator=(TDocument&&) = default;

    // The feed table: its inputs, lengths, checks, mode and what was
    // computed from them. The session's operations (Calculate, Reset, the
    // length moves...) change it; the table's window tells the observers.
    Session::TSession& Table() { return m_table; }
    const Session::TSession& Table() const { return m_table; }

    const TSideSettings& Settings() const { return m_settings; }
    void SetCutListSettings(const CutList::TCutListSettings& settings);
    void SetDriveSettings(const Drive::TDriveSettings& settings);
    void SetMeasurementNotes(const Design::TMeasurementNotes& notes);
    void SetGeometrySettings(const Design::TGeometrySettings& geometry);
    void SetFeedSystemSettings(const Design::TFeedSystemSettings& settings);
    // Raising a tool changes nothing any view shows: no notification.
    void SetWorkbenchTool(Design::TWorkbenchTool tool) { m_settings.WorkbenchTool = tool; }

    // The search tolerance as its box shows it: the range item (-1 once a
    // text of one's own was typed) and the box's text.
    void SetToleranceItem(int item) { m_table.ToleranceItem = item; }
    void SetToleranceText(const QString& text) { m_toleranceText = text; }
    const QString& ToleranceText() const { return m_toleranceText; }

    // The band colours the E and jE cells are painted with (1..7): which
    // row a saved design names as the colouring row depends on them.
    std::array<Platform::TColor, 8> DevColors{};

    // The parallel impedance of the checked rows as shown ("0" until a row
    // was evaluated, and after Reset).
    Eval::TParallelTexts Parallel;

    // Row r's input cell (magnitude, phase, R, X or Z0) set as typing sets
    // it, from a window other than the table's: the text becomes the row's
    // input, and the table shows it, with the notifications typing raises.
    // A Z0 waits for the next recalculation, like any Z0 choice.
    void TypeInput(int r, TRowColumn column, const QString& text);

    // The notifications, to every registered observer in registration order.
    void Observe(IDocumentObserver* observer);
    void Unobserve(IDocumentObserver* observer);
    void RowsEvaluated();
    void UnitChanged();
    void TableInputsChanged();
    void SettingsChanged();
    void DesignOpened();
    void DriveModeToggled();

private:
    template <class Call>
    void Notify(const Call& call);

    Session::TSession m_table;
    TSideSettings m_settings;
    QString m_toleranceText = QStringLiteral("0,05-0,2");
    std::vector<IDocumentObserver*> m_observers;
    int m_notifying = 0;
};

// The tolerance box's items, as the box lists them (the mixed separators
// are the box's own). With an item chosen, the box's text is the item's.
inline const std::array<QString, 5>& ToleranceItemTexts()
{
    static const std::array<QString, 5> texts = {QStringLiteral("0,05-0,2"), QStringLiteral("0,3-0,5"),
                                                 QStringLiteral("0,6-1.0"), QStringLiteral("1,25-2,0"),
                                                 QStringLiteral("2.5-10")};
    return texts;
}

// The design the document holds, texts under the separator in force.
Design::TDesign DesignOf(const TDocument& document);

// The design as a freshly started window shows it once opened: "OK" over
// its texts, its lengths, ranges, fine steps and checks put back, every
// active row evaluated at its length (the colouring row last) and the side
// windows' settings. A text that does not convert throws
// Platform::EConvertError, as "OK" stops there.
TDocument OpenDocument(const Design::TDesign& design);

// The parallel impedance of the checked rows from the magnitudes typed and
// the Rtr and Xtr cells as they stand, as the table shows it.
Eval::TParallelTexts ParallelOf(const Session::TSession& table, char sep);

// The side windows' settings of design, as a document holds them.
TSideSettings SettingsOf(const Design::TDesign& design);

// The row a saved design names as the one the E and jE colours were
// measured from: the first active row that colours every cell as the row
// that coloured them last (any such row gives the same picture once
// opened), so that equal pictures make equal files; 0 when none does.
int SavedColouringRow(const Session::TSession& table, const std::array<Platform::TColor, 8>& devColors);

} // namespace Duna::Document
