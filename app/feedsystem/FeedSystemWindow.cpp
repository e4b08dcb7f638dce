/*
 * Builds the feed-system analysis side window and keeps it in step with the main form. The
 * constructor creates the controls, fills the inputs from the form's side settings and registers
 * as an observer; each notice from the form, and the opening of a design, leads to Refresh.
 * Editing an input sends the whole settings to the form through InputsEdited, and the form's
 * notice brings Refresh back; m_showing keeps ShowSettings' own changes from echoing in that loop.
 * Refresh rebuilds the design from the document, derives the setup, analyses it and updates the
 * per-line controls; ShowResults then fills the messages, both tables, the junction and match
 * texts and the plot. The save buttons write the plot as a PNG or the sweep as a CSV from the last
 * analysis.
 */
#include "feedsystem/FeedSystemWindow.h"

#include "DunamainXP.h"
#include "document/Document.h"
#include "feedsystem/DirectionsTable.h"
#include "feedsystem/SweepPlot.h"

#include "Application.h"
#include "SideWindow.h"
#include "TableExport.h"
#include "Ui.h"
#include "cutlist/CutLengths.h"
#include "drive/DriveImpedance.h"
#include "numbers/NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Duna {

using namespace FeedSystem;

namespace {

// Any non-finite value, NaN or infinite, shows as a dash. Other values are fixed to the given
// decimals with the platform's decimal separator.
QString Num(long double v, int decimals)
{
    if (!std::isfinite(v))
        return QStringLiteral("—");
    return QString::fromStdString(Platform::FormatFixed(1, decimals, v, Platform::DecimalSeparator()));
}

// Only a strictly positive value gets a "+". Negatives get their minus from Num, and zero gets no
// sign.
QString Signed(long double v, int decimals) { return (v > 0 ? QStringLiteral("+") : QString()) + Num(v, decimals); }

// The imaginary part's sign goes into the joining text and its magnitude after "j", so a negative
// part is not shown as "+ j-…".
QString ComplexText(Complex z)
{
    return Num(z.real(), 3) + (z.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
           Num(std::abs(z.imag()), 3);
}

// std::arg gives radians in (−π, π], so the result is in (−180, 180]. For example, −1 + 0j gives
// 180.
long double Degrees(Complex z) { return std::arg(z) * 180.0L / std::numbers::pi_v<long double>; }

// An absent part reads as not needed. Otherwise the signed reactance in ohms comes first, then the
// component: an inductor in µH with 4 decimals, a capacitor in pF with 1 decimal.
QString PartText(const TReactance& part)
{
    if (part.Absent)
        return QStringLiteral("не нужен");
    return Signed(part.X, 3) + QStringLiteral(" Ом (") +
           (part.Inductor ? Num(part.Value, 4) + QStringLiteral(" мкГн)") : Num(part.Value, 1) + QStringLiteral(" пФ)"));
}

// Puts a fresh item into each cell on every call. The table takes it in place of any earlier item.
// Only the first column, the name, aligns left.
void SetCells(QTableWidget* t, int row, const QStringList& texts)
{
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

// A table as tall as its heading and all its rows, plus the sideways
// scroll bar while the window gives the columns less than their width. It
// never scrolls down (there are four rows at most), so a row without room
// would simply be hidden, under that scroll bar or below the frame.
void FitHeightToRows(QTableWidget* t)
{
    const QHeaderView* heading = t->horizontalHeader();
    const QScrollBar* sideways = t->horizontalScrollBar();
    // The bar's height counts only while its range is non-zero, that is, while the columns are
    // wider than the view.
    const int bar = sideways->maximum() > 0 ? sideways->sizeHint().height() : 0;
    // The larger of the heading's minimum and hinted heights is used, so a heading with a minimum
    // set is never squeezed.
    t->setFixedHeight(2 * t->frameWidth() + std::max(heading->minimumHeight(), heading->sizeHint().height()) +
                      t->verticalHeader()->length() + bar);
}

// Builds an empty read-only table whose fixed height is recomputed on every change that moves it.
// The first fit runs at once, for the empty table.
QTableWidget* NewTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    // Rows as high as their text: the style's default leaves room that a
    // small screen lacks for the window's other lines.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows come and go with the elements; the sideways bar with the
    // window's width and the columns' contents.
    const auto fit = [t] { FitHeightToRows(t); };
    QObject::connect(t->model(), &QAbstractItemModel::rowsInserted, t, fit);
    QObject::connect(t->model(), &QAbstractItemModel::rowsRemoved, t, fit);
    QObject::connect(t->verticalHeader(), &QHeaderView::sectionResized, t, fit);
    QObject::connect(t->horizontalScrollBar(), &QScrollBar::rangeChanged, t, fit);
    FitHeightToRows(t);
    return t;
}

// Writes bytes whole or not at all: an old file of that name stays when
// the write fails.
void WriteWhole(const QString& name, const QByteArray& bytes)
{
    QSaveFile file(name);
    // The checks short-circuit, so commit is reached only after the open and a full-length write.
    // A short write counts as a failure, and the file is left uncommitted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Platform::ShowMessage(QStringLiteral("Не удалось записать файл %1").arg(name));
}

} // namespace

// ShowSettings casts a TLossSource to the combo index, and Inputs casts the index back, so this
// order must match that enum's values.
const QStringList& TFeedSystemWindow::LossChoices()
{
    static const QStringList choices = {QStringLiteral("по кабелю"), QStringLiteral("ввести, дБ/100 м"),
                                        QStringLiteral("без потерь")};
    return choices;
}

// The controls exist before ShowSettings fills them. Observe comes last, so the form's notices
// arrive only once the window is complete. The form is the parent as well as the observed object.
TFeedSystemWindow::TFeedSystemWindow(TForm1& form) : QWidget(&form, Qt::Window), m_form(form)
{
    setObjectName(QStringLiteral("FeedSystemWindow"));
    setWindowTitle(QStringLiteral("Анализ фидерной системы"));
    CreateControls();
    Platform::MakeSideWindow(this);
    ShowSettings(form.SideSettings().FeedSystem);
    form.Observe(this);
}

TFeedSystemWindow::~TFeedSystemWindow() { m_form.Unobserve(this); }

// The inputs are reloaded from the newly opened design's settings before it is analysed.
void TFeedSystemWindow::DesignOpened()
{
    ShowSettings(m_form.SideSettings().FeedSystem);
    Refresh();
}

void TFeedSystemWindow::CreateControls()
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left, 0);

    FrequencyLabel = new QLabel(this);
    FrequencyLabel->setObjectName(QStringLiteral("FrequencyLabel"));
    left->addWidget(FrequencyLabel);

    auto* lines = new QGridLayout;
    lines->addWidget(new QLabel(QStringLiteral("Кабель (из окна «Длины отрезков»)"), this), 0, 1);
    lines->addWidget(new QLabel(QStringLiteral("Потери"), this), 0, 2);
    lines->addWidget(new QLabel(QStringLiteral("дБ/100 м"), this), 0, 3);
    // Rows are numbered from 1, so slot 0 of each per-row array stays null.
    for (int r = 1; r <= RowCount; ++r) {
        LineLabels[r] = new QLabel(QStringLiteral("Линия %1").arg(r), this);
        lines->addWidget(LineLabels[r], r, 0);
        CableLabels[r] = new QLabel(this);
        lines->addWidget(CableLabels[r], r, 1);
        LossBoxes[r] = new QComboBox(this);
        LossBoxes[r]->addItems(LossChoices());
        lines->addWidget(LossBoxes[r], r, 2);
        LossEdits[r] = new QLineEdit(this);
        LossEdits[r]->setMaximumWidth(70);
        lines->addWidget(LossEdits[r], r, 3);
        // currentIndexChanged also fires when ShowSettings sets the index. That is why
        // InputsEdited checks m_showing, since setText does not fire textEdited.
        connect(LossBoxes[r], &QComboBox::currentIndexChanged, this, Platform::Guarded([this] { InputsEdited(); }));
        connect(LossEdits[r], &QLineEdit::textEdited, this, Platform::Guarded([this] { InputsEdited(); }));
    }
    left->addLayout(lines);

    auto* sweep = new QHBoxLayout;
    sweep->addWidget(new QLabel(QStringLiteral("Развёртка от"), this));
    SweepFromEdit = new QLineEdit(this);
    sweep->addWidget(SweepFromEdit);
    sweep->addWidget(new QLabel(QStringLiteral("до"), this));
    SweepToEdit = new QLineEdit(this);
    sweep->addWidget(SweepToEdit);
    sweep->addWidget(new QLabel(QStringLiteral("МГц, точек"), this));
    SweepPointsEdit = new QLineEdit(this);
    sweep->addWidget(SweepPointsEdit);
    for (QLineEdit* e : {SweepFromEdit, SweepToEdit, SweepPointsEdit}) {
        e->setMaximumWidth(80);
        connect(e, &QLineEdit::textEdited, this, Platform::Guarded([this] { InputsEdited(); }));
    }
    // The placeholders show when an edit is empty.
    SweepFromEdit->setPlaceholderText(QStringLiteral("f0 − 3 %"));
    SweepToEdit->setPlaceholderText(QStringLiteral("f0 + 3 %"));
    sweep->addStretch();
    left->addLayout(sweep);

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    MessageLabel->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    left->addWidget(MessageLabel);

    // These headings are replaced on each ShowResults, because the quantity named in two columns
    // depends on the voltage mode.
    ElementTable = NewTable(this, "ElementTable",
                            {QStringLiteral("Элемент"), QStringLiteral("|I| задан"), QStringLiteral("φ задан, °"),
                             QStringLiteral("|I|"), QStringLiteral("φ, °"), QStringLiteral("Ошибка, дБ"),
                             QStringLiteral("Ошибка, °"), QStringLiteral("Zвх, Ом"), QStringLiteral("Мощность, %")});
    left->addWidget(ElementTable);
    AttachTableExport(ElementTable, QStringLiteral("элементы.csv"));
    LineTable = NewTable(this, "LineTable",
                         {QStringLiteral("Линия"), QStringLiteral("Кабель"), QStringLiteral("дБ/100 м"),
                          QStringLiteral("+λ"), QStringLiteral("Длина, м"), QStringLiteral("Потери, дБ"),
                          QStringLiteral("Потери, %")});
    left->addWidget(LineTable);
    AttachTableExport(LineTable, QStringLiteral("линии.csv"));

    JunctionLabel = new QLabel(this);
    JunctionLabel->setObjectName(QStringLiteral("JunctionLabel"));
    JunctionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(JunctionLabel);
    MatchLabel = new QLabel(this);
    MatchLabel->setObjectName(QStringLiteral("MatchLabel"));
    MatchLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MatchLabel->setWordWrap(true);
    left->addWidget(MatchLabel);
    Directions = new TDirectionsTable(this);
    left->addWidget(Directions);
    left->addStretch();

    auto* buttons = new QHBoxLayout;
    SavePngButton = new QPushButton(QStringLiteral("Сохранить график (PNG)…"), this);
    SaveCsvButton = new QPushButton(QStringLiteral("Сохранить развёртку (CSV)…"), this);
    CloseButton = Platform::NewCloseButton(this);
    buttons->addWidget(SavePngButton);
    buttons->addWidget(SaveCsvButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    left->addLayout(buttons);
    connect(SavePngButton, &QPushButton::clicked, this, Platform::Guarded([this] { SavePng(); }));
    connect(SaveCsvButton, &QPushButton::clicked, this, Platform::Guarded([this] { SaveCsv(); }));

    auto* plotColumn = new QVBoxLayout;
    Plot = new TSweepPlot(this);
    plotColumn->addWidget(Plot, 1);
    // Why the impedances are held when the design names a source that
    // cannot serve: a missing file, a file short of the range.
    SweepNote = new QLabel(this);
    SweepNote->setWordWrap(true);
    SweepNote->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    plotColumn->addWidget(SweepNote);
    top->addLayout(plotColumn, 1);
}

