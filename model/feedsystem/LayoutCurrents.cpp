/*
 * Builds the feed system from the design with the sweep's sources not looked up, then analyses it
 * at f0. The element currents it gives are spread over the layout, row r going to element r - 1. A
 * setup fault or a failed analysis gives nothing.
 */
#include "feedsystem/LayoutCurrents.h"

#include "feedsystem/FeedSystemSetup.h"
#include "geometry/ArrayGeometry.h"

namespace Duna::FeedSystem {

std::optional<TLayoutDrive> ActualLayoutDrive(const Design::TDesign& design)
{
    // Only f0 is drawn: the sweep's sources are not looked up.
    const TSystemSetup setup = SetupFromDesign(design, TSweepLookup::HeldOnly);
    if (!setup.Ok())
        return std::nullopt;
    TLayoutDrive drive;
    drive.Network = Analyse(setup.System);
    if (!drive.Network.Ok())
        return std::nullopt;
    drive.Currents.resize(size_t(Geometry::ElementCount(design.Geometry)));
    for (size_t k = 0; k < setup.Rows.size(); ++k) {
        const size_t element = size_t(setup.Rows[k] - 1);
        const Complex current = drive.Network.Elements[k].Current;
        // A row past the layout's element count is dropped. An element that no row drives keeps
        // its default, zero, current.
        if (element < drive.Currents.size())
            drive.Currents[element] = {double(current.real()), double(current.imag())};
    }
    return drive;
}

} // namespace Duna::FeedSystem
