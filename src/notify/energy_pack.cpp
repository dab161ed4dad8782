/*
 * Sizes an energy pack from the daily demand and posts it as a notification that carries its
 * energy.
 */
#include "notify/energy_pack.h"

#include "base/numeric.h"
#include "grid/constants.h"
#include "grid/economy/supply.h"
#include "notify/notification_text.h"
#include "notify/notifications.h"
#include "ui/format.h"

void notifyScript::PostEnergyPack(float dailyShare, int textid, std::vector<std::string> furtherArgs)
{
    const auto dailyKWh = static_cast<float>(theGame::powerLineRequiredDailyPowerkWh);
    // Whole megawatt-hours only: 25,000 kWh at a share of 0.1 gives 2, and the text then names
    // 2,000, matching the stored value.
    const int megaWattHours = base::Trunc<int>(dailyKWh * dailyShare / theGame::KILO);
    furtherArgs.insert(furtherArgs.begin(), theGame::FormatValue(std::uint64_t{theGame::KILO} * megaWattHours));
    AddElement(NOTIFY_ENERGYBAR, "ENERGY PACK", NotifyText(textid, furtherArgs), megaWattHours);
}
