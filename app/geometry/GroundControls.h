// The ground under the array in the geometry window: the choice of ground
// (written to the design), the figures over it and the vertical cut through
// the beam. The currents are the window's pattern's, over perfect ground.
#pragma once

#include "geometry/GroundPattern.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Duna {

class TForm1;
class TPictureBox;

class TGroundPanel : public QWidget {
public:
    explicit TGroundPanel(TForm1& form);

    // The design's choice into the controls, as an opened design has it.
    void ShowSettings();
    // The figures and the cut over the chosen ground for the pattern base.
    void Refresh(const Geometry::TPatternResult& base);
    const Geometry::TGroundResult& Result() const { return m_result; }

    QComboBox* Choice = nullptr; // in the order of Design::TGroundKind
    QLineEdit* Eps = nullptr;    // the typed ground's, else off
    QLineEdit* Sigma = nullptr;
    TPictureBox* Plot = nullptr;
    QLabel* Takeoff = nullptr;
    QLabel* Bearing = nullptr;
    QLabel* GainDbi = nullptr;
    QLabel* ElevationRange = nullptr; // "low – high"
    QLabel* FrontToBack = nullptr;
    QLabel* Beamwidth = nullptr;
    QLabel* Status = nullptr;

private:
    void Store(Design::TGeometrySettings g);

    TForm1& m_form;
    Geometry::TGroundResult m_result;
    std::vector<double> m_plane;
};

} // namespace Duna
