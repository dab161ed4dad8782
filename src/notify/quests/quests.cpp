/*
 * Takes a quest from the posting of its row to its payment. Game events come in through CheckQuest
 * or the Report functions, which look for the row, test the goal and hand over to EndQuest; that
 * pays and calls StartQuest for the successors. The notification rows are the record of which
 * quests are running, so without its row a quest cannot be completed here.
 */
#include "notify/quests/quests.h"

#include "base/numeric.h"
#include "grid/economy/supply.h"
#include "notify/energy_pack.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "notify/quests/quest_banner.h"
#include "notify/quests/quest_table.h"
#include "notify/saved_ints.h"
#include "persistence/rewards/rewarded_adverts.h"
#include "ui/format.h"

namespace notifyScript {
namespace {

constexpr int TEXT_QUEST_REWARD = 13;
constexpr int TEXT_ENERGY_PACK = 40;

/// The share of the daily demand in an energy pack: half an hour's worth.
constexpr float QUEST_ENERGY_BAR = 0.020833334f;
/// Paid in place of an amount that a row's value cannot hold.
constexpr int MAX_CASH_REWARD = 2'147'483'642;

void PostCashReward(int cash)
{
    AddElement(NOTIFY_QUEST_REWARD, "", NotifyText(TEXT_QUEST_REWARD), cash, "+ " + theGame::FormatPrice(cash, true));
}

void PostReward(Reward reward)
{
    switch (reward.kind) {
    case Reward::Kind::Cash:
        PostCashReward(reward.amount);
        break;
    case Reward::Kind::HoursOfIncome:
        PostCashReward(
            base::CheckedMultiply(reward.amount, theGame::GetDailyRewardEarnings()).value_or(MAX_CASH_REWARD));
        break;
    case Reward::Kind::EnergyPack:
        PostEnergyPack(QUEST_ENERGY_BAR, TEXT_ENERGY_PACK);
        break;
    }
}

void EndQuest(const Quest& quest)
{
    AnnounceCompletedQuest();
    // The row goes before the payout and the successors, so that a further check meanwhile finds
    // nothing to complete a second time.
    DeleteElementByType(quest.type);
    PostReward(quest.reward);
    for (const NotifyType next : quest.next) {
        // The row must exist before its count can be raised. StartQuest does not test the goal, so
        // a successor that is already satisfied waits for a later check.
        StartQuest(next);
        if (quest.carriesCount)
            IncreaseElementVarByType(next, quest.goal.target());
    }
    if (quest.advertOffer > 0)
        theGame::InsertRewardedAdCashNotify(quest.advertOffer);
}

void CheckQuests(std::initializer_list<NotifyType> types)
{
    // Types without a row are passed over, so a caller can list quests from different stages.
    for (const NotifyType type : types)
        CheckQuest(type);
}

} // namespace

void StartQuest(NotifyType type)
{
    const Quest* quest = FindQuest(type);
    if (!quest)
        return;
    int& started = theGame::sv20ints[theGame::SV20INTS_QUEST_COUNT];
    // Counters use up a number without showing it: if the third quest started is a counter, the
    // next title can be "QUEST 4".
    started = base::SaturatingAdd(started, 1);

    std::vector<std::string> arguments;
    for (const TextArgument& argument : quest->arguments)
        arguments.push_back(argument());
    // A counter's row shows its progress where the others have their title.
    const std::string title = quest->goal.IsCounter() ? "" : "QUEST " + std::to_string(started);
    AddElement(type, title, NotifyText(quest->text, arguments), quest->goal.startValue);
}

void CheckQuest(NotifyType type)
{
    const G_element* row = FindElementByType(type);
    // The quest lives in the static table and so outlasts the row that EndQuest deletes.
    const Quest* quest = row ? FindQuest(type) : nullptr;
    if (quest && quest->goal.isMet(row->var))
        EndQuest(*quest);
}

void ReportFullCrank()
{
    CheckQuests({NOTIFY_QUEST_001_CRANK_CLUSTER, NOTIFY_QUEST_003_CRANK_FIVE_CLUSTERS, NOTIFY_QUEST_006_CRANK_MANY});
}

void ReportStoredEnergySold(std::uint64_t kWh, bool fromCapacitor)
{
    // A sale beyond the range of int counts as the largest int instead of turning negative.
    const int amount = base::Saturate<int>(kWh);
    IncreaseElementVarByType(NOTIFY_QUEST_025_SELL_STORED_200MWH, amount);
    IncreaseElementVarByType(NOTIFY_QUEST_030_SELL_STORED_100MWH, amount);
    if (fromCapacitor)
        IncreaseElementVarByType(NOTIFY_QUEST_DAILY_043_SELL_CAPACITORS, amount);
}

void ReportPowerChanged()
{
    CheckQuests({NOTIFY_QUEST_022_POWER_120MW, NOTIFY_QUEST_029_POWER_250MW, NOTIFY_QUEST_037_LINE_POWER});
}

void ReportTappingHit()
{
    CheckQuests({NOTIFY_QUEST_004_TAP_SCORE_50, NOTIFY_QUEST_008_TAP_SCORE_500, NOTIFY_QUEST_027_TAP_SCORE_1500});
}

} // namespace notifyScript
