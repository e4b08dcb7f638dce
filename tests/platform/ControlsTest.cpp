// The event rules of the controls: what runs a handler and what does not,
// and how an error in a handler reaches the user.
#include "Application.h"
#include "Controls.h"
#include "FakeUi.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace Platform;

namespace {

// Each test gets a fresh, shown window, and every control is created as its child. The tests read
// ui.Messages to count the errors shown to the user, and senders collects what the handlers from
// Record receive.
struct ControlsTest : ::testing::Test {
    QWidget window;
    FakeUi ui;
    std::vector<QObject*> senders;
    // Returns a handler that appends its sender to senders, so a test can count calls and check
    // which widget each call named.
    TNotifyEvent Record()
    {
        return [this](QObject* s) { senders.push_back(s); };
    }
    void SetUp() override
    {
        // The window is sized and shown so that the QTest mouse and key events reach the controls
        // placed in it.
        window.resize(400, 200);
        window.show();
    }
};

TEST_F(ControlsTest, CheckBoxRunsItsHandlerOnUserClicksAndOnChangesFromCode)
{
    auto* box = new TCheckBox(&window);
    box->setGeometry(10, 10, 17, 17);
    box->OnClick = Record();
    // A new box is unchecked, so unchecking it is no change and the handler must stay silent.
    box->SetChecked(false); // no change
    EXPECT_TRUE(senders.empty());
    box->SetChecked(true);
    ASSERT_EQ(senders.size(), 1u);
    // The sender is the wrapped Qt widget, not the TCheckBox itself.
    EXPECT_EQ(senders[0], box->Native());
    box->SetChecked(true);
    EXPECT_EQ(senders.size(), 1u);
    // A user click toggles the box from checked to unchecked, which is the second call.
    QTest::mouseClick(box->Native(), Qt::LeftButton, Qt::NoModifier, box->rect().center());
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_FALSE(box->Checked());
    // The handler sees the new state.
    bool seen = true;
    // By this point the box is unchecked, so SetChecked(true) is a real change and the handler
    // runs after the new state is stored.
    box->OnClick = [&](QObject*) { seen = box->Checked(); };
    box->SetChecked(true);
    EXPECT_TRUE(seen);
}

TEST_F(ControlsTest, RangeArrowsRunTheirHandlerBeforeTheSettingReturns)
{
    auto* arrows = new TScroller(&window);
    arrows->SetMin(1);
    arrows->SetMax(10);
    arrows->SetPosition(10);
    int positionSeen = -1;
    int calls = 0;
    arrows->OnClick = [&](QObject*) {
        ++calls;
        positionSeen = arrows->Position();
    };
    // The position is already 10, so setting it again must not run the handler.
    arrows->SetPosition(10);
    EXPECT_EQ(calls, 0);
    // Inside the handler, Position() already reads 4, so the value is stored before the handler
    // runs.
    arrows->SetPosition(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(positionSeen, 4);
    // 25 is clamped to the maximum 10, which still differs from 4, so the handler runs a second
    // time.
    arrows->SetPosition(25); // stored clamped
    EXPECT_EQ(arrows->Position(), 10);
    EXPECT_EQ(calls, 2);
    // At the upper end the right arrow is disabled and ignores clicks.
    EXPECT_FALSE(arrows->RightEnabled());
    // The point width - 3 lies on the right arrow, which is disabled at the maximum, so the click
    // is dropped.
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() - 3, 6));
    EXPECT_EQ(calls, 2);
    // The point x = 3 lies on the left arrow, which steps the position down by one, from 10 to 9.
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(3, 6));
    EXPECT_EQ(arrows->Position(), 9);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(arrows->size(), QSize(23, 13));
}

