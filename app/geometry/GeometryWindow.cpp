/*
 * The array geometry dialog. Its inputs edit the form's geometry settings through Store, which
 * writes them to the form and recomputes the mutual impedance matrix shown beside the top view. As
 * an observer, the form calls SettingsChanged, RowsEvaluated, DriveModeToggled and DesignOpened,
 * which refill the controls with ShowSettings or only recompute with ShowPattern. ShowPattern
 * works the feed system forward to an actual drive, and DrawPattern analyses both the table's
 * currents and that drive, fills the figures and repaints. Traces and FigureLines serve both the
 * on-screen plot and the PNG/SVG export.
 */
#include "GeometryWindow.h"
#include "GroundControls.h"

#include "DunamainXP.h"
#include "document/Document.h"
#include "realcables/RealCablePattern.h"

#include "Application.h"
#include "Controls.h"
#include "SideWindow.h"
#include "Ui.h"
#include "array/Pattern.h"
#include "numbers/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSaveFile>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Duna {

using namespace Geometry;

namespace {

constexpr int PlotPoints = 720; // half a degree apart
// These colours and names are shared by the polar traces and the figure columns' heads, so the
// heads act as the legend.
const QColor TableTrace(0x20, 0x40, 0xC0);
const QColor ActualTrace(0xD0, 0x30, 0x20);
const QString TableName = QStringLiteral("расчёт");
const QString ActualName = QStringLiteral("с реальными кабелями");

QLabel* Caption(const QString& text)
{
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Real part, then " + j" or " − j" by the sign of the imaginary part, then its magnitude. Example:
// an imaginary part of −12.3 prints as " − j" followed by 12.3.
QString ComplexText(TComplexD z, char sep)
{
    const QString x = ImpedanceText(std::fabs(z.imag()), sep);
    return ImpedanceText(z.real(), sep) + (z.imag() < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) + x;
}

} // namespace

TPictureBox::TPictureBox(QSize size, std::function<void(QPainter&, QRectF)> draw) : m_draw(std::move(draw))
{
    // A fixed size, so the window's fixed-size layout keeps its shape.
    setFixedSize(size);
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The callback is run on every repaint, on a white background, with the whole box as its area.
    m_draw(p, QRectF(rect()));
}

TGeometryWindow::TGeometryWindow(TForm1& form) : QDialog(&form), m_form(form)
{
    setWindowTitle(QStringLiteral("Геометрия решётки"));
    setModal(false);
    // The controls must exist before ShowSettings fills them and before the form starts calling
    // back.
    CreateControls();
    Platform::MakeSideWindow(this);
    ShowSettings();
    // The table's drive as typed; OK and the length controls come as
    // RowsEvaluated, the mode switch as its buttons change.
    form.Observe(this);
}

// Stops the form from calling back into a destroyed window.
TGeometryWindow::~TGeometryWindow() { m_form.Unobserve(this); }

void TGeometryWindow::Refresh() { ShowSettings(); }

void TGeometryWindow::RowsEvaluated() { ShowPattern(); }

void TGeometryWindow::DriveModeToggled() { ShowPattern(); }

void TGeometryWindow::SettingsChanged()
{
    // The window's own typing is shown already; a layout or a frequency
    // from elsewhere replaces what is shown. The impedance window's matrix
    // (voltage drive) may have changed either way.
    if (!(m_form.SideSettings().Geometry == m_shown) || m_form.SideSettings().CutList.Frequency != m_shownFrequency)
        ShowSettings();
    else
        ShowPattern();
}

void TGeometryWindow::DesignOpened()
{
    // The last preset and the way back belong to the design that was open.
    m_presets.Forget();
    UndoButton->setEnabled(false);
    ShowSettings();
}

// text picks which string field of the settings this box edits. textEdited fires only on the
// user's typing, not on setText in ShowSettings, so refilling the boxes stores nothing.
QLineEdit* TGeometryWindow::NewInput(std::function<QString&(Design::TGeometrySettings&)> text)
{
    auto* e = new QLineEdit;
    e->setFixedWidth(70);
    connect(e, &QLineEdit::textEdited, this, Platform::Guarded([this, text, e] {
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                text(g) = e->text();
                Store(g);
            }));
    return e;
}

void TGeometryWindow::CreateControls()
{
    // The layout's inputs and what it gives on the left, the pattern and its
    // figures on the right; the controls are made in the order the tab key
    // visits them.
    auto* top = new QHBoxLayout(this);
    // The dialog takes the size of its contents and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    top->addLayout(left);
    top->addLayout(right);

    left->addLayout(CreateGeneralInputs());
    InWavelengths = new QCheckBox(QStringLiteral("x, y в длинах волн (иначе в метрах)"));
    connect(InWavelengths, &QCheckBox::clicked, this, Platform::Guarded([this] { UnitSwitched(InWavelengths->isChecked()); }));
    left->addWidget(InWavelengths);
    left->addLayout(CreateElementInputs());
    left->addLayout(CreatePresetButtons());
    left->addLayout(CreateImpedanceView());
    left->addLayout(CreateJunctionInputs());
    TransferButton = new Platform::TButton(QStringLiteral("Перенести в окно сопротивлений"), this);
    TransferButton->OnClick = [this](QObject*) { TransferClick(); };
    left->addWidget(TransferButton);
    left->addStretch(1);

    Plot = new TPictureBox(QSize(340, 340),
                           [this](QPainter& p, QRectF area) { GeometryPlot::DrawPolar(p, area, Traces()); });
    right->addWidget(Plot);
    right->addLayout(CreateFigures());
    right->addLayout(CreateButtons());
    Status = new QLabel;
    Status->setWordWrap(true);
    Status->setFixedWidth(340);
    right->addWidget(Status);
    right->addStretch(1);
    // Over real ground, beside the azimuth plot.
    GroundPanel = new TGroundPanel(m_form);
    top->addWidget(GroundPanel, 0, Qt::AlignTop);
}

// Each element's position and ground loss, a row of the table each.
QGridLayout* TGeometryWindow::CreateElementInputs()
{
    auto* grid = new QGridLayout;
    grid->addWidget(Caption(QStringLiteral("Элемент")), 0, 0);
    grid->addWidget(Caption(QStringLiteral("x")), 0, 1);
    grid->addWidget(Caption(QStringLiteral("y")), 0, 2);
    grid->addWidget(Caption(QStringLiteral("Потери в земле, Ом")), 0, 3);
    // Rows are numbered from 1, as m_rows and g.Elements are indexed. Each row's number is shown
    // in that row's colour.
    for (int r = 1; r <= RowCount; ++r) {
        auto* name = Caption(QString::number(r));
        Platform::SetFontColor(name, RowColor(r));
        m_rows[r].X = NewInput([r](Design::TGeometrySettings& g) -> QString& { return g.Elements[r].X; });
        m_rows[r].Y = NewInput([r](Design::TGeometrySettings& g) -> QString& { return g.Elements[r].Y; });
        m_rows[r].Loss = NewInput([r](Design::TGeometrySettings& g) -> QString& { return g.Elements[r].GroundLoss; });
        grid->addWidget(name, r, 0);
        grid->addWidget(m_rows[r].X, r, 1);
        grid->addWidget(m_rows[r].Y, r, 2);
        grid->addWidget(m_rows[r].Loss, r, 3);
    }
    return grid;
}

// The elevation and the pattern's figures, computed and with real cables.
QGridLayout* TGeometryWindow::CreateFigures()
{
    auto* figures = new QGridLayout;
    Elevation = NewInput([](Design::TGeometrySettings& g) -> QString& { return g.Elevation; });
    Gain = new QLabel;
    FrontToBack = new QLabel;
    FrontToRear = new QLabel;
    MaxAzimuth = new QLabel;
    Beamwidth = new QLabel;
    ActualGain = new QLabel;
    ActualFrontToBack = new QLabel;
    ActualFrontToRear = new QLabel;
    const QString names[] = {QStringLiteral("Угол места, °:"), QStringLiteral("Усиление над одним элементом, дБ:"),
                             QStringLiteral("Вперёд/назад (F/B), дБ:"), QStringLiteral("Вперёд/тыл (F/R), дБ:"),
                             QStringLiteral("Максимум: пеленг,\n° от севера по часовой:"), QStringLiteral("Ширина луча по −3 дБ, °:")};
    QWidget* values[] = {Elevation, Gain, FrontToBack, FrontToRear, MaxAzimuth, Beamwidth};
    // Parallel to names and values; nullptr leaves the real-cables cell empty where that figure is
    // not given.
    QWidget* actual[] = {nullptr, ActualGain, ActualFrontToBack, ActualFrontToRear, nullptr, nullptr};
    // The columns' heads in the traces' colours: the legend of the figures.
    // Each names the power its gain is referred to.
    auto* tableHead = new QLabel(TableName + QStringLiteral(",\nк мощности в элементах"));
    auto* actualHead = new QLabel(ActualName + QStringLiteral(",\nк мощности в точке соединения"));
    tableHead->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(TableTrace.name()));
    actualHead->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(ActualTrace.name()));
    figures->addWidget(tableHead, 0, 1);
    figures->addWidget(actualHead, 0, 2);
    for (int k = 0; k < 6; ++k) {
        figures->addWidget(new QLabel(names[k]), k + 1, 0);
        figures->addWidget(values[k], k + 1, 1);
        if (actual[k])
            figures->addWidget(actual[k], k + 1, 2);
    }
    return figures;
}

