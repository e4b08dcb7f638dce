#include "search/SearchEngine.h"

#include "search/BoxTree.h"
#include "search/ProfilePositions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Duna::Search {

namespace {

// Positions above one wavelength read the table again from its start.
inline int ProfileIndex(int k)
{
    return Eval::ProfileEntry(k);
}

// The furthest position any window may reach: a start of at most one
// wavelength plus a window of at most a wavelength keeps every position
// inside the table after the single wrap.
constexpr int LastPosition = 2 * Eval::PositionsPerWavelength;

bool InputUsable(const TSearchInput& in)
{
    if (in.Profiles.size() < 2 || in.Starts.size() != in.Profiles.size() || in.Window < 0
        || in.Window > LastPosition)
        return false;
    for (std::size_t s = 0; s < in.Profiles.size(); ++s) {
        if (in.Profiles[s] == nullptr || in.Starts[s] < 0 || in.Starts[s] > LastPosition - in.Window)
            return false;
    }
    return true;
}

// The tolerances of a range in the order they are tried, and the value the
// loop stops at. A step that does not advance the tolerance would never end
// the loop; such a range tries its start only.
std::vector<double> TolerancesOf(const TToleranceRange& range, double& stopAt)
{
    std::vector<double> tols;
    double t = range.Start;
    while (t <= range.End) {
        tols.push_back(t);
        const double next = t + range.Step;
        if (!(next > t)) {
            t = next;
            break;
        }
        t = next;
    }
    stopAt = t;
    return tols;
}

TSearchResult NoSearch(const TSearchInput& in)
{
    TSearchResult r;
    r.Tolerance = in.Range.Start;
    return r;
}

inline bool PartMatches(long double ref, long double cand, long double refModulus, double tol)
{
    return PartDeviation(ref, cand, refModulus) <= tol;
}

// ---------------------------------------------------------------------------
// The fast search.
//
// For one reference value, one row and one tolerance the answer (the lowest
// matching position of the row's window, or none) does not depend on the
// other rows, so each row is asked separately, the row that failed last
// first. Each question is a query on a tree of bounding boxes over the
// row's window in position order: the voltage moves smoothly along a line,
// so consecutive positions have tight boxes and whole stretches of the
// window are dismissed at once. Descending left child first, the first
// candidate that passes the exact match test is the lowest matching one.
//
// The boxes and the query box are doubles. The query box is wider than the
// exact match region by a margin that covers every rounding of the exact
// test (a few units of 2^-64 relative) and of the conversion to double (2^-53
// relative), so it never drops a candidate that could match; every candidate
// it lets through is decided by VoltagesMatch itself. The margin argument
// needs every value in the normal double range, so a search over values
// outside it (never met with real lines) is run by the literal search.
// ---------------------------------------------------------------------------

inline bool Overlap(const TBox& a, const TBox& b)
{
    return a.LoRe <= b.HiRe && b.LoRe <= a.HiRe && a.LoIm <= b.HiIm && b.LoIm <= a.HiIm;
}

// Half the width of the double interval that holds every candidate part
// that can pass the exact test against a reference part of size `scale`
// (the part itself, or the magnitude under the zero-part rule).
inline double HalfWidth(double scale, double tol)
{
    const double a = std::fabs(scale);
    return tol * a / 100.0 * (1.0 + 1e-12) + 1e-9 * a;
}

inline void PartInterval(long double ref, long double refModulus, double tol, double& lo, double& hi)
{
    if (ref != 0.0L) {
        const double r = static_cast<double>(ref);
        const double h = HalfWidth(r, tol);
        lo = r - h;
        hi = r + h;
    } else {
        // Zero magnitude: only an exact 0 matches, and a nonzero part of a
        // safe value never converts to a double 0.
        const double h = refModulus == 0.0L ? 0.0 : HalfWidth(static_cast<double>(refModulus), tol);
        lo = -h;
        hi = h;
    }
}

class TRowIndex {
public:
    TRowIndex(const TProfileRow& profile, int start, int window)
    {
        const int n = window + 1;
        Entries.resize(n);
        Re.resize(n);
        Im.resize(n);
        for (int j = 0; j < n; ++j) {
            const TComplex& c = profile[ProfileIndex(start + j)];
            Entries[j] = &c;
            Re[j] = static_cast<double>(c.Re);
            Im[j] = static_cast<double>(c.Im);
        }
        Levels = BuildBoxLevels(n, [this](int j) { return TBox{Re[j], Re[j], Im[j], Im[j]}; });
    }

    // The lowest window offset whose value matches Ref at Tol, or -1.
    int LowestMatch(const TComplex& ref, const TBox& query, double tol) const
    {
        return Visit(static_cast<int>(Levels.size()) - 1, 0, ref, query, tol);
    }

private:
    int Visit(int level, std::size_t node, const TComplex& ref, const TBox& query, double tol) const
    {
        if (!Overlap(Levels[level][node], query))
            return -1;
        if (level == 0) {
            const int first = static_cast<int>(node) * LeafSize;
            const int last = std::min(first + LeafSize, static_cast<int>(Re.size()));
            for (int j = first; j < last; ++j) {
                if (Re[j] >= query.LoRe && Re[j] <= query.HiRe && Im[j] >= query.LoIm && Im[j] <= query.HiIm
                    && VoltagesMatch(ref, *Entries[j], tol))
                    return j;
            }
            return -1;
        }
        const std::size_t left = 2 * node;
        const int found = Visit(level - 1, left, ref, query, tol);
        if (found >= 0 || left + 1 >= Levels[level - 1].size())
            return found;
        return Visit(level - 1, left + 1, ref, query, tol);
    }

