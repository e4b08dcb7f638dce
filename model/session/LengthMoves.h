// A row's length controls as operations on the session: the slider, the
// range arrows and the spin button. Each changes the row's length state;
// the caller evaluates the row and puts its controls where the session says.
#pragma once

#include "session/Session.h"

namespace Duna::Session {

// The slider of row r moved to position (0 to 100): the row's length is the
// slider grid's.
void MoveSlider(TSession& s, int r, int position);

// The lower (upper) range arrow of row r at position arrow: the range end
// moves unless it would meet or pass the other end; the step follows and
// the slider goes where the row's length now sits, clamped to its range.
// Returns whether the range changed.
bool MoveLowerArrow(TSession& s, int r, int arrow);
bool MoveUpperArrow(TSession& s, int r, int arrow);

// One click of row r's spin button, from the slider position the row has.
// Returns whether the length moved (at the slider's end it does not, and
// the fine count goes back to 0).
bool SpinStep(TSession& s, int r, bool up);

// Reset's part for row r once its box is cleared: the slider back to the
// start and every point of the locus cleared (a locus left half cleared
// would be drawn with a spoke into the centre when the box is checked
// again). The length itself stays.
void ResetRow(TSession& s, int r);

} // namespace Duna::Session
