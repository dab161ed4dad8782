/*
 * Holds the arithmetic on the mine's counters and moves them to and from the save. Two fixed
 * tables of pointers drive both directions: WriteCounters joins the values with spaces,
 * ReadCounters splits them and writes straight through the pointers. The other functions work on
 * the same variables without a copy, so they reflect a load or a change at once.
 */
#include "minigames/mine/mine_counters.h"

#include "base/text.h"
#include "persistence/log/error_log.h"
#include "persistence/prefs_cache.h"
#include "persistence/save/base93.h"
#include "persistence/save/save_keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <variant>

using namespace theGame;

namespace mineScript {
namespace {

constexpr int MAX_CONTAINER_CHESTS = 99;

/// Small counters are stored in decimal, large ones in base 93.
using Counter = std::variant<int*, std::uint64_t*>;

// The order is the save format, as a value is known only by its place. The pointer's type picks
// the encoding, so changing a counter between int and std::uint64_t changes how it is read back.
constexpr std::array<Counter, 10> FIRST_POSITION{
    &pagemine_chest1,      &pagemine_chest2,      &pagemine_total,          &pagemine_bar,
    &pagemine_lvl,         &pagemine_earnedcash,  &pagemine_marketprocents, &pagemine_marketprocentscount,
    &pagemine_totalchest1, &pagemine_totalchest2,
};

constexpr std::array<Counter, 13> SECOND_POSITION{
    &pagemine_stone[0],
    &pagemine_stone[1],
    &pagemine_stone[2],
    &pagemine_stone[3],
    &pagemine_stone[4],
    &pagemine_cyancorrect,
    &pagemine_cyantotal,
    &pagemine_totalwhite,
    &pagemine_besttime,
    &pagemine_besttimecurrent,
    &pagemine_purple,
    &pagemine_purpleThreshold,
    &pagemine_additionalContainerChests,
};

void WriteCounters(SavePosition position, std::span<const Counter> counters)
{
    std::vector<std::string> fields;
    for (const Counter& counter : counters) {
        const auto* small = std::get_if<int*>(&counter);
        fields.push_back(small ? std::to_string(**small) : convertvalto93(*std::get<std::uint64_t*>(counter)));
    }
    PrefsCache::SetString(GetSavePath(position), base::Join(fields, " "));
}

void ReadCounters(SavePosition position, std::span<const Counter> counters, std::string_view errorCode)
{
    const std::string stored = PrefsCache::GetString(GetSavePath(position));
    // Too short to hold two counters, so it counts as nothing stored and the current values stay.
    if (stored.size() < 2)
        return;
    const std::vector<std::string> fields = base::Split(stored, ' ');
    if (fields.size() != counters.size()) {
        ToLog(fmt::format("[error] at ({}:{})", errorCode, fields.size()));
        return;
    }
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (const auto* small = std::get_if<int*>(&counters[index]))
            **small = base::Parse<int>(fields[index]);
        else
            *std::get<std::uint64_t*>(counters[index]) = convert93toval(fields[index]);
    }
}

} // namespace

int& StoredChests(ChestKind kind)
{
    // Every kind but Yellow ends up at the green count, None included, so None has to be ruled out
    // beforehand.
    return kind == ChestKind::Yellow ? pagemine_chest1 : pagemine_chest2;
}

int ContainerCapacity()
{
    return MAX_CONTAINER_CHESTS + pagemine_additionalContainerChests;
}

bool IsContainerFull(ChestKind kind)
{
    return StoredChests(kind) >= ContainerCapacity();
}

int QueueLimit()
{
    // With no purple gem one tap can wait, with three gems four.
    return pagemine_purple + 1;
}

std::int64_t NextPurpleMilestone()
{
    // Widened to 64 bits before the product, which could overflow an int.
    return (std::int64_t{pagemine_purpleThreshold} + 1) * PURPLE_THRESHOLD;
}

bool PurpleFulfilled()
{
    return pagemine_total >= NextPurpleMilestone();
}

bool HasFullGemSet()
{
    return std::ranges::min(pagemine_stone) > 0;
}

void SpendGemSet()
{
    // Kinds at 0 stay there: counts of 2, 1, 0, 3, 1 become 1, 0, 0, 2, 0.
    for (int& gems : pagemine_stone) {
        if (gems > 0)
            --gems;
    }
}

void SaveSpecialSave()
{
    WriteCounters(svp_pagemine_save, FIRST_POSITION);
    WriteCounters(svp_pagemine_save2, SECOND_POSITION);
}

void SaveSpecialLoad()
{
    ReadCounters(svp_pagemine_save, FIRST_POSITION, "0xC9");
    ReadCounters(svp_pagemine_save2, SECOND_POSITION, "0xC9:2");
    // GetMultiplier counts from level 1; at level 0 it would give a factor of 0.975.
    if (pagemine_lvl == 0)
        pagemine_lvl = 1;
}

} // namespace mineScript
