// "Cброс" (Reset) as an operation on the session: the table cleared row by
// row, its boxes unchecked, the sliders and ranges put back. What only the
// window has (its input cells, colours, Z0 boxes, labels, the picture) it
// does in the steps handed to it, at the moments the command reaches them:
// unchecking a box runs the box's handler, which evaluates the rows with
// the state of that moment.
#pragma once

#include "session/Session.h"

namespace Duna::Session {

class IResetSteps {
public:
    virtual ~IResetSteps() = default;
    // Row r's cells read "0" and its Z0 "50"; the E and jE cells go white.
    virtual void RowCleared(int r) { (void)r; }
    virtual void RowUnchecked(TSession& s, int r);
    virtual void SliderReset(int r) { (void)r; }
    // Row r's output cells and the E cell's hint once every box is clear.
    virtual void RowTextsCleared(int r) { (void)r; }
    virtual void SumsCleared() {}
    // The range arrows back to the full range.
    virtual void RangeReset(TSession& s, int r);
};

// Leaves FeedRows, LineZ0, LineLen and CurrentMode as they are: the next
// "OK" reads the cleared cells.
void Reset(TSession& s, IResetSteps& steps);

} // namespace Duna::Session
