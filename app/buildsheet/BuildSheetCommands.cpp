// "Mеню → Печать листа сборки…" and "Сохранить лист сборки (PDF)…": the
// present design's build sheet on the printer or in a PDF file; and the
// program's --build-sheet, the same PDF without a window.
#include "buildsheet/BuildSheetCommands.h"

#include "DunamainXP.h"
#include "buildsheet/SheetPainter.h"
#include "design/DesignFile.h"
#include "document/Document.h"

#include "Application.h"
#include "Ui.h"

#include <QDate>
#include <QFileInfo>
#include <QPrinter>

#include <iostream>

namespace Duna {

namespace {

// An unsaved design is named «без имени»; a saved one is named by its file name without folder or
// last suffix, so "a/yagi.v2.duna" gives "yagi.v2".
QString DesignName(const QString& fileName)
{
    return fileName.isEmpty() ? QStringLiteral("без имени") : QFileInfo(fileName).completeBaseName();
}

// Built from the form's document at the moment of the call and dated today, so each print or save
// shows the table as it stands.
BuildSheet::TSheet SheetOf(const TForm1& form)
{
    return BuildSheet::MakeSheet(Document::DesignOf(form.Doc()), DesignName(form.DesignFileName),
                                 QDate::currentDate());
}

} // namespace

void TForm1::PrintBuildSheetClick(QObject*)
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled printer dialog prints nothing.
    if (!Platform::Ui().SetUpPrinter(this, printer))
        return;
    PaintBuildSheet(SheetOf(*this), printer);
}

void TForm1::SaveBuildSheetClick(QObject*)
{
    const QString initial = DesignName(DesignFileName) + QStringLiteral(" — лист сборки.pdf");
    const auto name = Platform::Ui().SaveFileNameAs(this, initial, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!name)
        return;
    QString error;
    // The writer's English error line is not shown here; the message names only the file.
    if (!WriteBuildSheetPdf(SheetOf(*this), *name, error))
        Platform::ShowMessage(QStringLiteral("Не удалось записать файл %1").arg(*name));
}

int BuildSheetCommand(const QStringList& args)
{
    // Exactly two arguments, the design file and then the PDF; any other count ends with exit code
    // 2 before anything is read.
    if (args.size() != 2) {
        std::cerr << "orvet-duna: --build-sheet takes DESIGN.duna OUT.pdf\n";
        return 2;
    }
    const Design::TReadOutcome read = Design::ReadDesignFile(args[0]);
    if (!read.Ok()) {
        // The failed field and its rule are added only when the reader named a field; otherwise
        // only the file is named.
        std::cerr << "orvet-duna: bad design file '" << args[0].toStdString() << "'"
                  << (read.Bad.Field.isEmpty() ? std::string()
                                               : ": field '" + read.Bad.Field.toStdString() + "' " +
                                                     read.Bad.Rule.toStdString())
                  << "\n";
        return 2;
    }
    // The sheet takes its name from the design file, not from the output path.
    const BuildSheet::TSheet sheet = BuildSheet::MakeSheet(read.Design, DesignName(args[0]), QDate::currentDate());
    QString error;
    // The error text comes from WriteBuildSheetPdf and is printed as it is.
    if (!WriteBuildSheetPdf(sheet, args[1], error)) {
        std::cerr << "orvet-duna: " << error.toStdString() << "\n";
        return 2;
    }
    return 0;
}

} // namespace Duna
