// Opening and saving design files.
#include "DunamainXP.h"

namespace Duna {

void TForm1::OpenDesignClick(QObject*) {}
void TForm1::SaveDesignClick(QObject*) {}
void TForm1::SaveDesignAsClick(QObject*) {}

} // namespace Duna
