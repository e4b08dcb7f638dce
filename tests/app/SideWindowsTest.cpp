// Every side window as the user meets it: opened from its menu, it stands
// beside the main window inside the screen and leaves the menu and the table
// of rows in view; Escape and "Закрыть" close it; a window holding a table
// can be resized and opens wide enough for all its columns.
#include "FormFixture.h"
#include "solver/SolutionReality.h"

#include "HelpViewer.h"
#include "SidePlacement.h"
#include "cutlist/CutListWindow.h"
#include "drive/DriveWindow.h"
#include "feedsystem/FeedSystemWindow.h"
#include "solutions/SolutionsWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <functional>

using namespace Duna;

namespace {

class SideWindowsTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        QFile f("help.md");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# Справка\n\nПример: два элемента.\n");
    }

    QRect Screen() const { return form->screen()->availableGeometry(); }
    // The menu and the table of rows: from the top of the frame down to the
    // last row's edits.
    QRect MenuAndTable() const
    {
        const QWidget* last = form->RowEdit(RowCount, DriveMagEdit);
        const QRect frame = form->frameGeometry();
        return QRect(frame.topLeft(), QPoint(frame.right(), last->mapToGlobal(QPoint(0, last->height() - 1)).y()));
    }

    static QWidget* Active(QWidget* w)
    {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->windowTitle().toStdString();
        return w;
    }
    static QPushButton* CloseButtonOf(QWidget* w)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "Закрыть")
                return b;
        return nullptr;
    }
    void PressEscape(QWidget* w)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == w ? focus : w, Qt::Key_Escape);
    }

    // Four checked rows that meet in many junctions, and the cut list's
    // frequency, so the list of solutions has all its columns in metres.
    void FourRowsInMetres()
    {
        form->CutList->trigger();
        for (int r = 1; r <= RowCount; ++r)
            TypeRow(r, "1", "0", "50", "0");
        ClickOk();
        QCoreApplication::processEvents();
        FindCutListWindow(*form)->close();
    }

    // All columns in view, unless the window already takes the nine tenths
    // of the screen it may widen to (the headless screen is 800 pixels wide).
    void ExpectAllColumnsShown(QTableWidget* table)
    {
        QCoreApplication::processEvents();
        ASSERT_GT(table->columnCount(), 0);
        if (table->window()->frameGeometry().width() >= Screen().width() * 9 / 10)
            return;
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "columns behind a scroll bar";
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    }

    void ExpectSolutionsColumnsShown(int columns, int minimumLines)
    {
        form->AllSolutions->trigger();
        auto* w = form->findChild<TSolutionsWindow*>();
        ASSERT_NE(w, nullptr);
        Active(w);
        // The feed system's figures follow the cut list's columns.
        ASSERT_EQ(w->Table->columnCount(), columns + Duna::Solver::RealityHeaders().size());
        ASSERT_GE(w->Table->rowCount(), minimumLines);
        EXPECT_TRUE(w->Table->horizontalHeaderItem(columns - 2)->text().endsWith(", отрезать, м"));
        ExpectAllColumnsShown(w->Table);
        EXPECT_TRUE(Screen().contains(w->frameGeometry()));

        const QString before = w->Table->horizontalHeaderItem(1)->text();
        Click(form->LSt);
        QCoreApplication::processEvents();
        ASSERT_NE(w->Table->horizontalHeaderItem(1)->text(), before);
        ExpectAllColumnsShown(w->Table);
        EXPECT_TRUE(Screen().contains(w->frameGeometry()));
    }
};

struct TSideWindowCase {
    const char* Name;
    std::function<QWidget*(FormFixture&, Duna::TForm1&)> Open;
    bool HoldsTable;
};

const TSideWindowCase SideWindows[] = {
    {"CutList",
     [](FormFixture&, TForm1& form) -> QWidget* {
         form.CutList->trigger();
         return FindCutListWindow(form);
     },
     true},
    {"Impedances",
     [](FormFixture&, TForm1& form) -> QWidget* {
         form.DriveImpedances->trigger();
         return form.findChild<TDriveWindow*>();
     },
     false},
    {"AllSolutions",
     [](FormFixture&, TForm1& form) -> QWidget* {
         form.AllSolutions->trigger();
         return form.findChild<TSolutionsWindow*>();
     },
     true},
    {"Help",
     [](FormFixture&, TForm1& form) -> QWidget* {
         return Platform::ShowHelpContents(&form, QDir::current().filePath("help.md"));
     },
     false},
};

