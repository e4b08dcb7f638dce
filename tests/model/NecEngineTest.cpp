// The NEC-2 engine run as a process: the layout's matrix against nec2c's
// published figures, a user's deck with named feeds against the layout's
// own deck, and one message for each way a run can fail (a fake engine
// stands in for the crash, the hang and the garbage).
#include "nec/NecLayout.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Duna;
using namespace Duna::Nec;

namespace {

// Tests that need the real engine skip unless FindEngine returns a non-empty path for nec2c.
bool HaveEngine() { return !FindEngine(QStringLiteral("nec2c")).isEmpty(); }

// The macro expands to an unbraced if followed by GTEST_SKIP, which returns from the test body. It
// must therefore stand as a whole statement at the top of a test, closed by the caller's
// semicolon.
#define NEED_ENGINE()                                                                                                \
    if (!HaveEngine())                                                                                               \
    GTEST_SKIP() << "nec2c is not installed"

// Quarter-wave monopoles of 1 mm wire at 3.55 MHz over perfect ground,
// placed in wavelengths.
Design::TGeometrySettings Monopoles(const std::vector<std::pair<const char*, const char*>>& places)
{
    Design::TGeometrySettings g;
    g.Present = true;
    g.InWavelengths = true;
    g.WireRadiusMm = QStringLiteral("1");
    g.Count = static_cast<int>(places.size());
    // Elements are filled from row 1, so places[0] lands in row 1 and places[1] in row 2. Count
    // equals the number of places, so no other row is in use.
    for (size_t k = 0; k < places.size(); ++k)
        g.Elements[k + 1] = {QString::fromLatin1(places[k].first), QString::fromLatin1(places[k].second),
                             QStringLiteral("0")};
    return g;
}

// The ground losses are added to the result after the engine has run. In the sweep test this makes
// a typed loss show up as a pure addition to the engine's matrix.
TRunResult RunLayout(const Design::TGeometrySettings& g, std::vector<double> mhz = {3.55})
{
    const TLayoutDeck deck = DeckOfLayout(g, QStringLiteral("3.55"), '.');
    // This is EXPECT and not ASSERT because gtest's ASSERT macros return void and cannot be used
    // in a function that returns a value.
    EXPECT_TRUE(deck.Ok());
    TRunResult r = RunBlocking({deck.Deck, std::move(mhz)});
    AddGroundLosses(r, deck.Layout);
    return r;
}

// Real and imaginary parts are checked separately against the same absolute tolerance, so each
// part may be off by up to the tolerance.
void ExpectNear(const TComplexD& got, TComplexD want, double tolerance, const char* what)
{
    EXPECT_NEAR(got.real(), want.real(), tolerance) << what;
    EXPECT_NEAR(got.imag(), want.imag(), tolerance) << what;
}

struct TReferenceCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Places;
    int I, J;
    TComplexD Z;
};

// nec2c's own figures for 21 segments a wire.
const TReferenceCase ReferenceCases[] = {
    {"one monopole", {{"0", "0"}}, 0, 0, {38.93, 22.32}},
    {"pair, self", {{"0", "0"}, {"0.25", "0"}}, 0, 0, {38.468, 22.167}},
    {"pair, mutual", {{"0", "0"}, {"0.25", "0"}}, 0, 1, {20.865, -16.190}},
    {"four-square, self", {{"0", "0"}, {"0.25", "0"}, {"0", "0.25"}, {"0.25", "0.25"}}, 3, 3, {37.816, 22.286}},
    {"four-square, side", {{"0", "0"}, {"0.25", "0"}, {"0", "0.25"}, {"0.25", "0.25"}}, 1, 3, {20.111, -15.963}},
    {"four-square, diagonal", {{"0", "0"}, {"0.25", "0"}, {"0", "0.25"}, {"0.25", "0.25"}}, 0, 3, {6.854, -20.679}},
};

