// NEC-2 decks: the one the program writes for the array's layout, and a
// user's own deck read so that its geometry, ground and loads are kept while
// the excitations, frequencies and pattern requests become the program's.
// The deck is handed to the engine (nec2c) as a separate process; this file
// only writes and reads card text.
#pragma once

#include "array/Impedances.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace Duna::Nec {

// One card, read: its mnemonic, four integers and up to seven numbers
// (geometry cards give two integers and seven numbers, control cards four
// integers and six numbers). A comment card keeps its text.
struct TCard {
    QString Name;   // "GW", "EX", ...
    int Line = 0;   // 1-based line of the deck
    std::array<long long, 4> I{};
    std::array<double, 7> F{};
    QString Comment; // CM/CE only
};

// Where excitation goes: the wire's tag and the segment counted within that
// tag (tag 0: the segment's absolute number), as an EX card names it.
struct TFeed {
    int Tag = 0;
    int Segment = 0;
    friend bool operator==(const TFeed&, const TFeed&) = default;
};

enum class TDeckFault {
    None,
    UnknownCard, // a card the program does not take
    BadNumber,   // a field that reads as no number
    NoGeometry,  // no wire before GE, or no GE
    NoFeeds,     // the deck has no voltage source and none was named
    NoSegment,   // a named feed (Feed) names no segment of the geometry
};

struct TDeck {
    TDeckFault Fault = TDeckFault::None;
    int Line = 0;      // the card's line for UnknownCard, BadNumber
    QString LineText;  // its text
    int Feed = 0;      // 1-based, for NoSegment
    // The cards kept: geometry up to GE, then ground, loads, lines and
    // networks, in the order the deck gave them.
    std::vector<TCard> Kept;
    // The deck's voltage sources (EX type 0), in order: the candidate feeds.
    std::vector<TFeed> Sources;
    // The feeds the runs excite, one per element.
    std::vector<TFeed> Feeds;
    bool Ok() const { return Fault == TDeckFault::None; }
};

// Reads a deck's text (fixed columns or free fields, as NEC-2 programs read
// them: a line whose fields read apart by blanks or commas is free, else the
// fixed columns). feeds: the user's feeds by element; empty takes the deck's
// voltage sources in order.
TDeck ReadDeck(const QString& text, const std::vector<TFeed>& feeds = {});

// The deck of the layout: each element a straight wire of the layout's
// length and radius (monopoles from the ground plane up over perfect ground,
// dipoles centred in free space), the feed at its base segment (a dipole's
// centre one). radiusM overrides the layout's radius when given.
TDeck LayoutDeck(const Array::TArrayLayout& layout, std::optional<double> radiusM = std::nullopt);

// Segments each element's wire gets: at least 21, odd, about 40 a wavelength.
int SegmentsFor(double lengthWl);

// The tiny voltage of the feeds not excited in a run: nec2c takes a source
// of exactly 0 V for 1 V, so they get this and the matrix solves for it.
inline constexpr double QuietVolts = 1e-6;

// The deck the engine runs: the kept cards, then for each frequency (MHz)
// one excitation per feed (that feed at 1 V, the others at QuietVolts) with
// an XQ after each, and EN.
QString RunDeckText(const TDeck& deck, const std::vector<double>& frequenciesMHz);

// The card as free-field text.
QString CardText(const TCard& card);

// One line for the user: Russian for the window, English for the CLI.
QString DeckFaultTextRu(const TDeck& deck);
QString DeckFaultTextEn(const TDeck& deck);

} // namespace Duna::Nec
