/*
 * Writes the run deck into a temporary folder, starts nec2c on it, and reads what it leaves.
 * RunBlocking waits for it, while TNecRun runs it in the background. The feed currents of each
 * "ANTENNA INPUT PARAMETERS" table are grouped N runs to a frequency and inverted into one
 * impedance matrix per frequency. A nonzero exit is read from the output's last lines for nec2c's
 * message and the card it stopped at. TNecRun holds its process, timers and folder only while a
 * run goes; Poll counts tables for progress, and Finish tears everything down and emits Finished
 * once.
 */
#include "NecRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace Duna::Nec {

namespace {

using TComplexL = std::complex<long double>;

// Each run's table of feed currents opens with this title: counting it gives progress, and its
// rows give the currents.
const QString TableTitle = QStringLiteral("ANTENNA INPUT PARAMETERS");

QStringList Lines(const QString& text)
{
    // Any of the three line endings splits, and empty lines are kept because a blank line ends a
    // table.
    return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// A card as nec2c echoes it: two capitals, then numbers.
bool IsCardEcho(const QString& line)
{
    // Anchored at the line's start, and blanks must follow exactly two capitals, so a longer
    // capitalised word does not count as an echo.
    static const QRegularExpression card(QStringLiteral("^\\s*[A-Z]{2}\\s+[-+0-9.]"));
    return card.match(line).hasMatch();
}

// nec2c writes its refusal as the output's last words: the message, and
// next to it the card it stopped at ("DATA CARD No: k ..." before it, or the
// geometry card's echo after it).
void ReadRefusal(const QString& output, const TDeck& deck, TRunResult& r)
{
    QStringList lines = Lines(output);
    // Trailing blank lines are dropped so the last line holds the last words; empty output leaves
    // Message empty, which ReadRunOutput reports as Crashed.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return;
    qsizetype at = lines.size() - 1;
    // An echo on the last line puts the message above it, past any blank lines; a one-line output
    // is taken as the message itself.
    if (IsCardEcho(lines[at]) && at > 0) {
        r.Card = lines[at].simplified();
        --at;
        while (at > 0 && lines[at].trimmed().isEmpty())
            --at;
    }
    r.Message = lines[at].simplified();
    // An echo already names the card, so the DATA CARD search is skipped.
    if (!r.Card.isEmpty())
        return;
    static const QRegularExpression dataCard(QStringLiteral("DATA CARD No:\\s*(\\d+)\\s+(.*)$"));
    // Looks at most four lines above the message, nearest first.
    for (qsizetype k = at - 1; k >= 0 && k >= at - 4; --k) {
        const auto m = dataCard.match(lines[k]);
        if (!m.hasMatch())
            continue;
        r.Card = m.captured(2).simplified();
        // Control cards are counted after GE: the deck's kept ones first.
        int count = 0;
        bool pastGeometry = false;
        for (const TCard& c : deck.Kept) {
            if (c.Name == QLatin1String("GE")) {
                pastGeometry = true;
                continue;
            }
            if (pastGeometry && ++count == m.captured(1).toInt())
                r.CardLine = c.Line;
        }
        // Only the nearest DATA CARD line is used.
        break;
    }
}

} // namespace

QString RunFaultTextRu(const TRunResult& r)
{
    switch (r.Fault) {
    case TRunFault::None:
        return {};
    case TRunFault::EngineMissing:
        return QStringLiteral("Программа nec2c не найдена: установите пакет nec2c");
    case TRunFault::DeckFault:
        return DeckFaultTextRu(r.Deck);
    case TRunFault::Refused: {
        QString text = QStringLiteral("nec2c отверг модель: %1").arg(r.Message);
        // The card is added only when one was found, and its line only when it is above zero;
        // otherwise the bracket closes after the card alone.
        if (!r.Card.isEmpty())
            text += QStringLiteral(" (карта «%1»").arg(r.Card) +
                    (r.CardLine > 0 ? QStringLiteral(", строка %1)").arg(r.CardLine) : QStringLiteral(")"));
        return text;
    }
    case TRunFault::Crashed:
        return QStringLiteral("nec2c завершился аварийно");
    case TRunFault::TimedOut:
        return QStringLiteral("nec2c не закончил расчёт за отведённое время и остановлен");
    case TRunFault::Unreadable:
        return QStringLiteral("Вывод nec2c не удалось прочитать");
    case TRunFault::Cancelled:
        return QStringLiteral("Расчёт NEC отменён");
    case TRunFault::Singular:
        return QStringLiteral("Токи точек питания не дают матрицы: точки питания связаны накоротко");
    }
    // Reached only for a value outside the enum's named ones.
    return {};
}

QString RunFaultTextEn(const TRunResult& r)
{
    switch (r.Fault) {
    case TRunFault::None:
        return {};
    case TRunFault::EngineMissing:
        return QStringLiteral("nec2c not found: install the package nec2c");
    case TRunFault::DeckFault:
        return DeckFaultTextEn(r.Deck);
    case TRunFault::Refused: {
        QString text = QStringLiteral("nec2c refused the deck: %1").arg(r.Message);
        if (!r.Card.isEmpty())
            text += QStringLiteral(" (card '%1'").arg(r.Card) +
                    (r.CardLine > 0 ? QStringLiteral(", line %1)").arg(r.CardLine) : QStringLiteral(")"));
        return text;
    }
    case TRunFault::Crashed:
        return QStringLiteral("nec2c crashed");
    case TRunFault::TimedOut:
        return QStringLiteral("nec2c did not finish within the time limit and was stopped");
    case TRunFault::Unreadable:
        return QStringLiteral("nec2c's output could not be read");
    case TRunFault::Cancelled:
        return QStringLiteral("NEC run cancelled");
    case TRunFault::Singular:
        return QStringLiteral("the feed currents give no matrix: feeds are tied together");
    }
    return {};
}

// Every occurrence of the title counts, including one whose table is not yet fully written.
int CountRuns(const QString& output) { return static_cast<int>(output.count(TableTitle)); }

// Takes every table in order. One bad row, or a table whose row count differs from feeds, empties
// the whole result with Ok false. Output with no table at all gives Ok with no runs.
TFeedCurrents ReadFeedCurrents(const QString& output, size_t feeds)
{
    TFeedCurrents out;
    const QStringList lines = Lines(output);
    static const QRegularExpression apart(QStringLiteral("\\s+"));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!lines[n].contains(TableTitle))
            continue;
        // Two lines of headings, then one line a source up to a blank one.
        std::vector<TComplexD> run;
        // Rows start three lines below the title and end at the first blank line or at the end of
        // the output.
        for (qsizetype k = n + 3; k < lines.size() && !lines[k].trimmed().isEmpty(); ++k) {
            const QStringList f = lines[k].split(apart, Qt::SkipEmptyParts);
            bool okR = false, okI = false;
            // The fifth and sixth fields are the current's real and imaginary parts; a row of
            // fewer than six fields fails because its ok flags stay false.
            const double re = f.size() >= 6 ? f[4].toDouble(&okR) : 0.0;
            const double im = f.size() >= 6 ? f[5].toDouble(&okI) : 0.0;
            if (!okR || !okI || !std::isfinite(re) || !std::isfinite(im))
                return {};
            run.emplace_back(re, im);
        }
        if (run.size() != feeds)
            return {};
        out.Runs.push_back(std::move(run));
    }
    out.Ok = true;
    return out;
}

