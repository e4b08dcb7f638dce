#include "design/DesignWindow.h"

#include "DunamainXP.h"
#include "design/DesignFile.h"
#include "measure/MeasuredImpedance.h"
#include "search/SearchWindows.h"
#include "feed/DisplayRules.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace Duna {

using namespace Platform;
using Design::TDesign;
using Design::TRowDesign;

namespace {

QAction* SearchWindowItem(TForm1& form, int window)
{
    // In the order of the menu; a window it does not offer checks the
    // item checked at start.
    QAction* const items[] = {form.N2001, form.N3001, form.N5001, form.N10001, form.N0251};
    static_assert(std::size(items) == Eval::SearchWindows.size());
    const auto n = Eval::SearchWindowIndex(window).value_or(*Eval::SearchWindowIndex(Eval::DefaultSearchWindow));
    return items[n];
}

// The colours of the E and jE cells were measured from the row in
// ColouredBy. A design names the first active row that colours every cell
// the same way (any such row gives the same picture when it is opened), so
// that equal pictures make equal files; 0 when no active row does, as before
// the first evaluation.
int SavedColouringRow(const TForm1& form)
{
    const TFormState& s = form.State();
    if (s.ColouredBy < 1 || s.ColouredBy > RowCount)
        return 0;
    std::array<double, RowCount + 1> E{}, J{};
    for (int i = 1; i <= RowCount; ++i) {
        long double e = 0, j = 0;
        if (!TryStrToFloat(form.RowEdit(i, EEdit)->Text().toStdString(), DecimalSeparator(), e) ||
            !TryStrToFloat(form.RowEdit(i, JEEdit)->Text().toStdString(), DecimalSeparator(), j))
            return 0;
        E[i] = static_cast<double>(e);
        J[i] = static_cast<double>(j);
    }
    // Every deviation is 0 or more, so the colours do not depend on the
    // ones the cell had before.
    auto colours = [&](int32_t d) {
        const TBandColours c = BandColours(d, clWhite, s.DevColors);
        return std::pair(c.Background, c.Font);
    };
    auto sameCell = [&](const std::array<double, RowCount + 1>& v, int i, int a) {
        const bool taking = s.RowChecks[i]->Checked();
        return colours(taking ? Deviation(v[i], v[a]) : NotTakingPart) ==
               colours(taking ? Deviation(v[i], v[s.ColouredBy]) : NotTakingPart);
    };
    for (int a = 1; a <= RowCount; ++a) {
        if (!form.RowActive(a))
            continue;
        bool all = true;
        for (int i = 1; i <= RowCount && all; ++i)
            all = sameCell(E, i, a) && sameCell(J, i, a);
        if (all)
            return a;
    }
    return 0;
}

// The settings of the cut-list and element impedance windows become the
// form's. A cut-list window never opened is made (hidden) only for settings
// that are not its defaults, so a design without them leaves the program as
// it was; open windows show the design's settings.
void ApplyWindowSettings(TForm1& form, const TDesign& d)
{
    const bool cutListWanted = d.CutListSettings != CutList::DefaultSettings(DecimalSeparator());
    form.SetCutListSettings(d.CutListSettings);
    if (form.SideSettings().Drive != d.DriveSettings)
        form.SetDriveSettings(d.DriveSettings);
    // Notes, layout and analysis settings are plain values: a window that
    // shows them reads them when told the design was opened.
    if (form.SideSettings().Measurements != d.Measurements)
        form.SetMeasurementNotes(d.Measurements);
    if (form.SideSettings().Geometry != d.Geometry)
        form.SetGeometrySettings(d.Geometry);
    if (form.SideSettings().FeedSystem != d.FeedSystem)
        form.SetFeedSystemSettings(d.FeedSystem);
    if (cutListWanted)
        form.CutListWindowMade();
    form.DesignOpened();
}

// The controls of the main window, then what OK runs and the lengths.
void ApplyToTable(TForm1& form, const TDesign& d);

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

} // namespace

TDesign DesignFromWindow(const TForm1& form)
{
    const TFormState& s = form.State();
    TDesign d;
    for (int r = 1; r <= RowCount; ++r) {
        TRowDesign& row = d.Rows[r];
        row.Magnitude = form.RowEdit(r, DriveMagEdit)->Text();
        row.Phase = form.RowEdit(r, DrivePhaseEdit)->Text();
        row.R = form.RowEdit(r, REdit)->Text();
        row.X = form.RowEdit(r, XEdit)->Text();
        row.Z0 = form.Z0BoxOf(r)->Text();
        row.Checked = s.RowChecks[r]->Checked();
        row.MinArrow = s.MinArrows[r]->Position();
        row.MaxArrow = s.MaxArrows[r]->Position();
        row.Slider = s.LenBars[r]->Position();
        row.FineCount = s.FineCount[r];
        row.LineLen = s.LineLen[r];
    }
    d.CurrentMode = form.IRb->Checked();
    d.LenAsFraction = s.LenAsFraction;
    d.ToleranceItem = form.ZCb->ItemIndex();
    d.ToleranceText = form.ZCb->Text();
    d.SearchWindow = s.SearchWindow;
    d.Separator = DecimalSeparator();
    d.ColouredBy = SavedColouringRow(form);
    // The form's, whether their windows are open, closed or never opened.
    d.CutListSettings = form.SideSettings().CutList;
    d.DriveSettings = form.SideSettings().Drive;
    Measure::TRowImpedanceTexts typed;
    for (int r = 1; r <= RowCount; ++r)
        typed[static_cast<size_t>(r)] = {d.Rows[r].R, d.Rows[r].X};
    d.Measurements = Measure::StillMeasured(form.SideSettings().Measurements, typed, d.DriveSettings);
    d.Geometry = form.SideSettings().Geometry;
    d.FeedSystem = form.SideSettings().FeedSystem;
    return d;
}

