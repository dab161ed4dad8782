#pragma once

#include "grid/place.h"
#include "platform/scene/object.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace theGame {

/// Names by region id.
inline constexpr std::array<std::string_view, REGION_COUNT> Regions{
    "Idaho",     "Albacete",  "Nunavut",      "Qeqertalik", "Minnesota",    "Hesse",    "Wisconsin",
    "Curitiba",  "Orinoco ",  "Kansas",       "Louisiana",  "Calabria",     "Genhill",  "Ontario",
    "Tennessee", "Illawarra", "Eltjarnarnes", "Svalbard",   "Saskatchewan", "Gyeonggi", "Basilicata",
    "Manitoba",  "Quebec",    "Ourense",      "Arkhangelsk"};

/// Each region's ground.
inline std::array<scene::Object, REGION_COUNT> Regions_go;
/// Which regions are bought.
inline std::array<bool, REGION_COUNT> Regions_active{};
/// Region ids in the order of their names; filled at start-up.
inline std::array<int, REGION_COUNT> Regions_alphabeticalReference{};
/// The bought flags changed since the last save.
inline bool trigger_saveRegions = false;

/// As `currentRegion`, makes the next SetRegion write the name again.
inline constexpr int NO_REGION = 99;
/// The region whose name is shown.
inline int currentRegion = NO_REGION;

/// Shows the name of the region of the place under the camera's centre.
void SetRegion(int x, int y);
/// Opens a region and puts a level-1 tower in place of its lock. The caller takes the price.
void PlayerBuyGras(int region_id);

int CountBoughtRegions();

struct RegionTower {
    int region;
    Place place;
};
/// The towers that stand in their regions' centres, by region.
std::vector<RegionTower> StandingTowers();
/// The curve behind the region prices; 0 for a count below 1.
std::uint64_t GetReqSectorSellEnergy(int count);
/// What the next region costs a player who owns `bought` of them.
std::uint64_t GetNextRegionPrice(int bought);

} // namespace theGame
