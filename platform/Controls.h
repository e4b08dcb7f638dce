// The window's controls with the event rules the handlers rely on.
//
// Every control has an integer Tag (one handler serves a family of controls
// and finds its row from the tag) and plain handler slots. What runs a
// handler is fixed per control:
//  - TCheckBox: a user click, and SetChecked from code when the state
//    changes; nothing else.
//  - TScroller (range arrows): a click on an arrow, and SetPosition from
//    code with a different value; the handler runs before SetPosition
//    returns.
//  - TTrackBar: every scroll notification the user causes, also one that
//    leaves the position where it was (end of a drag, release of a key);
//    SetPosition from code clamps and runs nothing.
//  - TComboBox: a user change of the text or of the choice; selecting an
//    item or setting the text from code runs nothing.
//  - TRadioButton: the button becoming selected by the user.
// A handler run from a user event is guarded (see RunHandler); one run
// because code changed a control runs nested inside that code.
// The check box, radio button, combo box and track bars hold their Qt widget
// as a private base, so Qt's own setters (setChecked, setCurrentIndex,
// setValue...) are out of the window's reach, also through a conversion to
// the Qt class; the handlers' Sender is that Qt widget, and ControlOf/TagOf
// lead back from it to the control.
#pragma once

#include "Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <type_traits>

namespace Platform {

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, int X, int Y)>;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clFuchsia = 0xFF00FF;

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& q);

class TTagged {
public:
    int Tag = 0;
    virtual ~TTagged() = default;
    // Forgets every handler: a window going away runs none of them on
    // state it has already freed.
    virtual void DropHandlers() {}

protected:
    // Lets TaggedOf find this control from its Qt widget (the handlers'
    // Sender), which a private Qt base hides from dynamic_cast.
    void Attach(QObject* native);
};

// The control of this layer whose Qt widget is `object`, or nullptr.
TTagged* TaggedOf(const QObject* object);

// The handler's Sender as the control it is, or nullptr when it is none of
// that kind.
template <class T>
T* ControlOf(const QObject* sender)
{
    return dynamic_cast<T*>(TaggedOf(sender));
}

// The tag of a control created by this layer (0 for anything else).
int TagOf(const QObject* control);

// DropHandlers on every control below root.
void DropHandlers(QObject* root);

// Background and text colour of a widget, through its palette.
void SetBackgroundColor(QWidget* w, TColor c);
void SetFontColor(QWidget* w, TColor c);
TColor BackgroundColor(const QWidget* w);
TColor FontColor(const QWidget* w);

class TLabel : public QLabel, public TTagged {
public:
    explicit TLabel(QWidget* parent);
    // An auto-sized label grows and shrinks with its text, its left edge
    // staying where it is (never narrower than laid out).
    void SetAutoSize(bool on);
    void SetCaption(const QString& text);
    // The same as SetCaption, so an auto-sized label follows every change.
    void setText(const QString& text);
    QString Caption() const { return text(); }
    // Opaque background in a colour (a transparent label shows its parent).
    void SetColor(TColor c);

private:
    bool m_autoSize = false;
    int m_minWidth = 0;
};

// A label with a single border that also reports clicks.
class TStaticText : public TLabel {
public:
    void DropHandlers() override { OnClick = nullptr; }
    explicit TStaticText(QWidget* parent);
    TNotifyEvent OnClick;
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TEdit : public QLineEdit, public TTagged {
public:
    void DropHandlers() override { OnClick = nullptr; }
    explicit TEdit(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); setCursorPosition(0); }
    void SetHint(const QString& h) { m_hint = h; UpdateToolTip(); }
    QString Hint() const { return m_hint; }
    void SetShowHint(bool show) { m_showHint = show; UpdateToolTip(); }
    bool ShowHint() const { return m_showHint; }
    void SetColor(TColor c) { SetBackgroundColor(this, c); }
    TColor Color() const { return BackgroundColor(this); }
    void SetFontColor(TColor c) { Platform::SetFontColor(this, c); }
    TColor FontColor() const { return Platform::FontColor(this); }
    TNotifyEvent OnClick;
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void UpdateToolTip() { setToolTip(m_showHint ? m_hint : QString()); }
    QString m_hint;
    bool m_showHint = false;
};

