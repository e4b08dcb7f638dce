// The feed system a design describes, as the analysis window and the
// command-line tool both build it: the elements are the rows whose magnitude
// is not "0", their impedances the element impedance window's texts, each
// line the row's Z0 and its present length with every wavelength the cut
// list adds, its cable and velocity factor the cut list's, its loss as the
// design's feed-system settings say.
#pragma once

#include "design/Design.h"
#include "feedsystem/FeedNetwork.h"
#include "feedsystem/LMatch.h"
#include "feedsystem/SweepImpedances.h"

#include <QString>

#include <string>
#include <vector>

namespace Duna::FeedSystem {

enum class TSetupProblem {
    TooFewElements, // no row with a magnitude other than "0"
    BadMagnitude,
    BadPhase,
    BadSelf,      // Row's self impedance
    BadMutual,    // Row and Other's mutual impedance
    BadZ0,        // not a number above 0
    BadCutList,   // Detail: the cut list's hints
    NoCableLoss,  // Detail: the cable; no built-in figure and none typed
    BadTypedLoss, // Detail: the text
    BadSweep,     // Detail: which field
};

struct TSetupFault {
    TSetupProblem Problem = TSetupProblem::TooFewElements;
    int Row = 0;
    int Other = 0;
    QString Detail;
};
QString FaultText(const TSetupFault& fault);
std::string FaultTextEnglish(const TSetupFault& fault);

// A line as it was set up, for showing beside its results.
struct TLineSetup {
    int Row = 0;
    QString Cable; // the cut list's name
    Design::TLossSource Source = Design::TLossSource::Cable;
    long double DbPer100m = 0; // matched loss at f0
    int WholeAdded = 0;        // wavelengths the cut list added for the minimum
    bool HalfWave = false;
    long double Metres = 0;    // physical length
    long double CutMetres = 0; // to cut, with the connector allowance
};

struct TSystemSetup {
    std::vector<TSetupFault> Faults; // when any, nothing else is filled
    std::vector<int> Rows;           // the elements' rows, in row order
    TFeedSystem System;
    std::vector<TLineSetup> Lines;
    TSweep Sweep; // F1 and F2 resolved; ImpedancesAt set unless held
    // Where the element impedances across the sweep come from and, when a
    // source the design names cannot serve, why they are held.
    TSweepImpedances Impedances;
    bool ImpedancesHeld() const { return Impedances.Source == TImpedanceSource::Held; }
    long double TotalCutMetres = 0; // the cable to buy
    bool Ok() const { return Faults.empty(); }
};

// The sweep's defaults: f0 -3 % to +3 %, 61 points, and the most points a
// sweep takes.
inline constexpr long double DefaultSweepSpan = 0.03L;
inline constexpr int DefaultSweepPoints = 61;
inline constexpr int MaxSweepPoints = 2001;

// Whether the sweep's element impedances are looked up (the layout
// computed, the measurement files read), or held because only f0 matters.
enum class TSweepLookup { Sources, HeldOnly };

// From a design whose texts are under design.Separator.
TSystemSetup SetupFromDesign(const Design::TDesign& design, TSweepLookup lookup = TSweepLookup::Sources);

// The worst of the elements' errors, by size, with the sign they have.
struct TWorstError {
    long double Db = 0;
    long double Deg = 0;
    bool Ok = false; // every point analysed
};
TWorstError WorstError(const std::vector<TNetworkResult>& points);

// The system at f0, its matching network and the sweep.
struct TAnalysis {
    TNetworkResult AtF0;
    TLMatch Match;
    std::vector<TNetworkResult> Sweep;
    TWorstError WorstAtF0;
    TWorstError WorstOverSweep;
};
TAnalysis Analyse(const TSystemSetup& setup);

// The sweep for a spreadsheet: a UTF-8 byte-order mark, then per point the
// frequency, each element's amplitude and phase error, the junction's
// impedance and SWR, ";" between fields, numbers under sep; a point
// without an answer has empty fields.
QString SweepCsv(const TSystemSetup& setup, const std::vector<TNetworkResult>& points, char sep);

} // namespace Duna::FeedSystem
