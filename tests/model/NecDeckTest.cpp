// Reading a user's NEC deck: fixed columns and free fields alike, the
// cards kept and the ones the program's runs replace, the deck's sources as
// candidate feeds, and a named feed checked against the segments the
// geometry cards build (copies included).
#include "nec/NecDeck.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Duna::Nec;

namespace {

struct TReadCase {
    const char* Name;
    const char* Deck;
    std::vector<TFeed> Feeds;
    TDeckFault Fault;
    int Line;                       // of the fault
    std::vector<TFeed> WantFeeds;   // for a deck that reads
};

const TReadCase ReadCases[] = {
    {"sources become the feeds", "CM x\nCE\nGW 1 21 0 0 0 0 0 20 0.001\nGW 2 11 5 0 0 5 0 20 0.001\nGE 1\n"
                                 "EX 0 1 1 0 1 0\nEX 1 2 1 0 1 0\nEX 0,2,6,0,1.0,0\nXQ\nEN\n",
     {}, TDeckFault::None, 0, {{1, 1}, {2, 6}}},
    {"named feeds win", "GW 1 21 0 0 0 0 0 20 0.001\nGW 2 11 5 0 0 5 0 20 0.001\nGE 1\nEX 0 1 1 0 1 0\n",
     {{2, 11}, {1, 21}}, TDeckFault::None, 0, {{2, 11}, {1, 21}}},
    {"absolute segment with tag 0", "GW 1 21 0 0 0 0 0 20 0.001\nGW 2 11 5 0 0 5 0 20 0.001\nGE 1\n", {{0, 32}},
     TDeckFault::None, 0, {{0, 32}}},
    {"copied by GR, tag incremented", "GW 1 21 0 0 0 0 0 20 0.001\nGR 10 4\nGE 1\n", {{31, 21}}, TDeckFault::None, 0,
     {{31, 21}}},
    {"copied by GM", "GW 1 21 0 0 0 0 0 20 0.001\nGM 1 2 0 0 0 5 0 0 0\nGE 1\n", {{3, 5}}, TDeckFault::None, 0,
     {{3, 5}}},
    {"reflected by GX", "GW 1 21 0 0 0 0 0 20 0.001\nGX 100 110\nGE 1\n", {{301, 1}}, TDeckFault::None, 0,
     {{301, 1}}},
    {"past the tag's segments", "GW 1 21 0 0 0 0 0 20 0.001\nGW 2 11 5 0 0 5 0 20 0.001\nGE 1\n", {{1, 1}, {2, 12}},
     TDeckFault::NoSegment, 0, {}},
    {"a tag GR never made", "GW 1 21 0 0 0 0 0 20 0.001\nGR 10 4\nGE 1\n", {{41, 1}}, TDeckFault::NoSegment, 0, {}},
    {"one feed twice", "GW 1 21 0 0 0 0 0 20 0.001\nGE 1\n", {{1, 1}, {1, 1}}, TDeckFault::NoSegment, 0, {}},
    {"no source, none named", "GW 1 21 0 0 0 0 0 20 0.001\nGE 1\nFR 0 1 0 0 3.5 0\n", {}, TDeckFault::NoFeeds, 0, {}},
    {"no GE", "GW 1 21 0 0 0 0 0 20 0.001\nEX 0 1 1 0 1 0\n", {}, TDeckFault::NoGeometry, 0, {}},
    {"a card not taken", "CM\nCE\nGW 1 21 0 0 0 0 0 20 0.001\nZZ 1 2\nGE 1\n", {}, TDeckFault::UnknownCard, 4, {}},
    {"not a number", "CM\nGW 1 21 0 0 0 0 0 2O 0.001\nGE 1\n", {}, TDeckFault::BadNumber, 2, {}},
};

TEST(NecDeck, ReadsFeedsAndFaults)
{
    for (const TReadCase& c : ReadCases) {
        SCOPED_TRACE(c.Name);
        const TDeck deck = ReadDeck(QString::fromLatin1(c.Deck), c.Feeds);
        EXPECT_EQ(deck.Fault, c.Fault) << DeckFaultTextEn(deck).toStdString();
        EXPECT_EQ(deck.Line, c.Line);
        if (c.Fault == TDeckFault::None) {
            EXPECT_EQ(deck.Feeds, c.WantFeeds);
        }
    }
}

// Fixed columns where free fields cannot read them: reals run together, a
// blank integer before a real (free fields would take the real for it).
TEST(NecDeck, FixedColumnsReadAsTheColumnsSay)
{
    const TDeck deck = ReadDeck(QStringLiteral("GW  3   21-1.50000000.000000000.00000000-1.50000000.0000000020.00000000.00200000\n"
                                               "GE  1\n"
                                               "LD    5    3    1   21       0.0   2.5E-06\n"
                                               "EX  0    3    1            1.0\n"));
    ASSERT_TRUE(deck.Ok()) << DeckFaultTextEn(deck).toStdString();
    ASSERT_EQ(deck.Kept.size(), 3u);
    EXPECT_EQ(CardText(deck.Kept[0]), QStringLiteral("GW 3 21 -1.5 0 0 -1.5 0 20 0.002"));
    EXPECT_EQ(CardText(deck.Kept[2]), QStringLiteral("LD 5 3 1 21 0 2.5e-06 0 0 0 0"));
    EXPECT_EQ(deck.Feeds, (std::vector<TFeed>{{3, 1}}));
}

// The run deck: the kept cards, then each frequency's runs, each feed at
// 1 V in turn and the others at the quiet voltage; no card of the user's
// excitation, frequency or pattern survives.
TEST(NecDeck, RunDeckExcitesEachFeedInTurn)
{
    const TDeck deck = ReadDeck(QStringLiteral("CM pair\nGW 1 21 0 0 0 0 0 20 0.001\nGW 2 21 5 0 0 5 0 20 0.001\n"
                                               "GE 1\nGN 1\nLD 4 1 1 1 50 0\nEX 0 1 1 0 1 0\nEX 0 2 1 0 1 0\n"
                                               "FR 0 1 0 0 7 0\nRP 0 91 1 1000 0 0 1 1\nXQ\nEN\n"));
    ASSERT_TRUE(deck.Ok());
    EXPECT_EQ(RunDeckText(deck, {3.5, 3.6}),
              QStringLiteral("CM pair\nCE\nGW 1 21 0 0 0 0 0 20 0.001\nGW 2 21 5 0 0 5 0 20 0.001\n"
                             "GE 1 0 0 0 0 0 0 0 0\nGN 1 0 0 0 0 0 0 0 0 0\nLD 4 1 1 1 50 0 0 0 0 0\nPT -1 0 0 0\n"
                             "FR 0 1 0 0 3.5 0\nEX 0 1 1 0 1 0\nEX 0 2 1 0 1e-06 0\nXQ\n"
                             "EX 0 1 1 0 1e-06 0\nEX 0 2 1 0 1 0\nXQ\n"
                             "FR 0 1 0 0 3.6 0\nEX 0 1 1 0 1 0\nEX 0 2 1 0 1e-06 0\nXQ\n"
                             "EX 0 1 1 0 1e-06 0\nEX 0 2 1 0 1 0\nXQ\nEN\n"));
}

} // namespace