// While m_showing is set, each setCurrentIndex would otherwise send half-filled settings back to
// the form. The settings' Loss entries are indexed by the same row numbers as the controls.
void TFeedSystemWindow::ShowSettings(const Design::TFeedSystemSettings& s)
{
    m_showing = true;
    for (int r = 1; r <= RowCount; ++r) {
        LossBoxes[r]->setCurrentIndex(int(s.Loss[size_t(r)].Source));
        LossEdits[r]->setText(s.Loss[size_t(r)].Typed);
    }
    SweepFromEdit->setText(s.SweepFrom);
    SweepToEdit->setText(s.SweepTo);
    SweepPointsEdit->setText(s.SweepPoints);
    m_showing = false;
}

// Reads every control afresh and turns each combo index back into a TLossSource.
Design::TFeedSystemSettings TFeedSystemWindow::Inputs() const
{
    Design::TFeedSystemSettings s;
    for (int r = 1; r <= RowCount; ++r)
        s.Loss[size_t(r)] = {Design::TLossSource(LossBoxes[r]->currentIndex()), LossEdits[r]->text()};
    s.SweepFrom = SweepFromEdit->text();
    s.SweepTo = SweepToEdit->text();
    s.SweepPoints = SweepPointsEdit->text();
    return s;
}

// Ignores changes made by ShowSettings and sends the whole settings, not just the edited field.
void TFeedSystemWindow::InputsEdited()
{
    if (m_showing)
        return;
    // The form keeps them; its notice brings this window's Refresh.
    m_form.SetFeedSystemSettings(Inputs());
}

