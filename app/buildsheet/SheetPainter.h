// The build sheet on A4 paper: the first page the tables and the junction,
// the second the top view and the pattern. One painting for the printer and
// the PDF file.
#pragma once

#include "buildsheet/BuildSheet.h"

#include <QString>

class QPagedPaintDevice;

namespace Duna {

// Sets A4 portrait on device and paints both pages.
void PaintBuildSheet(const BuildSheet::TSheet& sheet, QPagedPaintDevice& device);

// Writes the sheet as PDF, whole or not at all; false and error (one line,
// English) when the file cannot be written.
bool WriteBuildSheetPdf(const BuildSheet::TSheet& sheet, const QString& path, QString& error);

} // namespace Duna