TMatrix MatrixFromCurrents(const std::vector<std::vector<TComplexD>>& currentsByRun)
{
    const size_t n = currentsByRun.size();
    // Z I = V, so Z = V I^-1: invert I (I[i][j], feed i, run j) by
    // Gauss-Jordan with partial pivoting in long double.
    std::vector<std::vector<TComplexL>> a(n, std::vector<TComplexL>(2 * n));
    // a is the augmented [I | 1]. Row i holds feed i's currents across the runs, which transposes
    // the run-first input.
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            // A run whose length differs from the run count fails the whole matrix.
            if (currentsByRun[j].size() != n)
                return {};
            a[i][j] = TComplexL(currentsByRun[j][i].real(), currentsByRun[j][i].imag());
        }
        a[i][n + i] = 1.0L;
    }
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                pivot = r;
        // The test is against exactly zero.
        if (std::abs(a[pivot][c]) == 0.0L)
            return {};
        std::swap(a[c], a[pivot]);
        const TComplexL p = a[c][c];
        // Row c is normalised, then column c is cleared in every other row, above and below; after
        // the last column the right half holds I^-1.
        for (TComplexL& v : a[c])
            v /= p;
        for (size_t r = 0; r < n; ++r) {
            if (r == c)
                continue;
            const TComplexL m = a[r][c];
            for (size_t k = 0; k < 2 * n; ++k)
                a[r][k] -= m * a[c][k];
        }
    }
    // V[i][k] is the voltage at feed i in run k: 1 V on the fed feed, QuietVolts elsewhere. With
    // two feeds, V = [[1, 1e-6], [1e-6, 1]].
    auto volts = [](size_t i, size_t j) { return i == j ? 1.0L : static_cast<long double>(QuietVolts); };
    std::vector<std::vector<TComplexL>> z(n, std::vector<TComplexL>(n));
    // z = V times I^-1, where a[k][n + j] is (I^-1)[k][j].
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            for (size_t k = 0; k < n; ++k)
                z[i][j] += volts(i, k) * a[k][n + j];
    TMatrix out(n, std::vector<TComplexD>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            // Averaging makes Z symmetric and leaves the diagonal as it was: 50+2j and 52+0j
            // become 51+1j.
            const TComplexL m = (z[i][j] + z[j][i]) / 2.0L;
            out[i][j] = TComplexD(static_cast<double>(m.real()), static_cast<double>(m.imag()));
        }
    return out;
}