TEST_F(ControlsTest, TrackBarReportsEveryUserNotificationAndNothingFromCode)
{
    auto* bar = new TTrackBar(&window);
    bar->setGeometry(10, 40, 361, 25);
    bar->SetRange(0, 100);
    bar->OnChange = Record();
    // Both 150 and -3 are clamped into the range 0..100, and neither change set from code runs
    // OnChange.
    bar->SetPosition(150);
    EXPECT_EQ(bar->Position(), 100);
    bar->SetPosition(-3);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_TRUE(senders.empty());

    bar->Native()->setFocus();
    // One Right key press moves the position by a single step and reports it, and the release is
    // reported as a separate notification.
    QTest::keyPress(bar->Native(), Qt::Key_Right);
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(senders.size(), 1u);
    QTest::keyRelease(bar->Native(), Qt::Key_Right); // the end of the scroll
    EXPECT_EQ(senders.size(), 2u);
    // At the lower end a key leaves the position, the release still counts.
    bar->SetPosition(0);
    senders.clear();
    QTest::keyClick(bar->Native(), Qt::Key_Left);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(senders.size(), 1u);
    // A click in the channel: a page step and the end of the scroll.
    senders.clear();
    // From position 0, a click at x = 300 on the groove moves the position to 2. Both the step and
    // the end of the scroll are reported.
    QTest::mouseClick(bar->Native(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 8)); // on the groove
    EXPECT_EQ(bar->Position(), 2);
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(bar->Native()->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(bar->Native()->tickInterval(), 1);
}

TEST_F(ControlsTest, ComboBoxReportsUserChangesOnly)
{
    auto* combo = new TComboBox(&window);
    combo->addItems({"25", "37.5", "50"});
    combo->OnChange = Record();
    // Changes made from code, by index or by text, report nothing. The text "50" also keeps index
    // 2.
    combo->SetItemIndex(2);
    combo->SetText("50");
    EXPECT_TRUE(senders.empty());
    EXPECT_EQ(combo->ItemIndex(), 2);

    combo->Native()->lineEdit()->setFocus();
    // Typing a character is a user change and is reported once. The resulting text matches no
    // item, so ItemIndex becomes -1.
    QTest::keyClicks(combo->Native()->lineEdit(), "1");
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Emitting activated directly both reports a change and sets ItemIndex to the chosen row.
    emit combo->Native()->activated(0); // the user picks an item from the list
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(ControlsTest, RadioButtonRunsWhenTheOtherOneIsSelected)
{
    auto* a = new TRadioButton(&window);
    auto* b = new TRadioButton(&window);
    a->setGeometry(10, 100, 17, 17);
    b->setGeometry(10, 130, 17, 17);
    a->SetChecked(true);
    a->OnClick = Record();
    b->OnClick = Record();
    // Clicking the button that is already selected changes nothing, so no handler runs.
    QTest::mouseClick(a->Native(), Qt::LeftButton, Qt::NoModifier, a->rect().center());
    EXPECT_TRUE(senders.empty());
    // Only b's handler runs. a loses its check without its own handler being called.
    QTest::mouseClick(b->Native(), Qt::LeftButton, Qt::NoModifier, b->rect().center());
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], b->Native());
    // Unlike TCheckBox, a change made from code runs no handler here.
    a->SetChecked(true); // from code: nothing
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(ControlsTest, SpinButtonClicksAndRepeatsWhileHeld)
{
    auto* spin = new TSpinButton(&window);
    spin->setGeometry(300, 100, 15, 20);
    int up = 0, down = 0;
    spin->OnUpClick = [&](QObject*) { ++up; };
    spin->OnDownClick = [&](QObject*) { ++down; };
    // The spin button is 15 by 20 pixels: y = 3 lies in the upper half, y = 16 in the lower. A
    // press clicks at once and starts the repeat timer with the first, longer delay.
    QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));
    EXPECT_EQ(up, 1);
    EXPECT_TRUE(spin->RepeatTimer().isActive());
    EXPECT_EQ(spin->RepeatTimer().interval(), TSpinButton::FirstRepeatMs);
    QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));
    EXPECT_FALSE(spin->RepeatTimer().isActive());
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 16));
    EXPECT_EQ(down, 1);
    // Held: the repeats come after the first delay.
    QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 16));
    // (QtTest's QTRY macros report to QtTest, not to this test: wait, then
    // check.)
    (void)QTest::qWaitFor([&] { return down >= 4; }, 5000);
    EXPECT_GE(down, 4);
    // Once the repeats have begun, the timer switches to the shorter RepeatMs interval.
    EXPECT_EQ(spin->RepeatTimer().interval(), TSpinButton::RepeatMs);
    QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 16));
    // The keys click the matching half.
    spin->setFocus();
    const int before = up;
    // Key_Up clicks the upper half exactly once.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(up, before + 1);
}

