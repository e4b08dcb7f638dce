#include "design/DesignWindow.h"

#include "DunamainXP.h"
#include "design/DesignFile.h"
#include "document/Document.h"
#include "search/SearchWindows.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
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
    // they were saved as they stood under the saved mode. The document has
    // it before the buttons tell of their change.
    s.Table().CurrentMode = d.CurrentMode;
    form.IRb->SetChecked(d.CurrentMode);
    form.ERb->SetChecked(!d.CurrentMode);
    form.Label3->SetCaption(d.CurrentMode ? QStringLiteral("IL") : QStringLiteral("EL"));
    form.Label4->SetCaption(d.CurrentMode ? QStringLiteral("/IL") : QStringLiteral("/EL"));
    if (s.Table().LenAsFraction != d.LenAsFraction)
        form.LStClick(form.LSt);
    if (d.ToleranceItem >= 0)
        form.ZCb->SetItemIndex(d.ToleranceItem);
    else
        form.ZCb->SetText(d.ToleranceText);
    form.ToleranceBoxChanged();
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
        s.Table().LineLen[r] = row.LineLen;
        s.Table().Slider[r] = std::clamp(row.Slider, 0, 100);
        s.LenBars[r]->SetPosition(s.Table().Slider[r]);
        s.Table().FineCount[r] = row.FineCount;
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
    const Design::TWriteOutcome written = Design::WriteDesignFile(path, Document::DesignOf(form.Doc()));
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
    const Design::TWriteOutcome written = Design::WriteDesignFile(path, Document::DesignOf(form.Doc()));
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
