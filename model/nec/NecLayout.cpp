/*
 * Builds the layout's NEC-2 deck by first reading the settings through the same impedance
 * computation the thin-wire model uses, then adds each element's ground-loss resistance to the
 * engine's matrices.
 */
#include "NecLayout.h"

namespace Duna::Nec {

TLayoutDeck DeckOfLayout(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep,
                         const std::optional<double>& radiusMm)
{
    TLayoutDeck out;
    // The same reading the thin-wire matrix gets, so a text fails the same way.
    Design::TGeometrySettings settings = g;
    if (radiusMm)
        settings.WireRadiusMm = QString::number(*radiusMm, 'g', 17).replace(QLatin1Char('.'), QLatin1Char(sep));
    const Geometry::TImpedances imp = Geometry::ComputeImpedances(settings, frequencyMHz, sep);
    out.Faults = imp.Faults;
    if (!out.Ok())
        return out;
    out.Layout = imp.Layout;
    out.Deck = LayoutDeck(out.Layout);
    return out;
}

void AddGroundLosses(TRunResult& result, const Array::TArrayLayout& layout)
{
    // Only the diagonal changes, and only up to the shorter of the matrix and the element list.
    for (TFrequencyMatrix& m : result.Matrices)
        for (size_t i = 0; i < m.Z.size() && i < layout.Elements.size(); ++i)
            m.Z[i][i] += layout.Elements[i].GroundLoss;
}

} // namespace Duna::Nec
