// What the user sets in the table besides the lengths, as operations on the
// session: the input cells' texts, the rows' boxes and the drive mode. The
// window turns its events into these and draws what they leave; the
// command-line tool calls them for the same rules.
#pragma once

#include "session/Session.h"

#include <QString>

namespace Duna::Session {

// An input cell of row r (magnitude, phase, R, X or Z0) reads text now.
void SetInputText(TSession& s, int r, TRowColumn column, const QString& text);

// The rows taking part follow the boxes as they stand, and so does their
// count.
void FollowBoxes(TSession& s, const std::array<bool, RowCount + 1>& boxes);

// Row r's box alone is set or cleared; the count follows.
void CheckRow(TSession& s, int r, bool checked);

// The window's part of the mode switch, row by row.
class IDriveModeSteps {
public:
    virtual ~IDriveModeSteps() = default;
    // Row r's magnitude and phase texts were converted (the session's
    // Inputs hold the new texts).
    virtual void RowConverted(int r) { (void)r; }
    // A text of row r did not convert; the exception goes on after this.
    virtual void Unreadable(int r) { (void)r; }
};

// The drive switched to currents (currentMode) or voltages. A real switch
// leaves the change pending, so the next length change recalculates first
// (marked before any text is read: a switch stopped by a bad text still
// leaves it pending). Every row with a magnitude and an R other than "0"
// and empty has its drive converted through its load, Z = U / I, and its
// magnitude and phase written with two decimals under sep. The texts are
// read in the order magnitude, phase, R, X, so that the first bad one is
// the one reported; it throws Platform::EConvertError with the rows before
// it converted.
void SwitchDriveMode(TSession& s, bool currentMode, char sep, IDriveModeSteps& steps);

} // namespace Duna::Session
