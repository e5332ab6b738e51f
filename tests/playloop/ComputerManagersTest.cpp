#include "doc/KorDoc.h"
#include "framework/Dialog.h"
#include "support/FullSeason.h"
#include "support/LeagueFixture.h"
#include "transactions/TradeProposalDlg.h"
#include "transactions/TransactionLog.h"
#include "view/KorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

std::multiset<int> PlayerIds(const CKorDoc& doc)
{
    std::multiset<int> ids;
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        if (!doc.m_League.players[n].fullName.empty())
            ids.insert(doc.m_League.players[n].id);
    return ids;
}

}  // namespace

// A season with injuries from the statistics and computer trading: the general managers trade,
// sign and release between games, the season is played to its end, and a save and a load find
// every player where the season left him.
TEST(ComputerManagers, AStatBasedInjuryLeaguePlaysItsSeasonAndLosesNobody)
{
    constexpr int kTeams = 8;
    LeagueFixture league(kTeams, "fixture", 24);
    league.header.trading = 1;
    league.header.injuries = 1;
    // Team 1 has nine players: its first injury leaves it short.
    for (int place = 10; place <= 14; ++place)
        league.Player(1, place) = CPlayer();
    ScheduleFullSeason(league, 40);
    league.WriteAll();
    auto doc = std::make_unique<CKorDoc>();
    auto view = std::make_unique<CKorView>();
    view->SetDocument(doc.get());
    ASSERT_TRUE(league.LoadInto(*doc));
    ASSERT_EQ(doc->m_bComputerTrading, 1);
    doc->m_nPlayByPlaySpeed = 100;
    const auto ids = PlayerIds(*doc);
    // A short side that runs out of players mid-game abandons that game and stops auto play, as
    // Exit Game would; its replacement signing lets the game be played when Play is pressed again.
    for (int run = 0; run < 10 && view->m_strScreenText.rfind("The regular season has ended", 0) != 0; ++run) {
        view->OnAutoPlay();
        view->OnPlay();
    }
    ASSERT_EQ(view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_EQ(PlayerIds(*doc), ids);

    int count[5] = {};
    for (const std::string& record : CTransactionLog::ReadRecords(league.Path(".tra")))
        ++count[std::clamp(std::atoi(record.substr(8, 2).c_str()), 0, 4)];
    EXPECT_GT(count[kLogTrade], 0);
    EXPECT_GT(count[kLogSigning], 0);
    for (int t = 0; t < kTeams; ++t)
        EXPECT_TRUE(doc->m_League.players[t * 15 + 15].fullName.empty()) << t;

    doc->SaveLeague();
    auto again = std::make_unique<CKorDoc>();
    ASSERT_TRUE(league.LoadInto(*again));
    EXPECT_EQ(PlayerIds(*again), ids);
    for (int n = 1; n <= kLastStoredFreeAgent; ++n)
        EXPECT_EQ(again->m_League.players[n].fullName, doc->m_League.players[n].fullName) << n;
}

// An offer to a team whose offers the user reads comes up inside a set-up step of auto play; a
// click on Play while it is open starts nothing, and the season goes on to its end.
TEST(ComputerManagers, AnOfferDuringAutoPlayIsAnsweredInsideTheStep)
{
    LeagueFixture league(4, "fixture", 24);
    league.header.trading = 1;
    SeasonThroughView season;
    ASSERT_TRUE(season.Load(league, 60, false));
    season.doc->m_bReceiveTradeOffers[0] = true;
    int offers = 0;
    fw::SetModalScript([&](fw::Dialog& d) {
        if (dynamic_cast<CTradeProposalDlg*>(&d)) {
            ++offers;
            season.view->OnPlay();
        }
        return fw::IDCANCEL;
    });
    season.view->OnAutoPlay();
    season.view->OnPlay();
    fw::SetModalScript(nullptr);
    EXPECT_GT(offers, 0);
    EXPECT_EQ(season.view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
    EXPECT_TRUE(season.doc->m_bReceiveTradeOffers[0]);
}

// The attempt works on the document's own league, lent: while an offer is open the document
// holds it again (the windows behind the dialog show it, as the offer's copy does), and an
// accepted offer is made in it, nobody lost.
TEST(ComputerManagers, AnOfferIsReadWithTheLeagueBackAndAnAcceptedOneIsMadeInIt)
{
    LeagueFixture league(4, "fixture", 24);
    league.header.trading = 1;
    SeasonThroughView season;
    ASSERT_TRUE(season.Load(league, 60, false));
    CKorDoc& doc = *season.doc;
    doc.m_bReceiveTradeOffers[0] = true;
    const auto ids = PlayerIds(doc);
    auto trades = [&] {
        int n = 0;
        for (const std::string& record : CTransactionLog::ReadRecords(league.Path(".tra")))
            n += std::atoi(record.substr(8, 2).c_str()) == kLogTrade ? 1 : 0;
        return n;
    };
    int offers = 0;
    int tradesBeforeAccepting = -1;
    fw::SetModalScript([&](fw::Dialog& d) {
        const auto* offer = dynamic_cast<CTradeProposalDlg*>(&d);
        if (!offer)
            return fw::IDCANCEL;
        ++offers;
        int differing = 0;
        for (int n = 1; n <= kLastStoredFreeAgent; ++n)
            differing += doc.m_League.players[n].id != offer->m_pLeague->players[n].id ||
                                 doc.m_League.players[n].fullName != offer->m_pLeague->players[n].fullName
                             ? 1
                             : 0;
        EXPECT_EQ(differing, 0) << "offer " << offers;
        if (offers > 1)
            return fw::IDCANCEL;
        tradesBeforeAccepting = trades();
        return fw::IDOK;
    });
    season.view->OnAutoPlay();
    season.view->OnPlay();
    fw::SetModalScript(nullptr);
    ASSERT_GT(offers, 0);
    EXPECT_GT(trades(), tradesBeforeAccepting);
    EXPECT_EQ(PlayerIds(doc), ids);
    EXPECT_EQ(season.view->m_strScreenText, "The regular season has ended.\nClick the Start Playoffs Button");
}
