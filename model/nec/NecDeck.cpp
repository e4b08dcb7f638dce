/*
 * Reads NEC input decks into cards, builds a deck from a program layout, and writes the deck the
 * engine runs. ReadDeck splits the text into lines and reads each card's fields free-form or in
 * fixed columns. It keeps the model cards, collects EX 0 sources, and follows the geometry cards
 * to count segments per tag, so every feed can be checked. LayoutDeck produces the same TDeck with
 * one vertical wire per element. RunDeckText writes the comments, then the kept cards, then one
 * run per feed and frequency; the two fault texts report ReadDeck's outcome in Russian and
 * English.
 */
#include "NecDeck.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Duna::Nec {

namespace {

// The geometry cards (read up to GE) take two integers and seven reals; the
// others four integers and six reals.
bool IsGeometryShape(const QString& name)
{
    // The list is built once; ReadDeck upper-cases the name before asking.
    static const QStringList names = {QStringLiteral("GW"), QStringLiteral("GA"), QStringLiteral("GH"),
                                      QStringLiteral("GM"), QStringLiteral("GR"), QStringLiteral("GS"),
                                      QStringLiteral("GX"), QStringLiteral("GC"), QStringLiteral("GE")};
    return names.contains(name);
}

// Cards kept from a user's deck, cards the program's own runs replace, and
// the deck's end.
bool IsKept(const QString& name)
{
    // A card in neither this list nor IsReplaced stops ReadDeck with UnknownCard.
    static const QStringList names = {QStringLiteral("GW"), QStringLiteral("GA"), QStringLiteral("GH"),
                                      QStringLiteral("GM"), QStringLiteral("GR"), QStringLiteral("GS"),
                                      QStringLiteral("GX"), QStringLiteral("GC"), QStringLiteral("GE"),
                                      QStringLiteral("GN"), QStringLiteral("GD"), QStringLiteral("LD"),
                                      QStringLiteral("TL"), QStringLiteral("NT"), QStringLiteral("KH")};
    return names.contains(name);
}
bool IsReplaced(const QString& name)
{
    // Excitation, frequency, pattern and the output requests that go with
    // them: the program asks for what it reads.
    static const QStringList names = {QStringLiteral("EX"), QStringLiteral("FR"), QStringLiteral("RP"),
                                      QStringLiteral("XQ"), QStringLiteral("PT"), QStringLiteral("PQ"),
                                      QStringLiteral("NE"), QStringLiteral("NH"), QStringLiteral("PL"),
                                      QStringLiteral("CP"), QStringLiteral("WG")};
    return names.contains(name);
}

bool ReadInteger(const QString& text, long long& value)
{
    bool ok = false;
    // The trimmed field must be a whole integer, so "3.0" fails where an integer is due.
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

bool ReadReal(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    // NaN and infinite values are refused even when Qt reads them.
    return ok && std::isfinite(value);
}

// Fields apart by blanks or commas; false when a field is not the number
// its place takes (an integer's place taking a real means fixed columns).
bool ReadFree(const QString& rest, TCard& card, int integers)
{
    static const QRegularExpression apart(QStringLiteral("[\\s,]+"));
    // A run of blanks and commas counts as one separator and empty fields are skipped, so ",,"
    // never stands for a zero field.
    const QStringList fields = rest.split(apart, Qt::SkipEmptyParts);
    // More fields than the card's integers plus seven reals cannot be free form.
    if (fields.size() > integers + 7)
        return false;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k < integers) {
            if (!ReadInteger(fields[k], card.I[k]))
                return false;
        } else if (!ReadReal(fields[k], card.F[k - integers])) {
            return false;
        }
    }
    return true;
}

// The fixed columns: integers in 3-5, 6-10 (and 11-15, 16-20), reals ten
// columns each from there; a blank field is 0.
bool ReadFixed(const QString& line, TCard& card, int integers)
{
    // Padded to at least 90 columns, so every mid() finds its field and a short line reads its
    // missing fields as blank, hence 0.
    const QString padded = line.leftJustified(std::max<qsizetype>(line.size(), 90));
    // Zero-based starts of columns 3-5, 6-10, 11-15 and 16-20.
    static const int starts[] = {2, 5, 10, 15};
    static const int widths[] = {3, 5, 5, 5};
    for (int k = 0; k < integers; ++k) {
        const QString f = padded.mid(starts[k], widths[k]).trimmed();
        if (!f.isEmpty() && !ReadInteger(f, card.I[k]))
            return false;
    }
    // Geometry cards end their two integers at column 10 and take seven reals; other cards end
    // four at column 20 and take six. E.g. a GW's third real reads zero-based 30..39, columns
    // 31-40.
    const int first = integers == 2 ? 10 : 20;
    const int reals = integers == 2 ? 7 : 6;
    for (int k = 0; k < reals; ++k) {
        const QString f = padded.mid(first + 10 * k, 10).trimmed();
        if (!f.isEmpty() && !ReadReal(f, card.F[k]))
            return false;
    }
    return true;
}

