// The build sheet as PDF, made headless: from the menu for the open design
// and from the program's --build-sheet; its text, read back with pdftotext,
// holds the lengths to cut. Bad arguments and files are status 2.
#include "FormFixture.h"
#include "FourSquareDesign.h"

#include "buildsheet/BuildSheetCommands.h"
#include "design/DesignFile.h"
#include "design/DesignWindow.h"
#include "geometry/ArrayGeometry.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Duna;

namespace {

// The PDF's text, pages in order; empty when it does not read.
QString PdfText(const QString& path)
{
    // Looks pdftotext up on the search path. When it is absent, the EXPECT records a failure but
    // the function goes on: the process below cannot start, and the text read back is empty.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils, tools/setup.sh) is needed";
    QProcess p;
    // "-layout" keeps each printed line's columns together on one text line. "-" as the output
    // file sends the text to standard output, which is read below instead of a file.
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // waitForFinished uses Qt's default time limit. A process that fails to start or hangs is
    // recorded as a failure here, and whatever output arrived is still returned.
    EXPECT_TRUE(p.waitForFinished());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext ends every page with a form feed, so counting them counts the pages: a two-page sheet
// gives 2.
int Pages(const QString& text) { return int(text.count(QLatin1Char('\f'))); }

class BuildSheetPdfTest : public FormFixture {};

TEST_F(BuildSheetPdfTest, FromTheMenuForTheOpenDesign)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("square.duna"));
    ASSERT_TRUE(Design::WriteDesignFile(design, FourSquareDesign()).Ok());
    ASSERT_TRUE(OpenDesignFile(*form, design));
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // The scripted interface answers the next save-as dialog with this path, so the menu command
    // writes there without blocking.
    ui.SaveAsAnswers = {pdf};
    form->SaveBuildSheet->trigger();
    // Each save-as dialog shown is recorded as its proposed name, filter and suffix joined by "|".
    // The proposed name is the design file's base name plus the sheet's suffix.
    ASSERT_EQ(ui.SaveAsDialogs.size(), 1);
    EXPECT_TRUE(ui.SaveAsDialogs[0].startsWith(QStringLiteral("square — лист сборки.pdf|"))) << ui.SaveAsDialogs[0].toStdString();
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    const QString text = PdfText(pdf);
    EXPECT_EQ(Pages(text), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Лист сборки: square"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("69.670")), 8) << text.toStdString(); // metres and to cut, four lines
    EXPECT_TRUE(text.contains(QStringLiteral("пеленг 45.0°"))) << text.toStdString();
}

TEST_F(BuildSheetPdfTest, PrintingGoesToThePrinterChosenOrNowhere)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("square.duna"));
    ASSERT_TRUE(Design::WriteDesignFile(design, FourSquareDesign()).Ok());
    ASSERT_TRUE(OpenDesignFile(*form, design));
    // Cancelled: nothing printed.
    form->PrintBuildSheet->trigger();
    // No PrintToPdf is set yet, so the scripted printer set-up counts the request and reports it
    // cancelled. The folder must then hold no PDF.
    EXPECT_EQ(ui.PrinterDialogs, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    // A printer chosen: the same sheet on it.
    ui.PrintToPdf = dir.filePath(QStringLiteral("printed.pdf"));
    form->PrintBuildSheet->trigger();
    EXPECT_EQ(ui.PrinterDialogs, 2);
    const QString text = PdfText(ui.PrintToPdf);
    EXPECT_EQ(Pages(text), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("69.670")), 8) << text.toStdString();
}

TEST_F(BuildSheetPdfTest, CommandWritesThePdfOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("square.duna"));
    ASSERT_TRUE(Design::WriteDesignFile(design, FourSquareDesign()).Ok());
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The arguments are the design file, then the output path; 0 means the PDF was written.
    EXPECT_EQ(BuildSheetCommand({design, pdf}), 0);
    EXPECT_EQ(PdfText(pdf).count(QStringLiteral("69.670")), 8);

    // A file with the design extension but arbitrary content, so reading it as a design fails.
    QFile junk(dir.filePath(QStringLiteral("junk.duna")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a design");
    junk.close();
    struct Row {
        const char* Name;
        QStringList Args;
    };
    // Each row is one way the command can fail, and every one must give status 2. SCOPED_TRACE
    // names the row in any failure message.
    const Row rows[] = {
        {"NoOutput", {design}},
        {"NotADesign", {junk.fileName(), dir.filePath(QStringLiteral("b.pdf"))}},
        {"MissingDesign", {dir.filePath(QStringLiteral("none.duna")), dir.filePath(QStringLiteral("c.pdf"))}},
        {"OutputUnwritable", {design, dir.filePath(QStringLiteral("no/such/dir/d.pdf"))}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(BuildSheetCommand(row.Args), 2);
    }
}

} // namespace
