// The entry points of "Из файла измерений…" in the main window: each row's
// R and X boxes keep their usual context menu, with the import added.
#include "measure/MeasureDialog.h"

#include "Application.h"
#include "DunamainXP.h"

#include <QMenu>

namespace Duna::Measure {

namespace {

void ShowRowMenu(TForm1& form, int row, Platform::TEdit* edit, const QPoint& at)
{
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* import = menu->addAction(QStringLiteral("Из файла измерений…"));
    QObject::connect(import, &QAction::triggered, &form, [&form, row] {
        Platform::RunHandler([&form, row] { ImportMeasured(form, &form, {row}); });
    });
    // Not exec: the menu must not hold an event loop of its own while a
    // test or the user picks from it.
    menu->popup(edit->mapToGlobal(at));
}

} // namespace

void AddRowMenus(TForm1& form)
{
    for (int r = 1; r <= RowCount; ++r)
        for (const TRowColumn column : {REdit, XEdit}) {
            Platform::TEdit* edit = form.RowEdit(r, column);
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(edit, &QWidget::customContextMenuRequested, &form,
                             [&form, r, edit](const QPoint& at) { ShowRowMenu(form, r, edit, at); });
        }
}

} // namespace Duna::Measure
