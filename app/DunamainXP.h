// The main window: its controls, its state and every handler. The handlers
// are defined next to the subsystem they belong to (feed/, length/,
// diagram/, search/, shell/); this file and DunamainXP.cpp hold the window,
// its layout and start-up.
#pragma once

#include "Controls.h"
#include "FormState.h"
#include "SideWindows.h"
#include "eval/RowTexts.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace Duna {

class CutListWindow;
class TDriveWindow;
class TFeedSystemWindow;
class TGeometryWindow;
class TSolutionsWindow;

// The help file the Help command shows (set by the program entry).
void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

// The program's icon, in every size it is drawn in.
QIcon ProgramIcon();

// The caption of the length column's heading for the unit shown.
QString LengthUnitCaption(bool asFraction);

// The colour file, in the current directory.
inline const QString ColourFileName = QStringLiteral("dunacl.cl");

class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TFormState& State() { return *m_state; }
    const TFormState& State() const { return *m_state; }
    // The design the window shows: the table's session and the side
    // windows' settings.
    Document::TDocument& Doc() { return m_document; }
    const Document::TDocument& Doc() const { return m_document; }

    // The row controls by row and column.
    Platform::TEdit* RowEdit(int row, TRowColumn column) const;
    Platform::TComboBox* Z0BoxOf(int row) const;

    // True once the guard of the number display has asked the window to
    // close (it closes when the running event has finished).
    bool CloseRequested() const { return m_closeRequested; }

    // ---- start-up (DunamainXP.cpp)
    void FormCreate(QObject* Sender);
    void CreateRowControls();
    void CreateRowChecks();
    void CreateRangeLabels();
    void CreateLenLabels();
    bool DecimalCommaProbe();
    // The tolerance box's choice went to the document (a choice, a typed
    // text, or code that set the box).
    void ToleranceBoxChanged();
    Eval::TRowInputTexts RowInputTexts(int r) const;
    // Writes an input cell (magnitude, phase, R, X, Z0) as typing does,
    // through the document, which the window then shows.
    void TypeInputText(int r, TRowColumn column, const QString& text);
    bool RowActive(int r) const;

    // ---- design files (design/DesignCommands.cpp)
    void OpenDesignClick(QObject* Sender);
    void SaveDesignClick(QObject* Sender);
    void SaveDesignAsClick(QObject* Sender);

    // ---- the "Расчёт" menu: windows beside the table
    void CutListClick(QObject* Sender);         // cutlist/CutListCommands.cpp
    void DriveImpedancesClick(QObject* Sender); // drive/DriveCommands.cpp
    void AllSolutionsClick(QObject* Sender);    // solutions/SolutionsCommands.cpp
    void ArrayGeometryClick(QObject* Sender);   // geometry/GeometryCommands.cpp
    void FeedSystemClick(QObject* Sender);      // feedsystem/FeedSystemWindow.cpp

    // ---- the side windows (SideWindows.cpp)
    // Every side window registers with the document when it is made and
    // unregisters in its destructor; the form tells the document's
    // observers of its changes.
    void Observe(ISideWindowObserver* observer);
    void Unobserve(ISideWindowObserver* observer);
    void RowsChanged();  // an evaluated row, Reset
    void TableInputsChanged(); // an input cell's text, the drive mode
    void UnitChanged();  // the length unit, by the heading
    void DesignOpened(); // after a design's settings became the form's
    // The settings of the side windows, whoever shows them: the document's.
    const TSideSettings& SideSettings() const { return m_document.Settings(); }
    void SetCutListSettings(const CutList::TCutListSettings& settings);
    void SetDriveSettings(const Drive::TDriveSettings& settings);
    void SetMeasurementNotes(const Design::TMeasurementNotes& notes);
    void SetGeometrySettings(const Design::TGeometrySettings& geometry);
    void SetFeedSystemSettings(const Design::TFeedSystemSettings& settings);
    // The settings changed in a way the observers should hear of (also: the
    // cut-list window was made or went away).
    void SideWindowsChanged();
    // The side windows, nullptr until first asked for; "Made" makes one
    // (hidden) when there is none.
    CutListWindow* OpenedCutListWindow() const;
    TDriveWindow* OpenedDriveWindow() const;
    TSolutionsWindow* OpenedSolutionsWindow() const;
    CutListWindow* CutListWindowMade();
    TDriveWindow* DriveWindowMade();
    TSolutionsWindow* SolutionsWindowMade();
    TGeometryWindow* GeometryWindowMade(); // geometry/GeometryCommands.cpp
    TFeedSystemWindow* FeedSystemWindowMade(); // feedsystem/FeedSystemWindow.cpp

    // The design file the window was last opened from or saved to (empty:
    // none yet).
    QString DesignFileName;

    // ---- menu commands (MenuCommands.cpp)
    void N3Click(QObject* Sender);
    void Help1Click(QObject* Sender);
    void readmClick(QObject* Sender);
    void About1Click(QObject* Sender);

    // ---- row evaluation (feed/RowEvaluation.cpp)
    void EvaluateRow(int a);
    int DigitBudget(int budget, long double value);
    void ColourDeviations(int a);
    void ShowParallelImpedance();

    // ---- feed-table commands (feed/FeedCommands.cpp)
    void Button1Click(QObject* Sender);
    void ResButClick(QObject* Sender);
    void IRbClick(QObject* Sender);
    void ScbClick(QObject* Sender);
    void EZWChange(QObject* Sender);

    // ---- length controls (length/LengthControls.cpp)
    void CreateLenBars();
    void CreateRangeArrows();
    void TB1Change(QObject* Sender);
    // A row whose length a command has set in the session (a solution
    // applied): its range arrows, labels and slider go where the session
    // says, then the row is evaluated.
    void ShowRowLength(int r);
    void Sc2Click(QObject* Sender);
    void Sc1Click(QObject* Sender);
    long double LengthForPosition(int r, int p) const;
    int PositionForLength(int r) const;
    void SpinButton1DownClick(QObject* Sender);
    void SpinButton1UpClick(QObject* Sender);
    void LStClick(QObject* Sender);
    QString LengthText(int r) const;

    // ---- vector diagram (diagram/Diagram.cpp)
    void CreateDiagram();
    void DrawEmptyDiagram();
    void ClearDiagram();
    void DrawLoci();
    void DrawPresentVectors();
    void AutoScaleDiagram();
    void TrackBar1Change(QObject* Sender);
    void Image1MouseMove(QObject* Sender, int X, int Y);
    void CMMouseLeave(QObject* Sender);

    // ---- search (search/Search.cpp)
    void BuildProfile();
    void Button2Click(QObject* Sender);
    void N2001Click(QObject* Sender);

    // ---- colour settings (shell/ColourSettings.cpp)
    void LoadDevColors();
    void N1Click(QObject* Sender);
    void Edit1Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void DefaultColoursClick(QObject* Sender);

    // ---- report (shell/Report.cpp)
    void Save1Click(QObject* Sender);

    // ---- the build sheet (buildsheet/BuildSheetCommands.cpp)
    void PrintBuildSheetClick(QObject* Sender);
    void SaveBuildSheetClick(QObject* Sender);

    // ---- the window's static controls
    Platform::TLabel* Label1 = nullptr;
    Platform::TLabel* Label2 = nullptr;
    Platform::TLabel* Label3 = nullptr;
    Platform::TLabel* Label4 = nullptr;
    Platform::TLabel* Label5 = nullptr;
    Platform::TLabel* Label6 = nullptr;
    Platform::TLabel* Xlb = nullptr;
    Platform::TLabel* YLb = nullptr;
    Platform::TLabel* Label9 = nullptr;
    Platform::TLabel* Label10 = nullptr;
    Platform::TLabel* Label11 = nullptr;
    Platform::TLabel* Label12 = nullptr;
    Platform::TLabel* Label13 = nullptr;
    Platform::TLabel* Label14 = nullptr;
    Platform::TLabel* Label17 = nullptr;
    Platform::TLabel* Label18 = nullptr;
    Platform::TLabel* Label19 = nullptr;
    Platform::TLabel* ScanLb = nullptr;
    Platform::TLabel* Label16 = nullptr;
    Platform::TLabel* Label7 = nullptr;
    Platform::TBevel* Bevel1 = nullptr;
    Platform::TLabel* Label8 = nullptr;
    Platform::TLabel* Label20 = nullptr;
    Platform::TButton* Button1 = nullptr;
    Platform::TStaticText* LSt = nullptr;
    std::array<Platform::TSpinButton*, RowCount + 1> SpinButtons{}; // SpinButton1..4
    Platform::TStaticText* RSumm = nullptr;
    Platform::TStaticText* XSum = nullptr;
    Platform::TButton* ResBut = nullptr;
    Platform::TRadioButton* IRb = nullptr;
    Platform::TRadioButton* ERb = nullptr;
    Platform::TButton* ScanBtn = nullptr;
    Platform::TPanel* Panel1 = nullptr;
    Platform::TTrackBar* TrackBar1 = nullptr;
    Platform::TComboBox* ZCb = nullptr;
    // the colour panel's contents
    Platform::TLabel* Label15 = nullptr;
    std::array<Platform::TEdit*, 8> Edits{}; // Edit1..Edit7 at 1..7
    Platform::TButton* Button3 = nullptr;
    Platform::TButton* DefaultColoursBtn = nullptr; // "По умолчанию"

    // ---- the main menu
    QMenu* Menu1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* PrintBuildSheet = nullptr;
    QAction* SaveBuildSheet = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N4 = nullptr;
    QMenu* Scani = nullptr;
    QAction* N2001 = nullptr;
    QAction* N3001 = nullptr;
    QAction* N5001 = nullptr;
    QAction* N10001 = nullptr;
    QAction* N0251 = nullptr;
    QActionGroup* SearchWindowGroup = nullptr;
    QAction* OpenDesign = nullptr;
    QAction* SaveDesign = nullptr;
    QAction* SaveDesignAs = nullptr;
    QMenu* Calc = nullptr;
    QAction* CutList = nullptr;
    QAction* DriveImpedances = nullptr;
    QAction* AllSolutions = nullptr;
    QAction* ArrayGeometry = nullptr;
    QMenu* Help = nullptr;
    QAction* Help1 = nullptr;
    QAction* readm = nullptr;
    QAction* About1 = nullptr;

    // The client area below the menu bar, 701 x 386.
    QWidget* Client = nullptr;

    static constexpr int ClientWidth = 701;
    static constexpr int ClientHeight = 386;

private:
    void CreateStaticControls();
    void CreateMenu();
    void SetTabOrder();
    void RequestClose();

    // The document outlives the side windows, which leave it as they go.
    Document::TDocument m_document;
    std::unique_ptr<TFormState> m_state;
    std::unique_ptr<QImage> m_diagramBitmap;
    bool m_closeRequested = false;

    // ---- the side windows (SideWindows.cpp)
    void DeleteSideWindows();
    // The document's changes the window shows itself: an input typed from
    // another window.
    struct TTypedInputs : Document::IDocumentObserver {
        explicit TTypedInputs(TForm1& f) : form(f) {}
        void InputTyped(int r, TRowColumn column, const QString& text) override { form.ShowTypedInput(r, column, text); }
        TForm1& form;
    };
    void ShowTypedInput(int r, TRowColumn column, const QString& text);
    TTypedInputs m_typedInputs{*this};
    QPointer<CutListWindow> m_cutListWindow;
    QPointer<TDriveWindow> m_driveWindow;
    QPointer<TSolutionsWindow> m_solutionsWindow;
    QPointer<TGeometryWindow> m_geometryWindow;
    QPointer<TFeedSystemWindow> m_feedSystemWindow;
};

} // namespace Duna