void TFeedSystemWindow::Refresh()
{
    // The design, setup and analysis are all recomputed from the form's document on each call.
    const Design::TDesign design = Document::DesignOf(m_form.Doc());
    m_setup = SetupFromDesign(design);
    m_analysis = Analyse(m_setup);

    // The lines of the elements, each with the cut list's cable.
    for (int r = 1; r <= RowCount; ++r) {
        // A row that is not an element hides its label, cable, loss choice and loss edit.
        const bool element = Drive::IsElement(design.Rows[size_t(r)].Magnitude);
        for (QWidget* w : {static_cast<QWidget*>(LineLabels[r]), static_cast<QWidget*>(CableLabels[r]),
                           static_cast<QWidget*>(LossBoxes[r]), static_cast<QWidget*>(LossEdits[r])})
            w->setVisible(element);
        const int cable = design.CutListSettings.Rows[size_t(r)].Cable;
        // A cable index outside the cut list's cables, such as a negative one, leaves the cable
        // label empty.
        const bool known = cable >= 0 && size_t(cable) < CutList::Cables().size();
        CableLabels[r]->setText(known ? CutList::CableLabel(CutList::Cables()[size_t(cable)]) : QString());
        // The typed loss can be edited only while its row's choice is the typed one.
        LossEdits[r]->setEnabled(LossBoxes[r]->currentIndex() == int(Design::TLossSource::Typed));
    }
    FrequencyLabel->setText(QStringLiteral("Частота (из окна «Длины отрезков»): %1 МГц")
                                .arg(design.CutListSettings.Frequency));
    ShowResults();
    // The directions are analysed from the same design that Refresh read at its start.
    Directions->Show(AnalyseDirections(design));
}