TEST(NecEngine, LayoutMatrixMatchesTheEnginesReferenceFigures)
{
    NEED_ENGINE();
    for (const TReferenceCase& c : ReferenceCases) {
        SCOPED_TRACE(c.Name);
        const TRunResult r = RunLayout(Monopoles(c.Places));
        ASSERT_TRUE(r.Ok()) << RunFaultTextEn(r).toStdString();
        // One frequency is requested, so exactly one matrix comes back.
        ASSERT_EQ(r.Matrices.size(), 1u);
        const TMatrix& z = r.Matrices[0].Z;
        // Each part may be off by up to 0.05 ohm; for example, 38.97 against 38.93 passes.
        ExpectNear(z[c.I][c.J], c.Z, 0.05, "Z");
        EXPECT_EQ(z[c.I][c.J], z[c.J][c.I]);
    }
}

TEST(NecEngine, SweepGivesAMatrixPerFrequencyAndGroundLossOnTheDiagonal)
{
    NEED_ENGINE();
    Design::TGeometrySettings g = Monopoles({{"0", "0"}, {"0.25", "0"}});
    const TRunResult lossless = RunLayout(g, {3.5, 3.55, 3.6});
    g.Elements[2].GroundLoss = QStringLiteral("10");
    const TRunResult lossy = RunLayout(g, {3.5, 3.55, 3.6});
    ASSERT_TRUE(lossless.Ok() && lossy.Ok());
    ASSERT_EQ(lossless.Matrices.size(), 3u);
    // Matrices come back in the order the frequencies were asked for, so index 2 is 3.6 MHz.
    EXPECT_DOUBLE_EQ(lossless.Matrices[2].FrequencyMHz, 3.6);
    // Only 3.55 MHz is the reference; the others move with frequency.
    ExpectNear(lossless.Matrices[1].Z[0][0], {38.468, 22.167}, 0.05, "3.55 MHz");
    // The reactance must rise by more than 5 ohms from 3.5 to 3.6 MHz, which shows each matrix is
    // computed at its own frequency.
    EXPECT_GT(lossless.Matrices[2].Z[0][0].imag(), lossless.Matrices[0].Z[0][0].imag() + 5.0);
    // Only element 2 has a loss of 10, and the difference on its diagonal must be exactly 10+0j
    // within 1e-9.
    ExpectNear(lossy.Matrices[1].Z[1][1] - lossless.Matrices[1].Z[1][1], {10.0, 0.0}, 1e-9, "loss on Z22");
    ExpectNear(lossy.Matrices[1].Z[0][0], lossless.Matrices[1].Z[0][0], 1e-9, "Z11 untouched");
    ExpectNear(lossy.Matrices[1].Z[0][1], lossless.Matrices[1].Z[0][1], 1e-9, "Z12 untouched");
}

// Two quarter-wave wires in fixed columns, tags 5 and 7, 21 segments, with
// its own source, frequency and pattern cards that the program replaces.
const char* UserDeck = "CM two verticals, fixed columns\n"
                       "CE\n"
                       "GW    5   21      0.000     0.000     0.000     0.000     0.000 21.112144   0.00100\n"
                       "GW    7   21 21.1121443     0.000     0.000 21.112144     0.000 21.112144   0.00100\n"
                       "GE    1\n"
                       "GN    1\n"
                       "EX    0    5   11    0       1.0\n"
                       "FR    0    1    0    0      7.10\n"
                       "RP    0   91    1 1000       0.0       0.0       1.0       1.0\n"
                       "EN\n";

TEST(NecEngine, UserDeckWithNamedFeedsGivesTheLayoutsMatrix)
{
    NEED_ENGINE();
    // The feeds name tag 5 segment 1 and tag 7 segment 1. Their order must match the layout's
    // element order, because the matrices are compared entry by entry.
    const TDeck deck = ReadDeck(QString::fromLatin1(UserDeck), {{5, 1}, {7, 1}});
    ASSERT_TRUE(deck.Ok()) << DeckFaultTextEn(deck).toStdString();
    EXPECT_EQ(deck.Sources, (std::vector<TFeed>{{5, 11}})); // the deck's own, listed
    // The frequency comes from the request (3.55 MHz), not from the deck's own FR card at 7.10.
    const TRunResult user = RunBlocking({deck, {3.55}});
    const TRunResult layout = RunLayout(Monopoles({{"0", "0"}, {"0.25", "0"}}));
    ASSERT_TRUE(user.Ok()) << RunFaultTextEn(user).toStdString();
    ASSERT_TRUE(layout.Ok());
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            ExpectNear(user.Matrices[0].Z[i][j], layout.Matrices[0].Z[i][j], 0.01, "Z");
}

