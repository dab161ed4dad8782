/*
 * Opens regions for the player, prices the next one and keeps the caption of the region under the
 * camera up to date. Regions_active is the shared record: SetRegion reads it to choose between
 * lock and name, PlayerBuyGras sets it, and CountBoughtRegions counts it. A purchase changes the
 * ground, the centre cell and the darkness, but raises just a flag for the save. Prices come from
 * the difference between two neighbouring points of one energy curve.
 */
#include "grid/regions.h"

#include "base/numeric.h"
#include "grid/board.h"
#include "grid/cell_sprites.h"
#include "grid/constants.h"
#include "grid/economy/curves.h"
#include "grid/power/power_flow.h"
#include "help/console/console.h"
#include "help/console/dev_switches.h"
#include "pages/daylight.h"
#include "platform/scene/widgets.h"
#include "ui/navigation/pages.h"
#include "ui/objects/screen_objects.h"
#include "ui/sprites.h"

#include <algorithm>
#include <cmath>

namespace theGame {
namespace {

std::string RegionCaption(int region)
{
    // The checked access throws for an id outside the arrays, such as NO_REGION.
    if (!Regions_active.at(region))
        return "";
    return (VERSION_STABLE ? "" : "** DEV VER ** ") + std::string(Regions[region]);
}

} // namespace

void SetRegion(int x, int y)
{
    if (x >= MAX_CELLS || y >= MAX_CELLS || IsEditingPage(activePage))
        return;

    const int newRegion = GetRegion(x, y);
    if (Regions_active[newRegion])
        varlist::sectorBack.Hide();
    else if (activePage == PAGE_MAIN)
        varlist::sectorBack.Show();

    // The test compares ids alone, so a change of the bought flag does not by itself rewrite the
    // caption.
    if (newRegion != currentRegion) {
        currentRegion = newRegion;
        varlist::subTextRight.SetText(RegionCaption(currentRegion));
    }
}

void PlayerBuyGras(int region_id)
{
    // A second call for the same region must not reach the cell writes below, which would put its
    // tower back to level 1.
    if (Regions_active.at(region_id))
        return;
    Regions_active[region_id] = true;

    const scene::Object ground = Regions_go[region_id];
    ground.Sprite().order = LAYER_GRAS;
    ground.SetColor(colors::WHITE);
    if (winterActive)
        ground.SetSprite(varlist::GetSprite("border"));

    const auto [x, y] = GetCentralCellFromRegion(region_id);
    SetCellVar(x, y, 1, CELL_TYPE_TOWER);
    Cell(x, y).c_systemmark = 1;
    CreateCell(x, y, false, false);
    InitCell(x, y, -1, -1);

    trigger_saveRegions = true;
    SetDarkness();
}

std::vector<RegionTower> StandingTowers()
{
    // Looks at the cell and not at the bought flag, so a centre without a tower leaves a gap in
    // the ids, which otherwise rise.
    std::vector<RegionTower> towers;
    for (int region = 0; region < REGION_COUNT; ++region) {
        const Place centre = GetCentralCellFromRegion(region);
        if (Cell(centre).c_type == CELL_TYPE_TOWER)
            towers.push_back({region, centre});
    }
    return towers;
}

int CountBoughtRegions()
{
    return static_cast<int>(std::ranges::count(Regions_active, true));
}

std::uint64_t GetReqSectorSellEnergy(int count)
{
    constexpr std::uint64_t FIRST = 5'000'000;
    constexpr float PER_REGION = 1.875e7f;
    constexpr float GROWTH = 1.133f;

    // The logarithm of 1 is 0, so the formula would make the first step free; it has a fixed value
    // instead.
    if (count <= 1)
        return count == 1 ? FIRST : 0;
    const float factor = static_cast<float>(count) * PER_REGION * GrowthFactor(GROWTH, 2 * count);
    return base::Trunc<std::uint64_t>(std::log(count) * factor);
}

// Owning 1 gives (5'000'000 - 0) kWh, which is 5000 times the price of a MWh; owning none gives 0.
std::uint64_t GetNextRegionPrice(int bought)
{
    // The curve is in kWh: the price is what its step would sell for at the plain price of a MWh.
    return (GetReqSectorSellEnergy(bought) - GetReqSectorSellEnergy(bought - 1)) / KILO * MWh_price_primary;
}

} // namespace theGame
