// Copy and save for the side windows' tables: Ctrl+C puts the selection (or
// the whole table when nothing is selected) on the clipboard as
// tab-separated text, headings first; the context menu copies the same and
// saves the whole table as CSV («Сохранить как CSV…»). The texts are the
// cells as shown, in the order shown, hidden columns left out.
#pragma once

#include "export/TableText.h"

#include <QString>

class QAbstractItemView;

namespace Duna {

// initialName: the file name the save dialog proposes ("решения.csv").
void AttachTableExport(QAbstractItemView* view, const QString& initialName);

// The view's texts: the selected cells' rows and columns (a cell of those
// not selected is empty), or every row and column when selectedOnly is
// false or nothing is selected.
Export::TPlainTable ShownTable(const QAbstractItemView* view, bool selectedOnly);

} // namespace Duna
