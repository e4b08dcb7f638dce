// "Поиск" as an operation on the session: the checked rows, their profiles
// and present lengths go in; on success each moved row gets its new length
// and slider position, one row at a time, and the caller evaluates it before
// the next is moved, so that a fault there leaves the later rows where they
// were.
#pragma once

#include "session/Session.h"

#include "eval/SearchPlan.h"

#include <functional>

namespace Duna::Session {

// Runs the search with tolerance item toleranceItem over the session's
// profile table (built at "OK"; the caller builds it again while stale).
// SearchRunning is set while the tolerance steps run and the moved rows are
// evaluated, and cleared on every way out.
Eval::TSearchAnswer RunSearch(TSession& s, int toleranceItem, char sep, const std::function<void(int)>& rowMoved);

} // namespace Duna::Session
