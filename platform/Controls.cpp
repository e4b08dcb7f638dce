/*
 * Implements the window's controls on top of Qt widgets. Attach stores a control's address as a
 * property on its Qt widget, so TaggedOf can find the control from a handler's Sender even behind
 * a private base. Each control links Qt signals to Fire, which runs the handler slot through
 * RunHandler. Setters called from code either raise m_fromCode so the signal lambdas skip the
 * handler, or fire it themselves. TSpinButton repeats its click from a QTimer and stops once
 * ModalScope::Opened differs from the count taken at the press; track bars share one proxy style
 * per application style.
 */
#include "Controls.h"

#include "Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QAbstractItemView>

#include <algorithm>

namespace Platform {

// TColor holds red in the low byte, green in the next and blue in the third: clRed 0x0000FF gives
// QColor(255, 0, 0), and clBlue 0xFF0000 gives (0, 0, 255).
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor FromQColor(const QColor& q)
{
    // The inverse packing, with alpha dropped: QColor(0, 128, 0) gives 0x008000, which is clGreen.
    return static_cast<TColor>(q.red()) | (static_cast<TColor>(q.green()) << 8) |
           (static_cast<TColor>(q.blue()) << 16);
}

namespace {
// The property name under which Attach leaves the control's address.
constexpr char ControlProperty[] = "orvetControl";
}

void TTagged::Attach(QObject* native)
{
    // Stored as a void* taken from a TTagged*, and cast back to exactly that type in TaggedOf.
    native->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(this)));
}

TTagged* TaggedOf(const QObject* object)
{
    if (!object)
        return nullptr;
    // Controls with a private Qt base leave a pointer to themselves; the
    // others are reached through their public base.
    const QVariant attached = object->property(ControlProperty);
    // Only controls that called Attach carry the property.
    if (attached.isValid())
        return static_cast<TTagged*>(attached.value<void*>());
    // Controls with a public Qt base (labels, edits, buttons, image) are found this way; any other
    // QObject yields nullptr.
    return dynamic_cast<TTagged*>(const_cast<QObject*>(object));
}

int TagOf(const QObject* control)
{
    if (const TTagged* t = TaggedOf(control))
        return t->Tag;
    return 0;
}

void DropHandlers(QObject* root)
{
    // findChildren searches every descendant, not only direct children; root itself is not
    // visited.
    for (QObject* child : root->findChildren<QObject*>())
        if (TTagged* t = TaggedOf(child))
            t->DropHandlers();
}

namespace {

void Fire(const TNotifyEvent& handler, QObject* sender)
{
    // An empty slot runs nothing. Otherwise RunHandler applies the depth rule: at depth 0 an
    // exception is shown and swallowed, and when nested it propagates to the code that changed the
    // control.
    if (handler)
        RunHandler([&] { handler(sender); });
}

QPalette::ColorRole BackgroundRole(const QWidget* w)
{
    // Line edits and combo boxes paint their field with Base and Text, while other widgets use
    // Window and WindowText. The colour setters therefore change the role the widget actually
    // draws.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return QPalette::Base;
    return QPalette::Window;
}

QPalette::ColorRole TextRole(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return QPalette::Text;
    return QPalette::WindowText;
}

} // namespace

void SetBackgroundColor(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    const QColor q = ToQColor(c);
    // All three colour groups get the colour, so it holds while the window is inactive or the
    // control is disabled.
    p.setColor(QPalette::Active, BackgroundRole(w), q);
    p.setColor(QPalette::Inactive, BackgroundRole(w), q);
    p.setColor(QPalette::Disabled, BackgroundRole(w), q);
    w->setPalette(p);
}

void SetFontColor(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    const QColor q = ToQColor(c);
    p.setColor(QPalette::Active, TextRole(w), q);
    p.setColor(QPalette::Inactive, TextRole(w), q);
    p.setColor(QPalette::Disabled, TextRole(w), q);
    w->setPalette(p);
}

