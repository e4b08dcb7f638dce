// The window's side of design files: putting a design into the controls
// (the document then holds it), and the messages of opening and saving the
// design the document holds.
#pragma once

#include "design/Design.h"

#include <QString>

namespace Duna {

class TForm1;

// Puts design (its texts under the separator in force) into the controls,
// runs what the OK button runs, then restores the lengths, ranges, fine
// steps and check boxes and evaluates the rows; last the settings of the
// cut-list and element impedance windows, shown in them when they are open.
// A text that does not convert stops it where OK would stop, with OK's
// message (the windows' settings are applied all the same).
void ApplyDesign(TForm1& form, const Design::TDesign& design);

// Reads, checks and applies the design file at path. A file that cannot be
// used gives one message naming it and the problem, and changes nothing.
bool OpenDesignFile(TForm1& form, const QString& path);

// Writes the window's design to path; a failure gives a message and keeps
// the file that was there.
bool SaveDesignFile(TForm1& form, const QString& path);

// The design as it stands, to the recovery file in the current directory,
// and a message with its full path (or with the reason it failed).
void SaveRecoveryDesign(TForm1& form);

// The caption: the product name, two blanks, and the design file's name
// when there is one.
void ShowDesignFileInCaption(TForm1& form);

} // namespace Duna
