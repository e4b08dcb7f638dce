// The fast solver. For one reference value and one compared row, the
// positions within the tolerance and the best position of each run are found
// in a tree of bounding boxes over the row's whole circle, in double
// precision with a safe margin: boxes wholly outside the tolerance are
// dismissed, boxes wholly inside are taken without evaluating a single
// position, and only positions in the thin band of the margin are decided
// by the exact extended-precision deviation. The best position of a run is
// found by branch and bound on a lower bound of the deviation over a box;
// every candidate that might win is evaluated exactly. The work per
// reference position is thus about the number of run ends and tree levels,
// not the number of positions in the runs.
//
// The margin argument needs every value in the normal double range; values
// outside it (never met with real lines) go to the brute-force solver.
#include "solver/Solver.h"

#include "search/ProfilePositions.h"

#include "search/BoxTree.h"
#include "search/SearchEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <tuple>

namespace Duna::Solver {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
using Search::BuildBoxLevels;
using Search::LeafSize;
using Search::SafeEntry;
using Search::TBox;

// What one part of a candidate must satisfy for one reference value.
struct TPartBound {
    bool ZeroOnly = false; // the reference has magnitude 0: only an exact 0
    double Centre = 0.0;   // the reference part (0 under the zero-part rule)
    double Scale = 1.0;    // what the deviation is relative to
    // Every candidate part within the tolerance lies in [OuterLo, OuterHi];
    // every one in [InnerLo, InnerHi] is within it.
    double OuterLo = 0.0, OuterHi = 0.0, InnerLo = 0.0, InnerHi = 0.0;

    TPartBound(long double ref, long double refModulus)
    {
        if (ref != 0.0L) {
            Centre = static_cast<double>(ref);
            Scale = std::fabs(Centre);
        } else if (refModulus != 0.0L) {
            Scale = std::fabs(static_cast<double>(refModulus));
        } else {
            ZeroOnly = true;
            return;
        }
        // Rounding of the exact test and of the doubles is a few units of
        // 2^-53 relative; the margins are far wider.
        const double outer = WorstTolerance * Scale / 100.0 * (1.0 + 1e-12) + 1e-9 * Scale;
        const double inner = WorstTolerance * Scale / 100.0 * (1.0 - 1e-12) - 1e-9 * Scale;
        OuterLo = Centre - outer;
        OuterHi = Centre + outer;
        InnerLo = Centre - inner;
        InnerHi = Centre + inner;
    }

    bool Outside(double lo, double hi) const { return hi < OuterLo || lo > OuterHi; }
    bool Inside(double lo, double hi) const { return lo >= InnerLo && hi <= InnerHi; }

    // Never above the deviation of any part in [lo, hi].
    double LowerBound(double lo, double hi) const
    {
        if (ZeroOnly)
            return lo <= 0.0 && hi >= 0.0 ? 0.0 : Infinity;
        const double dist = lo > Centre ? lo - Centre : (hi < Centre ? Centre - hi : 0.0);
        const double slack = 1e-12 * (std::max(std::fabs(lo), std::fabs(hi)) + Scale);
        if (dist <= slack)
            return 0.0;
        return (dist - slack) * 100.0 / Scale * (1.0 - 1e-9);
    }
};

struct TQuery {
    const TComplex* Ref;
    TPartBound Re, Im;

    explicit TQuery(const TComplex& ref) : Ref(&ref), Re(ref.Re, ref.Modulus), Im(ref.Im, ref.Modulus) {}

