// "Из файла измерений…": a measured file shown at the operating frequency
// before its values go where the user asked: a row's R and X, or the
// element impedance window's self and mutual impedances in the port order
// the user confirms. The values are written as typed texts; nothing is
// computed until the user presses OK (or "Рассчитать") as usual.
#pragma once

#include "measure/MeasuredImpedance.h"
#include "touchstone/TouchstoneNetwork.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Duna {

class TForm1;

namespace Measure {

class TMeasurePlot;

// Where the values go: row Row's R and X, or the impedance window.
struct TImportTarget {
    int Row = 0; // 1..4; 0: the element impedance window
};

class TMeasureDialog : public QDialog {
    Q_OBJECT

public:
    TMeasureDialog(TForm1& form, QWidget* parent, TImportTarget target, QString path, Touchstone::TNetwork network);

    QLineEdit* FrequencyEdit = nullptr; // MHz, the cut list's to begin with
    QLabel* RangeLabel = nullptr;
    QLabel* ImpedanceLabel = nullptr; // Z at the frequency, or why none
    TMeasurePlot* Plot = nullptr;     // a one-port's only
    // The port each row takes (the impedance window only): item 0 is none.
    std::array<QComboBox*, RowCount + 1> PortBoxes{};
    QPushButton* InsertButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Reads the frequency and the ports again; true when Insert can run.
    bool Refresh();

private:
    void Insert();
    TPortOfRow Ports() const;

    TForm1& m_form;
    TImportTarget m_target;
    QString m_path;
    Touchstone::TNetwork m_network;
    TMeasured m_measured;
};

// Chooses a file through the injected dialogs, reads it and opens the
// dialog (window-modal, not blocking) for the target; a file that does not
// read is one message, and nothing changes. Returns the dialog, if any.
TMeasureDialog* ImportMeasured(TForm1& form, QWidget* parent, TImportTarget target);

// Adds "Из файла измерений…" to the context menus of each row's R and X.
void AddRowMenus(TForm1& form);

} // namespace Measure
} // namespace Duna
