// The form's side windows open through here: beside the form, and, when the
// screen has no room beside it, never over its menu and its table of rows.
#pragma once

class QWidget;

namespace Duna {

class TForm1;

void ShowSideWindow(TForm1& form, QWidget* window);

} // namespace Duna
