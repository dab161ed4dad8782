/*
 * Derives what the palette tells about a building type: its unlock level, its technical text, its
 * rating and whether the fast-switch bar still suggests it. The functions keep no state and
 * compute from the type tables on each call. The plant text asks for the rating too, because a
 * plant with a rating bar needs its second line indented.
 */
#include "pages/palette/palette_entries.h"

#include "grid/cell_types.h"
#include "grid/constants.h"
#include "grid/power/stations.h"
#include "grid/power/storage.h"
#include "pages/phrases.h"
#include "pages/storage_figures.h"

#include <fmt/core.h>

#include <algorithm>

using namespace theGame;

namespace pages {
namespace {

constexpr const char* DC = "<color=orange>DC</color>";
constexpr const char* AC = "<color=cyan>AC</color>";

/// Keeps a plant's second line clear of its rating bar.
constexpr const char* BAR_INDENT = "           ";

// The two weights add up to 1, so the cleanest and strongest plant rates exactly 1.
constexpr float CLEANNESS_WEIGHT = 0.6f;
constexpr float POWER_WEIGHT = 0.4f;
constexpr float LOWEST_RATING = 0.05f;

// Left off the fast-switch defaults once the player reaches the gas plant's level.
constexpr std::array OUTGROWN_WITH_GAS{CELL_TYPE_WIND, CELL_TYPE_COAL1, CELL_TYPE_COAL2, CELL_TYPE_GENERATOR,
                                       CELL_TYPE_MANUAL};
constexpr std::array OUTGROWN_WITH_SUPERNUCLEAR{CELL_TYPE_CCS_COAL, CELL_TYPE_COAL3, CELL_TYPE_SOLAR};

std::string PlantText(int type)
{
    const int kilowatts = CellTypeKiloWatts.at(type);
    std::string power = Watts(kilowatts);
    // Plants that can be levelled show a range, from the base power to that of the highest level.
    if (IsCellTypeGroup(type, CELL_TYPE_LEVELABLE))
        power += " - " + Watts(kilowatts * CELL_TYPE_SUPPLY_MAXLVL);
    return fmt::format("{}: {} {}\n{}<color=yellow>{}kg CO2/MWh</color>", Shout(TEXT_POWER), power,
                       IsCellTypeGroup(type, CELL_TYPE_DC) ? DC : AC, PlantRating(type) ? BAR_INDENT : "",
                       CellTypeCO2.at(type));
}

std::string StorageText(int type, int kilovolts, const char* kind)
{
    return fmt::format("{}: {}\n{}: {}kV {}", Shout(TEXT_CAPACITY),
                       WattHours(ChargeInKilowattHours(type, GetStorageCapacity(type))), Shout(TEXT_CHARGING),
                       kilovolts, kind);
}

/// The number of plants that come before this one in order of power; the lower type wins a tie.
int PowerRank(int type)
{
    // Powers of 500, 200 and 200 get ranks 0, 1 and 2. The tie rule gives equal plants different
    // ranks, and a plant never counts itself.
    int rank = 0;
    for (int other = 0; other < CELL_TYPE_MAX; ++other) {
        const int lead = CellTypeKiloWatts[other] - CellTypeKiloWatts.at(type);
        rank += lead > 0 || (lead == 0 && other < type) ? 1 : 0;
    }
    return rank;
}

} // namespace

std::optional<int> UnlockLevel(int type)
{
    if (type == CELL_TYPE_MINE)
        return std::nullopt;
    // Its unit is of no use before the plant itself.
    return GetCellTypeRequiredLevel(type == CELL_TYPE_CCS_GAS ? CELL_TYPE_GAS : type);
}

bool IsSecretWhileLocked(int type)
{
    // An empty optional compares less than any number, so a type without an unlock level is not
    // secret.
    return UnlockLevel(type) > MAX_LEVEL;
}

std::string TechnicalText(int type)
{
    // The groups are tested before the single types, and the first match decides the text.
    if (IsCellTypeGroup(type, CELL_TYPE_SUPPLY))
        return PlantText(type);
    if (IsCellTypeGroup(type, CELL_TYPE_STATIONGROUP))
        return Say(TEXT_MAX_CURRENT) + ": " + Amperes(GetStationMaxAmper(type));
    if (IsCellTypeGroup(type, CELL_TYPE_CCS))
        return fmt::format("{} {}kg/MWh", Say(TEXT_CUTS_CO2_BY), CCS_REDUCE_KG);

    switch (type) {
    case CELL_TYPE_WIRE:
        return Colored("yellow", Say(TEXT_ABOUT_WIRE));
    case CELL_TYPE_CAPACITOR:
        return StorageText(type, CAPACITOR_kiloVOLTAGE, DC);
    case CELL_TYPE_BATTERY:
        return StorageText(type, BATTERY_kiloVOLTAGE, AC);
    case CELL_TYPE_DISTRIBUTION:
        return Say(TEXT_ABOUT_DISTRIBUTION);
    default:
        return "";
    }
}

std::optional<float> PlantRating(int type)
{
    // The hand-driven type counts as supply but gets no rating.
    if (!IsCellTypeGroup(type, CELL_TYPE_SUPPLY) || type == CELL_TYPE_MANUAL)
        return std::nullopt;
    const auto plants = std::ranges::count_if(CellTypeKiloWatts, [](int kilowatts) { return kilowatts > 0; });
    const float cleanness = 1 - static_cast<float>(CellTypeCO2.at(type)) / MAX_CO2;
    // Rank 0 gives 1, and the last of ten plants gives 0.1.
    const float power = 1 - static_cast<float>(PowerRank(type)) / static_cast<float>(plants);
    // With half of `MAX_CO2` and rank 5 of ten, 0.5 * 0.6 + 0.5 * 0.4 gives 0.5. The dirtiest and
    // weakest of ten would get 0.04 and is raised to 0.05.
    return std::clamp(cleanness * CLEANNESS_WEIGHT + power * POWER_WEIGHT, LOWEST_RATING, 1.0f);
}

bool FastSwitchCalculateBuildingsByLevel(int type, int level)
{
    // The two lists are tested independently; a type in neither stays at any level.
    return !(level >= CELL_TYPE_GAS_REQ_LVL && std::ranges::count(OUTGROWN_WITH_GAS, type) > 0) &&
           !(level >= CELL_TYPE_SUPERNUCLEAR_REQ_LVL && std::ranges::count(OUTGROWN_WITH_SUPERNUCLEAR, type) > 0);
}

} // namespace pages
