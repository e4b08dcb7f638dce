// Running a deck through the NEC-2 engine (nec2c, a separate process) and
// turning the feed currents it prints into the elements' impedance matrix.
// Each run excites one feed at 1 V and the others at a tiny voltage; the
// currents of all N runs give I = Y V, so Z = V I^-1, solved rather than
// assuming the other feeds shorted.
#pragma once

#include "nec/NecDeck.h"

#include <QObject>
#include <QString>

#include <complex>
#include <memory>
#include <vector>

class QProcess;
class QTemporaryDir;
class QTimer;

namespace Duna::Nec {

using TComplexD = std::complex<double>;
using TMatrix = std::vector<std::vector<TComplexD>>;

enum class TRunFault {
    None,
    EngineMissing, // no nec2c where it was looked for
    DeckFault,     // the deck did not read (Deck says what)
    Refused,       // nec2c stopped on the deck: Message, Card
    Crashed,       // the engine died or failed without a message
    TimedOut,      // no end within the time limit
    Unreadable,    // output the program cannot read
    Cancelled,
    Singular,      // the feed currents give no matrix (feeds tied together)
};

struct TFrequencyMatrix {
    double FrequencyMHz = 0.0;
    TMatrix Z; // ohms, symmetric, Z[i][j] for feeds i and j
};

struct TRunResult {
    TRunFault Fault = TRunFault::None;
    TDeck Deck;         // for DeckFault
    QString Message;    // nec2c's own words, for Refused
    QString Card;       // the card it stopped at, as it echoed it, if any
    int CardLine = 0;   // that card's line in the user's deck, if known
    std::vector<TFrequencyMatrix> Matrices;
    bool Ok() const { return Fault == TRunFault::None; }
};

// One line for the user: Russian for the window, English for the CLI.
QString RunFaultTextRu(const TRunResult& r);
QString RunFaultTextEn(const TRunResult& r);

// ---- reading the engine's output

// The feed currents of every "ANTENNA INPUT PARAMETERS" table, in order:
// one row of feeds per run.
struct TFeedCurrents {
    bool Ok = false;
    std::vector<std::vector<TComplexD>> Runs;
};
TFeedCurrents ReadFeedCurrents(const QString& output, size_t feeds);

// How many runs the output holds so far (for progress while it runs).
int CountRuns(const QString& output);

// Z = V I^-1 with V the runs' voltages (1 on the diagonal, QuietVolts
// elsewhere) and I[i][j] the current at feed i in run j, then made symmetric
// as the mean of Z_ij and Z_ji. Empty when I has no inverse.
TMatrix MatrixFromCurrents(const std::vector<std::vector<TComplexD>>& currentsByRun);

// The matrices from the output of a run deck (RunDeckText) over these
// frequencies; the refusal's message when nec2c stopped on a card.
TRunResult ReadRunOutput(const QString& output, const TDeck& deck, const std::vector<double>& frequenciesMHz,
                         bool exitedNormally);

// ---- running

struct TRunRequest {
    TDeck Deck;
    std::vector<double> FrequenciesMHz;
    QString Engine = QStringLiteral("nec2c"); // a name on PATH or a path
    int TimeLimitMs = 60000;
};

// The engine's full path, or empty when it is not installed.
QString FindEngine(const QString& engine);

// Runs the deck and waits for it (the command-line tool and the tests).
TRunResult RunBlocking(const TRunRequest& request);

// Runs the deck in the background (the window): Progress as each run's
// table appears, Finished once with the result (Cancelled after Cancel).
class TNecRun : public QObject {
    Q_OBJECT
public:
    explicit TNecRun(QObject* parent = nullptr);
    ~TNecRun() override;
    void Start(const TRunRequest& request);
    void Cancel();
    bool Running() const;

signals:
    void Progress(int done, int total);
    void Finished(const Duna::Nec::TRunResult& result);

private:
    void Poll();
    void Finish(TRunResult result);

    TRunRequest m_request;
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess* m_process = nullptr;
    QTimer* m_poll = nullptr;
    QTimer* m_limit = nullptr;
    int m_reported = -1;
};

} // namespace Duna::Nec
