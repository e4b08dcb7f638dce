// The profile table and the equal-voltage search, as the window runs them.
#include "DunamainXP.h"
#include "search/ProfileBuilder.h"
#include "search/SearchEngine.h"
#include "eval/SearchPlan.h"
#include "search/SearchWindows.h"
#include "length/PendingChange.h"

#include "Application.h"
#include "numbers/NumberText.h"

#include <QAction>

namespace Duna {

using namespace Platform;

void TForm1::BuildProfile()
{
    TFormState& s = *m_state;
    for (int r = 1; r <= RowCount; ++r)
        Search::BuildProfileRow(s.FeedRows[r], s.LineZ0[r], s.CurrentMode, s.Profile[r]);
    s.ProfileStale = false;
}

void TForm1::Button2Click(QObject*)
{
    TFormState& s = *m_state;
    // The search runs on the inputs on screen: a change still pending is
    // taken up first, as by a slider move, and a profile table older than
    // the last recalculation is built again.
    TakeUpPendingChange(*this, 0);
    ScbClick(nullptr);
    if (s.CheckedCount < 2) {
        ShowMessage(QStringLiteral("Для поиска должнo быть отмечено не менее 2-х строк."));
        return;
    }
    if (s.ProfileStale)
        BuildProfile();
    ScanBtn->setEnabled(false);
    // Whatever stops the search on the way, the button comes back.
    struct ReEnable {
        TButton* button;
        ~ReEnable() { button->setEnabled(true); }
    } reEnable{ScanBtn};
    ScanLb->SetCaption(QString());

    const Search::TToleranceRange range = Search::RangeForItem(ZCb->ItemIndex());
    s.Tolerance = range.Start;
    s.ToleranceEnd = range.End;

    std::array<bool, RowCount + 1> checked{};
    std::array<const TProfileRow*, RowCount + 1> profiles{};
    for (int r = 1; r <= RowCount; ++r) {
        checked[r] = s.RowChecks[r]->Checked();
        profiles[r] = &s.Profile[r];
    }
    const Eval::TSearchPlan plan = Eval::PlanSearch(checked, profiles, s.LineLen, s.SearchWindow, ZCb->ItemIndex());

    bool found = false;
    QString toleranceText;
    {
        // Set while the tolerance steps run and the rows found are
        // evaluated (they leave the result label alone); cleared on every
        // way out, also when nothing is found or an evaluation fails.
        struct EndRunning {
            bool& running;
            ~EndRunning() { running = false; }
        } endRunning{s.SearchRunning};
        if (s.Tolerance <= s.ToleranceEnd)
            s.SearchRunning = true;
        const Eval::TSearchAnswer answer =
            Eval::SearchOutcome(plan, Search::FastSearch(plan.Input), DecimalSeparator());
        s.Tolerance = answer.Tolerance;
        found = answer.Outcome == Eval::TSearchOutcome::Found;
        if (found) {
            for (size_t n = 0; n < answer.Rows.size(); ++n) {
                const int r = answer.Rows[n];
                s.LineLen[r] = answer.Lengths[n];
                s.LenBars[r]->SetPosition(PositionForLength(r));
                EvaluateRow(r);
            }
            toleranceText = answer.ToleranceText;
        }
    }
    if (!found) {
        ShowMessage(QStringLiteral("Решение при заданных параметрах не найдено."));
        return;
    }
    ScanLb->SetCaption(toleranceText);
}

void TForm1::N2001Click(QObject* Sender)
{
    auto* item = qobject_cast<QAction*>(Sender);
    if (!item)
        return;
    if (const auto window = Eval::SearchWindowOfTag(item->data().toInt()))
        m_state->SearchWindow = *window;
    item->setChecked(true);
}

} // namespace Duna
