/*
 * Builds the main window in two stages. The constructor makes the fixed-size client area, the
 * static controls, the menus and their tab order, then runs FormCreate. FormCreate adds the
 * per-row edits, boxes, length bars, diagram, range arrows, checks and labels, sets the table's
 * starting ranges, and extends the tab chain. Each input edit and Z0 box copies its text into the
 * session table on every change, and the tolerance box sends its choice and text to the document.
 * The help-file path is kept at file scope; when it is empty, the installed path is used instead.
 */
#include "DunamainXP.h"

#include "Application.h"
#include "install/InstallPaths.h"
#include "numbers/NumberText.h"
#include "design/DesignWindow.h"
#include "eval/RowTexts.h"
#include "measure/MeasureDialog.h"
#include "session/TableInputs.h"

#include <QAction>
#include <QComboBox>
#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace Duna {

using namespace Platform;

namespace {

// Stays empty until SetApplicationHelpFile is called; while it is empty, ApplicationHelpFile works
// the path out again on every call.
QString g_helpFile;

// The window's font: bold sans-serif with Cyrillic glyphs, sized by its
// character height in pixels.
QFont WindowFont(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // The families list replaces the single family given to the constructor, so a system without
    // the first face falls back to the second.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The size is given in pixels, not points, so glyph height matches the pixel geometry every
    // control here is placed with.
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// Sets absolute geometry and hands back the same pointer, so creating, placing and storing a
// control fit in one expression.
template <class T>
T* Place(T* w, int left, int top, int width, int height)
{
    w->setGeometry(left, top, width, height);
    return w;
}

// A label that sizes itself to its text, at least as large as laid out, now
// and whenever its caption changes.
TLabel* AutoLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new TLabel(parent);
    l->setText(text);
    const QSize hint = l->sizeHint();
    // The given size is only a floor: a caption whose hint is wider or taller enlarges the label,
    // while a smaller one keeps the laid-out box.
    l->setGeometry(left, top, std::max(width, hint.width()), std::max(height, hint.height()));
    l->SetAutoSize(true);
    return l;
}

// Takes the geometry exactly as given and does not auto-size unless the caller turns that on
// afterwards, as is done for Xlb and YLb.
TLabel* FixedLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new TLabel(parent);
    l->setText(text);
    l->setGeometry(left, top, width, height);
    return l;
}

} // namespace

// QIcon picks among the added sizes when it is drawn, so each listed size comes from its own
// resource image.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/orvet-duna-%1.png").arg(size), QSize(size, size));
    return icon;
}

void SetApplicationHelpFile(const QString& path) { g_helpFile = path; }
// When main has not set a path, or set an empty one, the fallback is computed from the
// executable's directory on each call.
QString ApplicationHelpFile()
{
    if (g_helpFile.isEmpty())
        return Install::HelpFilePath(QCoreApplication::applicationDirPath());
    return g_helpFile;
}

