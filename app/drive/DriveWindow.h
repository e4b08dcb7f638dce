// The element impedance window: the user types each element's self
// impedance and each pair's mutual impedance, the currents come from the
// feed table, and the window shows every element's drive impedance and
// the power it takes in; "Перенести в таблицу" writes R and X into the
// table's rows.
#pragma once

#include "drive/DriveImpedance.h"
#include "SideWindows.h"

#include <QDialog>
#include <QObject>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace Platform {
class TButton;
}

namespace Duna {

class TForm1;
class TNecPanel;

// The typed impedances live with the form (TForm1::SideSettings), not with
// the window, so they outlast a closed window and a design file can save
// them even when the window was never opened.
Drive::TDriveSettings DriveSettingsOf(const TForm1& form);
// Also shows the texts in the window when it exists.
void SetDriveSettings(TForm1& form, const Drive::TDriveSettings& settings);

class TDriveWindow : public QDialog, public ISideWindowObserver {
    Q_OBJECT
public:
    // Made by the form (TForm1::DriveWindowMade), one per form.
    explicit TDriveWindow(TForm1& form);
    ~TDriveWindow() override;

    // Reads the table again: the mode, which rows are elements and their
    // current texts. Results computed for other currents are cleared.
    void FollowTable();
    // Puts the form's texts into the edits.
    void ShowSettings();

    // Rows that are elements, as last read from the table.
    const std::vector<int>& ElementRows() const { return m_elements; }

    // The controls, by row (1..4) or pair of rows.
    QLineEdit* CurrentMagnitude(int row) const { return m_rows[row].Magnitude; }
    QLineEdit* CurrentPhase(int row) const { return m_rows[row].Phase; }
    QLineEdit* SelfR(int row) const { return m_rows[row].SelfR; }
    QLineEdit* SelfX(int row) const { return m_rows[row].SelfX; }
    QLineEdit* DriveR(int row) const { return m_rows[row].DriveR; }
    QLineEdit* DriveX(int row) const { return m_rows[row].DriveX; }
    QLineEdit* Power(int row) const { return m_rows[row].Power; }
    QLineEdit* Share(int row) const { return m_rows[row].Share; }
    QLabel* PowerMark(int row) const { return m_rows[row].Mark; }
    QLineEdit* MutualR(int i, int j) const { return m_pairs[Drive::PairIndex(i, j)].R; }
    QLineEdit* MutualX(int i, int j) const { return m_pairs[Drive::PairIndex(i, j)].X; }
    bool RowShown(int row) const;
    bool PairShown(int i, int j) const;

    Platform::TButton* ComputeButton = nullptr;
    Platform::TButton* TransferButton = nullptr;
    Platform::TButton* MeasureButton = nullptr; // "Из файла измерений…"
    Platform::TButton* CloseButton = nullptr;
    TNecPanel* NecPanel = nullptr; // the matrix by the NEC-2 engine, in the background
    QLabel* Note = nullptr;   // what the window needs from the table
    QLabel* Status = nullptr; // the outcome of the last button, or what did not read

    // The background of a field whose text did not read.
    static constexpr uint32_t FaultColor = 0xC8C8FF; // light red

private:
    struct TRowWidgets {
        QLabel* Name = nullptr;
        QLineEdit* Magnitude = nullptr;
        QLineEdit* Phase = nullptr;
        QLineEdit* SelfR = nullptr;
        QLineEdit* SelfX = nullptr;
        QLineEdit* DriveR = nullptr;
        QLineEdit* DriveX = nullptr;
        QLineEdit* Power = nullptr;
        QLineEdit* Share = nullptr;
        QLabel* Mark = nullptr;
    };
    struct TPairWidgets {
        QLabel* Name = nullptr;
        QLineEdit* R = nullptr;
        QLineEdit* X = nullptr;
    };
    struct TTableSnapshot {
        bool CurrentMode = true;
        std::vector<Drive::TElementTexts> Elements;
        bool operator==(const TTableSnapshot& o) const;
    };

    // Follows the table while it is shown; shows settings set elsewhere.
    void RowsEvaluated() override;
    void TableInputsChanged() override;
    void SettingsChanged() override;
    void DesignOpened() override;

    void CreateControls();
    // An edit for one of the form's texts; typing into it keeps the form's
    // settings current.
    QLineEdit* NewInput(std::function<QString&(Drive::TDriveSettings&)> text);
    TTableSnapshot ReadTable() const;
    bool CanCompute() const;

    void ComputeClick(QObject* Sender);
    void TransferClick(QObject* Sender);
    // Reads and computes; marks what did not read. Arithmetic errors throw.
    std::optional<Drive::TDriveOutcome> Compute();
    void ShowFaults(const std::vector<Drive::TFieldFault>& faults);
    void ShowResults(const Drive::TDriveOutcome& outcome);
    void ClearResults();
    void ClearMarks();
    void Mark(QLineEdit* field, const QString& hint);
    QLineEdit* FieldOf(const Drive::TFieldFault& fault) const;

    TForm1& m_form;
    // The texts the edits hold, as last shown or typed.
    Drive::TDriveSettings m_shown;
    std::array<TRowWidgets, RowCount + 1> m_rows{};
    std::array<TPairWidgets, Drive::PairCount> m_pairs{};
    std::vector<int> m_elements;
    TTableSnapshot m_lastTable;
    bool m_haveTable = false;
};

} // namespace Duna