// Segments by tag as the geometry cards build them, to check a named feed
// before the engine runs: wires in order, each with its tag and segments.
struct TWire {
    long long Tag;
    long long Segments;
};

// Appends copies of the wires from index from to the end, each copy's tags raised by c *
// increment, with tag 0 kept at 0; e.g. tags 1 and 2 with increment 10 and two copies add 11, 12,
// 21 and 22.
void CopyWires(std::vector<TWire>& wires, size_t from, long long increment, long long copies)
{
    // The range is copied first, since push_back grows the vector being read and can move its
    // storage.
    const std::vector<TWire> base(wires.begin() + static_cast<std::ptrdiff_t>(from), wires.end());
    for (long long c = 1; c <= copies; ++c)
        for (const TWire& w : base)
            wires.push_back({w.Tag == 0 ? 0 : w.Tag + c * increment, w.Segments});
}

void AddWires(std::vector<TWire>& wires, const TCard& c)
{
    if (c.Name == QLatin1String("GW") || c.Name == QLatin1String("GA") || c.Name == QLatin1String("GH")) {
        // On these cards I[0] is the tag and I[1] the segment count.
        wires.push_back({c.I[0], c.I[1]});
    } else if (c.Name == QLatin1String("GM")) {
        size_t from = 0;
        // The seventh real names the first tag to move; 0 or less moves every wire, and a tag not
        // found leaves from at the end, so nothing moves.
        const auto its = static_cast<long long>(std::nearbyint(c.F[6]));
        if (its > 0) {
            const auto it = std::find_if(wires.begin(), wires.end(), [its](const TWire& w) { return w.Tag == its; });
            from = static_cast<size_t>(it - wires.begin());
        }
        // With a copy count the moved wires are copied; without, the wires themselves are
        // retagged.
        if (c.I[1] > 0) {
            CopyWires(wires, from, c.I[0], c.I[1]);
        } else {
            for (size_t k = from; k < wires.size(); ++k)
                if (wires[k].Tag != 0)
                    wires[k].Tag += c.I[0];
        }
    } else if (c.Name == QLatin1String("GR")) {
        // GR's count includes the original, so one fewer copy is made; e.g. I[1] = 4 adds three,
        // and a count of 1 or less adds none.
        CopyWires(wires, 0, c.I[0], c.I[1] - 1);
    } else if (c.Name == QLatin1String("GX")) {
        long long increment = c.I[0];
        // Each nonzero decimal digit of I[1] copies every wire so far, the increment doubling
        // after each; e.g. flags 110 with increment 5 makes copies raised by 5, then by 10.
        for (long long flags = c.I[1]; flags > 0; flags /= 10)
            if (flags % 10 != 0) {
                CopyWires(wires, 0, increment, 1);
                increment *= 2;
            }
    }
}

bool NamesSegment(const std::vector<TWire>& wires, const TFeed& feed)
{
    // Feed tag 0 counts the segments of every wire, numbering across the whole structure; any
    // other tag counts only its own wires.
    long long count = 0;
    for (const TWire& w : wires)
        if (feed.Tag == 0 || w.Tag == feed.Tag)
            count += w.Segments;
    return feed.Segment >= 1 && feed.Segment <= count;
}

// Up to twelve significant digits in 'g' form, so round values print short.
QString Number(double v) { return QString::number(v, 'g', 12); }

} // namespace

int SegmentsFor(double lengthWl)
{
    // About 40 segments per wavelength, made odd and at least 21; e.g. 0.25 wl gives 10, then 11,
    // then 21; 0.6 gives 24, then 25. An odd count keeps a middle segment for a dipole's feed.
    const int n = static_cast<int>(std::ceil(lengthWl * 40.0));
    return std::max(21, n % 2 == 0 ? n + 1 : n);
}

QString CardText(const TCard& card)
{
    // A comment card is its name alone when it has no text.
    if (card.Name == QLatin1String("CM") || card.Name == QLatin1String("CE"))
        return card.Comment.isEmpty() ? card.Name : card.Name + QLatin1Char(' ') + card.Comment;
    // Writes every field in free form, which ReadFree reads back, so a card read from fixed
    // columns comes out free-form.
    const int integers = IsGeometryShape(card.Name) ? 2 : 4;
    QStringList fields = {card.Name};
    for (int k = 0; k < integers; ++k)
        fields << QString::number(card.I[k]);
    for (int k = 0; k < (integers == 2 ? 7 : 6); ++k)
        fields << Number(card.F[k]);
    return fields.join(QLatin1Char(' '));
}