    bool Outside(const TBox& b) const { return Re.Outside(b.LoRe, b.HiRe) || Im.Outside(b.LoIm, b.HiIm); }
    bool Inside(const TBox& b) const { return Re.Inside(b.LoRe, b.HiRe) && Im.Inside(b.LoIm, b.HiIm); }
    double LowerBound(const TBox& b) const
    {
        return std::max(Re.LowerBound(b.LoRe, b.HiRe), Im.LowerBound(b.LoIm, b.HiIm));
    }
};

struct TRun {
    int Start;  // first position in circle order
    int Length; // the whole circle: Length equals the circle's size
    int Best;
    double BestD;
};

// A tree of bounding boxes over one compared row's circle, leaves first.
class TCircleIndex {
public:
    explicit TCircleIndex(TCircle row) : Row(row), N(static_cast<int>(row.size()))
    {
        Points.resize(N);
        for (int j = 0; j < N; ++j)
            Points[j] = {static_cast<double>(row[j].Re), static_cast<double>(row[j].Re),
                         static_cast<double>(row[j].Im), static_cast<double>(row[j].Im)};
        Levels = BuildBoxLevels(N, [this](int j) { return Points[j]; });
    }

    // The runs of positions within the tolerance of the query's reference,
    // in position order, a run across position 0 joined into one; without
    // their best positions yet.
    void Runs(const TQuery& q, std::vector<TRun>& out) const
    {
        out.clear();
        Collect(static_cast<int>(Levels.size()) - 1, 0, q, out);
        if (out.size() > 1 && out.front().Start == 0) {
            TRun& last = out.back();
            if (last.Start + last.Length == N) {
                last.Length += out.front().Length;
                out.erase(out.begin());
            }
        }
    }

    // The position of smallest deviation in the run (the lower position on
    // a tie) and that deviation.
    void FindBest(const TQuery& q, TRun& run) const
    {
        run.Best = std::numeric_limits<int>::max();
        run.BestD = Infinity;
        const int top = static_cast<int>(Levels.size()) - 1;
        const int end = run.Start + run.Length;
        if (end <= N) {
            Descend(top, 0, run.Start, end - 1, q, run);
        } else {
            Descend(top, 0, run.Start, N - 1, q, run);
            Descend(top, 0, 0, end - N - 1, q, run);
        }
    }

private:
    int First(int level, std::size_t node) const { return static_cast<int>(node) * (LeafSize << level); }
    int Last(int level, std::size_t node) const { return std::min(First(level, node + 1), N) - 1; }

    static void Add(std::vector<TRun>& out, int first, int last)
    {
        if (!out.empty() && out.back().Start + out.back().Length == first)
            out.back().Length += last - first + 1;
        else
            out.push_back(TRun{first, last - first + 1, 0, 0.0});
    }

    void Collect(int level, std::size_t node, const TQuery& q, std::vector<TRun>& out) const
    {
        const TBox& box = Levels[level][node];
        if (q.Outside(box))
            return;
        if (q.Inside(box)) {
            Add(out, First(level, node), Last(level, node));
            return;
        }
        if (level == 0) {
            for (int j = First(0, node); j <= Last(0, node); ++j) {
                const TBox& p = Points[j];
                if (q.Outside(p))
                    continue;
                if (q.Inside(p) || VoltageDeviation(*q.Ref, Row[j]) <= WorstTolerance)
                    Add(out, j, j);
            }
            return;
        }
        Collect(level - 1, 2 * node, q, out);
        if (2 * node + 1 < Levels[level - 1].size())
            Collect(level - 1, 2 * node + 1, q, out);
    }

