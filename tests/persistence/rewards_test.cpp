/*
 * Plays rewarded adverts and a purchase of points against a loopback web service, and checks what
 * the player gets, what is stored and what the service was asked. An advert takes two calls: the
 * first UserChoseToWatchAd loads it and the next one shows it. Replies arrive later, so tests wait
 * for them before they count requests.
 */
#include "persistence/online_game.h"

#include "grid/economy/money.h"
#include "notify/notifications.h"
#include "notify/saved_ints.h"
#include "pages/store/store_objects.h"
#include "persistence/rewards/premium_packs.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "platform/app_store.h"
#include "ui/navigation/pages.h"

namespace {

using namespace test;
using namespace theGame;
using namespace rewardedScript;

class Rewards : public OnlineGame {
protected:
    static void LoadAdvert(Player& player)
    {
        player.Wait(CURTAIN_SECONDS);
        UserChoseToWatchAd();
        EXPECT_EQ(Notice(player), "Loading...");
        player.Wait(2);
    }

    // The request for the reward may still be under way when the card goes, so the replies are
    // awaited as well.
    static void SitThroughAdvert(Player& player)
    {
        const scene::Object card = scene::Find("/Canvas/advert/Card");
        EXPECT_TRUE(card.Active());
        player.WaitUntil([&] { return !card.Active(); }, 10);
        AwaitReplies(player);
    }
};

TEST_F(Rewards, AnAdvertPaysTwoPointsAtOnceAndItsCoolDownOutlastsTheRun)
{
    device.Run([](Player& player) {
        LoadAdvert(player);
        EXPECT_EQ(Notice(player), "Ad loaded.");
        UserChoseToWatchAd();
        EXPECT_EQ(playerCoins, 0);
        SitThroughAdvert(player);
        player.Kill();
    });
    device.PassTime(100);
    device.Run([](Player& player) {
        EXPECT_EQ(playerCoins, 2);
        EXPECT_EQ(prefs::GetString("0_75"), "1|0|0|0|0");
        UserChoseToWatchAd();
        // With 100 seconds gone and 190 to 199 left, the cool-down lasts about 300 seconds and
        // went on while the game was closed.
        EXPECT_THAT(Notice(player), testing::MatchesRegex("Wait 19[0-9]s\\."));
    });
    EXPECT_EQ(service.Requests("reward.php?type=1&l=1").size(), 1u);
}

TEST_F(Rewards, ACashOfferPaysCashAndARewardThatCameTooSoonEndsTheAdverts)
{
    service.Answer("reward.php", "2026-03-10 11:58:30");
    device.Run([](Player& player) {
        InsertRewardedAdCashNotify(5000);
        LoadAdvert(player);
        advertisementRewardCash = notifyScript::GetElementVarByType(notifyScript::NOTIFY_AD_CASH_REWARD);
        EXPECT_TRUE(staticUserChoseToWatchAd());
        SitThroughAdvert(player);
        // A new game starts with 50, to which the offer adds 5000.
        EXPECT_EQ(playerCash, 5050u);
        EXPECT_EQ(playerCoins, 0);

        // With the cool-down cleared, the refusal below cannot be about waiting time.
        sv20ints[SV20INTS_AD_COOLDOWN] = 0;
        UserChoseToWatchAd();
        EXPECT_EQ(Notice(player), "There is no reward ad to display.");
    });
}

TEST_F(Rewards, AFailedLoadIsFinalAndAFailedShowLoadsAgain)
{
    device.Run([](Player& player) {
        ::setenv("GRIDWRIGHT_ADVERTS", "fail-load", 1);
        LoadAdvert(player);
        EXPECT_EQ(Notice(player), "No advert is available right now.");
        DiscardNotice();
        EXPECT_FALSE(staticUserChoseToWatchAd());
        EXPECT_EQ(Notice(player), "No advert is available right now.");
        EXPECT_EQ(sv20ints[SV20INTS_AD_COOLDOWN], 0);
    });
    device.Run([](Player& player) {
        ::setenv("GRIDWRIGHT_ADVERTS", "fail-show", 1);
        LoadAdvert(player);
        UserChoseToWatchAd();
        // Another message replaces the notice, so the "Ad loaded." found afterwards must come from
        // a second load.
        SendPlayerMessage("something else", 1, false);
        player.Wait(2);
        EXPECT_EQ(Notice(player), "Ad loaded.");
        EXPECT_EQ(playerCoins, 0);
    });
}

TEST_F(Rewards, APackIsGrantedOnlyByAStore)
{
    device.Run([](Player& player) {
        player.Wait(CURTAIN_SECONDS);
        // No store is set up yet, so this call brings nothing, while the later one with the test
        // store does. The service accordingly gets one request for two calls.
        Buy200P();
        EXPECT_EQ(playerCoins, 0);

        appstore::SellInTestStore("points_200", "4.99 EUR");
        EXPECT_EQ(varlist::upPanel_manager_panel_iapbutton2.Child(0).GetText(), "4.99 EUR");
        buttonScript::SetPage(PAGE_MOVE);
        Buy200P();
        EXPECT_EQ(activePage, PAGE_MAIN);
        EXPECT_EQ(prefs::GetInt("0_39"), 200);
        AwaitReplies(player);
    });
    EXPECT_EQ(service.Requests("reward.php?type=3&l=1").size(), 1u);
}

} // namespace
