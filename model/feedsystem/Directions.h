// A switchable array: one set of cut lines and a relay box that connects
// line k to the element playing role k in the direction chosen. Every
// direction is the same feed system with its elements handed round, so its
// figures come from the feed system's own analysis with the element
// impedance matrix permuted, and its pattern from the layout's with the
// currents moved to the elements the lines now reach.
#pragma once

#include "design/Design.h"
#include "feedsystem/FeedSystemSetup.h"

#include <optional>
#include <vector>

namespace Duna::FeedSystem {

// The system with line k (the k-th of rows, the design's element rows)
// connected to element elementOf[k] (one of rows): the element impedances
// permuted, the lines and the design's values as they were. Nothing when
// elementOf is not a permutation of rows.
std::optional<TFeedSystem> Relayed(const TFeedSystem& system, const std::vector<int>& rows,
                                   const std::vector<int>& elementOf);

enum class TDirectionsProblem {
    None,
    Setup,          // the feed system does not set up: Faults say why
    NoPreset,       // no preset placed the layout and no permutation given
    NotThePreset,   // the table's elements are not the preset's rows 1..n
    BadPermutation, // Permutation: not the elements' rows, each once
};

struct TDirectionRow {
    std::vector<int> ElementOfLine; // line k (row Rows[k]) goes to this element
    // The design's currents on the elements the lines reach, from the
    // layout's pattern; nothing without a layout.
    std::optional<double> DesignBearingDeg, DesignGainDb, DesignFrontToBackDb;
    // The built system at f0.
    TNetworkResult Network;
    TWorstError Worst;
    std::optional<double> RealBearingDeg, RealGainDb, RealFrontToBackDb; // gain over the junction's power
};

struct TDirections {
    TDirectionsProblem Problem = TDirectionsProblem::None;
    std::vector<TSetupFault> Faults;
    int Permutation = 0; // the bad one, 1-based
    std::vector<int> Rows;
    std::vector<TDirectionRow> Directions;
    bool Ok() const { return Problem == TDirectionsProblem::None; }
};

// Each permutation lists, line by line (row order), the element the line
// goes to. None given: every direction of the preset that placed the
// layout, the table's rows carrying the design's chosen direction.
TDirections AnalyseDirections(const Design::TDesign& design, const std::vector<std::vector<int>>& permutations = {});

// For the window (Russian) and the command-line tool (English).
QString DirectionsProblemText(const TDirections& d);
std::string DirectionsProblemTextEnglish(const TDirections& d);

} // namespace Duna::FeedSystem
