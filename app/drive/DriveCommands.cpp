// The element drive impedance window.
#include "DunamainXP.h"

namespace Duna {

void TForm1::DriveImpedancesClick(QObject*) {}

} // namespace Duna