    // Branch and bound over the positions lo..hi, the child with the smaller
    // bound first; a box whose bound is above the best so far can hold
    // neither a better position nor an equal one.
    void Descend(int level, std::size_t node, int lo, int hi, const TQuery& q, TRun& run) const
    {
        if (Last(level, node) < lo || First(level, node) > hi)
            return;
        if (level == 0) {
            const int from = std::max(lo, First(0, node));
            const int to = std::min(hi, Last(0, node));
            for (int j = from; j <= to; ++j) {
                if (q.LowerBound(Points[j]) > run.BestD)
                    continue;
                const double d = VoltageDeviation(*q.Ref, Row[j]);
                if (d < run.BestD || (d == run.BestD && j < run.Best)) {
                    run.BestD = d;
                    run.Best = j;
                }
            }
            return;
        }
        const std::size_t left = 2 * node, right = 2 * node + 1;
        const bool hasRight = right < Levels[level - 1].size();
        const double lbLeft = q.LowerBound(Levels[level - 1][left]);
        const double lbRight = hasRight ? q.LowerBound(Levels[level - 1][right]) : Infinity;
        const bool rightFirst = lbRight < lbLeft;
        const std::size_t order[2] = {rightFirst ? right : left, rightFirst ? left : right};
        const double bound[2] = {rightFirst ? lbRight : lbLeft, rightFirst ? lbLeft : lbRight};
        for (int c = 0; c < 2; ++c) {
            if (order[c] == right && !hasRight)
                continue;
            if (bound[c] > run.BestD)
                continue;
            Descend(level - 1, order[c], lo, hi, q, run);
        }
    }