QHBoxLayout* TGeometryWindow::CreateButtons()
{
    auto* buttons = new QHBoxLayout;
    PngButton = new Platform::TButton(QStringLiteral("Сохранить PNG…"), this);
    SvgButton = new Platform::TButton(QStringLiteral("Сохранить SVG…"), this);
    CloseButton = new Platform::TButton(QStringLiteral("Закрыть"), this);
    PngButton->OnClick = [this](QObject*) { ExportClick(false); };
    SvgButton->OnClick = [this](QObject*) { ExportClick(true); };
    CloseButton->OnClick = [this](QObject*) { close(); };
    buttons->addWidget(PngButton);
    buttons->addWidget(SvgButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    return buttons;
}

// m_shown is set before the form is told, so SettingsChanged sees this edit as already shown and
// does not overwrite the boxes being typed in.
void TGeometryWindow::Store(const Design::TGeometrySettings& g)
{
    Design::TGeometrySettings given = g;
    given.Present = true; // the user gave a layout
    m_shown = given;
    m_form.SetGeometrySettings(given); // the pattern follows as the observer
    ShowImpedances();
}

void TGeometryWindow::ShowSettings()
{
    const Design::TGeometrySettings& g = m_form.SideSettings().Geometry;
    m_shown = g;
    m_shownFrequency = m_form.SideSettings().CutList.Frequency;
    // setValue on Count emits valueChanged; m_showing makes its handler ignore this refill.
    m_showing = true;
    Kind->setCurrentIndex(g.Dipoles ? 1 : 0);
    Length->setText(g.LengthDeg);
    WireRadius->setText(g.WireRadiusMm);
    Frequency->setText(m_shownFrequency);
    InWavelengths->setChecked(g.InWavelengths);
    Count->setValue(ElementCount(g));
    Elevation->setText(g.Elevation);
    for (int r = 1; r <= RowCount; ++r) {
        m_rows[r].X->setText(g.Elements[r].X);
        m_rows[r].Y->setText(g.Elements[r].Y);
        m_rows[r].Loss->setText(g.Elements[r].GroundLoss);
    }
    GroundPanel->ShowSettings();
    ShowDirections();
    ShowJunction();
    m_showing = false;
    // Done after m_showing is cleared, from the settings now shown.
    ShowImpedances();
    ShowPattern();
}

void TGeometryWindow::UnitSwitched(bool wavelengths)
{
    // The elements stay where they are: their positions are converted when
    // the frequency and the positions read, else only the unit changes.
    Design::TGeometrySettings g = m_form.SideSettings().Geometry;
    const char sep = Platform::DecimalSeparator();
    // Positions are read with the old unit and the current frequency so that they can be restated
    // in the new unit.
    const TLayoutReading reading = ReadLayout(g, m_form.SideSettings().CutList.Frequency, sep);
    const Design::TGeometrySettings before = g;
    g.InWavelengths = wavelengths;
    const bool converted =
        reading.Ok() || (reading.Faults.size() == 1 && reading.Faults[0].Fault == TFault::SamePlace);
    if (converted) {
        const double lambda = reading.Layout.Wavelength();
        for (int r = 1; r <= ElementCount(g); ++r) {
            const Array::TElement& e = reading.Layout.Elements[r - 1];
            // To wavelengths each coordinate is divided by the wavelength, otherwise it is written
            // as read. Example: wavelength 40 and x = 10 give 0.25. Settings rows start at 1 and
            // layout elements at 0.
            const double k = wavelengths ? 1.0 / lambda : 1.0;
            g.Elements[r].X = ImpedanceText(e.X * k, sep);
            g.Elements[r].Y = ImpedanceText(e.Y * k, sep);
        }
        m_presets.Reworded(before, g); // the same places: still the preset's
    }
    Store(g);
    // Refills the boxes with the converted text.
    ShowSettings();
}

void TGeometryWindow::TransferClick()
{
    // The button is disabled whenever the matrix fails to compute, but a failed computation is
    // still reported here.
    if (!m_impedances.Ok()) {
        Status->setText(QStringLiteral("Нечего переносить: сопротивления не рассчитаны"));
        return;
    }
    // As if typed: the impedance window shows them and a design keeps them.
    m_form.SetDriveSettings(
        WithImpedances(m_form.SideSettings().Drive, m_impedances.Z, Platform::DecimalSeparator()));
    Status->setText(QStringLiteral("Сопротивления перенесены в окно сопротивлений"));
}

TPatternInputs TGeometryWindow::Inputs() const
{
    TPatternInputs in;
    in.Geometry = m_form.SideSettings().Geometry;
    in.FrequencyMHz = m_form.SideSettings().CutList.Frequency;
    const Session::TSession& table = m_form.Doc().Table();
    in.CurrentMode = table.CurrentMode;
    for (int r = 1; r <= RowCount; ++r) {
        in.Magnitude[r] = table.Inputs[r].Magnitude;
        in.Phase[r] = table.Inputs[r].Phase;
    }
    in.Drive = m_form.SideSettings().Drive;
    in.Separator = Platform::DecimalSeparator();
    return in;
}

void TGeometryWindow::ShowImpedances()
{
    const char sep = Platform::DecimalSeparator();
    // Recomputed from the stored settings on every edit. It also decides whether the transfer
    // button is enabled.
    m_impedances = ComputeImpedances(m_form.SideSettings().Geometry, m_form.SideSettings().CutList.Frequency, sep);
    QStringList lines;
    if (m_impedances.Ok()) {
        const auto& z = m_impedances.Z;
        // The diagonal first, then the upper triangle. For three elements: Z11, Z22, Z33, Z12,
        // Z13, Z23.
        for (size_t i = 0; i < z.size(); ++i)
            lines << QStringLiteral("Z%1%1 = %2").arg(i + 1).arg(ComplexText(z[i][i], sep));
        for (size_t i = 0; i < z.size(); ++i)
            for (size_t j = i + 1; j < z.size(); ++j)
                lines << QStringLiteral("Z%1%2 = %3").arg(i + 1).arg(j + 1).arg(ComplexText(z[i][j], sep));
    }
    ImpedanceList->setText(lines.join(QLatin1Char('\n')));
    TransferButton->setEnabled(m_impedances.Ok());
    ShowReach(); // and the top view
}

void TGeometryWindow::SetActualDrive(std::optional<TFedDrive> fed)
{
    m_actual = std::move(fed);
    DrawPattern();
}

void TGeometryWindow::ShowPattern()
{
    // The feed system worked forward with the shared model code, whether
    // or not its own window is open.
    SetActualDrive(RealCables::FedDrive(Document::DesignOf(m_form.Doc())));
}

void TGeometryWindow::DrawPattern()
{
    const char sep = Platform::DecimalSeparator();
    // The table's own pattern is analysed first. The real-cables pattern is analysed only when
    // that succeeds and a fed drive exists; otherwise it is left default.
    m_pattern = AnalysePattern(Inputs());
    m_actualPattern = {};
    if (m_pattern.Status == TPatternStatus::Ok && m_actual)
        m_actualPattern = AnalyseFedDrive(m_pattern, *m_actual);
    QStringList problems;
    for (const TGeometryFault& f : m_pattern.Faults)
        problems << FaultTextRu(f);
    // For BadInput only the faults above say why; any other failure adds its status text.
    if (m_pattern.Status != TPatternStatus::Ok && m_pattern.Status != TPatternStatus::BadInput)
        problems << PatternStatusTextRu(m_pattern.Status);
    if (m_actualPattern.Status == TPatternStatus::NoJunctionPower)
        problems << PatternStatusTextRu(m_actualPattern.Status);
    Status->setText(problems.join(QLatin1Char('\n')));
    const bool ok = m_pattern.Status == TPatternStatus::Ok;
    const TFigureTexts t = ok ? FigureTexts(m_pattern.Figures, sep, QStringLiteral("∞"), QStringLiteral("—"))
                              : TFigureTexts{};
    Gain->setText(t.Gain);
    FrontToBack->setText(t.FrontToBack);
    FrontToRear->setText(t.FrontToRear);
    // Builders read the beam as a compass bearing.
    MaxAzimuth->setText(t.MaxBearing);
    Beamwidth->setText(t.Beamwidth);
    const bool actual = m_actualPattern.Status == TPatternStatus::Ok;
    const TFigureTexts a = actual ? FigureTexts(m_actualPattern.Figures, sep, QStringLiteral("∞"), QStringLiteral("—"))
                                  : TFigureTexts{};
    ActualGain->setText(a.Gain);
    ActualFrontToBack->setText(a.FrontToBack);
    ActualFrontToRear->setText(a.FrontToRear);
    // Export needs a valid table pattern.
    PngButton->setEnabled(ok);
    SvgButton->setEnabled(ok);
    Plot->update();
    // The ground panel is refreshed with the same analysis result.
    GroundPanel->Refresh(m_pattern);
}

std::vector<GeometryPlot::TTrace> TGeometryWindow::Traces() const
{
    std::vector<GeometryPlot::TTrace> out;
    // A trace is made only for each analysis that succeeded: none, the table's alone, or both.
    for (const TPatternResult* r : {&m_pattern, &m_actualPattern}) {
        if (r->Status != TPatternStatus::Ok)
            continue;
        const Array::TPattern p(r->Layout, r->Currents, r->ElevationDeg);
        std::vector<double> power(PlotPoints);
        p.Sample(power);
        // Both traces against the table's maximum, so the actual one shows
        // what it loses.
        const double peak = m_pattern.Figures.Currents.empty()
                                ? 1.0
                                : Array::TPattern(m_pattern.Layout, m_pattern.Currents, m_pattern.ElevationDeg)
                                      .Power(m_pattern.Figures.MaxAzimuthDeg * std::numbers::pi / 180.0);
        // Both traces are divided by the table pattern's power at its maximum, so the real-cables
        // trace shows its loss. Example: half that power plots at about −3 dB. Zero power plots as
        // −∞.
        GeometryPlot::TTrace t{{}, r == &m_pattern ? TableTrace : ActualTrace,
                               r == &m_pattern ? TableName : ActualName};
        for (const double v : power)
            t.RelativeDb.push_back(v > 0.0 && peak > 0.0 ? 10.0 * std::log10(v / peak) : -INFINITY);
        out.push_back(std::move(t));
    }
    return out;
}

QStringList TGeometryWindow::FigureLines() const
{
    // Under the power each gain is referred to; one line of both would not fit.
    const QString gain = QStringLiteral("усиление над одним элементом %1 дБ, F/B %2 дБ, F/R %3 дБ");
    // Built from the labels' current texts, so the lines match what DrawPattern last showed.
    QStringList lines{QStringLiteral("Расчёт (к мощности в элементах):"),
                      gain.arg(Gain->text(), FrontToBack->text(), FrontToRear->text()),
                      QStringLiteral("максимум: пеленг %1° (от севера по часовой), ширина луча %2°, угол места %3°")
                          .arg(MaxAzimuth->text(), Beamwidth->text(), Elevation->text())};
    if (m_actualPattern.Status == TPatternStatus::Ok)
        lines << QStringLiteral("С реальными кабелями (к мощности в точке соединения):")
              << gain.arg(ActualGain->text(), ActualFrontToBack->text(), ActualFrontToRear->text());
    return lines;
}

void TGeometryWindow::ExportClick(bool svg)
{
    const auto name = Platform::Ui().SaveFileNameAs(
        this, svg ? QStringLiteral("диаграмма.svg") : QStringLiteral("диаграмма.png"),
        svg ? QStringLiteral("Рисунки SVG (*.svg)") : QStringLiteral("Рисунки PNG (*.png)"),
        svg ? QStringLiteral("svg") : QStringLiteral("png"));
    // Without a file name nothing is written.
    if (!name)
        return;
    const QSize size(600, 660);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file as it was.
    QSaveFile file(*name);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && svg) {
        QSvgGenerator gen;
        gen.setOutputDevice(&file);
        gen.setSize(size);
        gen.setViewBox(area);
        gen.setTitle(QStringLiteral("Диаграмма направленности"));
        // The painter ends at the close of this branch, before commit, so the SVG is complete when
        // it is saved.
        QPainter p(&gen);
        p.fillRect(area, Qt::white);
        GeometryPlot::DrawPatternPicture(p, area, Traces(), FigureLines());
    } else if (ok) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            GeometryPlot::DrawPatternPicture(p, area, Traces(), FigureLines());
        }
        ok = image.save(&file, "PNG");
    }
    if (!ok || !file.commit())
        throw std::runtime_error(QStringLiteral("Не удалось записать файл %1").arg(*name).toStdString());
    Status->setText(QStringLiteral("Диаграмма сохранена в %1").arg(*name));
}

} // namespace Duna
