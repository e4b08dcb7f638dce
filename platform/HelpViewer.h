#pragma once

#include <QString>

class QWidget;

namespace Platform {

// Shows the contents page of a help file (Markdown text, UTF-8) in a modal
// window. A missing file is reported by the viewer itself.
void ShowHelpContents(QWidget* parent, const QString& helpFile);

} // namespace Platform
