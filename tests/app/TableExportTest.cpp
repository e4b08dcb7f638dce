// The side windows' tables taken elsewhere: Ctrl+C puts the whole table or
// the selected rows on the clipboard, tab-separated; the context menu saves
// the whole table as CSV with the field separator that suits the decimal
// one.
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"

#include <QAction>
#include <QFile>
#include <QTableWidget>

using namespace Duna;

namespace {

// Every test runs once per decimal separator, '.' and ','. Separator() overrides FormFixture's
// with that parameter.
class TableExportTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    // Expected text is written with '.' and N swaps each '.' for the parameter, so "0.66" becomes
    // "0,66" under a comma. No other dot occurs in these rows.
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    // The help's two-element example: rows 1 and 2 at 0.12 and 0.37.
    CutListWindow* OpenExample()
    {
        TypeRow(1, "1", "0", "50", "0");
        TypeRow(2, "1", "-90", "50", "0");
        ClickOk();
        // Twelve and thirty-seven right-arrow presses give the L/λ of 0.1200 and 0.3700 that the
        // tables below expect, one hundredth of a wavelength per press.
        SliderKeys(S().LenBars[1], Qt::Key_Right, 12);
        SliderKeys(S().LenBars[2], Qt::Key_Right, 37);
        form->CutList->trigger();
        // Queued events run before the window is looked up, so it exists by the time
        // FindCutListWindow searches for it.
        QCoreApplication::processEvents();
        return FindCutListWindow(*form);
    }

    // Returns the first action whose text matches exactly, or null, which each caller asserts
    // against.
    static QAction* Action(QWidget* w, const QString& text)
    {
        for (QAction* a : w->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

// The heading holds no decimal numbers, so it is the same under either separator.
const QString Heading = QStringLiteral("Строка\tКабель\tVF\tL, °\tL/λ\t+λ\tДлина, м\tДлина, фут\tОтрезать, м\tПримечание\n");

TEST_P(TableExportTest, CtrlCCopiesTheTableOrTheSelectedRows)
{
    CutListWindow* w = OpenExample();
    ASSERT_NE(w, nullptr);
    // 43.20° is 0.12 × 360. 6.688 m is 0.12 of 55.736 m, the free-space 84.449 m times VF 0.66.
    // The cut column equals the length, so no allowance is added.
    const QString row1 = N("1\tRG-213 (сплошной ПЭ)\t0.66\t43.20\t0.1200\t0\t6.688\t21' 11 5/16\"\t6.688\t\n");
    const QString row2 = N("2\tRG-213 (сплошной ПЭ)\t0.66\t133.20\t0.3700\t0\t20.622\t67' 7 7/8\"\t20.622\t\n");
    w->Table->clearSelection();
    QTest::keyClick(w->Table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.Clipboard, Heading + row1 + row2);

    // Selecting index 1 picks the second row only; the heading still comes first.
    w->Table->selectRow(1);
    QTest::keyClick(w->Table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.Clipboard, Heading + row2);
}

TEST_P(TableExportTest, SavedAsCsvFromTheContextMenu)
{
    CutListWindow* w = OpenExample();
    ASSERT_NE(w, nullptr);
    w->Table->selectRow(1); // the file takes the whole table all the same
    QAction* save = Action(w->Table, QStringLiteral("Сохранить как CSV…"));
    ASSERT_NE(save, nullptr);
    const QString path = QDir::current().filePath(QStringLiteral("отрезки.csv"));
    // The queued answer makes the save dialog return this path.
    ui.SaveAsAnswers = {path};
    save->trigger();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A UTF-8 byte-order mark, then CRLF rows. Under '.' the field separator is ',', so headings
    // holding a comma are quoted. Under ',' it is ';', and they go bare. The feet field is quoted
    // in both, its inner quote doubled.
    const QByteArray expected =
        GetParam() == '.'
            ? QByteArray("\xEF\xBB\xBF"
                         "Строка,Кабель,VF,\"L, °\",L/λ,+λ,\"Длина, м\",\"Длина, фут\",\"Отрезать, м\",Примечание\r\n"
                         "1,RG-213 (сплошной ПЭ),0.66,43.20,0.1200,0,6.688,\"21' 11 5/16\"\"\",6.688,\r\n"
                         "2,RG-213 (сплошной ПЭ),0.66,133.20,0.3700,0,20.622,\"67' 7 7/8\"\"\",20.622,\r\n")
            : QByteArray("\xEF\xBB\xBF"
                         "Строка;Кабель;VF;L, °;L/λ;+λ;Длина, м;Длина, фут;Отрезать, м;Примечание\r\n"
                         "1;RG-213 (сплошной ПЭ);0,66;43,20;0,1200;0;6,688;\"21' 11 5/16\"\"\";6,688;\r\n"
                         "2;RG-213 (сплошной ПЭ);0,66;133,20;0,3700;0;20,622;\"67' 7 7/8\"\"\";20,622;\r\n");
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(ui.SaveAsDialogs, QStringList({QStringLiteral("отрезки.csv|CSV (*.csv)|csv")}));
}

// Test names take only letters and digits, hence Point and Comma.
INSTANTIATE_TEST_SUITE_P(Separators, TableExportTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

} // namespace
