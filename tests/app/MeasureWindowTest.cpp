// Measured impedances through the window's controls: a row's R and X from
// its context menu and the dialog, the element impedance window's self and
// mutual impedances from a two-port in a confirmed port order, under both
// decimal separators; every file that does not read is one message and
// changes nothing. Also the plot's value-to-pixel mapping.
#include "FormFixture.h"
#include "TouchstoneFiles.h"

#include "design/DesignWindow.h"
#include "drive/DriveWindow.h"
#include "measure/MeasureDialog.h"
#include "measure/MeasurePlot.h"
#include "measure/MeasurePlotGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Duna;
using Measure::TMeasureDialog;

namespace {

// S = -0.2 - 0.4j at 7.0 MHz and 0.2 at 7.2 MHz: 25 - j25, 75, and at
// 7.1 MHz (S interpolated) 46.154 - j19.231 ohms.
const QByteArray OnePort = "!File created by an analyser\r\n# Hz S RI R 50\r\n7000000 -0.2 -0.4\r\n7200000 0.2 0\r\n";
// A quarter-wave line of 28.868 ohms at 7.0 MHz: Z = [[0, -j28.868], [-j28.868, 0]].
const QByteArray TwoPort = "# kHz S DB R 50\n"
                           "7000 -6.020599913 180 -1.249387366 -90 -1.249387366 -90 -6.020599913 180\n"
                           "7000 1.5 0.3 45 0.4\n";

class MeasureWindowTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    QString File(const char* name, const QByteArray& text)
    {
        return WriteTestFile(m_files, QString::fromLatin1(name), text);
    }

    void SetFrequency(const QString& mhz)
    {
        CutList::TCutListSettings s = form->SideSettings().CutList;
        s.Frequency = mhz;
        form->SetCutListSettings(s);
    }

    // The user's right click on a row's box, then the menu's import item.
    void ImportFromRowMenu(int row, TRowColumn column)
    {
        Platform::TEdit* edit = Cell(row, column);
        emit edit->customContextMenuRequested(edit->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* import = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Из файла измерений…"))
                import = a;
        ASSERT_NE(import, nullptr);
        menu->close();
        import->trigger();
        QCoreApplication::processEvents();
    }

    TMeasureDialog* Dialog() { return form->findChild<TMeasureDialog*>(); }

    QTemporaryDir m_files;
};

TEST_P(MeasureWindowTest, RowMenuFillsRAndXAtTheCutListFrequency)
{
    SetFrequency(N("7.1"));
    TypeRow(1, "1", "0", "50", "0");
    const QString path = File("ant.s1p", OnePort);
    ui.OpenAnswers.push_back(path);
    ImportFromRowMenu(1, XEdit);
    TMeasureDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->RangeLabel->text(), N("7 – 7.2 МГц, точек: 2, портов: 1"));
    EXPECT_EQ(d->ImpedanceLabel->text(), N("46.154 − j19.231 Ом"));
    ASSERT_NE(d->Plot, nullptr);
    EXPECT_EQ(d->Plot->Mark(), 7.1);
    // The table is untouched until Insert.
    EXPECT_EQ(Text(1, REdit), "50");
    Click(d->InsertButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(1, REdit), N("46.154"));
    EXPECT_EQ(Text(1, XEdit), N("-19.231"));
    EXPECT_EQ(form->SideSettings().Measurements.Rows[1],
              (Design::TMeasurementNote{path, N("7.1"), 0, 0, N("46.154"), N("-19.231")}));
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('\n').toStdString();
    EXPECT_EQ(Dialog(), nullptr);
    // The user's OK reads the imported texts as typed ones.
    ClickOk();
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('\n').toStdString();
    EXPECT_FALSE(Text(1, SWREdit).isEmpty());
    // A design saved now names the file; once R is typed over, it no longer
    // does (the value did not come from the file).
    EXPECT_EQ(Document::DesignOf(form->Doc()).Measurements.Rows[1].File, path);
    Type(Cell(1, REdit), "47");
    EXPECT_TRUE(Document::DesignOf(form->Doc()).Measurements.Rows[1].Empty());
}

TEST_P(MeasureWindowTest, TheDialogAsksForAFrequencyTheFileHas)
{
    SetFrequency(QString());
    ui.OpenAnswers.push_back(File("ant.s1p", OnePort));
    ImportFromRowMenu(2, REdit);
    TMeasureDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ImpedanceLabel->text(), "введите рабочую частоту в МГц");
    EXPECT_FALSE(d->InsertButton->isEnabled());
    Type(d->FrequencyEdit, N("3.55"));
    EXPECT_EQ(d->ImpedanceLabel->text(), "ant.s1p: " + N("3.55 МГц вне измеренного диапазона, от 7 до 7.2 МГц"));
    EXPECT_FALSE(d->InsertButton->isEnabled());
    Type(d->FrequencyEdit, N("7.2"));
    EXPECT_TRUE(d->InsertButton->isEnabled());
    Click(d->InsertButton);
    EXPECT_EQ(Text(2, REdit), "75");
    EXPECT_EQ(Text(2, XEdit), "0");
}

