#include "grid/power/auto_wire.h"

#include "game/edit/board_tap.h"
#include "game/edit/build_purchase.h"
#include "game/edit/build_selection.h"
#include "grid/cell_types.h"
#include "ui/navigation/pages.h"

#include <algorithm>
#include <cstdlib>

namespace theGame::WireConnections {
namespace {

/// The further the destination, the more easily a random search misses the best route.
int CountSearches(Place source, Place destination)
{
    constexpr std::array BY_DISTANCE{5, 5, 5, 6, 8, 10, 16, 26};
    if (destination == ANY_DESTINATION)
        return BY_DISTANCE.front();
    const std::size_t distance = std::abs(source.x - destination.x) + std::abs(source.y - destination.y);
    return BY_DISTANCE[std::min(distance, BY_DISTANCE.size() - 1)];
}

/// Keeps the routes that have a place for a wire part and pass the wanted place.
void AppendUsable(std::vector<Route>& usable, std::vector<Route> routes, std::optional<Place> through)
{
    for (Route& route : routes) {
        if (route.size() > 2 && (!through || std::ranges::count(route, *through) != 0))
            usable.push_back(std::move(route));
    }
}

std::ptrdiff_t CountSharedParts(const Route& route, const Route& earlier)
{
    return std::count_if(route.begin() + 1, route.end() - 1,
                         [&](Place part) { return std::ranges::count(earlier, part) != 0; });
}

const Route& ChooseRoute(const std::vector<Route>& routes, const Route& earlier)
{
    return *std::ranges::min_element(
        routes, {}, [&](const Route& route) { return std::pair(route.size(), -CountSharedParts(route, earlier)); });
}

/// Tapping, rather than writing the board, keeps every rule and quest of buying a wire in force.
void BuildByTapping(const Route& route)
{
    buttonScript::SetPage(PAGE_MAIN);
    buttonScript::SelectBuyCell(CELL_TYPE_WIRE, false);
    for (const auto [x, y] : route)
        OnClickCell(x, y);
    buttonScript::FinishBuyCell();
}

} // namespace

bool Connect(int x, int y, int destx, int desty, int setPageAtLast, const Route& path, int maxlen, bool check,
             std::optional<Place> pathPosMember)
{
    std::vector<Route> routes;
    for (int searches = CountSearches({x, y}, {destx, desty}); searches > 0; --searches)
        AppendUsable(routes, Find(x, y, destx, desty, maxlen, check), pathPosMember);
    // Searches that all miss give up, even where a route exists: the player can still lay the wire by hand.
    if (routes.empty())
        return false;

    BuildByTapping(ChooseRoute(routes, path));
    if (setPageAtLast != -1)
        buttonScript::SetPage(setPageAtLast);
    return true;
}

} // namespace theGame::WireConnections