    TCircle Row;
    int N;
    std::vector<TBox> Points;
    std::vector<std::vector<TBox>> Levels;
};

// Whether run b continues run a on a circle of n positions: they overlap or
// lie next to each other.
bool Continues(const TRun& a, const TRun& b, int n)
{
    if (a.Length + 2 >= n || b.Length >= n)
        return true;
    // a widened by one position on each side.
    const int start = (a.Start - 1 + n) % n;
    const int length = a.Length + 2;
    return (b.Start - start + n) % n < length || (start - b.Start + n) % n < b.Length;
}

int Find(std::vector<int>& parent, int x)
{
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

struct TKey {
    double Quality;
    std::int64_t Total;
    std::array<int, RowCount> Positions;
};

bool Better(const TKey& a, const TKey& b)
{
    return std::tie(a.Quality, a.Total, a.Positions) < std::tie(b.Quality, b.Total, b.Positions);
}

// Whether the fast solver can take the rows: Unfit rows have no solution
// (too few or too many, of different sizes); values outside the normal
// double range go to the brute-force solver.
enum class TFit { Fast, OutsideDoubles, Unfit };

TFit FitOf(const std::vector<TCircle>& rows)
{
    if (rows.size() < 2 || rows.size() > RowCount || rows[0].empty())
        return TFit::Unfit;
    for (const TCircle& r : rows) {
        if (r.size() != rows[0].size())
            return TFit::Unfit;
        for (const TComplex& c : r)
            if (!SafeEntry(c))
                return TFit::OutsideDoubles;
    }
    return TFit::Fast;
}

// The runs of every compared row at every reference position, in one
// array: position i, row s holds runs [First[i*Compared+s],
// First[i*Compared+s+1]). A position where some row has none holds none
// for any row.
struct TRunTable {
    int Positions = 0;
    std::size_t Compared = 0;
    std::vector<TRun> Runs;
    std::vector<int> First;

    // The first run of row s at position i, and how many it has.
    std::pair<int, int> Of(int i, std::size_t s) const
    {
        const std::size_t at = static_cast<std::size_t>(i) * Compared + s;
        return {First[at], First[at + 1] - First[at]};
    }
};

// The runs of each compared row for the query's reference, into found;
// false as soon as a row has none. The row that failed last is asked
// first: order keeps the rows in the order to ask them.
bool EveryRowHasRuns(const std::vector<TCircleIndex>& index, const TQuery& q, std::vector<std::size_t>& order,
                     std::array<std::vector<TRun>, RowCount>& found)
{
    for (std::size_t o = 0; o < order.size(); ++o) {
        const std::size_t s = order[o];
        index[s].Runs(q, found[s]);
        if (found[s].empty()) {
            std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(o),
                        order.begin() + static_cast<std::ptrdiff_t>(o) + 1);
            return false;
        }
    }
    return true;
}

TRunTable FindRuns(const std::vector<TCircle>& rows)
{
    TRunTable t;
    t.Positions = static_cast<int>(rows[0].size());
    t.Compared = rows.size() - 1;
    const std::size_t compared = t.Compared;
    std::vector<TCircleIndex> index;
    index.reserve(compared);
    for (std::size_t s = 0; s < compared; ++s)
        index.emplace_back(rows[s + 1]);
    t.First.assign(static_cast<std::size_t>(t.Positions) * compared + 1, 0);
    std::vector<std::size_t> order(compared);
    std::iota(order.begin(), order.end(), 0);
    std::array<std::vector<TRun>, RowCount> found;
    for (int i = 0; i < t.Positions; ++i) {
        const TQuery q(rows[0][i]);
        const bool all = EveryRowHasRuns(index, q, order, found);
        for (std::size_t s = 0; s < compared; ++s) {
            if (all) {
                for (TRun& run : found[s]) {
                    index[s].FindBest(q, run);
                    t.Runs.push_back(run);
                }
            }
            t.First[static_cast<std::size_t>(i) * compared + s + 1] = static_cast<int>(t.Runs.size());
        }
    }
    return t;
}

// The nodes: at each reference position, every choice of one run per
// compared row, numbered with the first row's choice fastest. Position i
// holds nodes [result[i], result[i+1]).
std::vector<int> NumberNodes(const TRunTable& runs)
{
    std::vector<int> nodeFirst(static_cast<std::size_t>(runs.Positions) + 1, 0);
    for (int i = 0; i < runs.Positions; ++i) {
        std::int64_t count = 1;
        for (std::size_t s = 0; s < runs.Compared; ++s)
            count *= runs.Of(i, s).second;
        nodeFirst[i + 1] = nodeFirst[i] + static_cast<int>(count);
    }
    return nodeFirst;
}

using TRunPairs = std::array<std::vector<std::pair<int, int>>, RowCount>;

// Per compared row, the pairs of its runs at i and at next that continue
// each other; false when some row has none.
bool ContinuingPairs(const TRunTable& runs, int i, int next, TRunPairs& pairs)
{
    for (std::size_t s = 0; s < runs.Compared; ++s) {
        pairs[s].clear();
        const auto [fa, ca] = runs.Of(i, s);
        const auto [fb, cb] = runs.Of(next, s);
        for (int a = 0; a < ca; ++a)
            for (int b = 0; b < cb; ++b)
                if (Continues(runs.Runs[fa + a], runs.Runs[fb + b], runs.Positions))
                    pairs[s].emplace_back(a, b);
        if (pairs[s].empty())
            return false;
    }
    return true;
}

// Joins the node at i and the node at next of every combination of one
// continuing pair per row.
void JoinPairs(const TRunTable& runs, const std::vector<int>& nodeFirst, int i, int next, const TRunPairs& pairs,
               std::vector<int>& parent)
{
    std::array<std::size_t, RowCount> pick{};
    for (;;) {
        int from = 0, to = 0, strideFrom = 1, strideTo = 1;
        for (std::size_t s = 0; s < runs.Compared; ++s) {
            from += pairs[s][pick[s]].first * strideFrom;
            to += pairs[s][pick[s]].second * strideTo;
            strideFrom *= runs.Of(i, s).second;
            strideTo *= runs.Of(next, s).second;
        }
        const int ra = Find(parent, nodeFirst[i] + from);
        const int rb = Find(parent, nodeFirst[next] + to);
        if (ra != rb)
            parent[ra] = rb;
        std::size_t s = 0;
        while (s < runs.Compared && ++pick[s] == pairs[s].size()) {
            pick[s] = 0;
            ++s;
        }
        if (s == runs.Compared)
            return;
    }
}

// The solutions as sets of nodes: a node's root (by Find) names its
// solution. Edges go from each position to the next around the circle.
std::vector<int> JoinSolutions(const TRunTable& runs, const std::vector<int>& nodeFirst)
{
    const int n = runs.Positions;
    std::vector<int> parent(static_cast<std::size_t>(nodeFirst[n]));
    std::iota(parent.begin(), parent.end(), 0);
    TRunPairs pairs;
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        if (nodeFirst[i + 1] == nodeFirst[i] || nodeFirst[next + 1] == nodeFirst[next])
            continue;
        if (ContinuingPairs(runs, i, next, pairs))
            JoinPairs(runs, nodeFirst, i, next, pairs, parent);
    }
    return parent;
}

