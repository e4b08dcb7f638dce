// The window's rules where they are easy to break: errors in the middle of a
// repeat, typed values, the look the layout gives, values far outside the
// diagram, a window going away, and Enter in a side window's edit box.
#include "FeedSystemExample.h"
#include "FormFixture.h"
#include "TouchstoneFiles.h"
#include "XMat.h"
#include "cutlist/CutListWindow.h"
#include "design/DesignWindow.h"
#include "diagram/DiagramGeometry.h"
#include "drive/DriveWindow.h"
#include "feedsystem/FeedSystemWindow.h"
#include "geometry/GeometryWindow.h"
#include "measure/MeasureDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace Duna;

namespace {

// The thumb's rectangle as the slider's style places it.
QRect HandleRect(const QSlider* s)
{
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.sliderPosition = s->sliderPosition();
    o.sliderValue = s->value();
    o.singleStep = s->singleStep();
    o.pageStep = s->pageStep();
    o.tickPosition = s->tickPosition();
    o.tickInterval = s->tickInterval();
    o.upsideDown = false;
    o.subControls = QStyle::SC_SliderHandle;
    return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
}

class WindowRulesTest : public FormFixture {
protected:
    QRgb At(int x, int y) { return S().DiagramImage->Picture().pixel(x, y) & 0xFFFFFF; }
    static QRgb Rgb(int row)
    {
        const Platform::TColor c = RowColor(row);
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    }
};

TEST_F(WindowRulesTest, SpinRepeatEndsWhenItsHandlerFails)
{
    // Voltage mode with a load of 0: every evaluation divides by zero.
    Click(form->ERb);
    TypeRow(1, "1", "0", "0", "0");
    ClickOk();
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Floating point division by zero");

    // A press whose release the real message box would swallow.
    QTest::mousePress(form->SpinButtons[1], Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));
    EXPECT_EQ(ui.Messages.size(), 2);
    EXPECT_FALSE(form->SpinButtons[1]->RepeatTimer().isActive());
    QTest::qWait(Platform::TSpinButton::FirstRepeatMs + 3 * Platform::TSpinButton::RepeatMs);
    EXPECT_EQ(ui.Messages.size(), 2) << ui.Messages.join("|").toStdString();
    // The mode switch left a recalculation pending; it fails at every click
    // before the fine step, so the length never moves.
    EXPECT_EQ(S().Table().LineLen[1], 0.0L);
    QTest::mouseRelease(form->SpinButtons[1], Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));

    // The program goes on: the button still clicks, once per click.
    SpinUp(1);
    EXPECT_EQ(ui.Messages.size(), 3);
    EXPECT_FALSE(form->SpinButtons[1]->RepeatTimer().isActive());
}

TEST_F(WindowRulesTest, TypedZ0StaysAsTypedAndTheListFollowsTheShownItem)
{
    for (const char* typed : {"30", "60", "10"}) {
        SCOPED_TRACE(typed);
        Type(form->Z0BoxOf(1)->Native()->lineEdit(), typed);
        EXPECT_EQ(form->Z0BoxOf(1)->Text(), typed);
        EXPECT_EQ(form->Z0BoxOf(1)->ItemIndex(), -1);
    }
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(S().Table().LineZ0[1].Re, 10.0L);

    // A box showing "50" steps to the next item down, and its list opens on
    // "50".
    Platform::TComboBox* box = form->Z0BoxOf(2);
    ASSERT_EQ(box->Text(), "50");
    box->showPopup();
    EXPECT_EQ(box->Native()->view()->currentIndex().row(), 2);
    box->Native()->hidePopup();
    box->setFocus();
    QTest::keyClick(box->Native(), Qt::Key_Down);
    EXPECT_EQ(box->Text(), "75");
    EXPECT_EQ(box->ItemIndex(), 3);
}

