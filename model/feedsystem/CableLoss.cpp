#include "feedsystem/CableLoss.h"

#include "cutlist/CutLengths.h"

#include <cmath>
#include <numbers>

namespace Duna::FeedSystem {

const std::vector<TCableLoss>& CableLossTable()
{
    // Fitted to the makers' matched-loss tables over the HF and VHF bands.
    // The 75-ohm cables (RG-59, RG-6, RG-11), Aircell 7 and the open-wire
    // line have no figure here on purpose: their losses vary too much from
    // maker to maker for a typical value to stand in for the builder's own
    // datasheet, so the caller asks for the loss at f0 instead.
    static const std::vector<TCableLoss> table = {
        {QStringLiteral("RG-213 (сплошной ПЭ)"), TLossConstants{0.5574L, 0.005643L}},
        {QStringLiteral("RG-58 (сплошной ПЭ)"), TLossConstants{1.5145L, 0.02595L}},
        {QStringLiteral("РК 50-7-11 (сплошной ПЭ)"), TLossConstants{0.5574L, 0.005643L}},
        {QStringLiteral("RG-8X (вспененный ПЭ)"), TLossConstants{0.9339L, 0.00752L}},
        {QStringLiteral("Aircell 7 (вспененный ПЭ)"), std::nullopt},
        {QStringLiteral("LMR-400 (вспененный ПЭ)"), TLossConstants{0.4012L, 0.000853L}},
        {QStringLiteral("Ленточная 450 Ом"), TLossConstants{0.1533L, 0.0L}},
        {QStringLiteral("Воздушная двухпроводная"), std::nullopt},
        {QStringLiteral("RG-59 (сплошной ПЭ)"), std::nullopt},
        {QStringLiteral("RG-6 (вспененный ПЭ)"), std::nullopt},
        {QStringLiteral("RG-11 (вспененный ПЭ)"), std::nullopt},
    };
    return table;
}

std::optional<TLossConstants> CableLoss(const QString& cableName)
{
    const std::optional<int> index = CutList::FindCable(cableName);
    if (!index)
        return std::nullopt;
    const QString& name = CutList::Cables()[size_t(*index)].Name;
    for (const TCableLoss& row : CableLossTable())
        if (row.Name == name)
            return row.Loss;
    return std::nullopt;
}

TLossConstants TypedLoss(long double dbPer100mAtF0, long double f0MHz)
{
    return {dbPer100mAtF0 / std::sqrt(f0MHz), 0.0L};
}

long double MatchedLoss(const TLossConstants& loss, long double mhz)
{
    return loss.A1 * std::sqrt(mhz) + loss.A2 * mhz;
}

Complex PropagationConstant(const TLossConstants& loss, long double mhz, long double vf)
{
    const long double alpha = MatchedLoss(loss, mhz) / 100.0L / DbPerNeper;
    const long double beta = 2.0L * std::numbers::pi_v<long double> * mhz * 1e6L / (vf * CutList::SpeedOfLight);
    return {alpha, beta};
}

} // namespace Duna::FeedSystem