class TButton : public QPushButton, public TTagged {
public:
    void DropHandlers() override { OnClick = nullptr; }
    TButton(const QString& caption, QWidget* parent);
    TNotifyEvent OnClick;
    void Click();
};

// The controls below keep their Qt widget as a private base: the window's
// code reaches only the operations that keep the event rules, plus what
// layout needs. Native() hands out the Qt widget itself, for the tab order,
// tables of widgets and tests that act as the user does.

class TCheckBox : private QCheckBox, public TTagged {
public:
    void DropHandlers() override { OnClick = nullptr; }
    explicit TCheckBox(QWidget* parent);
    bool Checked() const { return isChecked(); }
    // From code: runs OnClick when, and only when, the state changes.
    void SetChecked(bool value);
    TNotifyEvent OnClick;

    using QCheckBox::setGeometry;
    using QCheckBox::setVisible;
    using QCheckBox::setEnabled;
    using QCheckBox::isEnabled;
    using QCheckBox::rect;

    QCheckBox* Native() { return this; }
    const QCheckBox* Native() const { return this; }
};

class TRadioButton : private QRadioButton, public TTagged {
public:
    void DropHandlers() override { OnClick = nullptr; }
    explicit TRadioButton(QWidget* parent);
    bool Checked() const { return isChecked(); }
    // From code: runs nothing.
    void SetChecked(bool value);
    TNotifyEvent OnClick;

    using QRadioButton::setGeometry;
    using QRadioButton::rect;

    QRadioButton* Native() { return this; }
    const QRadioButton* Native() const { return this; }

private:
    bool m_fromCode = false;
};

class TComboBox : private QComboBox, public TTagged {
public:
    void DropHandlers() override { OnChange = nullptr; }
    explicit TComboBox(QWidget* parent);
    QString Text() const { return currentText(); }
    // From code: runs nothing.
    void SetText(const QString& t);
    // The chosen item, or -1 once the user has typed a text of his own.
    int ItemIndex() const { return m_itemIndex; }
    // From code: runs nothing.
    void SetItemIndex(int index);
    // The height of each row of the opened list.
    void SetItemHeight(int pixels);
    TNotifyEvent OnChange;

    // Filling the list and laying the box out change no choice.
    using QComboBox::addItem;
    using QComboBox::addItems;
    using QComboBox::setGeometry;
    using QComboBox::setFont;
    using QComboBox::setCursor;
    using QComboBox::setFocus;

    // Opens the list on the item the box shows.
    void showPopup() override;

    QComboBox* Native() { return this; }
    const QComboBox* Native() const { return this; }

private:
    int m_itemIndex = -1;
    bool m_fromCode = false;
};

class TTrackBar : private QSlider, public TTagged {
public:
    void DropHandlers() override { OnChange = nullptr; }
    explicit TTrackBar(QWidget* parent);
    int Position() const { return value(); }
    // From code: clamps to the range, moves the thumb, runs nothing.
    void SetPosition(int p);
    void SetRange(int min, int max);
    // The thumb's extent across the channel.
    static constexpr int ThumbLength = 20;
    TNotifyEvent OnChange;
    // A scroll notification from the user, as the control raises it.
    void NotifyChange();

    using QSlider::setGeometry;
    using QSlider::setVisible;
    using QSlider::setEnabled;
    using QSlider::setCursor;
    using QSlider::isEnabled;
    using QSlider::x;
    using QSlider::y;
    using QSlider::width;

