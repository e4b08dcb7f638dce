// "OK" (Calculate): reads every row, checks the active ones, computes the
// voltage loci and, from the button, puts every row's length back to the
// start of its full range. The window and the command-line tool both run it;
// what only the window has (its boxes, hints, picture and length controls)
// it does in the steps handed to it below, at the moments the command
// reaches them, so that a box set from code runs its handler with the state
// of that moment.
#pragma once

#include "session/Session.h"

#include "eval/RowTexts.h"

#include <QString>

#include <array>
#include <optional>

namespace Duna::Session {

class ICalculateSteps {
public:
    virtual ~ICalculateSteps() = default;
    // Step 1: the count of checked rows follows the boxes as they are.
    virtual void Recount(TSession& s);
    // Row r's text that did not convert stops the command; the exception
    // goes on after this.
    virtual void Unreadable(int r) { (void)r; }
    // An active row is checked and enabled; an inactive one unchecked and
    // disabled. The window's box runs its handler when its state changes.
    virtual void RowActivated(TSession& s, int r);
    virtual void RowDeactivated(TSession& s, int r);
    // The hint of the row's magnitude cell: the element current in voltage
    // mode, none in current mode.
    virtual void MagnitudeHint(int r, const std::optional<QString>& hint) { (void)r, (void)hint; }
    // Steps 6 to 8: the loci are computed (the window scales and draws).
    // A caller that draws nothing leaves them out; BuildLoci builds them
    // when something reads them after all.
    virtual bool LociWanted() const { return true; }
    virtual void LociComputed() {}
    // Step 9 from the button, row by row: the range arrows and the slider go
    // back to their start; then the row is evaluated at the slider's length.
    virtual void LengthControlsReset(int r) { (void)r; }
    virtual void SliderMoved(TSession& s, int r);
};

// Runs Calculate over the rows' input texts under the separator sep.
// fromButton: the button's last step too. A text that does not convert
// throws Platform::EConvertError with the rows before it read; a fault in
// the line formulas throws with the loci before it kept. Returns false when
// row 1 is not active and the command stopped after its boxes.
bool Calculate(TSession& s, const std::array<Eval::TRowInputTexts, RowCount + 1>& inputs, char sep,
               bool fromButton, ICalculateSteps& steps);

// The element current shown in voltage mode, "I=" |I| "   /_" angle.
QString ElementCurrentHint(const TFeedRow& row);

// Builds the profile table the search reads from the rows as read.
void BuildProfiles(TSession& s);

// The loci a Calculate that left them out would have computed, built once;
// nothing when they are built already. Throws XMat::EMathError as Calculate
// would, with the loci before the faulty row kept.
void BuildLoci(TSession& s);

} // namespace Duna::Session
