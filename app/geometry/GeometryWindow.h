// The array's geometry window: where the elements stand, their kind and
// length; the self and mutual impedances computed from that, which
// "Перенести в окно сопротивлений" hands to the impedance window as if
// typed; and the azimuth pattern of the table's present drive with its
// figures, exported as PNG or SVG.
#pragma once

#include "SideWindows.h"
#include "geometry/ArrayGeometry.h"
#include "geometry/PatternPlot.h"
#include "geometry/PresetHistory.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Platform {
class TButton;
}

namespace Duna {

class TForm1;
class TGroundPanel;

// A widget whose paintEvent only calls a draw step.
class TPictureBox : public QWidget {
public:
    TPictureBox(QSize size, std::function<void(QPainter&, QRectF)> draw);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(QPainter&, QRectF)> m_draw;
};

class TGeometryWindow : public QDialog, public ISideWindowObserver {
    Q_OBJECT
public:
    explicit TGeometryWindow(TForm1& form);
    ~TGeometryWindow() override;

    // Reads the form's layout, the table's drive and the frequency again;
    // computes the impedances and the pattern.
    void Refresh();

    // The second trace: the currents the feed system actually delivers, for
    // the same layout, with the powers its gain is referred to (nothing: no
    // second trace). Each refresh sets it from the feed-system analysis of
    // the present table.
    void SetActualDrive(std::optional<Geometry::TFedDrive> fed);
    const Geometry::TPatternResult& ActualPattern() const { return m_actualPattern; }

    const Geometry::TImpedances& Impedances() const { return m_impedances; }
    const Geometry::TPatternResult& Pattern() const { return m_pattern; }

    // The controls.
    QComboBox* Kind = nullptr; // 0: monopoles over ground, 1: dipoles
    QLineEdit* Length = nullptr;
    QLineEdit* WireRadius = nullptr;
    QLineEdit* Frequency = nullptr; // the cut list's
    QCheckBox* InWavelengths = nullptr;
    QSpinBox* Count = nullptr;
    QLineEdit* X(int row) const { return m_rows[row].X; }
    QLineEdit* Y(int row) const { return m_rows[row].Y; }
    QLineEdit* GroundLoss(int row) const { return m_rows[row].Loss; }
    QLineEdit* Elevation = nullptr;
    Platform::TButton* PairButton = nullptr;
    Platform::TButton* InLineButton = nullptr;
    Platform::TButton* FourSquareButton = nullptr;
    // Back to the layout before the last preset; also Ctrl+Z outside the
    // edit boxes (in a box Ctrl+Z takes back the box's typing).
    Platform::TButton* UndoButton = nullptr;
    // The beam directions of the preset that placed the layout, by compass
    // bearing; a choice writes its currents into the table.
    QComboBox* DirectionBox = nullptr;
    Platform::TButton* TransferButton = nullptr;
    Platform::TButton* PngButton = nullptr;
    Platform::TButton* SvgButton = nullptr;
    Platform::TButton* CloseButton = nullptr;
    QLabel* ImpedanceList = nullptr; // Z_ii and Z_ij, one a line
    QLabel* Gain = nullptr;
    QLabel* FrontToBack = nullptr;
    QLabel* FrontToRear = nullptr;
    QLabel* MaxAzimuth = nullptr;
    QLabel* Beamwidth = nullptr;
    // The second trace's figures beside the design's; empty without it.
    QLabel* ActualGain = nullptr;
    QLabel* ActualFrontToBack = nullptr;
    QLabel* ActualFrontToRear = nullptr;
    QLabel* Status = nullptr; // what did not read, what cannot be drawn
    TPictureBox* Sketch = nullptr;
    // Where the lines meet and their slack (JunctionControls.cpp).
    QCheckBox* JunctionCentre = nullptr; // ticked: the layout's centre
    QLineEdit* JunctionX = nullptr;
    QLineEdit* JunctionY = nullptr;
    QLineEdit* Slack = nullptr;
    QLabel* ReachList = nullptr; // each line's minimum, or what did not read
    TPictureBox* Plot = nullptr;
    TGroundPanel* GroundPanel = nullptr; // the ground, the figures over it, the elevation cut

private:
    struct TRowEdits {
        QLineEdit* X = nullptr;
        QLineEdit* Y = nullptr;
        QLineEdit* Loss = nullptr;
    };

    void RowsEvaluated() override;
    void DriveModeToggled() override;
    void SettingsChanged() override;
    void DesignOpened() override;

    void CreateControls();
    QGridLayout* CreateGeneralInputs();
    QGridLayout* CreateElementInputs();
    QHBoxLayout* CreateImpedanceView();
    QGridLayout* CreateFigures();
    QHBoxLayout* CreateButtons();
    QLineEdit* NewInput(std::function<QString&(Design::TGeometrySettings&)> text);
    void Store(const Design::TGeometrySettings& g);
    void ShowSettings();
    void UnitSwitched(bool wavelengths);
    QHBoxLayout* CreatePresetButtons(); // GeometryPresets.cpp
    void PresetClick(Geometry::TPreset preset, const QString& name);
    QGridLayout* CreateJunctionInputs(); // JunctionControls.cpp
    void ShowJunction();
    void ShowReach();
    void DrawReach(QPainter& p, QRectF area) const;
    void UndoClick();
    void ShowDirections();              // GeometryPresets.cpp
    void DirectionChosen(int direction); // GeometryPresets.cpp
    void DirectionChosen(int direction, Geometry::TPreset preset);
    void TransferClick();
    void ExportClick(bool svg);
    Geometry::TPatternInputs Inputs() const;
    void ShowImpedances();
    void ShowPattern();
    void DrawPattern();
    std::vector<GeometryPlot::TTrace> Traces() const;
    QStringList FigureLines() const;

    TForm1& m_form;
    Design::TGeometrySettings m_shown;
    QString m_shownFrequency;
    std::array<TRowEdits, RowCount + 1> m_rows{};
    bool m_showing = false;
    Geometry::TPresetHistory m_presets;
    std::pair<Design::TPresetKind, int> m_presetBefore{}; // what "Отменить" gives back with the layout
    Geometry::TImpedances m_impedances;
    Geometry::TPatternResult m_pattern;
    std::optional<Geometry::TFedDrive> m_actual;
    Geometry::TPatternResult m_actualPattern;
};

} // namespace Duna