TDeck ReadDeck(const QString& text, const std::vector<TFeed>& feeds)
{
    TDeck deck;
    std::vector<TWire> wires;
    bool geometryEnded = false;
    // Any of the three line endings splits the text; blank lines still count toward the line
    // numbers the messages give.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n];
        if (line.trimmed().isEmpty())
            continue;
        TCard card;
        card.Line = static_cast<int>(n + 1);
        // The first two characters name the card, in any case.
        card.Name = line.left(2).toUpper();
        // Records where reading stopped and returns the deck as it stands, faulted.
        auto fail = [&](TDeckFault fault) {
            deck.Fault = fault;
            deck.Line = card.Line;
            deck.LineText = line.trimmed();
            return deck;
        };
        if (card.Name == QLatin1String("CM") || card.Name == QLatin1String("CE")) {
            card.Comment = line.mid(2).trimmed();
            deck.Kept.push_back(card);
            continue;
        }
        // EN ends the deck; lines after it are never read.
        if (card.Name == QLatin1String("EN"))
            break;
        if (!IsKept(card.Name) && !IsReplaced(card.Name))
            return fail(TDeckFault::UnknownCard);
        const int integers = IsGeometryShape(card.Name) ? 2 : 4;
        // Free form first; when it fails, the partly read fields are cleared and the fixed columns
        // are tried.
        if (!ReadFree(line.mid(2), card, integers)) {
            card.I = {};
            card.F = {};
            if (!ReadFixed(line, card, integers))
                return fail(TDeckFault::BadNumber);
        }
        // A type 0 EX card gives a source at tag I[1], segment I[2]; it is taken before replaced
        // cards are dropped below.
        if (card.Name == QLatin1String("EX") && card.I[0] == 0)
            deck.Sources.push_back({static_cast<int>(card.I[1]), static_cast<int>(card.I[2])});
        if (IsReplaced(card.Name))
            continue;
        if (card.Name == QLatin1String("GE"))
            geometryEnded = true;
        else if (!geometryEnded)
            AddWires(wires, card);
        deck.Kept.push_back(card);
    }
    // Without GE or any wire no feed can be checked, so the read stops here.
    if (!geometryEnded || wires.empty()) {
        deck.Fault = TDeckFault::NoGeometry;
        return deck;
    }
    // Feeds the caller names take the place of the deck's own EX sources.
    deck.Feeds = feeds.empty() ? deck.Sources : feeds;
    if (deck.Feeds.empty()) {
        deck.Fault = TDeckFault::NoFeeds;
        return deck;
    }
    for (size_t k = 0; k < deck.Feeds.size(); ++k) {
        // A feed repeating an earlier one is faulted like one that names no segment; Feed holds
        // its 1-based index.
        const bool twice = std::find(deck.Feeds.begin(), deck.Feeds.begin() + static_cast<std::ptrdiff_t>(k),
                                     deck.Feeds[k]) != deck.Feeds.begin() + static_cast<std::ptrdiff_t>(k);
        if (twice || !NamesSegment(wires, deck.Feeds[k])) {
            deck.Fault = TDeckFault::NoSegment;
            deck.Feed = static_cast<int>(k + 1);
            return deck;
        }
    }
    return deck;
}

TDeck LayoutDeck(const Array::TArrayLayout& layout, std::optional<double> radiusM)
{
    TDeck deck;
    const bool monopoles = layout.Kind == Array::TElementKind::GroundedMonopole;
    const double wl = layout.Wavelength();
    // The element length in metres comes from its fraction of a wavelength, and the segment count
    // from the same fraction.
    const double length = wl * layout.LengthDeg / 360.0;
    const int segments = SegmentsFor(layout.LengthDeg / 360.0);
    const double radius = radiusM.value_or(layout.WireRadius);
    TCard comment;
    comment.Name = QStringLiteral("CM");
    comment.Comment = QStringLiteral("ORVET-DUNA layout at %1 MHz, elements: %2, %3")
                          .arg(Number(layout.FrequencyHz / 1e6))
                          .arg(layout.Elements.size())
                          .arg(monopoles ? QStringLiteral("monopoles over perfect ground")
                                         : QStringLiteral("dipoles in free space"));
    deck.Kept.push_back(comment);
    TCard endComments;
    endComments.Name = QStringLiteral("CE");
    deck.Kept.push_back(endComments);
    int tag = 0;
    for (const Array::TElement& e : layout.Elements) {
        ++tag;
        TCard w;
        w.Name = QStringLiteral("GW");
        w.I = {tag, segments, 0, 0};
        // Monopoles rise from z = 0 on the ground; dipoles are centred on z = 0.
        const double bottom = monopoles ? 0.0 : -length / 2.0;
        w.F = {e.X, e.Y, bottom, e.X, e.Y, bottom + length, radius};
        deck.Kept.push_back(w);
        // The base segment stands on the ground plane; a dipole is fed in
        // its middle (the count is odd).
        deck.Feeds.push_back({tag, monopoles ? 1 : (segments + 1) / 2});
    }
    TCard end;
    end.Name = QStringLiteral("GE");
    // GE takes 1 for monopoles, whose ground card follows, and 0 for dipoles in free space.
    end.I = {monopoles ? 1 : 0, 0, 0, 0};
    deck.Kept.push_back(end);
    if (monopoles) {
        TCard ground;
        ground.Name = QStringLiteral("GN");
        ground.I = {1, 0, 0, 0};
        deck.Kept.push_back(ground);
    }
    // The layout's feeds are also its sources, as ReadDeck keeps them for a read deck.
    deck.Sources = deck.Feeds;
    return deck;
}

