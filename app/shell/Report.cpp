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
    in.CurrentMode = s.CurrentMode;
    in.LengthCaption = LSt->Caption();
    static constexpr TRowColumn order[11] = {DriveMagEdit, DrivePhaseEdit, REdit,  XEdit,  EEdit, JEEdit,
                                             RtrEdit,      XtrEdit,        SWREdit, LenEdit, Z0Box};
    for (int r = 1; r <= RowCount; ++r)
        for (int f = 0; f < 11; ++f)
            in.Rows[r - 1].Fields[f] = order[f] == Z0Box ? Z0BoxOf(r)->Text() : RowEdit(r, order[f])->Text();
    in.RSumm = RSumm->Caption();
    in.XSum = XSum->Caption();

    // A report that could not be written is said so: the user must never
    // believe it was saved.
    const QString error = Shell::WriteReportFile(s.ReportFileName, Shell::BuildReport(in));
    if (!error.isEmpty())
        ShowMessage(error);
}

} // namespace Duna