// Read back from the Active group only; the setters keep all groups equal.
TColor BackgroundColor(const QWidget* w) { return FromQColor(w->palette().color(QPalette::Active, BackgroundRole(w))); }

TColor FontColor(const QWidget* w) { return FromQColor(w->palette().color(QPalette::Active, TextRole(w))); }

// ---------------------------------------------------------------- labels

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    // The width at the moment auto-size is switched on becomes the lower bound for later captions.
    m_minWidth = width();
}

void TLabel::setText(const QString& text) { SetCaption(text); }

void TLabel::SetCaption(const QString& text)
{
    QLabel::setText(text);
    // resize keeps the position, so the left edge stays. With a bound of 80, a text hinting 120
    // gives 120 and one hinting 50 gives 80.
    if (m_autoSize)
        resize(std::max(m_minWidth, sizeHint().width()), height());
}

void TLabel::SetColor(TColor c)
{
    setAutoFillBackground(true);
    SetBackgroundColor(this, c);
}

TStaticText::TStaticText(QWidget* parent) : TLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void TStaticText::Click() { Fire(OnClick, this); }

void TStaticText::mouseReleaseEvent(QMouseEvent* e)
{
    TLabel::mouseReleaseEvent(e);
    // The release counts as a click only inside the label, so dragging off it before letting go
    // cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Click();
}

// ----------------------------------------------------------------- edits

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    SetColor(clWhite);
    SetFontColor(clBlack);
}

void TEdit::Click() { Fire(OnClick, this); }

void TEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Click();
}

// --------------------------------------------------------------- buttons

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // clicked comes from the user or from Qt's click(). Click() from code goes through the enabled
    // check below.
    connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TButton::Click()
{
    if (isEnabled())
        Fire(OnClick, this);
}

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    Attach(this);
    // clicked is raised only by the user (mouse or space bar).
    connect(this, &QCheckBox::clicked, this, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetChecked(bool value)
{
    // Setting the present state changes nothing and runs no handler.
    if (isChecked() == value)
        return;
    setChecked(value);
    // setChecked does not emit clicked, so the handler is fired here. It runs nested when called
    // from inside another handler.
    Fire(OnClick, this);
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    Attach(this);
    // toggled also fires when the button is unselected, for instance by another button of its
    // group, and when code sets it. Only a user selection passes this test.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_fromCode)
            Fire(OnClick, this);
    });
}

void TRadioButton::SetChecked(bool value)
{
    // Raised around setChecked so the toggled lambda can tell the change came from code.
    m_fromCode = true;
    setChecked(value);
    m_fromCode = false;
}

// ----------------------------------------------------------- combo boxes

namespace {

// List rows of one fixed height.
class TFixedHeightItems : public QStyledItemDelegate {
public:
    TFixedHeightItems(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    Attach(this);
    setEditable(true);
    // Editable with NoInsert, so a typed text never becomes a list item.
    setInsertPolicy(QComboBox::NoInsert);
    // A typed number stays as typed: no completion to a list item.
    setCompleter(nullptr);
    // textEdited comes only from typing, not from setEditText, and a typed text leaves no chosen
    // item.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_itemIndex = -1;
        Fire(OnChange, this);
    });
    // activated is raised only by a user choice; setCurrentIndex from code emits other signals,
    // not this one.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_itemIndex = index;
        Fire(OnChange, this);
    });
}

void TComboBox::SetText(const QString& t)
{
    // The index is -1 when no item matches, and the text is then shown without a chosen item.
    m_itemIndex = findText(t, Qt::MatchExactly);
    // The list's own current item follows, so the arrow keys step from the
    // shown item and the opened list highlights it.
    if (m_itemIndex >= 0)
        setCurrentIndex(m_itemIndex);
    // Comes after setCurrentIndex, which replaces the edit text with the item's, so the box ends
    // up showing t.
    setEditText(t);
}

void TComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
    // m_itemIndex is read back from the box, so it mirrors the index Qt actually took.
    m_itemIndex = currentIndex();
}

