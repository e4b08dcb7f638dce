// How much a cable loses: the matched loss in dB per 100 m as two constants,
// A(f) = a1 * sqrt(f / MHz) + a2 * f / MHz (skin effect and dielectric), and
// the line's propagation constant from it. Keyed by the names the cut list
// keeps, so a design file's cable finds its loss without a second list.
#pragma once

#include <QString>

#include <complex>
#include <optional>
#include <vector>

namespace Duna::FeedSystem {

using Complex = std::complex<long double>;

// dB in one neper: 20 / ln 10.
inline constexpr long double DbPerNeper = 8.685889638L;

struct TLossConstants {
    long double A1 = 0; // dB/100 m at 1 MHz, grows with sqrt(f)
    long double A2 = 0; // dB/100 m at 1 MHz, grows with f
    friend bool operator==(const TLossConstants&, const TLossConstants&) = default;
};

// A lossless line.
inline constexpr TLossConstants Lossless{};

// One row of the loss table: a cut-list cable name and its constants, or
// nothing where no figure is kept (the caller then asks for a typed loss).
struct TCableLoss {
    QString Name;
    std::optional<TLossConstants> Loss;
};
const std::vector<TCableLoss>& CableLossTable();

// The constants of a cable as the cut list names it (full name, name without
// the part in brackets, or label, as CutList::FindCable takes them); nothing
// for a cable without a figure or an unknown name.
std::optional<TLossConstants> CableLoss(const QString& cableName);

// A loss the user typed in dB/100 m at f0 (MHz): all of it skin effect, so it
// scales with sqrt(f) and equals the typed figure at f0.
TLossConstants TypedLoss(long double dbPer100mAtF0, long double f0MHz);

// Matched loss in dB/100 m at mhz.
long double MatchedLoss(const TLossConstants& loss, long double mhz);

// gamma = alpha + j beta per metre at mhz for a line of velocity factor vf.
Complex PropagationConstant(const TLossConstants& loss, long double mhz, long double vf);

} // namespace Duna::FeedSystem
