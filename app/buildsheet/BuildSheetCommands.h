// The program's --build-sheet DESIGN.duna OUT.pdf: the design's build sheet
// as PDF without a window. 0 when written; 2 and one line on stderr when
// the arguments, the design file or the output do not serve.
#pragma once

#include <QStringList>

namespace Duna {

int BuildSheetCommand(const QStringList& args);

} // namespace Duna