    std::vector<const TComplex*> Entries;
    std::vector<double> Re;
    std::vector<double> Im;
    std::vector<std::vector<TBox>> Levels; // leaves first, root last
};

} // namespace

TToleranceRange RangeForItem(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        return {0.05, 0.2, 0.05};
    case 1:
        return {0.3, 0.5, 0.1};
    case 2:
        return {0.6, 1.0, 0.2};
    case 3:
        return {1.25, 2.0, 0.25};
    default:
        return {2.5, 10.0, 2.5};
    }
}

// A reference part of exactly 0 has no relative deviation; the candidate's
// part is then judged against the reference's magnitude, and a reference of
// magnitude 0 accepts only an exact 0.
double PartDeviation(long double ref, long double cand, long double refModulus)
{
    long double dev;
    if (ref != 0.0L) {
        dev = (ref - cand) * 100.0L / ref;
    } else {
        const long double m = std::fabs(refModulus);
        if (m == 0.0L)
            return cand == 0.0L ? 0.0 : std::numeric_limits<double>::infinity();
        dev = std::fabs(cand) * 100.0L / m;
    }
    return static_cast<double>(std::fabs(dev));
}

bool VoltagesMatch(const TComplex& Ref, const TComplex& Cand, double Tol)
{
    return PartMatches(Ref.Re, Cand.Re, Ref.Modulus, Tol) && PartMatches(Ref.Im, Cand.Im, Ref.Modulus, Tol);
}

int WindowStart(long double lineLen)
{
    return Eval::PositionOfLength(lineLen);
}

long double LengthForPosition(int k)
{
    return Eval::PositionLength(k);
}

TSearchResult LiteralSearch(const TSearchInput& in)
{
    if (!InputUsable(in))
        return NoSearch(in);

    const std::size_t rows = in.Profiles.size();
    TSearchResult result;
    double stopAt = 0.0;
    const std::vector<double> tolerances = TolerancesOf(in.Range, stopAt);
    std::vector<int> matched(rows);

    for (const double tol : tolerances) {
        for (int i = in.Starts[0]; i <= in.Starts[0] + in.Window; ++i) {
            const TComplex& ref = (*in.Profiles[0])[ProfileIndex(i)];
            matched[0] = i;
            bool all = true;
            for (std::size_t s = 1; s < rows && all; ++s) {
                all = false;
                for (int k = in.Starts[s]; k <= in.Starts[s] + in.Window; ++k) {
                    if (VoltagesMatch(ref, (*in.Profiles[s])[ProfileIndex(k)], tol)) {
                        matched[s] = k;
                        all = true;
                        break;
                    }
                }
            }
            if (all) {
                result.Found = true;
                result.Tolerance = tol;
                result.Positions = matched;
                return result;
            }
        }
    }
    result.Tolerance = stopAt;
    return result;
}

TSearchResult FastSearch(const TSearchInput& in)
{
    if (!InputUsable(in))
        return NoSearch(in);

    const std::size_t rows = in.Profiles.size();
    for (std::size_t s = 0; s < rows; ++s) {
        for (int k = in.Starts[s]; k <= in.Starts[s] + in.Window; ++k) {
            if (!SafeEntry((*in.Profiles[s])[ProfileIndex(k)]))
                return LiteralSearch(in);
        }
    }

    std::vector<TRowIndex> index;
    index.reserve(rows);
    index.emplace_back(*in.Profiles[0], in.Starts[0], 0); // unused; keeps row numbers aligned
    for (std::size_t s = 1; s < rows; ++s)
        index.emplace_back(*in.Profiles[s], in.Starts[s], in.Window);

    // The rows in the order they are asked: the last one to fail goes first,
    // since it is the most likely to fail again for the next reference.
    std::vector<std::size_t> order;
    for (std::size_t s = 1; s < rows; ++s)
        order.push_back(s);

    TSearchResult result;
    double stopAt = 0.0;
    const std::vector<double> tolerances = TolerancesOf(in.Range, stopAt);
    std::vector<int> matched(rows);

    for (const double tol : tolerances) {
        for (int i = in.Starts[0]; i <= in.Starts[0] + in.Window; ++i) {
            const TComplex& ref = (*in.Profiles[0])[ProfileIndex(i)];
            TBox query;
            PartInterval(ref.Re, ref.Modulus, tol, query.LoRe, query.HiRe);
            PartInterval(ref.Im, ref.Modulus, tol, query.LoIm, query.HiIm);
            matched[0] = i;
            bool all = true;
            for (std::size_t o = 0; o < order.size(); ++o) {
                const std::size_t s = order[o];
                const int j = index[s].LowestMatch(ref, query, tol);
                if (j < 0) {
                    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(o),
                                order.begin() + static_cast<std::ptrdiff_t>(o) + 1);
                    all = false;
                    break;
                }
                matched[s] = in.Starts[s] + j;
            }
            if (all) {
                result.Found = true;
                result.Tolerance = tol;
                result.Positions = matched;
                return result;
            }
        }
    }
    result.Tolerance = stopAt;
    return result;
}

} // namespace Duna::Search
