// The geometry window's inputs for the layout as a whole and the view of
// what the layout gives; the rest of its controls are made in
// GeometryWindow.cpp and GeometryPresets.cpp.
#include "GeometryWindow.h"

#include "DunamainXP.h"

#include "Application.h"
#include "array/Pattern.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Duna {

// The kind of elements, their length and wire, the frequency and the count.
QGridLayout* TGeometryWindow::CreateGeneralInputs()
{
    auto* general = new QGridLayout;
    Kind = new QComboBox;
    Kind->addItems({QStringLiteral("штыри над идеальной землёй"), QStringLiteral("диполи в свободном пространстве")});
    connect(Kind, &QComboBox::activated, this, Platform::Guarded([this] {
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                g.Dipoles = Kind->currentIndex() == 1;
                Store(g);
            }));
    Length = NewInput([](Design::TGeometrySettings& g) -> QString& { return g.LengthDeg; });
    WireRadius = NewInput([](Design::TGeometrySettings& g) -> QString& { return g.WireRadiusMm; });
    Frequency = new QLineEdit;
    Frequency->setFixedWidth(70);
    connect(Frequency, &QLineEdit::textEdited, this, Platform::Guarded([this] {
                // The cut list's frequency: one design frequency for both.
                CutList::TCutListSettings c = m_form.SideSettings().CutList;
                c.Frequency = Frequency->text();
                m_shownFrequency = c.Frequency;
                m_form.SetCutListSettings(c); // the pattern follows as the observer
                ShowImpedances();
            }));
    general->addWidget(new QLabel(QStringLiteral("Элементы:")), 0, 0);
    general->addWidget(Kind, 0, 1, 1, 3);
    general->addWidget(new QLabel(QStringLiteral("Длина, °:")), 1, 0);
    general->addWidget(Length, 1, 1);
    general->addWidget(new QLabel(QStringLiteral("Радиус провода, мм:")), 1, 2);
    general->addWidget(WireRadius, 1, 3);
    general->addWidget(new QLabel(QStringLiteral("Частота, МГц:")), 2, 0);
    general->addWidget(Frequency, 2, 1);
    Count = new QSpinBox;
    Count->setRange(1, RowCount);
    connect(Count, &QSpinBox::valueChanged, this, Platform::Guarded([this] {
                if (m_showing)
                    return;
                Design::TGeometrySettings g = m_form.SideSettings().Geometry;
                g.Count = Count->value();
                Store(g);
            }));
    general->addWidget(new QLabel(QStringLiteral("Число элементов:")), 2, 2);
    general->addWidget(Count, 2, 3);
    return general;
}

// The top view and, beside it, the impedances it gives.
QHBoxLayout* TGeometryWindow::CreateImpedanceView()
{
    auto* view = new QHBoxLayout;
    Sketch = new TPictureBox(QSize(200, 170), [this](QPainter& p, QRectF area) {
        DrawReach(p, area); // under the elements
        GeometryPlot::DrawSketch(p, area, m_impedances.Layout.Elements);
    });
    view->addWidget(Sketch);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(QStringLiteral("Zii и Zij, Ом:")));
    ImpedanceList = new QLabel;
    ImpedanceList->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ImpedanceList->setMinimumWidth(160);
    ImpedanceList->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    list->addWidget(ImpedanceList, 1);
    view->addLayout(list);
    return view;
}

} // namespace Duna