TEST_F(SideWindowsTest, BesideTheMainWindowInsideTheScreenAndClosedByEscapeOrTheButton)
{
    FourRowsInMetres();
    for (const TSideWindowCase& c : SideWindows) {
        SCOPED_TRACE(c.Name);
        QWidget* w = Active(c.Open(*this, *form));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->parentWidget(), form.get());

        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(Screen().contains(frame)) << "outside the screen";
        EXPECT_FALSE(frame.intersects(form->menuBar()->geometry().translated(form->geometry().topLeft())))
            << "over the menu";
        // The table of rows stays in view wherever the screen leaves room
        // for the window below it.
        const int roomBelow = Screen().bottom() - MenuAndTable().bottom() - Platform::SideWindowGap;
        if (frame.height() <= roomBelow) {
            EXPECT_FALSE(frame.intersects(MenuAndTable())) << "over the table";
        }
        if (c.HoldsTable) {
            EXPECT_LT(w->minimumWidth(), w->maximumWidth()) << "not resizable";
        }

        // Asked for again while open: to the front, where the user left it.
        w->move(w->pos() + QPoint(-3, -2));
        const QPoint moved = w->pos();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(c.Open(*this, *form), w);
        EXPECT_EQ(w->pos(), moved);
        Active(w);

        PressEscape(w);
        EXPECT_FALSE(w->isVisible()) << "Escape left it open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        w = Active(c.Open(*this, *form));
        QPushButton* close = CloseButtonOf(w);
        ASSERT_NE(close, nullptr);
        Click(close);
        EXPECT_FALSE(w->isVisible()) << "\"Закрыть\" left it open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// Every column in view without a horizontal scroll bar, in metres and in
// both length units, also when the unit changes while the window is open.
TEST_F(SideWindowsTest, AllSolutionsShowsEveryColumnWithFourRowsInMetres)
{
    FourRowsInMetres();
    // Quality, 4 lengths, for each row its added wavelengths, metres and
    // length to cut, and the note.
    ExpectSolutionsColumnsShown(18, 1);
}

// A list longer than the window: the vertical scroll bar takes its width
// from the columns.
TEST_F(SideWindowsTest, AllSolutionsShowsEveryColumnBesideAVerticalScrollBar)
{
    form->CutList->trigger();
    TypeClassicDesign();
    QCoreApplication::processEvents();
    FindCutListWindow(*form)->close();
    ExpectSolutionsColumnsShown(10, 16);
}

// The feed-system analysis, like the other side windows, is held by the
// form: one window, shown again as it was; a window gone is made afresh and
// hears the form's changes; the form takes its window with it.
TEST_F(SideWindowsTest, FeedSystemWindowIsTheFormsOne)
{
    const auto open = [this] {
        for (QAction* a : form->Calc->actions())
            if (a->text() == "Анализ фидерной системы…")
                a->trigger();
        QCoreApplication::processEvents();
        const QList<TFeedSystemWindow*> all = form->findChildren<TFeedSystemWindow*>();
        EXPECT_EQ(all.size(), 1);
        return all.isEmpty() ? nullptr : all.front();
    };
    TFeedSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    PressEscape(Active(w));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(open(), w);
    EXPECT_TRUE(w->isVisible());

    delete w;
    TFeedSystemWindow* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ElementTable->rowCount(), 0);
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "-90", "50", "0");
    ClickOk();
    EXPECT_FALSE(again->Setup().Rows.empty()) << "the new window hears the table";

    const QPointer<QWidget> held(again);
    form.reset();
    EXPECT_TRUE(held.isNull());
}

TEST_F(SideWindowsTest, HelpSpeaksRussian)
{
    QWidget* w = Platform::ShowHelpContents(form.get(), QDir::current().filePath("help.md"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ORVET-DUNA — Справка");
    QStringList buttons;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList{"Закрыть"});
}

} // namespace