void TComboBox::SetItemHeight(int pixels)
{
    // Each call installs a new delegate owned by the combo box.
    setItemDelegate(new TFixedHeightItems(pixels, this));
}

void TComboBox::showPopup()
{
    // The list opens on the item the box shows.
    const int shown = findText(currentText(), Qt::MatchExactly);
    // Moving the current item replaces the edit text, so the shown text is saved and put back.
    if (shown >= 0 && shown != currentIndex()) {
        const QString text = currentText();
        setCurrentIndex(shown);
        setEditText(text);
    }
    QComboBox::showPopup();
}

// ------------------------------------------------------------ track bars

namespace {

// The thumb length of the window's track bars is the thumb's extent across
// the channel (a horizontal bar's handle height): 20 pixels whatever the
// style. Along the channel the thumb is as wide as the style draws it.
class TThumbStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Across the channel every track bar's thumb is ThumbLength pixels thick.
        if (metric == PM_SliderThickness)
            return TTrackBar::ThumbLength;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A style makes room for the tick marks by moving the thumb away from
    // them; a thumb thicker than its own then sticks out of the bar. The
    // thumb, and with it its groove, move back in so it is drawn and hit
    // whole.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // Only a slider's handle and groove are adjusted; every other part keeps the base style's
        // rectangle.
        if (control != CC_Slider || !slider || (sub != SC_SliderHandle && sub != SC_SliderGroove))
            return rect;
        // The groove moves by the handle's offset, so the two stay aligned.
        const QRect thumb =
            sub == SC_SliderHandle ? rect : QProxyStyle::subControlRect(control, option, SC_SliderHandle, widget);
        if (slider->orientation == Qt::Horizontal)
            rect.translate(0, InsideBy(thumb.top(), thumb.bottom(), option->rect.top(), option->rect.bottom()));
        else
            rect.translate(InsideBy(thumb.left(), thumb.right(), option->rect.left(), option->rect.right()), 0);
        return rect;
    }

private:
    // How far [from, to] moves to lie within [low, high] (a span longer than
    // that keeps its start at low).
    static int InsideBy(int from, int to, int low, int high)
    {
        // Example: a thumb over rows 5 to 24 in a bar of rows 0 to 21 gives max(21 − 24, 0 − 5) =
        // −3, so it lands on rows 2 to 21.
        if (from < low)
            return low - from;
        if (to > high)
            return std::max(high - to, low - from);
        return 0;
    }
};

QStyle* ThumbStyle()
{
    // One per application style; the application owns it.
    static QPointer<QStyle> style;
    static QPointer<QStyle> base;
    // Rebuilt when the proxy is gone or the application style has changed since it was made.
    if (!style || base != QApplication::style()) {
        base = QApplication::style();
        // A fresh instance of the base style is created by name for the proxy to wrap.
        auto* proxy = new TThumbStyle(QStyleFactory::create(base->name()));
        // Parented to the application so the proxy outlives every track bar using it.
        proxy->setParent(qApp);
        style = proxy;
    }
    return style;
}

} // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    Attach(this);
    setStyle(ThumbStyle());
    // A tick every value; the arrow keys step by 1 and Page Up or Page Down by 2.
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
    // valueChanged is also raised by setValue and setRange, so moves from code are filtered out by
    // the flag.
    connect(this, &QSlider::valueChanged, this, [this] {
        if (!m_fromCode)
            NotifyChange();
    });
}

void TTrackBar::SetPosition(int p)
{
    m_fromCode = true;
    // Clamped to the present range; the value is set first and the flag lowered after.
    setValue(std::clamp(p, minimum(), maximum()));
    m_fromCode = false;
}

void TTrackBar::SetRange(int min, int max)
{
    m_fromCode = true;
    // setRange can pull the value into the new range and emit valueChanged; the flag keeps that
    // from running the handler.
    setRange(min, max);
    m_fromCode = false;
}

void TTrackBar::NotifyChange() { Fire(OnChange, this); }

