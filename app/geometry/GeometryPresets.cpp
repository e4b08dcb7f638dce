// The geometry window's presets: the common layouts in one click with their
// currents, a question before one replaces a layout the user made, the way
// back, and the choice among the preset's beam directions.
#include "GeometryWindow.h"

#include "DunamainXP.h"

#include "Application.h"
#include "Controls.h"
#include "Ui.h"
#include "document/Document.h"
#include "document/PresetChoice.h"
#include "numbers/NumberText.h"

#include <QComboBox>

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace Duna {

using namespace Geometry;

QHBoxLayout* TGeometryWindow::CreatePresetButtons()
{
    auto* presets = new QHBoxLayout;
    const auto preset = [this, presets](TPreset kind, const QString& name) {
        auto* b = new Platform::TButton(name, this);
        b->OnClick = [this, kind, name](QObject*) { PresetClick(kind, name); };
        presets->addWidget(b);
        return b;
    };
    PairButton = preset(TPreset::Pair, QStringLiteral("Два, λ/4"));
    InLineButton = preset(TPreset::InLine, QStringLiteral("Три в линию, λ/4"));
    FourSquareButton = preset(TPreset::FourSquare, QStringLiteral("Квадрат со стороной λ/4"));
    UndoButton = new Platform::TButton(QStringLiteral("Отменить"), this);
    UndoButton->setToolTip(QStringLiteral("Вернуть расстановку, бывшую до последнего образца (Ctrl+Z)"));
    UndoButton->setEnabled(false);
    UndoButton->OnClick = [this](QObject*) { UndoClick(); };
    presets->addWidget(UndoButton);
    // The directions on a line of their own under the buttons: the window
    // gets no wider than the buttons made it.
    auto* directions = new QHBoxLayout;
    directions->addWidget(new QLabel(QStringLiteral("Направление луча:"), this));
    DirectionBox = new QComboBox(this);
    DirectionBox->setToolTip(QStringLiteral("Направления образца, пеленг луча в градусах от севера по часовой; "
                                            "выбор записывает токи элементов в таблицу"));
    DirectionBox->setEnabled(false);
    // Only the user's choice writes the table; showing the settings fills
    // the box without a signal of this kind.
    connect(DirectionBox, &QComboBox::activated, this,
            [this](int index) { Platform::RunHandler([this, index] { DirectionChosen(index); }); });
    directions->addWidget(DirectionBox);
    directions->addStretch();
    // In an edit box the box's own Ctrl+Z goes first: it takes back typing.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, [this] { Platform::RunHandler([this] { UndoClick(); }); });
    auto* column = new QVBoxLayout;
    column->addLayout(presets);
    column->addLayout(directions);
    auto* outer = new QHBoxLayout;
    outer->addLayout(column);
    return outer;
}

void TGeometryWindow::PresetClick(TPreset preset, const QString& name)
{
    const Design::TGeometrySettings shown = m_form.SideSettings().Geometry;
    TFaults faults;
    const auto g = WithPreset(shown, preset, m_form.SideSettings().CutList.Frequency, Platform::DecimalSeparator(),
                              faults);
    if (!g) {
        Status->setText(faults.empty() ? QString() : FaultTextRu(faults.front()));
        return;
    }
    if (m_presets.WouldLoseLayout(shown, *g) &&
        !Platform::Ui().Question(this, QStringLiteral("Заменить расстановку элементов образцом «%1»? "
                                                      "Нынешнюю можно будет вернуть кнопкой «Отменить» (Ctrl+Z).")
                                           .arg(name)))
        return;
    m_presets.Placed(shown, *g);
    m_presetBefore = {shown.Preset, shown.Direction};
    UndoButton->setEnabled(true);
    Store(*g);
    // The preset comes with its currents, beaming in its first direction.
    DirectionChosen(0, preset);
    ShowSettings();
}

void TGeometryWindow::ShowDirections()
{
    const Design::TGeometrySettings& g = m_form.SideSettings().Geometry;
    const std::optional<TPreset> preset = PresetOf(g.Preset);
    DirectionBox->clear();
    DirectionBox->setEnabled(preset.has_value());
    if (!preset)
        return;
    for (const TPresetDirection& d : Directions(*preset))
        DirectionBox->addItem(QStringLiteral("пеленг %1°").arg(std::lround(BeamBearingDeg(*preset, d))));
    DirectionBox->setCurrentIndex(g.Direction >= 0 && g.Direction < DirectionBox->count() ? g.Direction : -1);
}

void TGeometryWindow::DirectionChosen(int direction)
{
    if (const std::optional<TPreset> preset = PresetOf(m_form.SideSettings().Geometry.Preset))
        DirectionChosen(direction, *preset);
}

void TGeometryWindow::DirectionChosen(int direction, TPreset preset)
{
    // A table driving voltages switches to currents first, as its own
    // button switches it.
    const auto toCurrents = [this] {
        m_form.IRb->SetChecked(true);
        m_form.IRbClick(m_form.IRb->Native());
    };
    ChooseDirection(m_form.Doc(), preset, direction, Platform::DecimalSeparator(), toCurrents);
}

void TGeometryWindow::UndoClick()
{
    const auto g = m_presets.Undo(m_form.SideSettings().Geometry);
    UndoButton->setEnabled(m_presets.CanUndo());
    if (!g)
        return;
    // The layout back is the earlier preset's (or none's): so are its
    // directions. The table keeps the currents it has.
    Design::TGeometrySettings back = *g;
    back.Preset = m_presetBefore.first;
    back.Direction = m_presetBefore.second;
    Store(back);
    ShowSettings();
}

} // namespace Duna
