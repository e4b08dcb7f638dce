/*
 * Builds the ground panel of the geometry window: a choice of ground classes with two boxes for a
 * typed permittivity and conductivity, an elevation cut and six figures. Each control's handler
 * copies the form's geometry settings, changes one field and hands the whole set to Store, which
 * writes it to the form and shows the choice again. Refresh is the other path: given the window's
 * azimuth pattern, it reads the chosen ground, runs the ground analysis and fills the labels and
 * the cut from that result. m_result is reset at the start of each Refresh, so figures from an
 * earlier refresh never outlive a ground fault or a pattern that is not Ok.
 */
#include "GroundControls.h"

#include "DunamainXP.h"
#include "GeometryWindow.h"
#include "geometry/ElevationPlot.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Duna {

namespace {

// The cut's points over 180 degrees: a point a degree.
constexpr int PlanePoints = 180;

} // namespace

TGroundPanel::TGroundPanel(TForm1& form) : m_form(form)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QGridLayout;
    Choice = new QComboBox;
    // The handler casts the current index straight to Design::TGroundKind, and ShowSettings casts
    // it back, so these items must stay in that enum's order.
    Choice->addItems({QStringLiteral("идеальная"), QStringLiteral("бедная (εr 5, σ 0,001 См/м)"),
                      QStringLiteral("средняя (13; 0,005)"), QStringLiteral("хорошая (20; 0,0303)"),
                      QStringLiteral("морская вода (81; 5)"), QStringLiteral("своя: εr, σ")});
    Eps = new QLineEdit;
    Sigma = new QLineEdit;
    Eps->setFixedWidth(70);
    Sigma->setFixedWidth(70);
    choice->addWidget(new QLabel(QStringLiteral("Земля:")), 0, 0);
    choice->addWidget(Choice, 0, 1, 1, 3);
    choice->addWidget(new QLabel(QStringLiteral("εr:")), 1, 0);
    choice->addWidget(Eps, 1, 1);
    choice->addWidget(new QLabel(QStringLiteral("σ, См/м:")), 1, 2);
    choice->addWidget(Sigma, 1, 3);
    column->addLayout(choice);
    // activated and textEdited fire only on user action, not on the setCurrentIndex and setText
    // calls in ShowSettings, so showing the settings never stores them again.
    connect(Choice, &QComboBox::activated, this, Platform::Guarded([this] {
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                g.Ground = static_cast<Design::TGroundKind>(Choice->currentIndex());
                Store(g);
            }));
    // The raw text is stored on every keystroke; it is parsed only later, by ReadGround in
    // Refresh, so a half-typed number is kept as it stands and its fault appears in Status.
    connect(Eps, &QLineEdit::textEdited, this, Platform::Guarded([this] {
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                g.GroundEps = Eps->text();
                Store(g);
            }));
    connect(Sigma, &QLineEdit::textEdited, this, Platform::Guarded([this] {
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                g.GroundSigma = Sigma->text();
                Store(g);
            }));

    // The draw step reads m_plane at paint time, so the plot always shows the cut of the last
    // Refresh, or an empty vector before the first one.
    Plot = new TPictureBox(QSize(340, 200),
                           [this](QPainter& p, QRectF area) { GeometryPlot::DrawElevation(p, area, m_plane); });
    column->addWidget(Plot);

    auto* figures = new QGridLayout;
    Takeoff = new QLabel;
    Bearing = new QLabel;
    GainDbi = new QLabel;
    ElevationRange = new QLabel;
    FrontToBack = new QLabel;
    Beamwidth = new QLabel;
    const QString names[] = {QStringLiteral("Угол возвышения максимума, °:"),
                             QStringLiteral("Пеленг луча (от севера по часовой), °:"),
                             QStringLiteral("Усиление над изотропным, дБи:"),
                             QStringLiteral("Диапазон −3 дБ по возвышению, °:"),
                             QStringLiteral("F/B на этом угле возвышения, дБ:"),
                             QStringLiteral("Ширина луча на этом угле, °:")};
    QLabel* values[] = {Takeoff, Bearing, GainDbi, ElevationRange, FrontToBack, Beamwidth};
    // names and values are parallel arrays of six: row k holds the caption in column 0 and its
    // value label in column 1.
    for (int k = 0; k < 6; ++k) {
        figures->addWidget(new QLabel(names[k]), k, 0);
        figures->addWidget(values[k], k, 1);
    }
    column->addLayout(figures);
    Status = new QLabel;
    Status->setWordWrap(true);
    Status->setFixedWidth(340);
    column->addWidget(Status);
    column->addStretch(1);
    ShowSettings();
}

void TGroundPanel::ShowSettings()
{
    const Design::TGeometrySettings& g = m_form.SideSettings().Geometry;
    Choice->setCurrentIndex(static_cast<int>(g.Ground));
    // A class names its own values in the choice; the boxes show the typed
    // ones only when they are in force, not stale ones beside a class.
    const bool typed = g.Ground == Design::TGroundKind::Typed;
    Eps->setText(typed ? g.GroundEps : QString());
    Sigma->setText(typed ? g.GroundSigma : QString());
    Eps->setEnabled(typed);
    Sigma->setEnabled(typed);
}

void TGroundPanel::Store(Design::TGeometrySettings g)
{
    g.Present = true; // the user gave a layout, as with any input of the window
    m_form.SetGeometrySettings(g); // the window refreshes the figures as the observer
    // Shows the settings again, so the boxes switch on or off and are emptied when the choice
    // moves to or from the typed ground.
    ShowSettings();
}

void TGroundPanel::Refresh(const Geometry::TPatternResult& base)
{
    // One separator serves both reading the typed ground and formatting the figures, so typed and
    // shown numbers use the same decimal mark.
    const char sep = Platform::DecimalSeparator();
    const Design::TGeometrySettings& g = m_form.SideSettings().Geometry;
    const Geometry::TGroundReading ground = Geometry::ReadGround(g.Ground, g.GroundEps, g.GroundSigma, sep);
    m_result = {};
    QString problem;
    // A ground that does not read wins: its fault is shown and nothing is analysed. A readable
    // ground over a base that is not Ok also skips the analysis, leaving Status empty and the
    // labels filled from the reset result.
    if (ground.Fault)
        problem = Geometry::GroundFaultTextRu(*ground.Fault);
    else if (base.Status == Geometry::TPatternStatus::Ok) {
        m_result = Geometry::AnalyseGround(base, ground.Ground);
        problem = Geometry::GroundStatusTextRu(m_result.Status);
    }
    const QString none = QStringLiteral("—");
    const Geometry::TGroundTexts t = Geometry::GroundTexts(m_result, sep, QStringLiteral("∞"), none);
    Takeoff->setText(t.Takeoff);
    Bearing->setText(t.Bearing);
    GainDbi->setText(t.GainDbi);
    // The range shows only when both ends have values, as "low – high"; if either end is the dash,
    // a single dash stands for the whole range.
    ElevationRange->setText(t.LowElevation == none || t.HighElevation == none
                                ? none
                                : t.LowElevation + QStringLiteral(" – ") + t.HighElevation);
    FrontToBack->setText(t.FrontToBack);
    Beamwidth->setText(t.Beamwidth);
    Status->setText(problem);
    // PlanePoints samples, one a degree over 180°; update() only schedules the repaint that reads
    // the new plane.
    m_plane = Geometry::ElevationPlane(m_result, PlanePoints);
    Plot->update();
}

} // namespace Duna