void TTrackBar::mouseReleaseEvent(QMouseEvent* e)
{
    QSlider::mouseReleaseEvent(e);
    // The end of a drag or of a click in the channel is a notification of
    // its own, also when the position stays.
    if (e->button() == Qt::LeftButton && isEnabled())
        NotifyChange();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* e)
{
    QSlider::keyReleaseEvent(e);
    // Auto-repeat releases are skipped, so a held arrow key notifies once per step through
    // valueChanged and once more at the real release.
    if (e->isAutoRepeat() || !isEnabled())
        return;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        NotifyChange();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------- range arrows

TScroller::TScroller(QWidget* parent) : QWidget(parent)
{
    // With a width of 23, each arrow is 11 pixels wide: the left one covers columns 0 to 10 and
    // the right one columns 12 to 22.
    setFixedSize(23, 13);
    // In the focus chain like every other control; with the focus the
    // Left and Right keys click the matching arrow.
    setFocusPolicy(Qt::StrongFocus);
}

void TScroller::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Left)
        ClickLeft();
    else if (e->key() == Qt::Key_Right)
        ClickRight();
    else
        QWidget::keyPressEvent(e);
}

void TScroller::SetMin(int v)
{
    m_min = v;
    update();
}

void TScroller::SetMax(int v)
{
    m_max = v;
    update();
}

void TScroller::SetPosition(int v)
{
    // A value beyond the range that clamps to the present position changes
    // nothing, so it runs nothing either.
    v = std::clamp(v, m_min, std::max(m_min, m_max));
    if (v == m_position)
        return;
    m_position = v;
    update();
    Fire(OnClick, this);
}

void TScroller::ClickLeft()
{
    // The enabled check stops at the range end before SetPosition clamps.
    if (LeftEnabled())
        SetPosition(m_position - 1);
}

void TScroller::ClickRight()
{
    if (RightEnabled())
        SetPosition(m_position + 1);
}

void TScroller::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // With a width of 23, presses left of x = 11.5 step down.
    if (e->position().x() < width() / 2.0)
        ClickLeft();
    else
        ClickRight();
}

void TScroller::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int half = width() / 2;
    const QRect left(0, 0, half, height());
    const QRect right(half + 1, 0, width() - half - 1, height());
    const QPalette& pal = palette();
    auto drawButton = [&](const QRect& r, bool enabled, bool pointsLeft) {
        p.fillRect(r, pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QColor arrow = enabled ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid);
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        const int cx = r.center().x();
        const int cy = r.center().y();
        QPolygon tri;
        // Each arrow is a triangle 4 pixels wide and 8 high around the button's centre.
        if (pointsLeft)
            tri << QPoint(cx - 2, cy) << QPoint(cx + 2, cy - 4) << QPoint(cx + 2, cy + 4);
        else
            tri << QPoint(cx + 2, cy) << QPoint(cx - 2, cy - 4) << QPoint(cx - 2, cy + 4);
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
    };
    drawButton(left, LeftEnabled(), true);
    drawButton(right, RightEnabled(), false);
    // A dotted frame marks the focus, since the widget draws no focus of its own.
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------- spin buttons

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A repeating timer; its interval drops from the first delay to RepeatMs after the first
    // timeout.
    m_timer.setSingleShot(false);
    // The first repeat is due after 400 ms, not somewhere around it.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { Repeat(); });
}

void TSpinButton::ClickUp() { Fire(OnUpClick, this); }
void TSpinButton::ClickDown() { Fire(OnDownClick, this); }

bool TSpinButton::ClickHeld()
{
    // Called only while a half is held, so None never reaches here.
    const TNotifyEvent& handler = m_held == Half::Up ? OnUpClick : OnDownClick;
    // A missing handler counts as success, so the repeat goes on.
    if (!handler)
        return true;
    // false only when the handler threw at depth 0 and the error was shown; when nested, the
    // exception leaves this call instead.
    return RunHandler([&] { handler(this); });
}