void TFeedSystemWindow::ShowResults()
{
    // The setup's faults come first. The network's outcome is added only when the setup is sound
    // but the result failed, and the voltage-mode note only when the setup is sound.
    QStringList messages;
    for (const TSetupFault& f : m_setup.Faults)
        messages << FaultText(f);
    const TNetworkResult& r = m_analysis.AtF0;
    if (m_setup.Ok() && !r.Ok())
        messages << OutcomeText(r.Outcome);
    if (m_setup.Ok() && m_setup.System.VoltageMode)
        messages << QStringLiteral("Таблица задаёт напряжения (EL): сравниваются напряжения элементов U = Z·I.");
    MessageLabel->setText(messages.join(QLatin1Char('\n')));
    MessageLabel->setVisible(!messages.isEmpty());

    // Both tables get rows only when both the setup and the result are Ok; otherwise n is 0 and
    // they empty.
    const bool ok = m_setup.Ok() && r.Ok();
    const size_t n = ok ? m_setup.Rows.size() : 0;
    const QString q = m_setup.System.VoltageMode ? QStringLiteral("|U|") : QStringLiteral("|I|");
    ElementTable->setHorizontalHeaderLabels({QStringLiteral("Элемент"), q + QStringLiteral(" задан"),
                                             QStringLiteral("φ задан, °"), q, QStringLiteral("φ, °"),
                                             QStringLiteral("Ошибка, дБ"), QStringLiteral("Ошибка, °"),
                                             QStringLiteral("Zвх, Ом"), QStringLiteral("Мощность, %")});
    ElementTable->setRowCount(int(n));
    LineTable->setRowCount(int(n));
    for (size_t i = 0; i < n; ++i) {
        const TElementResult& e = r.Elements[i];
        const Complex design = m_setup.System.Design[i];
        // In voltage mode the element's voltage is compared with the design; otherwise its current
        // is.
        const Complex actual = m_setup.System.VoltageMode ? e.Voltage : e.Current;
        // The power share is shown as a percentage, e.g. 0.25 becomes 25 with three decimals.
        QString share = Num(e.PowerShare * 100, 3);
        if (e.PowerNegative)
            share += QStringLiteral(" (отдаёт)");
        // The input impedance column is Voltage / Current. A non-finite part of that quotient
        // shows as a dash through Num.
        SetCells(ElementTable, int(i),
                 {QStringLiteral("Строка %1").arg(m_setup.Rows[i]), Num(std::abs(design), 4), Num(Degrees(design), 3),
                  Num(std::abs(actual), 4), Num(Degrees(actual), 3), Signed(e.ErrorDb, 4), Signed(e.ErrorDeg, 3),
                  ComplexText(e.Voltage / e.Current), share});
        // Column 8 is the power share. Its item was just set by SetCells, and it turns red for an
        // element that returns power.
        if (e.PowerNegative)
            ElementTable->item(int(i), 8)->setForeground(QColor(190, 0, 0));
        const TLineSetup& l = m_setup.Lines[i];
        const TLineResult& lr = r.Lines[i];
        // The share the model gives: of the junction's power for the line
        // of an element that returns power, marked as the element is.
        QString loss = Num(lr.LossFraction * 100, 3);
        if (lr.ElementReturnsPower)
            loss += QStringLiteral(" (отдаёт)");
        // The "+λ" column shows the whole wavelengths added, with "+ ½" when HalfWave is set. A
        // lossless line shows its choice in place of a dB figure.
        SetCells(LineTable, int(i),
                 {QStringLiteral("Линия %1").arg(l.Row), l.Cable,
                  l.Source == Design::TLossSource::Lossless ? QStringLiteral("без потерь") : Num(l.DbPer100m, 3),
                  QString::number(l.WholeAdded) + (l.HalfWave ? QStringLiteral(" + ½") : QString()),
                  Num(l.Metres, 3), Num(lr.LossDb, 3), loss});
    }

    // The junction's line gives Zj, its SWR on 50 ohms and the lines' loss as a percentage of the
    // total.
    if (ok) {
        JunctionLabel->setText(QStringLiteral("Zj = %1 Ом;  КСВ на 50 Ом: %2;  потери в линиях: %3 %")
                                   .arg(ComplexText(r.Zj), Num(r.Swr, 3), Num(r.LinesLossShare * 100, 3)));
        const TLMatch& m = m_analysis.Match;
        // A failed match shows only its outcome text. Otherwise a heading naming the layout is
        // followed by one numbered line per solution, starting at 1.
        if (!m.Ok()) {
            MatchLabel->setText(MatchOutcomeText(m.Outcome));
        } else {
            QString text = m.SeriesAtJunction
                               ? QStringLiteral("Согласование с 50 Ом: последовательный элемент у точки питания, "
                                                "параллельный — со стороны кабеля 50 Ом")
                               : QStringLiteral("Согласование с 50 Ом: параллельный элемент у точки питания, "
                                                "последовательный — со стороны кабеля 50 Ом");
            for (size_t k = 0; k < m.Solutions.size(); ++k)
                text += QStringLiteral("\n%1) последовательно %2, параллельно %3")
                            .arg(k + 1)
                            .arg(PartText(m.Solutions[k].Series), PartText(m.Solutions[k].Shunt));
            MatchLabel->setText(text);
        }
    } else {
        JunctionLabel->clear();
        MatchLabel->clear();
    }
    // Saving is possible only while there is a valid result to save.
    SavePngButton->setEnabled(ok);
    SaveCsvButton->setEnabled(ok);
    // When the result is not Ok, the plot gets an empty sweep but still receives the rows, f0 and
    // the source.
    Plot->SetData({ok ? m_analysis.Sweep : std::vector<TNetworkResult>{}, m_setup.Rows, m_setup.System.F0,
                   m_setup.Impedances.Source});
    // The reason the impedances are held shows only with a valid result and a non-empty reason.
    const QString why = ok ? HeldReasonText(m_setup.Impedances) : QString();
    SweepNote->setText(why);
    SweepNote->setVisible(!why.isEmpty());
}