TEST_P(MeasureWindowTest, TwoPortFillsTheImpedanceWindowInTheConfirmedOrder)
{
    SetFrequency(N("7.0"));
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "-90", "50", "0");
    TypeRow(3, "1", "90", "50", "0");
    form->DriveImpedances->trigger();
    QCoreApplication::processEvents();
    auto* w = form->findChild<TDriveWindow*>();
    ASSERT_NE(w, nullptr);
    const QString path = File("pair.s2p", TwoPort);
    ui.OpenAnswers.push_back(path);
    Click(w->MeasureButton);
    QCoreApplication::processEvents();
    TMeasureDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Plot, nullptr);
    EXPECT_EQ(d->ImpedanceLabel->text(), N("Z11 = 0 + j0 Ом\nZ12 = 0 − j28.868 Ом\nZ22 = 0 + j0 Ом"));
    // Rows 1 and 2 take ports 1 and 2 unless the user changes it; the
    // file's pair is measured between rows 1 and 3 here.
    EXPECT_EQ(d->PortBoxes[1]->currentIndex(), 1);
    EXPECT_EQ(d->PortBoxes[2]->currentIndex(), 2);
    EXPECT_EQ(d->PortBoxes[3]->currentIndex(), 0);
    d->PortBoxes[3]->setCurrentIndex(2);
    EXPECT_FALSE(d->InsertButton->isEnabled()); // port 2 twice
    d->PortBoxes[2]->setCurrentIndex(0);
    ASSERT_TRUE(d->InsertButton->isEnabled());
    Click(d->InsertButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->SelfR(1)->text(), "0");
    EXPECT_EQ(w->SelfX(3)->text(), "0");
    EXPECT_EQ(w->MutualR(1, 3)->text(), "0");
    EXPECT_EQ(w->MutualX(1, 3)->text(), N("-28.868"));
    EXPECT_EQ(w->MutualX(1, 2)->text(), ""); // not measured: left as it was
    EXPECT_EQ(form->SideSettings().Drive.MutualOf(1, 3).X, N("-28.868"));
    const Design::TMeasurementNotes& notes = form->SideSettings().Measurements;
    EXPECT_EQ(notes.MutualOf(1, 3), (Design::TMeasurementNote{path, N("7.0"), 1, 2, "0", N("-28.868")}));
    EXPECT_EQ(notes.Self[3], (Design::TMeasurementNote{path, N("7.0"), 2, 0, "0", "0"}));
    EXPECT_TRUE(notes.Self[2].Empty());
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('\n').toStdString();
}

// A series 1 ohm resistor measured as a two-port has no impedance matrix:
// the dialog says so and "Вставить" puts nothing anywhere, even when
// pressed.
TEST_P(MeasureWindowTest, NearlySingularTwoPortInsertsNothing)
{
    SetFrequency(N("7.1"));
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "-90", "50", "0");
    form->DriveImpedances->trigger();
    QCoreApplication::processEvents();
    auto* w = form->findChild<TDriveWindow*>();
    ASSERT_NE(w, nullptr);
    ui.OpenAnswers.push_back(File("series.s2p", SParameterFile(7.1, SeriesElementS(1))));
    Click(w->MeasureButton);
    QCoreApplication::processEvents();
    TMeasureDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ImpedanceLabel->text(),
              "series.s2p: " + N("на 7.1 МГц конечного сопротивления нет: у последовательного элемента нет "
                                 "матрицы сопротивлений; измерьте каждый элемент отдельно, одним портом"));
    EXPECT_FALSE(d->InsertButton->isEnabled());
    const TSideSettings before = form->SideSettings();
    d->InsertButton->setEnabled(true); // pressed anyway: Insert works the value out again
    Click(d->InsertButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->SideSettings() == before);
    EXPECT_EQ(w->SelfR(1)->text(), before.Drive.Self[1].R);
    EXPECT_EQ(w->MutualX(1, 2)->text(), before.Drive.MutualOf(1, 2).X);
    EXPECT_EQ(Dialog(), d);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, MeasureWindowTest, ::testing::Values('.', ','));

struct BadImport {
    const char* name;
    const char* file; // nullptr: the folder itself
    QByteArray text;
    bool row; // from a row's menu, else from the impedance window
    const char* message;
};