TEST_F(ControlsTest, SpinRepeatStopsWheneverTheReleaseCannotArrive)
{
    auto* spin = new TSpinButton(&window);
    spin->setGeometry(300, 100, 15, 20);
    auto* other = new TButton("x", &window);
    other->show();
    int up = 0;
    spin->OnUpClick = [&](QObject*) { ++up; };
    // A precise timer keeps the repeat interval from being coarsened.
    EXPECT_EQ(spin->RepeatTimer().timerType(), Qt::PreciseTimer);
    window.activateWindow(); // focus changes reach only the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"a modal window opens", [] { ModalScope modal; }},
        {"the focus goes elsewhere", [&] { other->setFocus(); }},
        {"the button is hidden", [&] { spin->hide(); }},
        {"the button is disabled", [&] { spin->setEnabled(false); }},
    };
    // Each case may leave the button hidden or disabled, so every pass shows and enables it again
    // before pressing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spin->show();
        spin->setEnabled(true);
        QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));
        ASSERT_TRUE(spin->RepeatTimer().isActive());
        c.interrupt();
        const int before = up;
        // The wait covers the first delay plus two repeat intervals, so a timer still running
        // would have added clicks.
        QTest::qWait(TSpinButton::FirstRepeatMs + 2 * TSpinButton::RepeatMs);
        EXPECT_EQ(up, before);
        EXPECT_FALSE(spin->RepeatTimer().isActive());
    }

    // A handler that fails stops the repeat at the click it failed on.
    spin->show();
    spin->setEnabled(true);
    int calls = 0;
    // Call 1 comes from the press and call 2 from the first repeat, which throws. The timer must
    // stop there, and the error is shown exactly once.
    spin->OnUpClick = [&](QObject*) {
        if (++calls == 2)
            throw std::runtime_error("Floating point overflow");
    };
    QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, QPoint(7, 3));
    (void)QTest::qWaitFor([&] { return !spin->RepeatTimer().isActive(); }, 2000);
    EXPECT_FALSE(spin->RepeatTimer().isActive());
    QTest::qWait(3 * TSpinButton::RepeatMs);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ui.Messages.size(), 1);
}

TEST_F(ControlsTest, RangeArrowsSetBeyondTheirRangeRunOnlyWhenTheClampedPositionChanges)
{
    auto* arrows = new TScroller(&window);
    arrows->SetMin(1);
    arrows->SetMax(10);
    arrows->SetPosition(10);
    arrows->OnClick = Record();
    // 11 and 1000 both clamp to the current maximum 10, which is no change, so nothing is
    // recorded.
    arrows->SetPosition(11);
    arrows->SetPosition(1000);
    EXPECT_TRUE(senders.empty());
    // -3 clamps to 1, a real change, so one call is recorded. Setting 0 afterwards also clamps to
    // 1 and records nothing.
    arrows->SetPosition(-3);
    EXPECT_EQ(arrows->Position(), 1);
    EXPECT_EQ(senders.size(), 1u);
    arrows->SetPosition(0);
    EXPECT_EQ(senders.size(), 1u);
    // From the keyboard: Left and Right click the arrows.
    arrows->setFocus();
    // Right moves 1 to 2 and Left moves 2 back to 1, recording calls 2 and 3. The second Left
    // changes nothing and records nothing.
    QTest::keyClick(arrows, Qt::Key_Right);
    EXPECT_EQ(arrows->Position(), 2);
    QTest::keyClick(arrows, Qt::Key_Left);
    QTest::keyClick(arrows, Qt::Key_Left); // the left arrow cannot move further
    EXPECT_EQ(arrows->Position(), 1);
    EXPECT_EQ(senders.size(), 3u);
}

