/*
 * Keeps the rules behind the four regular offers, with no drawing: GenerateMarketPlace fills a
 * slot, TimerMarketPlace ages it and refills it when its time is up, and HangMarketPlace empties
 * it after a sale. Prices go from GetPriceSingle to GetPrice and depend on the mine level and
 * population_Multiplier. Saving packs each slot into three numbers, and loading falls back to new
 * offers when the count of numbers is wrong.
 */
#include "minigames/mine/market_offers.h"

#include "base/numeric.h"
#include "base/text.h"
#include "grid/economy/supply.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/save_keys.h"
#include "platform/rng.h"

#include <algorithm>

using namespace theGame;

namespace mineScript {
namespace {

constexpr float CHEST_REWARD = 32;
constexpr float CHEST2_REWARD = 80;
constexpr float BONUS_PER_LEVEL = 0.025f;

// An offer lies above each minimum and reaches each maximum.
constexpr int MARKET_MIN_COUNT = 3;
constexpr int MARKET_MIN_PROCENT = 75;
constexpr int MARKET_MIN_TIMER = 300;
constexpr int MARKET_MAX_TIMER = 1200;
/// One offer in this many is for green chests.
constexpr int GREEN_ODDS = 3;
constexpr int MARKET_HANG_TIMER = 60;

// A slot is stored as its code (the kind in the hundreds, the chests below), its percent and its timer.
constexpr std::size_t FIELDS_PER_SLOT = 3;
constexpr int CODE_PER_KIND = 100;
constexpr int CODE_SOLD = 1;

void GenerateMarketPlace(MarketSlot& slot)
{
    slot.deal.kind = rng::Range(0, GREEN_ODDS) == 0 ? ChestKind::Green : ChestKind::Yellow;
    slot.deal.chests = rng::Range(MARKET_MIN_COUNT, MARKET_MAX_COUNT) + 1;
    slot.deal.percent = rng::Range(MARKET_MIN_PROCENT, MARKET_MAX_PROCENT) + 1;
    slot.timer = rng::Range(MARKET_MIN_TIMER, MARKET_MAX_TIMER) + 1;
    slot.hang = true;
}

// Twelve green chests become 2 * 100 + 12 = 212. The count must stay below 100, or it would spill
// into the kind.
int Encode(const Deal& deal)
{
    return deal.kind == ChestKind::None ? CODE_SOLD : static_cast<int>(deal.kind) * CODE_PER_KIND + deal.chests;
}

// A code of 107 gives 7 yellow chests. The code of a sold slot, 1, divides to kind 0 and gives an
// empty deal, as does an unknown kind.
Deal Decode(int code, int percent)
{
    const auto kind = static_cast<ChestKind>(code / CODE_PER_KIND);
    if (kind != ChestKind::Yellow && kind != ChestKind::Green)
        return {};
    return {kind, code % CODE_PER_KIND, percent};
}

} // namespace

float GetMultiplier()
{
    return (static_cast<float>(pagemine_lvl) - 1) * BONUS_PER_LEVEL + 1;
}

std::uint64_t GetPriceSingle(ChestKind kind)
{
    if (kind == ChestKind::None)
        return 0;
    const float value = kind == ChestKind::Yellow ? CHEST_REWARD : CHEST2_REWARD;
    return base::Trunc<std::uint64_t>(population_Multiplier * value * GetMultiplier());
}

std::uint64_t GetPrice(const Deal& deal)
{
    // GetPriceSingle has already dropped the fraction for one chest: a yellow chest worth 32.8
    // counts as 32, so ten of them at 110% pay 352.
    const std::uint64_t value = base::SaturatingMultiply(GetPriceSingle(deal.kind), deal.chests);
    return base::Trunc<std::uint64_t>(static_cast<float>(deal.percent) / 100 * static_cast<float>(value));
}

bool CanMeet(const Deal& deal)
{
    // The kind is tested first because StoredChests treats None as green, and an empty deal of 0
    // chests would then pass.
    return deal.kind != ChestKind::None && StoredChests(deal.kind) >= deal.chests;
}

bool AnyOpportunityInMarket()
{
    return std::ranges::any_of(marketSlots, CanMeet, &MarketSlot::deal);
}

void HangMarketPlace(MarketSlot& slot)
{
    slot.deal = {};
    // A slot with 45 seconds left keeps them, one with 800 is cut to 60.
    if (slot.timer < 1 || slot.timer > MARKET_HANG_TIMER)
        slot.timer = MARKET_HANG_TIMER;
}

void TimerMarketPlace(int seconds)
{
    for (MarketSlot& slot : marketSlots) {
        // Time beyond the end is not carried over: after 5000 seconds a slot is refilled once,
        // with a new timer.
        if (slot.timer > seconds)
            slot.timer -= seconds;
        else
            GenerateMarketPlace(slot);
    }
}

void MarketPlaceSave()
{
    std::vector<int> fields;
    for (const MarketSlot& slot : marketSlots)
        fields.insert(fields.end(), {Encode(slot.deal), slot.deal.percent, slot.timer});
    PrefsCache::SetString(GetSavePath(svp_pagemine_marketplace), PackValuesAsString(fields, PACKED_VALUE_SEPARATOR));
}

void MarketPlaceLoad()
{
    const auto fields =
        base::Split(PrefsCache::GetString(GetSavePath(svp_pagemine_marketplace)), PACKED_VALUE_SEPARATOR);
    if (fields.size() != marketSlots.size() * FIELDS_PER_SLOT) {
        std::ranges::for_each(marketSlots, GenerateMarketPlace);
        return;
    }
    auto field = fields.begin();
    for (MarketSlot& slot : marketSlots) {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated and the code must be taken before the percent.
        const int code = base::Parse<int>(*field++);
        slot.deal = Decode(code, base::Parse<int>(*field++));
        slot.timer = base::Parse<int>(*field++);
    }
}

} // namespace mineScript