TEST_F(WindowRulesTest, LookTheLayoutGives)
{
    // An icon of its own, drawn at every size.
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;

    // The zoom and the row sliders: a thumb 20 across the channel, as wide
    // along it as the style draws any thumb, wholly inside the slider.
    std::vector<const QSlider*> bars{form->TrackBar1->Native()};
    for (int r = 1; r <= RowCount; ++r)
        bars.push_back(S().LenBars[r]->Native());
    for (const QSlider* bar : bars) {
        SCOPED_TRACE(bar->geometry().y());
        const QRect thumb = HandleRect(bar);
        EXPECT_EQ(thumb.height(), 20);
        EXPECT_EQ(thumb.width(), QApplication::style()->pixelMetric(QStyle::PM_SliderLength));
        EXPECT_TRUE(bar->rect().contains(thumb)) << thumb.y() << " " << bar->height();
    }

    // The tolerance list's rows are 16 high.
    form->ZCb->showPopup();
    EXPECT_EQ(form->ZCb->Native()->view()->visualRect(form->ZCb->Native()->model()->index(0, 0)).height(), 16);
    form->ZCb->Native()->hidePopup();

    // A caption that changes takes the room it needs.
    Click(form->ERb);
    ASSERT_EQ(form->Label3->Caption(), "EL");
    EXPECT_GE(form->Label3->width(), form->Label3->sizeHint().width());
    Click(form->IRb);
    EXPECT_GE(form->Label3->width(), form->Label3->sizeHint().width());
}

TEST_F(WindowRulesTest, MouseReadOutIsExactFarBeyondAMillion)
{
    // 1000 A into a short on a 600 ohm line: 600 kV a quarter wave out; at
    // zoom 0 the picture's left edge lies millions of volts out.
    TypeRow(1, "1000", "0", "0", "0");
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "600");
    ClickOk();
    SliderKeys(form->TrackBar1, Qt::Key_Home, 1);
    ASSERT_EQ(form->TrackBar1->Position(), 0);
    QTest::mouseMove(S().DiagramImage, QPoint(0, 108));
    (void)QTest::qWaitFor([&] { return S().MouseReadX != 0; }, 5000);
    EXPECT_EQ(form->Xlb->Caption(), "-3785137");
    EXPECT_EQ(S().MouseReadX, -3785137);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
}

TEST_F(WindowRulesTest, FarVectorKeepsItsDirectionAndBeyondThirtyTwoBitsIsAnOverflow)
{
    // 60 kV at 30 degrees; a scale that puts the tip some 1.5e9 pixels out.
    TypeRow(1, "100", "30", "600", "0");
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "600");
    ClickOk();
    S().DiagramScale = 25000;
    SpinUp(1);
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    // A matched line: 60 kV turned by 360 degrees per wavelength, at
    // 0.0001 wavelength 60000 V at 30.036 degrees, times 25000.
    EXPECT_EQ(S().VectorTipX, 1298566610);
    EXPECT_EQ(S().VectorTipY, 750816062);
    EXPECT_GT(S().VectorTipX, 1000000);
    // The line runs at 30 degrees up to the right edge, not to the corner.
    for (int x : {150, 200, 216}) {
        const int y = 108 - int(std::lround((x - 108) * std::tan(XMat::Pi / 6)));
        const bool onLine = At(x, y) == Rgb(1) || At(x, y - 1) == Rgb(1) || At(x, y + 1) == Rgb(1);
        EXPECT_TRUE(onLine) << x << "," << y;
    }
    EXPECT_NE(At(216, 0), Rgb(1));

    // Beyond 32 bits: the overflow error, shown; the program goes on.
    S().DiagramScale = 40000;
    SpinUp(1);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Floating point overflow");
    ClickOk();
    EXPECT_EQ(ui.Messages.size(), 1);
}

TEST_F(WindowRulesTest, ADriveTooSmallForTheScaleIsAnOverflow)
{
    TypeRow(1, "1e-310", "0", "50", "0");
    ClickOk();
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Floating point overflow");
    // The scale in use stays finite; zoom and read-out go on working.
    EXPECT_EQ(S().DiagramScale, 1.0);
    SliderKeys(form->TrackBar1, Qt::Key_Right, 1);
    EXPECT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(std::isfinite(S().DiagramScale));
}