QString RunDeckText(const TDeck& deck, const std::vector<double>& frequenciesMHz)
{
    // The comments first (nec2c wants at least one), CE, then the cards.
    QStringList out;
    for (const TCard& c : deck.Kept)
        if (c.Name == QLatin1String("CM"))
            out << CardText(c);
    // A bare CM stands in when the deck has no comment.
    if (out.isEmpty())
        out << QStringLiteral("CM");
    out << QStringLiteral("CE");
    for (const TCard& c : deck.Kept)
        if (c.Name != QLatin1String("CM") && c.Name != QLatin1String("CE"))
            out << CardText(c);
    // The feed currents are all the program reads: no currents table.
    out << QStringLiteral("PT -1 0 0 0");
    // For each frequency one run per feed j excites every feed, j at 1 V and the others at
    // QuietVolts, each run closed by XQ; e.g. 4 feeds at 2 frequencies give 2 FR cards, 32 EX
    // cards and 8 XQ cards.
    for (const double f : frequenciesMHz) {
        out << QStringLiteral("FR 0 1 0 0 %1 0").arg(Number(f));
        for (size_t j = 0; j < deck.Feeds.size(); ++j) {
            for (size_t i = 0; i < deck.Feeds.size(); ++i)
                out << QStringLiteral("EX 0 %1 %2 0 %3 0")
                           .arg(deck.Feeds[i].Tag)
                           .arg(deck.Feeds[i].Segment)
                           .arg(Number(i == j ? 1.0 : QuietVolts));
            out << QStringLiteral("XQ");
        }
    }
    out << QStringLiteral("EN");
    // Every line ends with a newline, the last included.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString DeckFaultTextRu(const TDeck& deck)
{
    switch (deck.Fault) {
    case TDeckFault::None:
        return {};
    case TDeckFault::UnknownCard:
        return QStringLiteral("Файл NEC, строка %1: карта «%2» не поддерживается").arg(deck.Line).arg(deck.LineText);
    case TDeckFault::BadNumber:
        return QStringLiteral("Файл NEC, строка %1: не число в карте «%2»").arg(deck.Line).arg(deck.LineText);
    case TDeckFault::NoGeometry:
        return QStringLiteral("В файле NEC нет проводов или карты GE");
    case TDeckFault::NoFeeds:
        return QStringLiteral("В файле NEC нет источников напряжения (EX 0): укажите точки питания");
    case TDeckFault::NoSegment:
        return QStringLiteral("Точка питания элемента %1 (провод %2, сегмент %3) не указывает ни на один сегмент")
            .arg(deck.Feed)
            .arg(deck.Feeds[deck.Feed - 1].Tag)
            .arg(deck.Feeds[deck.Feed - 1].Segment);
    }
    return {};
}

QString DeckFaultTextEn(const TDeck& deck)
{
    switch (deck.Fault) {
    case TDeckFault::None:
        return {};
    case TDeckFault::UnknownCard:
        return QStringLiteral("NEC deck, line %1: card '%2' is not supported").arg(deck.Line).arg(deck.LineText);
    case TDeckFault::BadNumber:
        return QStringLiteral("NEC deck, line %1: a field is not a number in '%2'").arg(deck.Line).arg(deck.LineText);
    case TDeckFault::NoGeometry:
        return QStringLiteral("NEC deck has no wires or no GE card");
    case TDeckFault::NoFeeds:
        return QStringLiteral("NEC deck has no voltage source (EX 0): name the feeds with --feed N:TAG,SEG");
    case TDeckFault::NoSegment:
        return QStringLiteral("the feed of element %1 (tag %2, segment %3) names no segment of the deck")
            .arg(deck.Feed)
            .arg(deck.Feeds[deck.Feed - 1].Tag)
            .arg(deck.Feeds[deck.Feed - 1].Segment);
    }
    return {};
}

} // namespace Duna::Nec