void ApplyDesign(TForm1& form, const TDesign& d)
{
    // A text OK cannot convert stops OK with its message; the windows'
    // settings are the design's all the same, so that the design left on
    // screen for correcting saves back whole.
    try {
        ApplyToTable(form, d);
    } catch (...) {
        ApplyWindowSettings(form, d);
        throw;
    }
    ApplyWindowSettings(form, d);
}

namespace {

void ApplyToTable(TForm1& form, const TDesign& d)
{
    TFormState& s = form.State();

    // The inputs, as the user would type them.
    for (int r = 1; r <= RowCount; ++r) {
        const TRowDesign& row = d.Rows[r];
        form.RowEdit(r, DriveMagEdit)->SetText(row.Magnitude);
        form.RowEdit(r, DrivePhaseEdit)->SetText(row.Phase);
        form.RowEdit(r, REdit)->SetText(row.R);
        form.RowEdit(r, XEdit)->SetText(row.X);
        form.Z0BoxOf(r)->SetText(row.Z0);
    }
    // The drive mode without the mode switch's conversion of the texts:
    // they were saved as they stood under the saved mode.
    form.IRb->SetChecked(d.CurrentMode);
    form.ERb->SetChecked(!d.CurrentMode);
    s.CurrentMode = d.CurrentMode;
    form.Label3->SetCaption(d.CurrentMode ? QStringLiteral("IL") : QStringLiteral("EL"));
    form.Label4->SetCaption(d.CurrentMode ? QStringLiteral("/IL") : QStringLiteral("/EL"));
    if (s.LenAsFraction != d.LenAsFraction)
        form.LStClick(form.LSt);
    if (d.ToleranceItem >= 0)
        form.ZCb->SetItemIndex(d.ToleranceItem);
    else
        form.ZCb->SetText(d.ToleranceText);
    form.N2001Click(SearchWindowItem(form, d.SearchWindow));

    form.Button1Click(form.Button1);

    for (int r = 1; r <= RowCount; ++r) {
        const TRowDesign& row = d.Rows[r];
        // The arrows run their handlers as they move. The upper one goes to
        // the top first, so the lower one can reach any position and the
        // upper one then comes down onto its own without a spring-back.
        s.MaxArrows[r]->SetPosition(10);
        s.MinArrows[r]->SetPosition(row.MinArrow);
        s.MaxArrows[r]->SetPosition(row.MaxArrow);
        s.LineLen[r] = row.LineLen;
        s.LenBars[r]->SetPosition(row.Slider);
        s.FineCount[r] = row.FineCount;
    }
    // OK checked every active row; the ones the user had unchecked are
    // unchecked again, which runs the box's handler as a click would.
    for (int r = 1; r <= RowCount; ++r)
        if (!d.Rows[r].Checked)
            s.RowChecks[r]->SetChecked(false);
    form.ScbClick(nullptr);
    for (int r = 1; r <= RowCount; ++r)
        form.EvaluateRow(r);
    // Once more the row the colours were measured from, so they are measured
    // from it again.
    if (d.ColouredBy >= 1 && d.ColouredBy <= RowCount)
        form.EvaluateRow(d.ColouredBy);
}

} // namespace

bool OpenDesignFile(TForm1& form, const QString& path)
{
    const Design::TReadOutcome read = Design::ReadDesignFile(path);
    if (!read.Ok()) {
        ShowMessage(QStringLiteral("Проект не открыт:\r") + ShownPath(path) + QStringLiteral("\r") + read.Problem);
        return false;
    }
    // Named before the values go in: a text that stops OK leaves the
    // design on screen for correcting, and saving then goes back to it.
    form.DesignFileName = path;
    ShowDesignFileInCaption(form);
    ApplyDesign(form, Design::WithSeparator(read.Design, DecimalSeparator()));
    return true;
}

bool SaveDesignFile(TForm1& form, const QString& path)
{
    const Design::TWriteOutcome written = Design::WriteDesignFile(path, DesignFromWindow(form));
    if (!written.Ok()) {
        ShowMessage(QStringLiteral("Проект не сохранён:\r") + ShownPath(path) + QStringLiteral("\r") +
                    written.Problem);
        return false;
    }
    form.DesignFileName = path;
    ShowDesignFileInCaption(form);
    return true;
}

void SaveRecoveryDesign(TForm1& form)
{
    const QString path = QDir::current().absoluteFilePath(Design::RecoveryFileName);
    const Design::TWriteOutcome written = Design::WriteDesignFile(path, DesignFromWindow(form));
    if (written.Ok())
        ShowMessage(QStringLiteral("Проект сохранён в файл\r") + ShownPath(path) +
                    QStringLiteral("\rЕго можно открыть командой «Открыть проект…»."));
    else
        ShowMessage(QStringLiteral("Проект не сохранён:\r") + ShownPath(path) + QStringLiteral("\r") +
                    written.Problem);
}

void ShowDesignFileInCaption(TForm1& form)
{
    QString caption = QStringLiteral("ORVET-DUNA  ");
    if (!form.DesignFileName.isEmpty())
        caption += QFileInfo(form.DesignFileName).fileName();
    form.setWindowTitle(caption);
}

} // namespace Duna