const BadImport BadImports[] = {
    {"truncated line", "bad.s1p", "# Hz S RI R 50\n7000000 -0.2\n", true,
     "bad.s1p, строка 2: ожидалось чисел: 3, найдено: 2"},
    {"text for a number", "bad.s1p", "# Hz S RI R 50\n7000000 x 0\n", false,
     "bad.s1p, строка 2, столбец 9: \"x\" — не число"},
    {"a value that overflows", "huge.s1p", "# MHz S RI R 50\n7.1 1e999 -0.3\n", true,
     "huge.s1p, строка 2, столбец 5: \"1e999\" — не конечное число"},
    {"infinity as the frequency", "inf.s2p", "# MHz S RI R 50\n-Infinity 0 0 0 0 0 0 0 0\n", false,
     "inf.s2p, строка 2, столбец 1: \"-Infinity\" — не конечное число"},
    {"H parameters", "h.s2p", "# MHz H MA R 50\n", false,
     "h.s2p, строка 1: параметры H не поддерживаются (только S, Y и Z)"},
    {"empty", "e.s1p", "", true, "e.s1p: файл пуст"},
    {"a folder", nullptr, "", true, ": это папка, а не файл"},
    {"a two-port for a row", "pair.s2p", TwoPort, true,
     "pair.s2p: в файле портов: 2; для строки нужен файл одного порта (.s1p)"},
    {"five ports for the impedance window", "five.s5p",
     "# GHz Z RI R 1\n1 1 0 0 0 0 0 0 0\n0 0\n0 0 1 0 0 0 0 0\n0 0\n0 0 0 0 1 0 0 0\n0 0\n"
     "0 0 0 0 0 0 1 0\n0 0\n0 0 0 0 0 0 0 0\n1 0\n",
     false,
     "five.s5p, строка 2: по имени файла портов 5: читаются файлы не больше чем на 4 порта (по порту на элемент)"},
    {"five ports in 2.0", "five.s2p", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 5\n", false,
     "five.s2p, строка 3: [Number of Ports] равно 5: читаются файлы не больше чем на 4 порта (по порту на элемент)"},
};

class MeasureBadFileTest : public FormFixture {
protected:
    void SetFrequencyAndRows()
    {
        CutList::TCutListSettings s = form->SideSettings().CutList;
        s.Frequency = QStringLiteral("7.1");
        form->SetCutListSettings(s);
        TypeRow(1, "1", "0", "50", "0");
        TypeRow(2, "1", "-90", "50", "0");
    }
};

TEST_F(MeasureBadFileTest, EveryBadFileIsOneMessageAndNothingChanges)
{
    SetFrequencyAndRows();
    form->DriveImpedances->trigger();
    QCoreApplication::processEvents();
    auto* w = form->findChild<TDriveWindow*>();
    ASSERT_NE(w, nullptr);
    const TSideSettings before = form->SideSettings();
    for (const BadImport& c : BadImports) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QString path = dir.path();
        if (c.file) {
            path = dir.filePath(QString::fromLatin1(c.file));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        ui.Messages.clear();
        ui.OpenAnswers.push_back(path);
        if (c.row) {
            Platform::TEdit* edit = Cell(1, REdit);
            emit edit->customContextMenuRequested(QPoint(2, 2));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->close();
            menu->actions().last()->trigger();
        } else {
            Click(w->MeasureButton);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(ui.Messages.size(), 1);
        EXPECT_TRUE(ui.Messages.front().endsWith(QString::fromUtf8(c.message))) << ui.Messages.front().toStdString();
        EXPECT_EQ(form->findChild<TMeasureDialog*>(), nullptr);
        EXPECT_EQ(Text(1, REdit), "50");
        EXPECT_EQ(Text(1, XEdit), "0");
        EXPECT_TRUE(form->SideSettings() == before);
    }
}

// Cancelled file dialog: nothing at all.
TEST_F(MeasureBadFileTest, CancelledChoiceDoesNothing)
{
    SetFrequencyAndRows();
    Platform::TEdit* edit = Cell(1, REdit);
    emit edit->customContextMenuRequested(QPoint(2, 2));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->close();
    menu->actions().last()->trigger();
    EXPECT_EQ(ui.OpenDialogFilters.size(), 1);
    EXPECT_TRUE(ui.Messages.isEmpty());
    EXPECT_EQ(form->findChild<TMeasureDialog*>(), nullptr);
}

TEST(MeasurePlotGeometry, ValuesToPixels)
{
    const std::vector<Measure::TPlotPoint> points = {{7.0, 25, -25}, {7.2, 75, 0}};
    const Measure::TPlotGeometry g(QRectF(10, 20, 200, 100), points);
    struct Case {
        double mhz, ohms, x, y;
    } cases[] = {
        {7.0, 75, 10, 20},  // the first frequency, the most ohms: top left
        {7.2, -25, 210, 120}, // the last, the least: bottom right
        {7.1, 0, 110, 95},  // zero is a quarter up from -25 to 75
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(g.MhzToX(c.mhz), c.x, 1e-9) << c.mhz;
        EXPECT_NEAR(g.OhmsToY(c.ohms), c.y, 1e-9) << c.ohms;
    }
    // One frequency, positive values only: the area still spans, zero in view.
    const Measure::TPlotGeometry one(QRectF(0, 0, 100, 100), {{7.0, 50, 10}});
    EXPECT_NEAR(one.MhzToX(7.0), 50, 1e-9);
    EXPECT_NEAR(one.OhmsToY(0), 100, 1e-9);
    EXPECT_NEAR(one.OhmsToY(50), 0, 1e-9);
}

} // namespace
