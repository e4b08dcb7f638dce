// "Анализ фидерной системы": the lines as the builder cuts them, joined at
// one junction and fed from one source, worked forward. Per element the
// design and the actual current, the errors, the drive impedance and the
// share of the power; per line its length and loss; the junction's
// impedance, its SWR on a 50-ohm feeder and the two L-networks that match
// it; the sweep as a plot. It follows the table and the other side windows
// live and never changes them.
#pragma once

#include "SideWindows.h"
#include "feedsystem/FeedSystemSetup.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Duna {

class TForm1;
class TSweepPlot;
class TDirectionsTable;

class TFeedSystemWindow : public QWidget, public ISideWindowObserver {
    Q_OBJECT

public:
    explicit TFeedSystemWindow(TForm1& form);
    ~TFeedSystemWindow() override;

    // Reads the form again and analyses.
    void Refresh();
    const FeedSystem::TSystemSetup& Setup() const { return m_setup; }
    const FeedSystem::TAnalysis& Analysis() const { return m_analysis; }

    QLabel* FrequencyLabel = nullptr;
    // Per row: the cut list's cable, the loss choice and the typed loss.
    std::array<QLabel*, RowCount + 1> LineLabels{};
    std::array<QLabel*, RowCount + 1> CableLabels{};
    std::array<QComboBox*, RowCount + 1> LossBoxes{};
    std::array<QLineEdit*, RowCount + 1> LossEdits{};
    QLineEdit* SweepFromEdit = nullptr;
    QLineEdit* SweepToEdit = nullptr;
    QLineEdit* SweepPointsEdit = nullptr;
    QLabel* MessageLabel = nullptr;
    QTableWidget* ElementTable = nullptr;
    QTableWidget* LineTable = nullptr;
    QLabel* JunctionLabel = nullptr;
    QLabel* MatchLabel = nullptr;
    TDirectionsTable* Directions = nullptr; // the relay states of a preset's layout
    TSweepPlot* Plot = nullptr;
    QLabel* SweepNote = nullptr; // why the impedances are held, when a source failed
    QPushButton* SavePngButton = nullptr;
    QPushButton* SaveCsvButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // The loss choices in the order of the list.
    static const QStringList& LossChoices();

private:
    void RowsEvaluated() override { Refresh(); }
    void UnitChanged() override { Refresh(); }
    void SettingsChanged() override { Refresh(); }
    void DesignOpened() override;
    void CreateControls();
    void ShowSettings(const Design::TFeedSystemSettings& settings);
    Design::TFeedSystemSettings Inputs() const;
    void InputsEdited();
    void ShowResults();
    void SavePng();
    void SaveCsv();

    TForm1& m_form;
    bool m_showing = false; // the controls are being filled from the settings
    FeedSystem::TSystemSetup m_setup;
    FeedSystem::TAnalysis m_analysis;
};

} // namespace Duna