TRunResult ReadRunOutput(const QString& output, const TDeck& deck, const std::vector<double>& frequenciesMHz,
                         bool exitedNormally)
{
    TRunResult r;
    if (!exitedNormally) {
        ReadRefusal(output, deck, r);
        // A nonzero exit with any non-blank line reads as Refused; only empty output reads as
        // Crashed.
        r.Fault = r.Message.isEmpty() ? TRunFault::Crashed : TRunFault::Refused;
        return r;
    }
    const size_t n = deck.Feeds.size();
    const TFeedCurrents currents = ReadFeedCurrents(output, n);
    // N tables per frequency are expected, in the order RunDeckText wrote them; any other count,
    // zero included, is Unreadable.
    if (!currents.Ok || currents.Runs.size() != n * frequenciesMHz.size()) {
        r.Fault = TRunFault::Unreadable;
        return r;
    }
    for (size_t f = 0; f < frequenciesMHz.size(); ++f) {
        // Frequency f owns runs f*N through (f+1)*N - 1, so N = 3 and f = 1 take runs 3, 4 and 5.
        const std::vector<std::vector<TComplexD>> runs(currents.Runs.begin() + static_cast<std::ptrdiff_t>(f * n),
                                                       currents.Runs.begin() + static_cast<std::ptrdiff_t>((f + 1) * n));
        TMatrix z = MatrixFromCurrents(runs);
        // One singular frequency drops every matrix, so a result is either complete or empty.
        if (z.empty()) {
            r.Fault = TRunFault::Singular;
            r.Matrices.clear();
            return r;
        }
        r.Matrices.push_back({frequenciesMHz[f], std::move(z)});
    }
    return r;
}

