// The profile table and the equal-voltage search, as the window runs them.
#include "DunamainXP.h"
#include "eval/SearchPlan.h"
#include "session/Calculate.h"
#include "session/SessionSearch.h"
#include "search/SearchWindows.h"
#include "length/PendingChange.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include <QAction>

namespace Duna {

using namespace Platform;

void TForm1::BuildProfile()
{
    Session::BuildProfiles(m_state->Table());
}

void TForm1::Button2Click(QObject*)
{
    TFormState& s = *m_state;
    // The search runs on the inputs on screen: a change still pending is
    // taken up first, as by a slider move, and a profile table older than
    // the last recalculation is built again.
    TakeUpPendingChange(*this, 0);
    ScbClick(nullptr);
    if (s.Table().CheckedCount < 2) {
        ShowMessage(QStringLiteral("Для поиска должнo быть отмечено не менее 2-х строк."));
        return;
    }
    if (s.Table().ProfileStale)
        BuildProfile();
    ScanBtn->setEnabled(false);
    // Whatever stops the search on the way, the button comes back.
    struct ReEnable {
        TButton* button;
        ~ReEnable() { button->setEnabled(true); }
    } reEnable{ScanBtn};
    ScanLb->SetCaption(QString());

    // Each row found is evaluated as soon as it has moved (the result label
    // is left alone while the search runs).
    const Eval::TSearchAnswer answer = Session::RunSearch(s.Table(), s.Table().ToleranceItem, DecimalSeparator(), [&](int r) {
        s.LenBars[r]->SetPosition(s.Table().Slider[r]);
        EvaluateRow(r);
    });
    if (answer.Outcome != Eval::TSearchOutcome::Found) {
        ShowMessage(QStringLiteral("Решение при заданных параметрах не найдено."));
        return;
    }
    ScanLb->SetCaption(answer.ToleranceText);
}

void TForm1::N2001Click(QObject* Sender)
{
    auto* item = qobject_cast<QAction*>(Sender);
    if (!item)
        return;
    if (const auto window = Eval::SearchWindowOfTag(item->data().toInt()))
        m_state->Table().SearchWindow = *window;
    item->setChecked(true);
}

} // namespace Duna
