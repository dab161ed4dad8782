// The way to the mini-games, and a hand on their luck.
#pragma once

#include "driver/device.h"
#include "minigames/mine/mine_grid.h"
#include "platform/rng.h"
#include "support/boards.h"

#include <algorithm>
#include <map>

namespace test {

/// Waits for the curtain and puts the tutorial behind.
inline void Arrive(Player& player)
{
    player.Wait(6);
    StartEmptyGrid(1);
    player.Wait(1);
}

/// `game` is "mine" or "minigame".
inline void OpenGame(Player& player, const std::string& game)
{
    player.Do("tap upPanel/button_games\nwait 1\ntap upPanel/partGAMES/Panel/Panel/button_" + game + "\nwait 0.5");
}

/// A draw from 0 up to a key gives that key's value; every other draw is left to chance.
inline void FixDraws(std::map<int, int> draws)
{
    rng::SetScript([draws = std::move(draws)](int low, int high) {
        const auto fixed = draws.find(high);
        return low == 0 && fixed != draws.end() ? std::optional(fixed->second) : std::nullopt;
    });
}

/// Every dig finds an empty cell.
inline void FindNothing()
{
    FixDraws({{4, 1}, {10, 1}, {60, 1}, {45, 1}, {35, 1}, {65, 1}});
}

/// Opens the mine on a new shaft in which these cells have been dug.
inline void OpenMine(Player& player, const std::map<int, mineScript::CellValue>& cells = {})
{
    using namespace mineScript;
    StartNewShaft();
    for (const auto& [idx, value] : cells) {
        storage.count += storage.cell[idx] == CELL_TYPE_HIDDEN;
        SetCellVar(idx, value);
    }
    FindNothing();
    OpenGame(player, "mine");
}

/// The path of an object of the mine page.
inline std::string Mine(const std::string& path)
{
    return "pageMine/Panel/" + path;
}

inline std::string ShaftCell(int idx)
{
    return Mine("cells/Node/Node/cells/eq_" + std::to_string(idx));
}

inline std::string Find(int idx)
{
    return Mine("cells/Node/Node/cells/reward_" + std::to_string(idx));
}

} // namespace test