// The key of node v at position i: its runs' best positions and worst
// deviation.
TKey KeyOf(const TRunTable& runs, const std::vector<int>& nodeFirst, int i, int v)
{
    TKey key;
    key.Quality = 0.0;
    key.Total = i;
    key.Positions.fill(0);
    key.Positions[0] = i;
    int rest = v - nodeFirst[i];
    for (std::size_t s = 0; s < runs.Compared; ++s) {
        const auto [first, count] = runs.Of(i, s);
        const TRun& run = runs.Runs[first + rest % count];
        rest /= count;
        key.Quality = std::max(key.Quality, run.BestD);
        key.Total += run.Best;
        key.Positions[s + 1] = run.Best;
    }
    return key;
}

// The best node of every solution, best first.
std::vector<TKey> BestOfEach(const TRunTable& runs, const std::vector<int>& nodeFirst, std::vector<int>& parent)
{
    const int nodes = nodeFirst[runs.Positions];
    std::vector<int> bestOf(static_cast<std::size_t>(nodes), -1);
    std::vector<TKey> keys(static_cast<std::size_t>(nodes));
    for (int i = 0; i < runs.Positions; ++i) {
        for (int v = nodeFirst[i]; v < nodeFirst[i + 1]; ++v) {
            keys[v] = KeyOf(runs, nodeFirst, i, v);
            const int root = Find(parent, v);
            if (bestOf[root] < 0 || Better(keys[v], keys[bestOf[root]]))
                bestOf[root] = v;
        }
    }
    std::vector<TKey> best;
    for (int v = 0; v < nodes; ++v)
        if (bestOf[v] >= 0)
            best.push_back(keys[bestOf[v]]);
    std::sort(best.begin(), best.end(), Better);
    return best;
}

} // namespace

double VoltageDeviation(const TComplex& Ref, const TComplex& Cand)
{
    const double re = Search::PartDeviation(Ref.Re, Cand.Re, Ref.Modulus);
    const double im = Search::PartDeviation(Ref.Im, Cand.Im, Ref.Modulus);
    if (std::isnan(re) || std::isnan(im))
        return std::numeric_limits<double>::quiet_NaN();
    return std::max(re, im);
}

TCircle CircleOf(const TProfileRow& profile)
{
    return TCircle(profile.data(), Eval::PositionsPerWavelength);
}

std::vector<TSolution> SolveAllOnCircle(const std::vector<TCircle>& rows)
{
    switch (FitOf(rows)) {
    case TFit::Unfit:
        return {};
    case TFit::OutsideDoubles:
        return BruteForceOnCircle(rows);
    case TFit::Fast:
        break;
    }
    const TRunTable runs = FindRuns(rows);
    const std::vector<int> nodeFirst = NumberNodes(runs);
    std::vector<int> parent = JoinSolutions(runs, nodeFirst);
    const std::vector<TKey> best = BestOfEach(runs, nodeFirst, parent);
    std::vector<TSolution> out;
    out.reserve(best.size());
    for (const TKey& k : best)
        out.push_back(TSolution{k.Quality, std::vector<int>(k.Positions.begin(), k.Positions.begin() + 1 + runs.Compared)});
    return out;
}

std::vector<TSolution> SolveAll(const std::vector<const TProfileRow*>& profiles)
{
    std::vector<TCircle> rows;
    for (const TProfileRow* p : profiles) {
        if (p == nullptr)
            return {};
        rows.push_back(CircleOf(*p));
    }
    return SolveAllOnCircle(rows);
}

} // namespace Duna::Solver
