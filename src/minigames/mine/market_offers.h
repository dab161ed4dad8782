// The market's four offers: how they are drawn, priced, timed and stored.
#pragma once

#include "minigames/mine/mine_counters.h"

#include <array>
#include <cstdint>

namespace mineScript {

inline constexpr int PAGE_MINE_MARKETPLACE = 4;
inline constexpr int MARKET_MAX_COUNT = 15;
inline constexpr int MARKET_MAX_PROCENT = 125;

/// What a buyer wants, and at what share of the chests' value.
struct Deal {
    ChestKind kind = ChestKind::None; ///< none in a slot that has been sold
    int chests = 0;
    int percent = 100;
};

struct MarketSlot {
    Deal deal;
    /// Seconds until the slot gets a new offer.
    int timer = 0;
    /// The offer is changing: its button is disabled for one redraw, so that a tap meant for the old one sells nothing.
    bool hang = false;
};

inline std::array<MarketSlot, PAGE_MINE_MARKETPLACE> marketSlots;

/// The factor on all prices; it grows with the mine's level.
float GetMultiplier();
/// The value of one chest.
std::uint64_t GetPriceSingle(ChestKind kind);
/// The cash that a deal pays.
std::uint64_t GetPrice(const Deal& deal);

/// The player has the chests for the deal.
bool CanMeet(const Deal& deal);
bool AnyOpportunityInMarket();

/// Marks a slot as sold; its next offer comes within a minute.
void HangMarketPlace(MarketSlot& slot);

/// Lets time pass for the four offers; one that runs out is replaced.
void TimerMarketPlace(int seconds);

/// Writes the four offers to their save position.
void MarketPlaceSave();

/// Reads the offers, or draws new ones unless all four are stored; a field that is no number throws.
void MarketPlaceLoad();

} // namespace mineScript
