// Taking up a change of the inputs that is still pending (a Z0 choice, a
// drive-mode switch) before a command evaluates rows.
#pragma once

namespace Duna {

class TForm1;

// With a change pending: Calculate re-reads every row, the rows the user
// had left out of the search stay unchecked, and every checked row other
// than evaluatedLast is evaluated again at its own length, so that no number
// on screen belongs to other inputs. A failed Calculate throws and leaves the
// change pending. Returns whether a recalculation ran.
bool TakeUpPendingChange(TForm1& form, int evaluatedLast);

} // namespace Duna