void TSpinButton::StopRepeat()
{
    m_timer.stop();
    // Repaints only when a half was held, to drop its pressed look.
    if (m_held != Half::None) {
        m_held = Half::None;
        update();
    }
}

void TSpinButton::Repeat()
{
    // A modal window opened since the press has the mouse now.
    if (m_held == Half::None || ModalScope::Opened() != m_modalsAtPress) {
        StopRepeat();
        return;
    }
    // After the first timeout at FirstRepeatMs, the repeats come every RepeatMs.
    m_timer.setInterval(RepeatMs);
    // Checked again after the click, because the handler itself may have opened a modal dialog.
    if (!ClickHeld() || ModalScope::Opened() != m_modalsAtPress)
        StopRepeat();
}

void TSpinButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    // With a height of 20, presses above y = 10 hit the upper half.
    m_held = e->position().y() < height() / 2.0 ? Half::Up : Half::Down;
    m_modalsAtPress = ModalScope::Opened();
    update();
    // Started before the first click, so a click that fails or opens a modal window can still
    // cancel it through StopRepeat.
    m_timer.start(FirstRepeatMs);
    if (!ClickHeld() || ModalScope::Opened() != m_modalsAtPress)
        StopRepeat();
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    StopRepeat();
}

void TSpinButton::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    StopRepeat();
}

void TSpinButton::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    StopRepeat();
}

void TSpinButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        StopRepeat();
}

void TSpinButton::keyPressEvent(QKeyEvent* e)
{
    // Keys click once per key event with no timer; the keyboard's own auto-repeat gives repeated
    // clicks.
    if (e->key() == Qt::Key_Up)
        ClickUp();
    else if (e->key() == Qt::Key_Down)
        ClickDown();
    else
        QWidget::keyPressEvent(e);
}

void TSpinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    // With an odd height, the lower half gets the extra row.
    const int h = height() / 2;
    const QRect up(0, 0, width(), h);
    const QRect down(0, h, width(), height() - h);
    auto drawHalf = [&](const QRect& r, bool pressed, bool pointsUp) {
        p.fillRect(r, pressed ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::ButtonText));
        const int cx = r.center().x();
        const int cy = r.center().y();
        QPolygon tri;
        if (pointsUp)
            tri << QPoint(cx, cy - 2) << QPoint(cx - 3, cy + 1) << QPoint(cx + 3, cy + 1);
        else
            tri << QPoint(cx, cy + 2) << QPoint(cx - 3, cy - 1) << QPoint(cx + 3, cy - 1);
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
    };
    drawHalf(up, m_held == Half::Up, true);
    drawHalf(down, m_held == Half::Down, false);
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ----------------------------------------------------------------- image

TMImage::TMImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The widget paints no background of its own; only the picture drawn at the origin fills it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMImage::resizeEvent(QResizeEvent*)
{
    // A size change replaces the picture with a blank white one of the widget's size. What was
    // drawn before is lost, and a picture from ShowCopyOf of another size is replaced on the next
    // resize.
    if (m_picture.size() != size()) {
        QImage fresh(size(), QImage::Format_RGB32);
        fresh.fill(Qt::white);
        m_picture = fresh;
    }
}

void TMImage::ShowCopyOf(const QImage& bitmap)
{
    // A deep copy, so later drawing on the caller's bitmap does not show here.
    m_picture = bitmap.copy();
    update();
}

void TMImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

void TMImage::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse tracking is on, so moves arrive without a button held.
    if (!OnMouseMove)
        return;
    const QPoint pos = e->position().toPoint();
    // The coordinates are the widget's own pixels, matching the picture's pixels at the origin.
    RunHandler([&] { OnMouseMove(this, pos.x(), pos.y()); });
}

void TMImage::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // The base call comes first, then the handler is fired through the guard.
    Fire(OnMouseLeave, this);
}

// ------------------------------------------------------- panels, bevels

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Fills its background, so the panel hides what lies behind it.
    setAutoFillBackground(true);
}

TBevel::TBevel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Mouse events pass through the bevel to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace Platform