TEST_F(ControlsTest, ComboBoxKeepsTypedTextsAndItsListFollowsTheText)
{
    auto* combo = new TComboBox(&window);
    combo->addItems({"25", "50", "300", "600"});
    combo->SetText("50");
    combo->Native()->lineEdit()->setFocus();
    // Ctrl+A selects "50", so the typed "30" replaces it rather than being appended.
    QTest::keyClick(combo->Native()->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo->Native()->lineEdit(), "30");
    EXPECT_EQ(combo->Text(), "30");
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetText("300");
    // Setting a text that matches an item selects that row in the Qt combo box as well.
    EXPECT_EQ(combo->Native()->currentIndex(), 2);
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(ControlsTest, AutoSizedLabelFollowsEveryCaption)
{
    auto* label = new TLabel(&window);
    label->setGeometry(10, 10, 5, 16);
    label->SetAutoSize(true);
    // Both Qt's own setText and SetCaption must resize the label to at least its size hint.
    label->setText("A much longer caption");
    EXPECT_GE(label->width(), label->sizeHint().width());
    label->SetCaption("Longer still, by a good margin");
    EXPECT_GE(label->width(), label->sizeHint().width());
}

TEST_F(ControlsTest, ErrorsEndTheUserCommandAndAreShown)
{
    auto* button = new TButton("OK", &window);
    auto* box = new TCheckBox(&window);
    bool afterNested = false;
    box->OnClick = [](QObject*) { throw std::runtime_error("Floating point division by zero"); };
    button->OnClick = [&](QObject*) {
        box->SetChecked(true); // runs the box's handler nested
        afterNested = true;
    };
    // The exception thrown by the box's nested handler unwinds through the button's handler too.
    // It is shown once, with its own message as the text.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(afterNested); // the error stopped the whole command
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Floating point division by zero");
    // The program goes on: the next command runs.
    box->OnClick = nullptr;
    // With no handler on the box, unchecking it reruns nothing, and it leaves the next click's
    // SetChecked(true) as a real change.
    box->SetChecked(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(afterNested);
    EXPECT_EQ(ui.Messages.size(), 1);
    // After the error, the handler nesting depth is back at zero.
    EXPECT_EQ(HandlerDepth::Current(), 0);
}

TEST_F(ControlsTest, ImageReportsMovesInClientPixelsAndLeaving)
{
    auto* image = new TMImage(&window);
    image->setGeometry(16, 28, 217, 217);
    image->show(); // a mouse move reaches only a shown widget
    int x = -1, y = -1, leaves = 0;
    image->OnMouseMove = [&](QObject*, int px, int py) {
        x = px;
        y = py;
    };
    image->OnMouseLeave = [&](QObject*) { ++leaves; };
    // The coordinates reported are relative to the image, not to the window it sits in at (16,
    // 28).
    QTest::mouseMove(image, QPoint(118, 98));
    (void)QTest::qWaitFor([&] { return x == 118; }, 5000);
    EXPECT_EQ(x, 118);
    EXPECT_EQ(y, 98);
    QEvent leave(QEvent::Leave);
    // The Leave event is sent directly, so exactly one OnMouseLeave call follows.
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);
    QImage red(217, 217, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Refilling the source blue afterwards must not change the shown picture, which stays red.
    image->ShowCopyOf(red);
    red.fill(Qt::blue); // the image keeps its own copy
    EXPECT_EQ(image->Picture().pixel(5, 5), QColor(Qt::red).rgb());
}


// Handlers get the Qt widget as Sender; the window finds its control, the
// tag and the handlers from it whatever the control's base.
TEST_F(ControlsTest, SenderLeadsBackToItsControlForEveryKind)
{
    auto* box = new TCheckBox(&window);
    auto* bar = new TMyTrackBar(&window);
    auto* combo = new TComboBox(&window);
    auto* edit = new TEdit(&window);
    box->Tag = 41;
    bar->Tag = 3;
    combo->Tag = 7;
    edit->Tag = 92;
    bar->OnChange = Record();
    bar->SetRange(0, 10);
    bar->setGeometry(10, 40, 361, 25);
    bar->Native()->setFocus();
    QTest::keyClick(bar->Native(), Qt::Key_Right);
    ASSERT_FALSE(senders.empty());
    // The lookup from the Qt sender succeeds for both the base and the derived track bar type, and
    // yields null for an unrelated control type.
    EXPECT_EQ(ControlOf<TTrackBar>(senders.back()), bar);
    EXPECT_EQ(ControlOf<TMyTrackBar>(senders.back()), bar);
    EXPECT_EQ(ControlOf<TCheckBox>(senders.back()), nullptr);

    EXPECT_EQ(TagOf(box->Native()), 41);
    EXPECT_EQ(TagOf(bar->Native()), 3);
    EXPECT_EQ(TagOf(combo->Native()), 7);
    // TEdit is itself the widget, so it is passed directly. The window, which is not a control,
    // and null both give tag 0.
    EXPECT_EQ(TagOf(edit), 92);
    EXPECT_EQ(TagOf(&window), 0);
    EXPECT_EQ(TagOf(nullptr), 0);
    EXPECT_EQ(ControlOf<TEdit>(edit), edit);
    EXPECT_EQ(ControlOf<TComboBox>(combo->Native()), combo);
    // Only a control's own native widget leads back to it. The combo's inner line edit does not.
    EXPECT_EQ(ControlOf<TComboBox>(combo->Native()->lineEdit()), nullptr);

    box->OnClick = Record();
    combo->OnChange = Record();
    // DropHandlers clears the handlers of every control tested here in the window, whatever its
    // kind.
    DropHandlers(&window);
    EXPECT_FALSE(box->OnClick);
    EXPECT_FALSE(bar->OnChange);
    EXPECT_FALSE(combo->OnChange);
}

} // namespace
