// "Применить" of the list of all solutions as an operation on the session:
// the solution's lengths set one row at a time, as a successful search sets
// them; the caller evaluates each row before the next is moved.
#pragma once

#include "session/Session.h"

#include "solver/Solver.h"

#include <QString>

#include <functional>
#include <vector>

namespace Duna::Session {

// Sets the lengths of solution on rows (reference first, as the solver
// took them). A row's range widens to the tenths around its new length so
// that its slider can stand for it, never narrows; the slider goes where
// the length sits, clamped. SearchRunning is set while the rows are moved
// and evaluated (rowMoved(r) after each), and cleared on every way out.
// Returns the quality text the window shows ("0.0115%").
QString ApplySolution(TSession& s, const std::vector<int>& rows, const Solver::TSolution& solution, char sep,
                      const std::function<void(int)>& rowMoved);

} // namespace Duna::Session
