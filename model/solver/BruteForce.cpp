// All solutions written straight from their definitions: the deviation of
// every position of every compared row for every reference position, runs
// found by walking the circle, continuity checked position by position. Slow
// (the square of the positions per compared row) and plain on purpose: the
// fast solver is checked against it.
#include "solver/Solver.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <tuple>

namespace Duna::Solver {

namespace {

struct TBruteRun {
    std::vector<int> Members; // in circle order
    int Best = 0;
    double BestD = 0.0;
};

// The runs of one compared row at one reference position, and for every
// position the run holding it (-1: none).
struct TRowRuns {
    std::vector<TBruteRun> Runs;
    std::vector<int> RunOf;
};

TRowRuns RunsAt(const TComplex& ref, TCircle row)
{
    const int n = static_cast<int>(row.size());
    std::vector<double> d(n);
    std::vector<bool> member(n);
    for (int k = 0; k < n; ++k) {
        d[k] = VoltageDeviation(ref, row[k]);
        member[k] = d[k] <= WorstTolerance;
    }
    TRowRuns out;
    out.RunOf.assign(n, -1);
    const int gap = static_cast<int>(std::find(member.begin(), member.end(), false) - member.begin());
    if (gap == n) {
        // Every position: one run round the whole circle.
        TBruteRun all;
        for (int k = 0; k < n; ++k)
            all.Members.push_back(k);
        out.Runs.push_back(all);
    } else {
        // Walk once round from a position outside every run, so a run across
        // position 0 is met in one piece.
        bool inRun = false;
        for (int step = 1; step <= n; ++step) {
            const int k = (gap + step) % n;
            if (!member[k]) {
                inRun = false;
                continue;
            }
            if (!inRun)
                out.Runs.emplace_back();
            inRun = true;
            out.Runs.back().Members.push_back(k);
        }
    }
    for (std::size_t r = 0; r < out.Runs.size(); ++r) {
        TBruteRun& run = out.Runs[r];
        run.Best = run.Members.front();
        run.BestD = d[run.Best];
        for (const int k : run.Members) {
            out.RunOf[k] = static_cast<int>(r);
            if (d[k] < run.BestD || (d[k] == run.BestD && k < run.Best)) {
                run.Best = k;
                run.BestD = d[k];
            }
        }
    }
    return out;
}

// Whether run b of the next reference position continues run a: some
// position of b is at most one position (round the circle) from one of a.
bool Continues(const TRowRuns& at, int a, const TRowRuns& next, int b)
{
    const int n = static_cast<int>(at.RunOf.size());
    for (const int k : next.Runs[b].Members)
        for (int delta = -1; delta <= 1; ++delta)
            if (at.RunOf[((k + delta) % n + n) % n] == a)
                return true;
    return false;
}

struct TKey {
    double Quality;
    long long Total;
    std::vector<int> Positions;
};

bool Better(const TKey& a, const TKey& b)
{
    return std::tie(a.Quality, a.Total, a.Positions) < std::tie(b.Quality, b.Total, b.Positions);
}

// The runs of every compared row at one reference position, and the nodes
// there: every choice of one run per compared row.
struct TColumn {
    std::vector<TRowRuns> Rows;
    std::vector<std::vector<int>> Picks; // per node: the run of each row
    int FirstNode = 0;
};

int Find(std::vector<int>& parent, int x)
{
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

} // namespace

std::vector<TSolution> BruteForceOnCircle(const std::vector<TCircle>& rows)
{
    if (rows.size() < 2 || rows.size() > 4 || rows[0].empty())
        return {};
    const int n = static_cast<int>(rows[0].size());
    for (const TCircle& r : rows)
        if (static_cast<int>(r.size()) != n)
            return {};
    const std::size_t compared = rows.size() - 1;

    std::vector<TKey> keys; // per node
    std::vector<int> parent;
    auto join = [&](const TColumn& at, const TColumn& next) {
        for (std::size_t a = 0; a < at.Picks.size(); ++a) {
            for (std::size_t b = 0; b < next.Picks.size(); ++b) {
                bool all = true;
                for (std::size_t s = 0; s < compared && all; ++s)
                    all = Continues(at.Rows[s], at.Picks[a][s], next.Rows[s], next.Picks[b][s]);
                if (all)
                    parent[Find(parent, at.FirstNode + static_cast<int>(a))] =
                        Find(parent, next.FirstNode + static_cast<int>(b));
            }
        }
    };

    // Only the first column (for the step from the last position back to 0)
    // and the previous one are kept.
    TColumn first, previous;
    for (int i = 0; i < n; ++i) {
        TColumn column;
        column.FirstNode = static_cast<int>(keys.size());
        bool any = true;
        for (std::size_t s = 0; s < compared; ++s) {
            column.Rows.push_back(RunsAt(rows[0][i], rows[s + 1]));
            any = any && !column.Rows[s].Runs.empty();
        }
        std::vector<int> pick(compared, 0);
        while (any) {
            column.Picks.push_back(pick);
            TKey key{0.0, i, {i}};
            for (std::size_t s = 0; s < compared; ++s) {
                const TBruteRun& run = column.Rows[s].Runs[pick[s]];
                key.Quality = std::max(key.Quality, run.BestD);
                key.Positions.push_back(run.Best);
                key.Total += run.Best;
            }
            parent.push_back(static_cast<int>(keys.size()));
            keys.push_back(key);
            std::size_t s = 0;
            while (s < compared && ++pick[s] == static_cast<int>(column.Rows[s].Runs.size())) {
                pick[s] = 0;
                ++s;
            }
            any = s < compared;
        }
        if (i > 0)
            join(previous, column);
        if (i == 0)
            first = column;
        previous = std::move(column);
    }
    join(previous, n == 1 ? previous : first);

    std::vector<int> bestOf(keys.size(), -1);
    for (std::size_t v = 0; v < keys.size(); ++v) {
        const int root = Find(parent, static_cast<int>(v));
        if (bestOf[root] < 0 || Better(keys[v], keys[bestOf[root]]))
            bestOf[root] = static_cast<int>(v);
    }
    std::vector<TKey> best;
    for (std::size_t v = 0; v < keys.size(); ++v)
        if (bestOf[v] >= 0)
            best.push_back(keys[bestOf[v]]);
    std::sort(best.begin(), best.end(), Better);

    std::vector<TSolution> out;
    for (const TKey& k : best)
        out.push_back(TSolution{k.Quality, k.Positions});
    return out;
}

std::vector<TSolution> BruteForceSolveAll(const std::vector<const TProfileRow*>& profiles)
{
    std::vector<TCircle> rows;
    for (const TProfileRow* p : profiles) {
        if (p == nullptr)
            return {};
        rows.push_back(CircleOf(*p));
    }
    return BruteForceOnCircle(rows);
}

} // namespace Duna::Solver