// A fake engine: a shell script taking nec2c's arguments (-i IN -o OUT).
QString FakeEngine(const QTemporaryDir& dir, const char* body)
{
    const QString path = dir.filePath(QStringLiteral("fake-nec2c"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The script takes nec2c's arguments -i IN -o OUT, so $4 is the output path and the body
    // writes to it through $out.
    f.write(QByteArray("#!/bin/sh\nout=\"$4\"\n") + body + "\n");
    f.close();
    // Without ExeOwner the script could not be started, and the case would report a failure other
    // than the one under test.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Feeds are used only when Deck is given. If both Script and Engine are set, Engine wins because
// it is assigned last.
struct TErrorCase {
    const char* Name;
    const char* Deck;     // nullptr: the layout's pair
    const char* Script;   // nullptr: the real engine
    const char* Engine;   // a path instead of either
    std::vector<TFeed> Feeds;
    TRunFault Fault;
    const char* English;  // the message, or its start
    const char* Russian;
};

// The deck has two wires, tags 1 and 2, each of 21 segments. This is why segment 22 of tag 2, and
// any segment of tag 3, names nothing.
const char* PairDeck = "CM\nCE\nGW 1 21 0 0 0 0 0 21.112 0.001\nGW 2 21 21.112 0 0 21.112 0 21.112 0.001\nGE 1\nGN 1\n";

const TErrorCase ErrorCases[] = {
    {"engine missing", nullptr, nullptr, "/nonexistent/nec2c", {}, TRunFault::EngineMissing,
     "nec2c not found: install the package nec2c", "Программа nec2c не найдена: установите пакет nec2c"},
    {"deck refused, the card's line",
     "CM\nCE\nGW 1 21 0 0 0 0 0 21.112 0.001\nGE 1\nGN 1\nTL 9 1 1 1 50 0\nEX 0 1 1 0 1 0\nEN\n", nullptr, nullptr,
     {}, TRunFault::Refused, "nec2c refused the deck: NO SEGMENT HAS AN ITAG OF 9 (card 'TL 9 1 1 1",
     "nec2c отверг модель: NO SEGMENT HAS AN ITAG OF 9 (карта «TL 9 1 1 1"},
    {"feed names no segment", PairDeck, nullptr, nullptr, {{1, 1}, {2, 22}}, TRunFault::DeckFault,
     "the feed of element 2 (tag 2, segment 22) names no segment of the deck",
     "Точка питания элемента 2 (провод 2, сегмент 22) не указывает ни на один сегмент"},
    {"feed names no tag", PairDeck, nullptr, nullptr, {{3, 1}}, TRunFault::DeckFault,
     "the feed of element 1 (tag 3, segment 1) names no segment of the deck",
     "Точка питания элемента 1 (провод 3, сегмент 1) не указывает ни на один сегмент"},
    {"crash", nullptr, "kill -SEGV $$", nullptr, {}, TRunFault::Crashed, "nec2c crashed",
     "nec2c завершился аварийно"},
    {"hang", nullptr, "exec sleep 60", nullptr, {}, TRunFault::TimedOut,
     "nec2c did not finish within the time limit and was stopped",
     "nec2c не закончил расчёт за отведённое время и остановлен"},
    {"garbage", nullptr, "echo 'ANTENNA INPUT PARAMETERS' > \"$out\"; echo x >> \"$out\"; echo '1 1 a b' >> \"$out\"",
     nullptr, {}, TRunFault::Unreadable, "nec2c's output could not be read", "Вывод nec2c не удалось прочитать"},
    {"no output at all", nullptr, "exit 0", nullptr, {}, TRunFault::Unreadable, "nec2c's output could not be read",
     "Вывод nec2c не удалось прочитать"},
};

TEST(NecEngine, EachFailureHasItsMessage)
{
    for (const TErrorCase& c : ErrorCases) {
        SCOPED_TRACE(c.Name);
        // Cases that need the real engine are passed over with continue rather than GTEST_SKIP,
        // which would end the whole test and drop the fake-engine cases as well.
        if (!c.Script && !c.Engine && !HaveEngine())
            continue;
        // Each case gets its own temporary directory for the fake script, removed when the
        // iteration ends.
        QTemporaryDir dir;
        TRunRequest request;
        request.FrequenciesMHz = {3.55};
        // A feed that names no segment comes back from ReadDeck and surfaces as the run's
        // DeckFault.
        request.Deck = c.Deck ? ReadDeck(QString::fromUtf8(c.Deck), c.Feeds)
                              : DeckOfLayout(Monopoles({{"0", "0"}, {"0.25", "0"}}), QStringLiteral("3.55"), '.').Deck;
        if (c.Script)
            request.Engine = FakeEngine(dir, c.Script);
        if (c.Engine)
            request.Engine = QString::fromLatin1(c.Engine);
        // The hang ends by the runner's limit, made short here.
        request.TimeLimitMs = 500;
        const TRunResult r = RunBlocking(request);
        EXPECT_EQ(r.Fault, c.Fault);
        // Every failure must leave no matrices, including a fake engine that wrote a partial
        // table.
        EXPECT_TRUE(r.Matrices.empty());
        // Only the start of each message is compared, so a refused card's quoted text may run on
        // past the prefix.
        EXPECT_TRUE(RunFaultTextEn(r).startsWith(QString::fromUtf8(c.English))) << RunFaultTextEn(r).toStdString();
        EXPECT_TRUE(RunFaultTextRu(r).startsWith(QString::fromUtf8(c.Russian))) << RunFaultTextRu(r).toStdString();
    }
}

TEST(NecEngine, RefusedCardNamesItsLineInTheUsersDeck)
{
    NEED_ENGINE();
    const TDeck deck =
        ReadDeck(QStringLiteral("CM\nCE\nGW 1 21 0 0 0 0 0 21.112 0.001\nGE 1\nGN 1\n\nTL 9 1 1 1 50 0\nEN\n"), {{1, 1}});
    const TRunResult r = RunBlocking({deck, {3.55}});
    ASSERT_EQ(r.Fault, TRunFault::Refused);
    EXPECT_EQ(r.CardLine, 7);
    EXPECT_TRUE(RunFaultTextEn(r).endsWith(QStringLiteral(", line 7)"))) << RunFaultTextEn(r).toStdString();
}

// The background run: progress while it runs, and a cancel that ends it at
// once with its own result. The fake engine writes one run's table and
// then hangs, so the cancel meets a running process.
TEST(NecEngine, BackgroundRunReportsProgressAndCancels)
{
    // QCoreApplication keeps a reference to argc, so argc must outlive the app, which it does
    // within this test.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // An application is made only if none exists yet, and the unique_ptr destroys it when the test
    // ends.
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTemporaryDir dir;
    TRunRequest request;
    request.Deck = DeckOfLayout(Monopoles({{"0", "0"}, {"0.25", "0"}}), QStringLiteral("3.55"), '.').Deck;
    request.FrequenciesMHz = {3.55};
    // Because of exec, sleep replaces the shell, so stopping the process stops the sleep itself.
    request.Engine = FakeEngine(dir, "echo 'ANTENNA INPUT PARAMETERS' > \"$out\"; exec sleep 60");
    request.TimeLimitMs = 20000; // a cancel that never comes fails here, not by hanging
    TNecRun run;
    std::vector<std::pair<int, int>> progress;
    std::optional<TRunResult> result;
    QEventLoop loop;
    // The cancel is issued from inside the first progress report after the table, while the
    // process is still running.
    QObject::connect(&run, &TNecRun::Progress, [&](int done, int total) {
        progress.emplace_back(done, total);
        if (done == 1)
            run.Cancel();
    });
    // loop.exec below blocks until Finished delivers the result and quits the loop.
    QObject::connect(&run, &TNecRun::Finished, [&](const TRunResult& r) {
        result = r;
        loop.quit();
    });
    run.Start(request);
    // Start returns before the run ends, so the run is still in progress before the event loop has
    // turned once.
    EXPECT_TRUE(run.Running());
    loop.exec();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Fault, TRunFault::Cancelled);
    EXPECT_FALSE(run.Running());
    // No progress arrives after the cancel: only the reports at 0 and 1 of 2.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}

} // namespace
