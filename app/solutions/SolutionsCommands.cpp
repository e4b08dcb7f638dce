// The window of all solutions.
#include "DunamainXP.h"

namespace Duna {

void TForm1::AllSolutionsClick(QObject*) {}

} // namespace Duna
