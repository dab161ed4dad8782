#pragma once

#include <string>
#include <vector>

namespace notifyScript {

/// Posts a pack that holds `dailyShare` of a day's demand. Text `textid` gets the energy, then `furtherArgs`.
void PostEnergyPack(float dailyShare, int textid, std::vector<std::string> furtherArgs = {});

} // namespace notifyScript
