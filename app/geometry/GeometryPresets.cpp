// The geometry window's presets: the common layouts in one click, a
// question before one replaces a layout the user made, and the way back.
#include "GeometryWindow.h"

#include "DunamainXP.h"

#include "Application.h"
#include "Controls.h"
#include "Ui.h"
#include "numbers/NumberText.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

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
    // In an edit box the box's own Ctrl+Z goes first: it takes back typing.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, [this] { Platform::RunHandler([this] { UndoClick(); }); });
    return presets;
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
    UndoButton->setEnabled(true);
    Store(*g);
    ShowSettings();
}

void TGeometryWindow::UndoClick()
{
    const auto g = m_presets.Undo(m_form.SideSettings().Geometry);
    UndoButton->setEnabled(m_presets.CanUndo());
    if (!g)
        return;
    Store(*g);
    ShowSettings();
}

} // namespace Duna
