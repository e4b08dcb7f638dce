// A whole design as the user set it: the texts as typed, the choices, the
// lengths. A plain value with no derived numbers; the window and the
// command-line tool both turn it into results through the same code.
#pragma once

#include "FeedTypes.h"
#include "cutlist/CutList.h"
#include "design/DriveSettings.h"
#include "design/FeedSystemSettings.h"
#include "design/GeometrySettings.h"
#include "design/MeasurementNotes.h"
#include "search/SearchWindows.h"

#include <QString>

#include <array>

namespace Duna::Design {

struct TRowDesign {
    // The input boxes' texts exactly as typed, under Separator below.
    QString Magnitude = QStringLiteral("0");
    QString Phase = QStringLiteral("0");
    QString R = QStringLiteral("0");
    QString X = QStringLiteral("0");
    QString Z0 = QStringLiteral("50");
    // The row's check box after the last Calculate and the user's clicks.
    bool Checked = false;
    // Range arrows: lower 0..9, upper 1..10 (tenths of a wavelength).
    int MinArrow = 0;
    int MaxArrow = 10;
    // Slider position 0..100 and the fine steps taken since it last moved.
    int Slider = 0;
    int FineCount = 0;
    // The length exactly as the window held it, in wavelengths (0..1).
    long double LineLen = 0;

    friend bool operator==(const TRowDesign&, const TRowDesign&) = default;
};

// The workbench's tool that was raised when the design was saved.
enum class TWorkbenchTool { None, CutList, Impedances, Solutions, Geometry, FeedSystem };

struct TDesign {
    std::array<TRowDesign, RowCount + 1> Rows{}; // 1..4; 0 unused
    bool CurrentMode = true;
    bool LenAsFraction = false;
    // The tolerance range item (-1 when a text was typed: the widest range)
    // and the box's text, which only matters for -1.
    int ToleranceItem = 0;
    QString ToleranceText = QStringLiteral("0,05-0,2");
    // The search window in profile positions, one of Eval::SearchWindows.
    int SearchWindow = Eval::DefaultSearchWindow;
    // The decimal separator the texts were typed under.
    char Separator = '.';
    // The row the E and jE cells' colours were measured from (the active row
    // evaluated last), so opening colours them the same way; 0 when no row
    // had coloured them.
    int ColouredBy = 0;
    TWorkbenchTool WorkbenchTool = TWorkbenchTool::None;
    // The cut-list window's inputs and the element impedance window's
    // texts, under Separator like the row texts. A window never opened
    // keeps its defaults.
    CutList::TCutListSettings CutListSettings = CutList::DefaultSettings('.');
    Drive::TDriveSettings DriveSettings{};
    // Where measured values came from, the array's layout and the
    // feed-system analysis's settings; none of them changes what the table
    // computes.
    TMeasurementNotes Measurements{};
    TGeometrySettings Geometry{};
    TFeedSystemSettings FeedSystem{};

    friend bool operator==(const TDesign&, const TDesign&) = default;
};

} // namespace Duna::Design
