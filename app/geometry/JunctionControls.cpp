// The geometry window's junction and slack: where the lines meet (the
// layout's centre, or a typed point) and the spare length each line gets,
// which give every row of the cut list the minimum its line must reach; and
// the junction with its lines drawn over the top view.
#include "GeometryWindow.h"

#include "DunamainXP.h"
#include "geometry/Reach.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace Duna {

using namespace Geometry;

namespace {

// The reach always comes from the settings and cut-list frequency stored in the form, not from the
// boxes, so each caller sees what the last Store wrote.
TReach ReachShown(const Document::TSideSettings& side)
{
    return ReachOf(side.Geometry, side.CutList.Frequency, Platform::DecimalSeparator());
}

} // namespace

QGridLayout* TGeometryWindow::CreateJunctionInputs()
{
    auto* grid = new QGridLayout;
    JunctionCentre = new QCheckBox(QStringLiteral("в центре"));
    JunctionCentre->setToolTip(QStringLiteral("Узел линий в центре решётки (среднее положение элементов)"));
    connect(JunctionCentre, &QCheckBox::clicked, this, Platform::Guarded([this] {
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                const TReach reach = ReachShown(m_form.SideSettings());
                g.JunctionTyped = !JunctionCentre->isChecked();
                // A point to type over: the centre the lines met at so far,
                // in the positions' unit.
                if (g.JunctionTyped && reach.Ok() && !m_form.SideSettings().Geometry.JunctionTyped) {
                    const char sep = Platform::DecimalSeparator();
                    TLayoutReading layout = ReadLayout(g, m_form.SideSettings().CutList.Frequency, sep);
                    // The reach is divided by the wavelength when positions are typed in
                    // wavelengths: a centre at 10 m with a 40 m wavelength is written as 0.25.
                    const double unit = g.InWavelengths ? layout.Layout.Wavelength() : 1.0;
                    g.JunctionX = ImpedanceText(reach.JunctionX / unit, sep);
                    g.JunctionY = ImpedanceText(reach.JunctionY / unit, sep);
                }
                Store(g);
                // Must follow Store, because ShowJunction reads the settings back from the form.
                ShowJunction();
            }));
    JunctionX = NewInput([](Design::TGeometrySettings& g) -> QString& { return g.JunctionX; });
    JunctionY = NewInput([](Design::TGeometrySettings& g) -> QString& { return g.JunctionY; });
    Slack = NewInput([](Design::TGeometrySettings& g) -> QString& { return g.SlackM; });
    ReachList = new QLabel;
    ReachList->setWordWrap(true);
    grid->addWidget(new QLabel(QStringLiteral("Узел линий:")), 0, 0);
    grid->addWidget(JunctionCentre, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("x:")), 0, 2);
    grid->addWidget(JunctionX, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("y:")), 0, 4);
    grid->addWidget(JunctionY, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Запас длины линий, м:")), 1, 0, 1, 3);
    grid->addWidget(Slack, 1, 3);
    grid->addWidget(ReachList, 2, 0, 1, 6);
    return grid;
}

void TGeometryWindow::ShowJunction()
{
    const Design::TGeometrySettings& g = m_form.SideSettings().Geometry;
    // The tick is the inverse of JunctionTyped, and the coordinate boxes are editable only for a
    // typed junction.
    JunctionCentre->setChecked(!g.JunctionTyped);
    JunctionX->setText(g.JunctionX);
    JunctionY->setText(g.JunctionY);
    JunctionX->setEnabled(g.JunctionTyped);
    JunctionY->setEnabled(g.JunctionTyped);
    Slack->setText(g.SlackM);
    ShowReach();
}

void TGeometryWindow::ShowReach()
{
    const TReach reach = ReachShown(m_form.SideSettings());
    const char sep = Platform::DecimalSeparator();
    QStringList parts;
    // The loop runs only while the reach is Ok, so Metres is dereferenced only then. Rows run from
    // 1 to Count, so three lines read "1: …, 2: …, 3: …".
    for (int r = 1; r <= reach.Count && reach.Ok(); ++r)
        parts << QStringLiteral("%1: %2").arg(r).arg(CutList::MetresText(*reach.Minimums[r].Metres, sep));
    // No geometry clears the list; a geometry whose reach fails shows the fault; otherwise the
    // minimums are listed.
    if (!reach.Present)
        ReachList->clear();
    else if (!reach.Ok())
        ReachList->setText(QStringLiteral("Мин. длина линий по геометрии: ") + reach.FaultRu);
    else
        ReachList->setText(QStringLiteral("Мин. длина линий по геометрии, м: ") + parts.join(QStringLiteral(", ")));
    // Repaints the sketch, so the lines DrawReach adds follow the new junction.
    Sketch->update();
}

void TGeometryWindow::DrawReach(QPainter& p, QRectF area) const
{
    const TReach reach = ReachShown(m_form.SideSettings());
    const auto& elements = m_impedances.Layout.Elements;
    // Draws nothing when the reach fails or when its count differs from the layout of the last
    // impedance computation, as after Count changes and before the impedances are computed again.
    if (!reach.Ok() || elements.size() != static_cast<size_t>(reach.Count))
        return;
    // The same fit and margin as DrawSketch, so the lines end on the element dots.
    const GeometryPlot::TSketchMap m = GeometryPlot::FitSketch(elements, area, GeometryPlot::SketchMargin);
    const QPointF junction = m.Map(reach.JunctionX, reach.JunctionY);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x50, 0x10), 1.0, Qt::DashLine));
    for (const Array::TElement& e : elements)
        p.drawLine(junction, m.Map(e.X, e.Y));
    p.setPen(QColor(0x90, 0x50, 0x10));
    p.setBrush(QColor(0xE0, 0x90, 0x20));
    // An 8 by 8 px square centred on the junction.
    p.drawRect(QRectF(junction - QPointF(4, 4), QSizeF(8, 8)));
    p.restore();
}

} // namespace Duna
