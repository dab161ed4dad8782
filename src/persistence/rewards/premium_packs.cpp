/*
 * Connects two point packs to the store and to their buttons. Start must run first: it registers a
 * price callback and a delivery callback for each pack. A press only asks for the purchase, and
 * the points are granted in the delivery callback.
 */
#include "persistence/rewards/premium_packs.h"

#include "pages/store/store_objects.h"
#include "persistence/rewards/reward_grant.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "platform/app_store.h"
#include "ui/lang/own_words.h"
#include "ui/messages/notice.h"

namespace rewardedScript {
namespace {

struct Pack {
    const char* productId;
    int points;
    RewardKind kind;
    const scene::Object* button;
};

// The callbacks keep the address of a pack, so both packs must live as long as the program.
constexpr Pack SMALL_PACK{"points_50", 50, RewardKind::Pack50, &varlist::upPanel_manager_panel_iapbutton1};
constexpr Pack LARGE_PACK{"points_200", 200, RewardKind::Pack200, &varlist::upPanel_manager_panel_iapbutton2};

void Offer(const Pack& pack)
{
    const auto showPrice = [&pack](const std::string& price) { pack.button->Child(0).SetText(price); };
    const auto deliver = [&pack] {
        // The points come first, because SecureReward saves the game and the save must include
        // them.
        GrantPoints(pack.points);
        SecureReward(pack.kind);
    };
    appstore::Register(pack.productId, {.priceFetched = showPrice, .purchased = deliver});
}

void Buy(const Pack& pack)
{
    // Only a purchase that cannot be started is announced here.
    if (!appstore::Purchase(pack.productId))
        theGame::SendPlayerError(ui::Words("store_purchases_unavailable"));
}

} // namespace

void Start()
{
    StartAdverts();
    Offer(SMALL_PACK);
    Offer(LARGE_PACK);
}

void Buy50P()
{
    Buy(SMALL_PACK);
}

void Buy200P()
{
    Buy(LARGE_PACK);
}

} // namespace rewardedScript
