// "Длины отрезков": the cable to cut for every checked row at its present
// length. A window of its own beside the main window; it follows the table
// after every evaluation and never changes the main window.
#pragma once

#include "cutlist/CutList.h"
#include "SideWindows.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Duna {

class TForm1;

class CutListWindow : public QWidget, public ISideWindowObserver {
    Q_OBJECT

public:
    // Made by the form (TForm1::CutListWindowMade), one per form.
    explicit CutListWindow(TForm1* form);
    ~CutListWindow() override;

    // What the user typed and chose, as the form keeps it; SetSettings
    // shows them, makes them the form's and recomputes.
    CutList::TCutListSettings Settings() const;
    void SetSettings(const CutList::TCutListSettings& settings);

    // Reads the rows of the main window again and recomputes the list.
    void Refresh();
    const CutList::TCutList& List() const { return m_list; }

    QLineEdit* FrequencyEdit = nullptr;
    QLabel* WavelengthLabel = nullptr;
    QLineEdit* AllowanceEdit = nullptr;
    std::array<QComboBox*, RowCount + 1> CableBoxes{};
    std::array<QLineEdit*, RowCount + 1> VfEdits{};
    std::array<QLineEdit*, RowCount + 1> MinimumEdits{};
    // "Z0 в таблицу": shown for a row whose Z0 is not the cable's.
    std::array<QPushButton*, RowCount + 1> Z0Buttons{};
    QCheckBox* HalfWaveBox = nullptr;
    QTableWidget* Table = nullptr;
    QLabel* HintLabel = nullptr;
    QLabel* NoteLabel = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void RowsEvaluated() override;
    void DesignOpened() override;
    // Another window may change the design frequency: show it, so the next
    // edit here does not write the old text back.
    void SettingsChanged() override;
    void CreateControls();
    // What the controls hold now.
    CutList::TCutListSettings Inputs() const;
    // The user changed an input: it becomes the form's, and the list follows.
    void InputsEdited();
    void CableChanged(int row);
    void ShowVfEdit(int row);
    void ShowList();
    void Z0ToTable(int row);
    void CopyClick();
    void SaveClick();

    TForm1* m_form;
    CutList::TCutList m_list;
    CutList::TGeometricMinimums m_geometric{}; // the layout's, as last read
    // The factor typed for "другой", kept while a listed cable is chosen.
    std::array<QString, RowCount + 1> m_typedVf{};
};

// Puts text into row's Z0 box of the main window as if the user had typed
// it: the next OK (or length change) computes with it.
void TypeZ0(TForm1& form, int row, const QString& text);

// The form's cut-list window, or nullptr when it was never opened.
CutListWindow* FindCutListWindow(const TForm1& form);
// The form's cut-list window, created (hidden) when there is none yet.
CutListWindow* CutListWindowOf(TForm1& form);

} // namespace Duna
