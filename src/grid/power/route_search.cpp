// Finding routes for a wire over the empty places of the bought regions.
#include "grid/board.h"
#include "grid/power/auto_wire.h"
#include "grid/power/wires.h"
#include "grid/regions.h"
#include "platform/rng.h"

#include <algorithm>
#include <bitset>

namespace theGame::WireConnections {
namespace {

// Caps the work of one search, over all its walks together. A search that reaches it returns the
// routes found so far.
constexpr int MAX_STEPS = 5000;

/// What a search is after.
struct Goal {
    Place source;
    Place destination;
    int maxlen;
    bool check;

    bool Accepts(Place end) const
    {
        return (destination == ANY_DESTINATION || destination == end) && (!check || CanFeed(source, end));
    }
};

bool IsOpenGround(Place place)
{
    // The default place is turned away first, so its region is never looked up.
    return place != Place{} && Regions_active[GetRegion(place.x, place.y)];
}

bool IsEmpty(Place place)
{
    return Cell(place).c_type == CELL_TYPE_VOID;
}

bool IsDestination(Place place)
{
    return IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_DEST);
}

bool Contains(const Route& route, Place place)
{
    return std::ranges::find(route, place) != route.end();
}

Route Extended(Route route, Place place)
{
    route.push_back(place);
    return route;
}

std::array<int, DISTRIBUTION_DIRECTIONS> ShuffledDirections()
{
    std::array<int, DISTRIBUTION_DIRECTIONS> directions{1, 2, 3, 4};
    for (int i = DISTRIBUTION_DIRECTIONS - 1; i > 0; --i)
        std::swap(directions[i], directions[rng::Range(0, i + 1)]);
    return directions;
}

/// Walks from the source at random, over and over. Each walk blocks the step that ended it, so the next one differs.
class RandomWalk {
public:
    explicit RandomWalk(const Goal& goal) : goal_(goal), route_{goal.source} {}

    std::vector<Route> Run()
    {
        // An iteration moves one place on, blocks something or ends a walk. Blocks last for the
        // whole search, so the result is a random sample of the routes that exist, not a full
        // list.
        for (int step = 0; step < MAX_STEPS; ++step) {
            // The source is not counted. With `maxlen` 3, the source and three parts pass; a
            // fourth part sends the walk back before it can arrive anywhere.
            if (std::ssize(route_) - 1 > goal_.maxlen)
                AbandonLastStep();
            if (TryToAdvance())
                continue;
            // Stuck at the source itself: each direction from there is blocked, so no further walk
            // can start.
            if (route_.size() == 1)
                break;
            AbandonLastStep();
        }
        return std::move(found_);
    }

private:
    /// False at a dead end; true when the walk moved on or has learnt something about its place.
    bool TryToAdvance()
    {
        const Place here = route_.back();
        bool learnt = false;
        for (const int dir : ShuffledDirections()) {
            if (blocked_(here)[dir - 1])
                continue;
            const Place next = GetPosByDirection(here.x, here.y, dir);
            const bool reachable = IsOpenGround(next) && next != goal_.source;
            if (reachable && Contains(route_, next)) {
                // A place on the present route bars only this walk, so the step stays open for
                // later ones. Unless a later direction teaches something, the walk now counts as
                // stuck.
                learnt = false;
                continue;
            }
            if (reachable && IsEmpty(next)) {
                route_.push_back(next);
                return true;
            }
            // Marked before the arrival check, so no two routes end with the same step, and a
            // refused destination is not tried again over it.
            blocked_(here).set(dir - 1);
            learnt = true;
            if (reachable && IsDestination(next)) {
                Arrive(next);
                return true;
            }
        }
        return learnt;
    }

    void Arrive(Place destination)
    {
        if (goal_.Accepts(destination))
            found_.push_back(Extended(route_, destination));
        route_.resize(1);
    }

    void AbandonLastStep()
    {
        const Place to = route_.back();
        const Place from = route_[route_.size() - 2];
        // Blocks only the step between the last two places, not the place itself, which other
        // steps may still enter. Needs at least two places on the route.
        blocked_(from).set(GetDirection(from.x, from.y, to.x, to.y) - 1);
        route_.resize(1);
    }

    Goal goal_;
    Route route_;
    BoardArray<std::bitset<DISTRIBUTION_DIRECTIONS>> blocked_;
    std::vector<Route> found_;
};

bool IsSource(int x, int y)
{
    return IsCellTypeGroup(Cell(x, y).c_type, CELL_TYPE_SOURCE);
}

} // namespace

std::vector<Route> Find(int x, int y, int destx, int desty, int maxlen, bool check)
{
    if (!IsSource(x, y))
        return {};
    return RandomWalk({{x, y}, {destx, desty}, maxlen, check}).Run();
}

} // namespace theGame::WireConnections