    // The Qt slider itself, for tests that drag it as the user does.
    QSlider* Native() { return this; }
    const QSlider* Native() const { return this; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool m_fromCode = false;
};

// The row length slider: a track bar without a selection range (Qt's
// slider has none to begin with).
class TMyTrackBar : public TTrackBar {
public:
    using TTrackBar::TTrackBar;
};

// Range arrows: a left and a right arrow side by side.
class TScroller : public QWidget, public TTagged {
public:
    void DropHandlers() override { OnClick = nullptr; }
    explicit TScroller(QWidget* parent);
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    void SetMin(int v);
    void SetMax(int v);
    // A value other than the current one is stored clamped, the control
    // repaints and OnClick runs before this returns.
    void SetPosition(int v);
    TNotifyEvent OnClick;
    // A click on the left (lower) or right (upper) arrow; an arrow that
    // cannot move further ignores it.
    void ClickLeft();
    void ClickRight();
    bool LeftEnabled() const { return m_position > m_min; }
    bool RightEnabled() const { return m_position < m_max; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

// Spin button: an upper and a lower half, one event per click, repeating
// while held (first repeat after 400 ms, then every 100 ms); with the focus,
// the Up and Down keys click the matching half. The repeat ends when the
// half is let go, and also whenever the button can no longer learn of the
// release: a modal window opens, the button loses the focus, is hidden or
// disabled, or a click's handler ends in an error.
class TSpinButton : public QWidget, public TTagged {
public:
    void DropHandlers() override { OnUpClick = nullptr; OnDownClick = nullptr; StopRepeat(); }
    explicit TSpinButton(QWidget* parent);
    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    void ClickUp();
    void ClickDown();
    static constexpr int FirstRepeatMs = 400;
    static constexpr int RepeatMs = 100;
    // The repeat while a half is held.
    const QTimer& RepeatTimer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    enum class Half { None, Up, Down };
    bool ClickHeld();
    void Repeat();
    void StopRepeat();
    Half m_held = Half::None;
    int m_modalsAtPress = 0;
    QTimer m_timer;
};

// An image that shows a copy of a bitmap and reports mouse moves in client
// pixels and the mouse leaving it.
class TMImage : public QWidget, public TTagged {
public:
    void DropHandlers() override { OnMouseMove = nullptr; OnMouseLeave = nullptr; }
    explicit TMImage(QWidget* parent);
    // The picture the image shows; drawing on it shows on the next paint.
    QImage& Picture() { return m_picture; }
    const QImage& Picture() const { return m_picture; }
    void ShowCopyOf(const QImage& bitmap);
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage m_picture;
};

class TPanel : public QFrame, public TTagged {
public:
    explicit TPanel(QWidget* parent);
};

class TBevel : public QFrame, public TTagged {
public:
    explicit TBevel(QWidget* parent);
};

// The window's code cannot reach the setters that bypass the event rules,
// neither on the control nor through a conversion to its Qt widget.
namespace ControlRules {
template <class T>
concept SetsCheckedDirectly = requires(T* t) { t->setChecked(true); };
template <class T>
concept SetsIndexDirectly = requires(T* t) { t->setCurrentIndex(0); };
template <class T>
concept SetsTextDirectly = requires(T* t) { t->setEditText(QString()); };
template <class T>
concept SetsValueDirectly = requires(T* t) { t->setValue(0); };
template <class T>
concept SetsRangeDirectly = requires(T* t) { t->setRange(0, 1); };
template <class T, class Qt>
concept PassesAs = std::is_convertible_v<T*, Qt*> || std::is_convertible_v<T*, QWidget*>;
} // namespace ControlRules
static_assert(!ControlRules::SetsCheckedDirectly<TCheckBox>);
static_assert(!ControlRules::SetsCheckedDirectly<TRadioButton>);
static_assert(!ControlRules::SetsIndexDirectly<TComboBox>);
static_assert(!ControlRules::SetsTextDirectly<TComboBox>);
static_assert(!ControlRules::SetsValueDirectly<TTrackBar>);
static_assert(!ControlRules::SetsValueDirectly<TMyTrackBar>);
static_assert(!ControlRules::SetsRangeDirectly<TTrackBar>);
static_assert(!ControlRules::PassesAs<TCheckBox, QAbstractButton>);
static_assert(!ControlRules::PassesAs<TRadioButton, QAbstractButton>);
static_assert(!ControlRules::PassesAs<TComboBox, QComboBox>);
static_assert(!ControlRules::PassesAs<TTrackBar, QAbstractSlider>);
static_assert(!ControlRules::PassesAs<TMyTrackBar, QAbstractSlider>);
// ...while the Qt widgets themselves could.
static_assert(ControlRules::SetsCheckedDirectly<QCheckBox>);
static_assert(ControlRules::SetsValueDirectly<QSlider>);
static_assert(ControlRules::PassesAs<TEdit, QLineEdit>);

} // namespace Platform
