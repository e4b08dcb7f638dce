// The element impedance window's NEC-2 run: the layout of the geometry
// window (or a deck the user chose) through nec2c in the background, a
// progress bar and «Отмена», the window usable all the while; the matrix
// goes into the impedance boxes through the document, as the geometry
// window's transfer puts it.
#pragma once

#include "nec/NecRun.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

namespace Platform {
class TButton;
}

namespace Duna {

class TForm1;

class TNecPanel : public QWidget {
    Q_OBJECT
public:
    TNecPanel(TForm1& form, QWidget* parent);

    Platform::TButton* RunButton = nullptr;    // "Рассчитать по NEC-2"
    Platform::TButton* DeckButton = nullptr;   // "Файл NEC…"
    Platform::TButton* LayoutButton = nullptr; // back to the layout
    Platform::TButton* CancelButton = nullptr; // "Отмена"
    QProgressBar* Progress = nullptr;
    QLabel* Source = nullptr; // which model runs
    QLabel* Status = nullptr; // the last run's outcome

    bool Running() const { return m_run.Running(); }
    // The engine and its time limit (the tests point them at a fake).
    void SetEngine(const QString& engine, int timeLimitMs);
    void UseDeck(const std::optional<QString>& path);

private:
    void RunClick();
    void Finished(const Nec::TRunResult& result);
    void ShowRunning(bool running);

    TForm1& m_form;
    Nec::TNecRun m_run;
    std::optional<QString> m_deckPath;
    std::optional<Array::TArrayLayout> m_layout; // of the run going, for its ground losses
    QString m_engine = QStringLiteral("nec2c");
    int m_timeLimitMs = 120000;
};

} // namespace Duna
