#pragma once

#include <QString>

class QWidget;

namespace Platform {

// Shows the contents page of a help file (Markdown text, UTF-8) in a window
// of its own beside the program's window, not modal, so that the user can
// read and work at the same time. While that window is open a second request
// only brings it to the front, keeping the reader's place; once closed, the
// next request reads the file afresh. A missing file is reported by the
// viewer itself. Returns the viewer window (nothing when the file could not
// be read).
QWidget* ShowHelpContents(QWidget* parent, const QString& helpFile);

} // namespace Platform
