// The form's side windows: the settings they keep, how they hear of the
// form's changes, and how they open beside it.
//
// The settings belong to the form's document, not to the windows, so they
// outlast a closed window, a window never opened still has them, and a
// design file reads and writes them without touching any window. The
// windows read and write them through the form and learn of the changes
// through the document's one observer interface; none looks another up.
#pragma once

#include "document/Document.h"

class QWidget;

namespace Duna {

class TForm1;

// The settings the side windows show and what they hear of the form's
// changes are the document's.
using TSideSettings = Document::TSideSettings;
using ISideWindowObserver = Document::IDocumentObserver;

// The form's side windows open through here: beside the form, and, when the
// screen has no room beside it, never over its menu and its table of rows.
void ShowSideWindow(TForm1& form, QWidget* window);

} // namespace Duna