TEST_F(WindowRulesTest, LargeFiniteSWRIsShownAsComputed)
{
    TypeRow(1, "1", "0", "0.000405", "0");
    ClickOk();
    EXPECT_EQ(Text(1, SWREdit), "123456.79");
    TypeRow(2, "1", "0", "0", "50");
    ClickOk();
    EXPECT_EQ(Text(2, SWREdit), "9999.99"); // total reflection
}

TEST_F(WindowRulesTest, ClosingWithAFocusedZ0BoxRunsNoHandler)
{
    Platform::TComboBox* box = form->Z0BoxOf(1);
    Type(box->Native()->lineEdit(), "7");
    ASSERT_TRUE(box->Native()->lineEdit()->hasFocus());
    bool destroying = false;
    int lateCalls = 0;
    auto original = box->OnChange;
    box->OnChange = [&, original](QObject* sender) {
        if (destroying)
            ++lateCalls;
        else
            original(sender);
    };
    for (int r = 1; r <= RowCount; ++r)
        S().RowChecks[r]->OnClick = [&](QObject*) { lateCalls += destroying; };
    destroying = true;
    form.reset();
    EXPECT_EQ(lateCalls, 0);
}

// Enter in a side window's edit box ends the typing and nothing more: the
// box has taken its text already, and a default button pressed by Enter
// would do what the user never asked for ("Два, λ/4" over a four-square
// layout, "Вставить" over a row's values). ("Все решения" has no box.)
struct TEnterCase {
    const char* Name;
    std::function<QWidget*(TForm1&, const QTemporaryDir&)> Open;
};

const TEnterCase EnterCases[] = {
    {"CutList",
     [](TForm1& form, const QTemporaryDir&) -> QWidget* {
         form.CutList->trigger();
         return FindCutListWindow(form);
     }},
    {"Impedances",
     [](TForm1& form, const QTemporaryDir&) -> QWidget* {
         form.DriveImpedances->trigger();
         return form.findChild<TDriveWindow*>();
     }},
    {"Geometry",
     [](TForm1& form, const QTemporaryDir&) -> QWidget* {
         form.ArrayGeometry->trigger();
         return form.findChild<TGeometryWindow*>();
     }},
    {"FeedSystem",
     [](TForm1& form, const QTemporaryDir&) -> QWidget* {
         for (QAction* a : form.Calc->actions())
             if (a->text() == QStringLiteral("Анализ фидерной системы…"))
                 a->trigger();
         return form.findChild<TFeedSystemWindow*>();
     }},
    {"Measured",
     [](TForm1& form, const QTemporaryDir& dir) -> QWidget* {
         static_cast<FakeUi&>(Platform::Ui()).OpenAnswers.push_back(
             WriteTestFile(dir, QStringLiteral("ant.s1p"), OnePortFile));
         return Measure::ImportMeasured(form, &form, {1});
     }},
};

TEST_F(WindowRulesTest, EnterInASideWindowsEditBoxPressesNoButton)
{
    QTemporaryDir files;
    ApplyDesign(*form, FeedSystemExample('.'));
    ClickOk();
    for (const TEnterCase& c : EnterCases) {
        SCOPED_TRACE(c.Name);
        QWidget* w = c.Open(*form, files);
        ASSERT_NE(w, nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->isVisible());
        const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton* b : buttons) {
            EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
            clicks.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        }
        ASSERT_FALSE(clicks.empty());
        int boxes = 0;
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled())
                continue;
            ++boxes;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        }
        EXPECT_GT(boxes, 0);
        for (std::size_t k = 0; k < clicks.size(); ++k)
            EXPECT_EQ(clicks[k]->count(), 0) << buttons[int(k)]->text().toStdString();
        EXPECT_TRUE(w->isVisible());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.Questions.isEmpty());
}

} // namespace