// m_document is declared before m_state, so it is already constructed when TFormState receives a
// reference to it.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), m_state(std::make_unique<TFormState>(m_document)),
      m_diagramBitmap(std::make_unique<QImage>())
{
    // The window shows what other windows type into the table: it hears of
    // it before any of them.
    m_document.Observe(&m_typedInputs);
    // No maximize button is offered; together with the fixed client size and the fixed-size
    // constraint below, the window cannot be resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("ORVET-DUNA  "));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont(11));
    // The form lives on main's stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Client = new QWidget(this);
    // Every control is placed in absolute pixels inside this 701 x 386 area.
    Client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(Client);

    CreateStaticControls();
    CreateMenu();
    // Must follow CreateStaticControls, because the tab order refers to the controls it created.
    SetTabOrder();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // adjustSize applies the fixed size now, so width() and height() are final before centring.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Example: an available area of 1920 x 1040 at the origin has its centre at (959, 519); a
        // 705 x 430 window is then moved to (607, 304).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    // The row controls, diagram and arrows are made by FormCreate, wrapped in RunHandler like
    // every control and menu handler in this file.
    RunHandler([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    // The controls outlive this body (the base class deletes them), and a
    // control going away may still raise an event, e.g. the focused box
    // losing the focus. Nothing may reach the handlers and the state they
    // use from here on.
    DropHandlers(this);
    // The side windows go first, while the form they observe is whole.
    DeleteSideWindows();
}

void TForm1::CreateStaticControls()
{
    QWidget* c = Client;
    Label1 = AutoLabel(c, QStringLiteral("E"), 296, 8, 11, 16);
    Label2 = AutoLabel(c, QStringLiteral("КСВ"), 408, 8, 30, 16);
    Label3 = AutoLabel(c, QStringLiteral("IL"), 56, 8, 13, 16);
    Label4 = AutoLabel(c, QStringLiteral("/IL"), 112, 8, 18, 16);
    {
        QFont f = Label4->font();
        f.setUnderline(true);
        Label4->setFont(f);
    }
    Label5 = AutoLabel(c, QStringLiteral("R"), 176, 8, 12, 16);
    Label6 = AutoLabel(c, QStringLiteral("X"), 232, 8, 10, 16);
    Xlb = FixedLabel(c, QStringLiteral("0"), 208, 216, 9, 16);
    Xlb->setAlignment(Qt::AlignCenter);
    Xlb->SetAutoSize(true); // the read-out grows with its number
    YLb = FixedLabel(c, QStringLiteral("0"), 144, 128, 9, 16);
    YLb->setAlignment(Qt::AlignCenter);
    YLb->SetAutoSize(true);
    Label9 = AutoLabel(c, QStringLiteral("jE"), 352, 8, 15, 16);
    Label10 = AutoLabel(c, QStringLiteral("Rtr"), 472, 8, 21, 16);
    Label11 = FixedLabel(c, QStringLiteral("Xtr"), 536, 8, 19, 16);
    Label12 = AutoLabel(c, QStringLiteral("E"), 194, 216, 11, 16);
    Label13 = AutoLabel(c, QStringLiteral("jE"), 128, 128, 15, 16);
    Label14 = AutoLabel(c, QStringLiteral("Z0"), 648, 8, 18, 16);
    Label17 = AutoLabel(c, QStringLiteral("Zin"), 424, 128, 22, 16);
    Label18 = AutoLabel(c, QStringLiteral("I"), 8, 32, 5, 16);
    Label19 = AutoLabel(c, QStringLiteral("E"), 7, 75, 11, 16);
    // Starts empty; it has a fixed 56 px width with centred text.
    ScanLb = FixedLabel(c, QString(), 552, 324, 56, 16);
    ScanLb->setAlignment(Qt::AlignCenter);
    Label16 = AutoLabel(c, QStringLiteral("%"), 632, 348, 14, 16);
    Label7 = AutoLabel(c, QStringLiteral("Длина L/Lw"), 432, 152, 84, 16);
    Bevel1 = Place(new TBevel(c), 344, 150, 257, 49);
    Label8 = AutoLabel(c, QStringLiteral("Min"), 24, 360, 25, 16);
    Label20 = AutoLabel(c, QStringLiteral("Max"), 200, 360, 29, 16);

    Button1 = Place(new TButton(QStringLiteral("OK"), c), 320, 344, 59, 25);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->OnClick = [this](QObject* s) { Button1Click(s); };

    LSt = Place(new TStaticText(c), 584, 8, 41, 16);
    // The heading starts with LengthUnitCaption(false). On a click, LStClick runs before
    // UnitChanged, so observers read the unit after it has switched.
    LSt->setText(LengthUnitCaption(false));
    LSt->setAlignment(Qt::AlignCenter);
    LSt->setFont(WindowFont(12));
    LSt->OnClick = [this](QObject* s) {
        LStClick(s);
        UnitChanged();
    };

    for (int r = 1; r <= RowCount; ++r) {
        // There is one button per row, stacked 32 px apart from y 206. All rows share the same two
        // handlers and differ only by Tag (row 1 gets 111, row 4 gets 114). Slot 0 of SpinButtons
        // stays null.
        auto* sb = Place(new TSpinButton(c), 676, 206 + 32 * (r - 1), 15, 20);
        sb->Tag = 110 + r;
        sb->OnDownClick = [this](QObject* s) { SpinButton1DownClick(s); };
        sb->OnUpClick = [this](QObject* s) { SpinButton1UpClick(s); };
        SpinButtons[r] = sb;
    }

    RSumm = Place(new TStaticText(c), 451, 126, 54, 17);
    RSumm->setText(QStringLiteral("0"));
    RSumm->SetColor(clWhite);
    XSum = Place(new TStaticText(c), 512, 126, 54, 17);
    XSum->setText(QStringLiteral("0"));
    XSum->SetColor(clWhite);

    ResBut = Place(new TButton(QStringLiteral("Cброс"), c), 392, 344, 57, 25);
    ResBut->setCursor(Qt::PointingHandCursor);
    ResBut->OnClick = [this](QObject* s) { ResButClick(s); };

    IRb = Place(new TRadioButton(c), 4, 53, 17, 17);
    // Checked before the toggled connection below is made, so start-up sends no DriveModeToggled.
    // FormCreate then reads CurrentMode as true from this button.
    IRb->SetChecked(true);
    IRb->OnClick = [this](QObject* s) { IRbClick(s); };
    ERb = Place(new TRadioButton(c), 4, 96, 17, 17);
    ERb->OnClick = [this](QObject* s) { IRbClick(s); };
    // Each mode button tells the document's observers of its change, after
    // its own handler (the mode switch) has run.
    for (TRadioButton* b : {IRb, ERb})
        connect(b->Native(), &QRadioButton::toggled, this,
                [this] { RunHandler([this] { m_document.DriveModeToggled(); }); });

    ScanBtn = Place(new TButton(QStringLiteral("Поиск"), c), 464, 344, 57, 25);
    ScanBtn->setCursor(Qt::PointingHandCursor);
    // Disabled at start; only other code enables it.
    ScanBtn->setEnabled(false);
    ScanBtn->OnClick = [this](QObject* s) { Button2Click(s); };

    Panel1 = Place(new TPanel(c), 386, 24, 249, 209);
    // The colour panel overlays the table area and stays hidden until a command shows it.
    Panel1->hide();
    // The caption's CRLF pairs become plain line feeds before the label lays them out.
    Label15 = FixedLabel(Panel1,
                         QStringLiteral("Выберите цвет\r\nдля индикации\r\n  отклонения в \r\n   процентах")
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                         112, 48, 119, 64);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Index 0 is empty, so k runs from 1 to 7 and indexes both this table and Edits directly; the
    // tags become 91 to 97.
    static const char* const bandTexts[8] = {"",     "10 - 20%", "5-10%",    "2-5%",
                                             "1-2%", "0,5-1%",   "0,2-0,5%", "0,0-0,2%"};
    for (int k = 1; k <= 7; ++k) {
        auto* e = Place(new TEdit(Panel1), 24, 8 + 24 * (k - 1), 65, 24);
        e->SetText(QString::fromUtf8(bandTexts[k]));
        // Read-only, so a click selects a band instead of editing its text.
        e->setReadOnly(true);
        e->Tag = 90 + k;
        e->OnClick = [this](QObject* s) { Edit1Click(s); };
        Edits[k] = e;
    }
    Button3 = Place(new TButton(QStringLiteral("OK"), Panel1), 96, 184, 75, 17);
    Button3->OnClick = [this](QObject* s) { Button3Click(s); };
    DefaultColoursBtn = Place(new TButton(QStringLiteral("По умолчанию"), Panel1), 112, 124, 121, 22);
    DefaultColoursBtn->OnClick = [this](QObject* s) { DefaultColoursClick(s); };

    TrackBar1 = Place(new TTrackBar(c), 49, 352, 150, 33);
    TrackBar1->SetRange(0, 20);
    // The range is 0 to 20, and the slider starts at the middle position, 10.
    TrackBar1->SetPosition(10);
    TrackBar1->setCursor(Qt::PointingHandCursor);
    TrackBar1->OnChange = [this](QObject* s) { TrackBar1Change(s); };

    ZCb = Place(new TComboBox(c), 544, 344, 81, 24);
    for (const QString& item : Document::ToleranceItemTexts())
        ZCb->addItem(item);
    ZCb->setFont(WindowFont(10));
    ZCb->SetItemHeight(16);
    ZCb->setCursor(Qt::PointingHandCursor);
    // No choice is made here; FormCreate picks item 0 and pushes it to the document with an
    // explicit ToleranceBoxChanged call.
    ZCb->SetItemIndex(-1);
    // The tolerance box's choice and text are the document's: every change
    // of them goes there at once.
    ZCb->OnChange = [this](QObject*) { ToleranceBoxChanged(); };
    for (auto signal : {&QComboBox::currentTextChanged, &QComboBox::editTextChanged})
        connect(ZCb->Native(), signal, this, [this](const QString& text) { m_document.SetToleranceText(text); });
}

void TForm1::CreateMenu()
{
    // Each trigger is wrapped in RunHandler and passes its own action as the sender; the captures
    // are by value, so the connection outlives this helper.
    auto act = [this](QAction* a, void (TForm1::*handler)(QObject*)) {
        connect(a, &QAction::triggered, this, [this, a, handler] { RunHandler([&] { (this->*handler)(a); }); });
        return a;
    };

    Menu1 = menuBar()->addMenu(QStringLiteral("&Mеню"));
    // Design files come first; the report and Exit follow as always.
    OpenDesign = act(Menu1->addAction(QStringLiteral("Открыть проект…")), &TForm1::OpenDesignClick);
    OpenDesign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveDesign = act(Menu1->addAction(QStringLiteral("Сохранить проект")), &TForm1::SaveDesignClick);
    SaveDesign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveDesignAs = act(Menu1->addAction(QStringLiteral("Сохранить проект как…")), &TForm1::SaveDesignAsClick);
    SaveDesignAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Menu1->addSeparator();
    Save1 = act(Menu1->addAction(QStringLiteral("Save")), &TForm1::Save1Click);
    PrintBuildSheet = act(Menu1->addAction(QStringLiteral("Печать листа сборки…")), &TForm1::PrintBuildSheetClick);
    SaveBuildSheet =
        act(Menu1->addAction(QStringLiteral("Сохранить лист сборки (PDF)…")), &TForm1::SaveBuildSheetClick);
    N2 = Menu1->addSeparator();
    N3 = act(Menu1->addAction(QStringLiteral("E&xit")), &TForm1::N3Click);

    N1 = menuBar()->addMenu(QStringLiteral("У&cтановки"));
    N4 = act(N1->addAction(QStringLiteral("Цвет - %")), &TForm1::N1Click);
    Scani = N1->addMenu(QStringLiteral("Поиск L/Lw"));
    SearchWindowGroup = new QActionGroup(this);
    SearchWindowGroup->setExclusive(true);
    // The five window items are checkable and exclusive, and all share N2001Click; the action's
    // data holds the tag that tells them apart (121 to 125).
    auto windowItem = [&](const QString& caption, int tag) {
        QAction* a = Scani->addAction(caption);
        a->setCheckable(true);
        a->setData(tag);
        SearchWindowGroup->addAction(a);
        return act(a, &TForm1::N2001Click);
    };
    N2001 = windowItem(QStringLiteral("0.02"), 121);
    N3001 = windowItem(QStringLiteral("0.03"), 122);
    N5001 = windowItem(QStringLiteral("0.05"), 123);
    N10001 = windowItem(QStringLiteral("0.1"), 124);
    N0251 = windowItem(QStringLiteral("0.25"), 125);
    // setChecked emits toggled, not triggered, so N2001Click does not run at start-up.
    N3001->setChecked(true);

    Calc = menuBar()->addMenu(QStringLiteral("Расчёт"));
    CutList = act(Calc->addAction(QStringLiteral("Длины отрезков…")), &TForm1::CutListClick);
    CutList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    DriveImpedances = act(Calc->addAction(QStringLiteral("Сопротивления элементов…")), &TForm1::DriveImpedancesClick);
    AllSolutions = act(Calc->addAction(QStringLiteral("Все решения…")), &TForm1::AllSolutionsClick);
    ArrayGeometry = act(Calc->addAction(QStringLiteral("Геометрия решётки…")), &TForm1::ArrayGeometryClick);
    // This action is not kept in a member; its connection alone drives FeedSystemWindow.
    act(Calc->addAction(QStringLiteral("Анализ фидерной системы…")), &TForm1::FeedSystemClick);

    Help = menuBar()->addMenu(QStringLiteral("Помощь"));
    Help1 = act(Help->addAction(QStringLiteral("Help")), &TForm1::Help1Click);
    readm = act(Help->addAction(QStringLiteral("Readme.txt")), &TForm1::readmClick);
    About1 = act(Help->addAction(QStringLiteral("About")), &TForm1::About1Click);
}

void TForm1::SetTabOrder()
{
    // Wrapped controls are listed by their native widget, since that is the one that takes focus.
    // The chain ends at the tolerance box, and FormCreate continues from there.
    QWidget* order[] = {Button1,        LSt,  SpinButtons[1], SpinButtons[2], SpinButtons[3],
                        SpinButtons[4], RSumm, XSum,          ResBut,         IRb->Native(),
                        ERb->Native(),  ScanBtn, Panel1,      TrackBar1->Native(), ZCb->Native()};
    // Linking each entry to the next gives 14 links for these 15 entries.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

TEdit* TForm1::RowEdit(int row, TRowColumn column) const
{
    // The cast is valid only for edit columns; the Z0Box slot holds a combo box's native widget
    // instead.
    return static_cast<TEdit*>(m_state->RowControls[row][column]);
}

// CreateRowControls stores the combo box's native widget in this slot, so the wrapper is recovered
// through ControlOf rather than a cast.
TComboBox* TForm1::Z0BoxOf(int row) const { return ControlOf<TComboBox>(m_state->RowControls[row][Z0Box]); }

void TForm1::RequestClose()
{
    // Later requests are ignored, so only one save-and-close is ever queued.
    if (m_closeRequested)
        return;
    m_closeRequested = true;
    // Nothing typed is lost: the design goes to the recovery file once the
    // running event has finished, just before the window closes.
    QTimer::singleShot(0, this, [this] {
        SaveRecoveryDesign(*this);
        close();
    });
}

// ------------------------------------------------------------- start-up

void TForm1::FormCreate(QObject*)
{
    TFormState& s = *m_state;
    // Order matters here: the row checks are placed from the length bars, and the range labels
    // from the range arrows, so each is made after what it depends on.
    CreateLenBars();
    CreateRowControls();
    Measure::AddRowMenus(*this);
    CreateDiagram();
    CreateRangeArrows();
    s.StartingUp = false;
    CreateRowChecks();
    CreateRangeLabels();
    CreateLenLabels();
    ZCb->SetItemIndex(0);
    // ToleranceBoxChanged is called explicitly, so the document receives item 0 at start-up.
    ToleranceBoxChanged();
    DrawEmptyDiagram();
    for (int r = 1; r <= RowCount; ++r) {
        s.Table().LenMax[r] = 100;
        s.Table().LenMin[r] = 0;
        // Where the upper arrow was made (it ran no handler then).
        s.Table().MaxArrow[r] = 10;
        // With the default range of 0 to 100, each step is (100 - 0) / 100 = 1.
        s.Table().LenStep[r] = (s.Table().LenMax[r] - s.Table().LenMin[r]) / 100;
    }
    s.VectorTipX = 0;
    s.VectorTipY = 0;
    s.Table().CurrentMode = IRb->Checked();
    LoadDevColors();
    ScbClick(nullptr);

    // Controls created at start-up follow the static ones in the tab order,
    // in their creation order (the image takes no focus).
    QWidget* last = ZCb->Native();
    // Links each widget after the previous last one, then makes it the new last, extending the
    // chain that SetTabOrder ended at ZCb.
    auto chain = [&last](QWidget* w) {
        QWidget::setTabOrder(last, w);
        last = w;
    };
    for (int r = 1; r <= RowCount; ++r)
        chain(s.LenBars[r]->Native());
    for (int r = 1; r <= RowCount; ++r)
        for (int col = DriveMagEdit; col <= Z0Box; ++col)
            chain(s.RowControls[r][col]);
    for (int r = 1; r <= RowCount; ++r) {
        chain(s.MinArrows[r]);
        chain(s.MaxArrows[r]);
    }
    for (int r = 1; r <= RowCount; ++r)
        chain(s.RowChecks[r]->Native());
}

void TForm1::ToleranceBoxChanged() { m_document.SetToleranceItem(ZCb->ItemIndex()); }

bool TForm1::DecimalCommaProbe()
{
    long double v = 0;
    // The text "1.1" is parsed with the system's decimal separator. With a comma separator the
    // parse fails, so the probe returns true and the Z0 list offers "37,5".
    return !TryStrToFloat("1.1", DecimalSeparator(), v);
}

void TForm1::CreateRowControls()
{
    TFormState& s = *m_state;
    for (int r = 1; r <= RowCount; ++r) {
        // Rows sit 25 px apart: row 1 at 25, row 4 at 100.
        const int top = 25 * r;
        for (int col = DriveMagEdit; col <= LenEdit; ++col) {
            auto* e = new TEdit(Client);
            // Each column is 60 px wide with no gap; for example, col = 2 starts at 90.
            const int left = 30 + 60 * (col - 1);
            e->setGeometry(left, top, 60, col == DriveMagEdit ? 22 : 20);
            e->SetText(QStringLiteral("0"));
            // Columns from EEdit on display results only, so they are read-only; only the columns
            // up to XEdit are wired to the session below.
            if (col >= EEdit)
                e->setReadOnly(true);
            if (col == REdit) {
                e->SetHint(QStringLiteral("Resistans"));
                e->SetShowHint(true);
            } else if (col == XEdit) {
                e->SetHint(QStringLiteral("Reaktans"));
                e->SetShowHint(true);
            } else if (col == EEdit) {
                e->SetShowHint(true);
            }
            s.RowControls[r][col] = e;
            // The session holds the input cells' texts: every change of one,
            // typed or written by a command, goes there at once.
            if (col <= XEdit)
                connect(e, &QLineEdit::textChanged, this, [this, r, col](const QString& text) {
                    Session::SetInputText(m_state->Table(), r, static_cast<TRowColumn>(col), text);
                    // The session is written first, so TableInputsChanged already sees the new
                    // text.
                    RunHandler([this] { TableInputsChanged(); });
                });
        }
        auto* z = new TComboBox(Client);
        z->setGeometry(630, top, 60, 20);
        z->addItem(QStringLiteral("25"));
        // Probed again for each row; the result is the same every time.
        s.DecimalComma = DecimalCommaProbe();
        z->addItem(s.DecimalComma ? QStringLiteral("37,5") : QStringLiteral("37.5"));
        for (const char* item : {"50", "75", "100", "240", "300", "450", "600"})
            z->addItem(QString::fromLatin1(item));
        z->SetText(QStringLiteral("50"));
        z->OnChange = [this](QObject* snd) { EZWChange(snd); };
        s.RowControls[r][Z0Box] = z->Native();
        connect(z->Native(), &QComboBox::currentTextChanged, this,
                [this, r](const QString& text) { Session::SetInputText(m_state->Table(), r, Z0Box, text); });
        // Stores the row's current texts once every control of the row exists, in the order
        // RowInputTexts gives them.
        s.Table().Inputs[r] = RowInputTexts(r);
    }
}

void TForm1::CreateRowChecks()
{
    TFormState& s = *m_state;
    for (int r = 1; r <= RowCount; ++r) {
        auto* cb = new TCheckBox(Client);
        // Placed 44 px left of the row's length bar and 8 px below its top, so CreateLenBars must
        // already have run.
        cb->setGeometry(s.LenBars[r]->x() - 44, s.LenBars[r]->y() + 8, 17, 17);
        cb->setVisible(true);
        // The check boxes start disabled; only other code enables them.
        cb->setEnabled(false);
        cb->Tag = 40 + r;
        cb->OnClick = [this](QObject* snd) { ScbClick(snd); };
        s.RowChecks[r] = cb;
    }
}

void TForm1::CreateRangeLabels()
{
    TFormState& s = *m_state;
    for (int k = 1; k <= 8; ++k) {
        // Labels 1 to 4 are the lower ends for rows 1 to 4, and 5 to 8 the upper ends; for
        // example, k = 6 gives (5 % 4) + 1 = row 2.
        const int r = (k - 1) % 4 + 1;
        auto* l = new TLabel(Client);
        l->setAlignment(Qt::AlignCenter);
        SetFontColor(l, clWhite);
        l->SetColor(RowColor(r));
        if (k <= 4) {
            l->setText(QStringLiteral("0,0"));
            // The label is centred 16 px above its arrow and widened 3 px to the left; the upper
            // labels below use no horizontal shift.
            l->setGeometry(s.MinArrows[r]->x() - 3, s.MinArrows[r]->y() - 16, 25, 13);
        } else {
            l->setText(QStringLiteral("1,0"));
            l->setGeometry(s.MaxArrows[r]->x(), s.MaxArrows[r]->y() - 16, 25, 13);
        }
        l->setVisible(true);
        s.RangeLabels[k] = l;
    }
}

void TForm1::CreateLenLabels()
{
    TFormState& s = *m_state;
    for (int r = 1; r <= RowCount; ++r) {
        auto* l = new TLabel(Client);
        // Row labels sit 65 px apart at x = 352, 417, 482 and 547, inside Bevel1's span from 344
        // to 601.
        l->setGeometry(352 + 65 * (r - 1), 176, 45, 16);
        l->setVisible(true);
        SetFontColor(l, clWhite);
        l->SetColor(RowColor(r));
        l->setText(QStringLiteral("0,0000"));
        s.LenLabels[r] = l;
    }
}

// Row r's input texts as typed, in the order Calculate reads them.
Eval::TRowInputTexts TForm1::RowInputTexts(int r) const
{
    // The Z0 text comes through the combo box wrapper, because that column stores a native combo
    // box rather than an edit.
    return {RowEdit(r, DriveMagEdit)->Text(), RowEdit(r, DrivePhaseEdit)->Text(), RowEdit(r, REdit)->Text(),
            RowEdit(r, XEdit)->Text(), Z0BoxOf(r)->Text()};
}

// Whether a row counts as active is decided by the session table, not by any control.
bool TForm1::RowActive(int r) const { return m_state->Table().Active(r); }

} // namespace Duna
