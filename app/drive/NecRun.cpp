/*
 * Builds the NEC-2 part of the element impedance window and runs one solve at a time in the
 * background. The constructor lays out the buttons, progress bar and labels, and wires the run
 * object's progress and finish signals. RunClick reads the frequency, takes the model from either
 * a chosen deck file or the geometry window's layout, checks the feed count and starts the run.
 * Finished adds ground losses for a layout run and writes the first matrix's impedances into the
 * form's drive settings. UseDeck and ShowRunning both keep the layout button enabled only while a
 * deck file is chosen and no run is going.
 */
#include "NecRun.h"

#include "DunamainXP.h"

#include "Application.h"
#include "Controls.h"
#include "Ui.h"
#include "geometry/ArrayGeometry.h"
#include "nec/NecLayout.h"
#include "numbers/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Duna {

namespace {

// The source label's text whenever no deck file is chosen; UseDeck with no path brings it back.
const QString LayoutSource = QStringLiteral("Модель NEC-2: расположение из окна «Геометрия решётки»");

} // namespace

TNecPanel::TNecPanel(TForm1& form, QWidget* parent) : QWidget(parent), m_form(form)
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    RunButton = new Platform::TButton(QStringLiteral("Рассчитать по NEC-2"), this);
    DeckButton = new Platform::TButton(QStringLiteral("Файл NEC…"), this);
    LayoutButton = new Platform::TButton(QStringLiteral("Расположение"), this);
    CancelButton = new Platform::TButton(QStringLiteral("Отмена"), this);
    RunButton->OnClick = [this](QObject*) { RunClick(); };
    DeckButton->OnClick = [this](QObject*) {
        const std::optional<QString> path =
            Platform::Ui().OpenFileName(this, QStringLiteral("Файлы NEC (*.nec *.NEC);;Все файлы (*)"));
        if (path)
            UseDeck(path);
    };
    // Returning to the layout clears the deck path, which also disables this button again.
    LayoutButton->OnClick = [this](QObject*) { UseDeck(std::nullopt); };
    CancelButton->OnClick = [this](QObject*) { m_run.Cancel(); };
    Progress = new QProgressBar(this);
    Progress->setFixedWidth(160);
    for (QWidget* w : {static_cast<QWidget*>(RunButton), static_cast<QWidget*>(DeckButton),
                       static_cast<QWidget*>(LayoutButton), static_cast<QWidget*>(Progress),
                       static_cast<QWidget*>(CancelButton)})
        buttons->addWidget(w);
    buttons->addStretch(1);
    top->addLayout(buttons);
    Source = new QLabel(LayoutSource, this);
    Source->setWordWrap(true);
    top->addWidget(Source);
    Status = new QLabel(this);
    Status->setWordWrap(true);
    top->addWidget(Status);
    connect(&m_run, &Nec::TNecRun::Progress, this, [this](int done, int total) {
        // The maximum is kept at 1 or more, so a total of 0 never gives the bar an empty range.
        Progress->setMaximum(std::max(total, 1));
        Progress->setValue(done);
    });
    connect(&m_run, &Nec::TNecRun::Finished, this,
            [this](const Nec::TRunResult& r) { Platform::RunHandler([&] { Finished(r); }); });
    // The panel starts idle with no deck, so the layout and cancel buttons are off and the bar is
    // hidden.
    ShowRunning(false);
}

void TNecPanel::SetEngine(const QString& engine, int timeLimitMs)
{
    m_engine = engine;
    m_timeLimitMs = timeLimitMs;
}

void TNecPanel::UseDeck(const std::optional<QString>& path)
{
    m_deckPath = path;
    Source->setText(path ? QStringLiteral("Модель NEC-2: файл %1 (точки питания — его источники EX 0 по порядку)")
                               .arg(QFileInfo(*path).fileName())
                         : LayoutSource);
    // Also off while a run is going, matching ShowRunning.
    LayoutButton->setEnabled(path.has_value() && !Running());
}

void TNecPanel::ShowRunning(bool running)
{
    RunButton->setEnabled(!running);
    DeckButton->setEnabled(!running);
    LayoutButton->setEnabled(!running && m_deckPath.has_value());
    CancelButton->setEnabled(running);
    Progress->setVisible(running);
}

void TNecPanel::RunClick()
{
    const auto& side = m_form.SideSettings();
    const char sep = Platform::DecimalSeparator();
    Nec::TRunRequest request;
    request.Engine = m_engine;
    request.TimeLimitMs = m_timeLimitMs;
    long double mhz = 0;
    // The frequency is the cut-list window's text. An unreadable, zero, negative or NaN value
    // stops here, before any file or layout is read.
    if (!Platform::TryStrToFloat(side.CutList.Frequency.toStdString(), sep, mhz) || !(mhz > 0)) {
        Status->setText(QStringLiteral("Не задана частота в окне «Длины отрезков»"));
        return;
    }
    request.FrequenciesMHz = {double(mhz)};
    // Cleared first, so that a deck run or a refused run never adds ground losses from an earlier
    // layout.
    m_layout.reset();
    if (m_deckPath) {
        QFile file(*m_deckPath);
        if (!file.open(QIODevice::ReadOnly)) {
            Status->setText(QStringLiteral("Не удалось прочитать файл %1").arg(*m_deckPath));
            return;
        }
        request.Deck = Nec::ReadDeck(QString::fromUtf8(file.readAll()));
    } else {
        if (!side.Geometry.Present) {
            Status->setText(QStringLiteral("Нет расположения элементов: задайте его в окне «Геометрия решётки»"));
            return;
        }
        const Nec::TLayoutDeck layout = Nec::DeckOfLayout(side.Geometry, side.CutList.Frequency, sep);
        if (!layout.Ok()) {
            Status->setText(Geometry::FaultTextRu(layout.Faults.front()));
            return;
        }
        request.Deck = layout.Deck;
        m_layout = layout.Layout;
    }
    // The window has RowCount element rows, so a model with more feed points than rows is refused
    // before starting.
    if (request.Deck.Feeds.size() > size_t(RowCount)) {
        Status->setText(QStringLiteral("В модели больше четырёх точек питания"));
        return;
    }
    Status->setText(QStringLiteral("Идёт расчёт NEC-2…"));
    Progress->setValue(0);
    // Buttons are switched before Start, so no second run can be clicked while this one goes.
    ShowRunning(true);
    m_run.Start(request);
}

void TNecPanel::Finished(const Nec::TRunResult& result)
{
    ShowRunning(false);
    if (!result.Ok()) {
        Status->setText(Nec::RunFaultTextRu(result));
        return;
    }
    // A copy, because AddGroundLosses changes the result it is given, while the signal's result is
    // const.
    Nec::TRunResult r = result;
    // Set only for a layout run, since a deck file carries no layout to take ground losses from.
    if (m_layout)
        Nec::AddGroundLosses(r, *m_layout);
    // As if typed: the boxes show them and a design keeps them.
    m_form.SetDriveSettings(
        Geometry::WithImpedances(m_form.SideSettings().Drive, r.Matrices.front().Z, Platform::DecimalSeparator()));
    Status->setText(QStringLiteral("Сопротивления NEC-2 на %1 МГц вписаны в поля Zii и Zij")
                        .arg(m_form.SideSettings().CutList.Frequency));
}

} // namespace Duna