QString FindEngine(const QString& engine)
{
    // A name with a slash is a path and must be an executable file; any other name is searched on
    // PATH, giving empty when not found.
    if (engine.contains(QLatin1Char('/'))) {
        const QFileInfo info(engine);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(engine);
}

namespace {

// The deck written into a fresh folder; a fault when the deck did not read
// or the engine is missing.
struct TPrepared {
    // Early holds a fault that ends the run before the engine starts; None means the input file
    // was written.
    TRunResult Early;
    QString Engine, Input, Output;
};

// A deck fault is checked first, then the engine, then the writing; a failed write reports Crashed
// with the file's error text.
TPrepared Prepare(const TRunRequest& request, const QTemporaryDir& dir)
{
    TPrepared p;
    if (!request.Deck.Ok()) {
        p.Early.Fault = TRunFault::DeckFault;
        p.Early.Deck = request.Deck;
        return p;
    }
    p.Engine = FindEngine(request.Engine);
    if (p.Engine.isEmpty()) {
        p.Early.Fault = TRunFault::EngineMissing;
        return p;
    }
    p.Input = dir.filePath(QStringLiteral("run.nec"));
    p.Output = dir.filePath(QStringLiteral("run.out"));
    QFile file(p.Input);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(RunDeckText(request.Deck, request.FrequenciesMHz).toLatin1()) < 0) {
        p.Early.Fault = TRunFault::Crashed;
        p.Early.Message = file.errorString();
    }
    return p;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    // A missing or unopenable output reads as empty text, which holds no tables.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

TRunResult Outcome(const QProcess& process, const TPrepared& p, const TRunRequest& request)
{
    // On a crash exit the output is not read; otherwise exit code 0 chooses between reading tables
    // and reading a refusal.
    if (process.exitStatus() == QProcess::CrashExit) {
        TRunResult r;
        r.Fault = TRunFault::Crashed;
        return r;
    }
    return ReadRunOutput(ReadText(p.Output), request.Deck, request.FrequenciesMHz, process.exitCode() == 0);
}

} // namespace

TRunResult RunBlocking(const TRunRequest& request)
{
    // The folder lives for the whole call, so its files last until the output is read and are
    // removed on return.
    QTemporaryDir dir;
    const TPrepared p = Prepare(request, dir);
    if (p.Early.Fault != TRunFault::None)
        return p.Early;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(p.Engine, {QStringLiteral("-i"), p.Input, QStringLiteral("-o"), p.Output});
    if (!process.waitForStarted()) {
        TRunResult r;
        r.Fault = TRunFault::Crashed;
        return r;
    }
    // On the time limit the engine is killed and waited for before TimedOut returns, so it does
    // not outlive the call.
    if (!process.waitForFinished(request.TimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        TRunResult r;
        r.Fault = TRunFault::TimedOut;
        return r;
    }
    return Outcome(process, p, request);
}

TNecRun::TNecRun(QObject* parent) : QObject(parent) {}

TNecRun::~TNecRun()
{
    if (m_process) {
        // Disconnecting first keeps the kill's finished signal from reaching Finish during
        // destruction.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished();
    }
}

// True from launch until Finish clears the process; an early fault never sets it, so Running is
// false while its Finished is still queued.
bool TNecRun::Running() const { return m_process != nullptr; }

void TNecRun::Start(const TRunRequest& request)
{
    // A Start while a run is going is ignored.
    if (m_process)
        return;
    m_request = request;
    // A fresh folder for each run; one left behind by an early fault is replaced here.
    m_dir = std::make_unique<QTemporaryDir>();
    const TPrepared p = Prepare(request, *m_dir);
    if (p.Early.Fault != TRunFault::None) {
        // Reported from the event loop, as every other end is.
        QTimer::singleShot(0, this, [this, r = p.Early] { emit Finished(r); });
        return;
    }
    m_process = new QProcess(this);
    m_process->setWorkingDirectory(m_dir->path());
    m_poll = new QTimer(this);
    // Every 100 ms Poll rereads the output and emits Progress when the table count has changed.
    m_poll->setInterval(100);
    connect(m_poll, &QTimer::timeout, this, &TNecRun::Poll);
    m_limit = new QTimer(this);
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] {
        TRunResult r;
        r.Fault = TRunFault::TimedOut;
        Finish(r);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Only a failure to start ends the run here; other errors are left to the finished handler
        // or the time limit.
        if (e == QProcess::FailedToStart) {
            TRunResult r;
            r.Fault = TRunFault::Crashed;
            Finish(r);
        }
    });
    connect(m_process, &QProcess::finished, this, [this, p] {
        // Poll runs first, so the final count is reported before Finished.
        Poll();
        Finish(Outcome(*m_process, p, m_request));
    });
    // The total is feeds times frequencies, one table a run: 4 feeds at 3 frequencies give 12.
    emit Progress(0, static_cast<int>(request.Deck.Feeds.size() * request.FrequenciesMHz.size()));
    m_process->start(p.Engine, {QStringLiteral("-i"), p.Input, QStringLiteral("-o"), p.Output});
    m_poll->start();
    m_limit->start(request.TimeLimitMs);
}

void TNecRun::Cancel()
{
    // With no run going, Cancel emits nothing.
    if (!m_process)
        return;
    TRunResult r;
    r.Fault = TRunFault::Cancelled;
    Finish(r);
}

void TNecRun::Poll()
{
    if (!m_dir)
        return;
    const int done = CountRuns(ReadText(m_dir->filePath(QStringLiteral("run.out"))));
    if (done != m_reported) {
        m_reported = done;
        emit Progress(done, static_cast<int>(m_request.Deck.Feeds.size() * m_request.FrequenciesMHz.size()));
    }
}

void TNecRun::Finish(TRunResult result)
{
    // The guard lets only the first of finished, the time limit, FailedToStart or Cancel end a
    // run; later calls return here.
    if (!m_process)
        return;
    QProcess* process = m_process;
    // m_process is cleared and disconnected before the kill, so the kill's own finished signal
    // cannot enter again.
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
    }
    // deleteLater, because Finish can run inside one of the process's own signal handlers.
    process->deleteLater();
    delete m_poll;
    delete m_limit;
    m_poll = m_limit = nullptr;
    // Resetting to -1 makes the next run's first Poll emit Progress even for a count of 0.
    m_reported = -1;
    // The folder and its files go only after the engine has stopped and its output has been read.
    m_dir.reset();
    // Emitted after all state is cleared, so a handler may call Start again.
    emit Finished(result);
}

} // namespace Duna::Nec
