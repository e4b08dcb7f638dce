// The cut-list window.
#include "DunamainXP.h"

namespace Duna {

void TForm1::CutListClick(QObject*) {}

} // namespace Duna
