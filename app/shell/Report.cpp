// The text report of the feed table, as the window shows it.
#include "DunamainXP.h"
#include "report/ReportText.h"

#include "Application.h"

namespace Duna {

using namespace Platform;

void TForm1::Save1Click(QObject*)
{
    TFormState& s = *m_state;
    const std::optional<QString> chosen = Ui().SaveFileName(this, s.ReportFileName);
    if (!chosen)
        return;
    s.ReportFileName = Shell::ReportPathFor(*chosen);

    Shell::TReportInput in;
    // The table as the document holds it, which is what the window shows.
    const Session::TSession& t = s.Table();
    in.CurrentMode = t.CurrentMode;
    in.LengthCaption = LengthUnitCaption(t.LenAsFraction);
    for (int r = 1; r <= RowCount; ++r) {
        const Eval::TRowInputTexts& typed = t.Inputs[r];
        const Session::TRowCells& shown = t.Cells[r];
        in.Rows[r - 1].Fields = {typed.Magnitude, typed.Phase,   typed.R,         typed.X,         shown[EEdit],
                                 shown[JEEdit],   shown[RtrEdit], shown[XtrEdit], shown[SWREdit], shown[LenEdit],
                                 typed.Z0};
    }
    in.RSumm = m_document.Parallel.R;
    in.XSum = m_document.Parallel.X;

    // A report that could not be written is said so: the user must never
    // believe it was saved.
    const QString error = Shell::WriteReportFile(s.ReportFileName, Shell::BuildReport(in));
    if (!error.isEmpty())
        ShowMessage(error);
}

} // namespace Duna