void TFeedSystemWindow::SavePng()
{
    // A cancelled dialog returns no name, and nothing is written.
    const auto name =
        Platform::Ui().SaveFileNameAs(this, QStringLiteral("развёртка.png"), QStringLiteral("PNG (*.png)"),
                                      QStringLiteral("png"));
    if (!name)
        return;
    // The image has a fixed 1000×760 size, drawn from the plot's current data rather than from the
    // window's size.
    QImage image(1000, 760, QImage::Format_RGB32);
    {
        // The painter lives in its own block, so painting ends before the image is saved.
        QPainter p(&image);
        DrawSweepPlot(p, image.width(), image.height(), Plot->Data());
    }
    QSaveFile file(*name);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        Platform::ShowMessage(QStringLiteral("Не удалось записать файл %1").arg(*name));
}

void TFeedSystemWindow::SaveCsv()
{
    const auto name =
        Platform::Ui().SaveFileNameAs(this, QStringLiteral("развёртка.csv"), QStringLiteral("CSV (*.csv)"),
                                      QStringLiteral("csv"));
    if (!name)
        return;
    // The CSV is built from the last analysis's sweep with the platform's decimal separator and
    // written whole as UTF-8.
    WriteWhole(*name, SweepCsv(m_setup, m_analysis.Sweep, Platform::DecimalSeparator()).toUtf8());
}

TFeedSystemWindow* TForm1::FeedSystemWindowMade()
{
    // The window is created once, on first use, and reused afterwards; the form is its parent.
    if (!m_feedSystemWindow)
        m_feedSystemWindow = new TFeedSystemWindow(*this);
    return m_feedSystemWindow;
}

void TForm1::FeedSystemClick(QObject*)
{
    TFeedSystemWindow* w = FeedSystemWindowMade();
    // Refresh runs before the window is shown, so even a newly made window opens with current
    // results.
    w->Refresh();
    ShowSideWindow(*this, w);
}

} // namespace Duna
