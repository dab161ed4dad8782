/*
 * Plays the game through weighted random moves, each made of text commands for the test player. A
 * caller asks for one move at a time and gets back how many commands went through. Every command
 * passes through one function, which counts it and turns a target out of reach into false, so that
 * a move can go on or give up. Targets are read from the live scene and board just before use. The
 * moves share one random sequence and the last place touched on the board, which keeps successive
 * building close together.
 */
#include "stress/random_player.h"

#include "driver/screen.h"
#include "game/edit/edit_page_objects.h"
#include "game/edit/surroundings.h"
#include "grid/board.h"
#include "grid/power/wires.h"
#include "pages/palette/palette_objects.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "ui/navigation/pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace stress {
namespace {

using namespace theGame;
using scene::Object;

constexpr host::PixelSize SMALL_WINDOW{135, 240};
constexpr double LONGEST_PAUSE = 3 * 24 * 3600;
constexpr double SLIDE_SECONDS = 0.3;

// Input for text fields: plain numbers, a negative one, one too large for 64 bits, markup, format
// specifiers and scripts other than Latin.
constexpr std::array TEXTS{
    "0",        "7",          "-1",         "99999999999999999999", "winter",           "showlogs",
    "summer 0", "showreport", "A1B2C3D4E5", "<b>{}%s</b>",          "żółć 電力 كهرباء", "<size=9999>'\"|_</size>"};

std::string Target(Place place)
{
    return fmt::format("{},{}", place.x, place.y);
}

std::string Target(Vec2 point)
{
    return fmt::format("@{:.0f},{:.0f}", point.x, point.y);
}

Vec2 Center(const scene::Node& node)
{
    return node.ToCanvas()(node.LocalRect().Center());
}

/// The controls within the canvas by their parents, so that a list of 400 cells is as likely as a lone button.
void CollectControls(const scene::Node& node, std::map<std::uint32_t, std::vector<Object>>& groups)
{
    // An inactive node hides its whole subtree, whereas one that is merely no control, or not
    // visible, still has its children searched.
    if (!node.active)
        return;
    if ((node.control || node.scrollView || !node.listeners.empty()) && test::IsVisible(Object(node)))
        groups[node.parent->slot].emplace_back(node);
    for (const scene::Node* child : node.children)
        CollectControls(*child, groups);
}

// The hit may be a child of the control, such as its label, so the search climbs the parents until
// it meets the control or runs out. A control covered by something else fails.
bool WouldGetTap(Object control)
{
    Object hit = scene::HitTest(Center(control.GetNode()));
    while (hit && hit != control)
        hit = hit.Parent();
    return hit == control;
}

std::vector<Place> PlacesWhere(bool (*matches)(Place))
{
    std::vector<Place> places;
    std::copy_if(ALL_PLACES.begin(), ALL_PLACES.end(), std::back_inserter(places), matches);
    return places;
}

bool IsUnwiredSource(Place place)
{
    return IsCellTypeGroup(Cell(place).c_type, CELL_TYPE_SOURCE) && Cell(place).c_wire == 0;
}

} // namespace

// All randomness comes from this one seeded sequence, so adding, removing or reordering a draw
// anywhere changes the rest of the game that a seed gives.
RandomPlayer::RandomPlayer(test::Player& player, std::uint64_t seed, bool trace)
    : player_(player), chance_(seed), trace_(trace)
{
}

// Makes one move and returns the number of commands done, which may be 0 when every target was out
// of reach.
int RandomPlayer::Move()
{
    struct Habit {
        int weight;
        void (RandomPlayer::*make)();
    };
    // The weights are relative and add up to 207, so a control is tapped in nearly half of the
    // moves and a picture drawn in one of 207.
    static constexpr std::array HABITS{
        Habit{100, &RandomPlayer::TapControl}, Habit{4, &RandomPlayer::HoldControl},
        Habit{8, &RandomPlayer::DragControl},  Habit{30, &RandomPlayer::TapBoard},
        Habit{4, &RandomPlayer::HoldBoard},    Habit{6, &RandomPlayer::DragBoard},
        Habit{6, &RandomPlayer::TapAnywhere},  Habit{4, &RandomPlayer::InterruptPress},
        Habit{8, &RandomPlayer::PressKey},     Habit{16, &RandomPlayer::Wait},
        Habit{2, &RandomPlayer::Pause},        Habit{6, &RandomPlayer::BuyBuilding},
        Habit{6, &RandomPlayer::LayWire},      Habit{6, &RandomPlayer::DeleteOrMove},
        Habit{1, &RandomPlayer::Draw},
    };
    int total = 0;
    for (const Habit& habit : HABITS)
        total += habit.weight;
    // Walks the table, taking off each weight until the draw falls within one. A draw of 113
    // becomes 13, 9 and then 1, which is below 30: TapBoard.
    const auto* habit = HABITS.begin();
    for (int draw = chance_.Below(total); draw >= habit->weight; ++habit)
        draw -= habit->weight;

    actions_ = 0;
    (this->*habit->make)();
    return actions_;
}

void RandomPlayer::TapControl()
{
    // Some buttons want a second tap to confirm, and the others must bear one.
    const std::string control = AnyControl();
    do
        Do("tap " + control);
    while (chance_.OneIn(5));
}

void RandomPlayer::HoldControl()
{
    const std::string control = AnyControl();
    Do(fmt::format("hold {} {:.2f}", control, chance_.Magnitude(0.2, 3)));
}

void RandomPlayer::DragControl()
{
    Drag(AnyControl());
}

void RandomPlayer::TapBoard()
{
    // The place is chosen only on a page that shows the board. Elsewhere, or if the tap fails, a
    // control is tapped instead, so the move is seldom lost.
    if (!IsBoardPage(activePage) || !Tap(AnyPlace()))
        TapControl();
}

void RandomPlayer::HoldBoard()
{
    const Place place = AnyPlace();
    Do(fmt::format("hold {} {:.2f}", Target(place), chance_.Magnitude(0.2, 4)));
}

void RandomPlayer::DragBoard()
{
    Drag(Target(AnyPlace()));
}

void RandomPlayer::TapAnywhere()
{
    Do("tap " + AnyPoint());
}

/// Something else happens while the finger is down.
void RandomPlayer::InterruptPress()
{
    // Without a finger down there is nothing to interrupt or release, so a failed press ends the
    // move.
    if (!Do("press " + (chance_.OneIn(2) ? AnyControl() : Target(AnyPlace()))))
        return;
    do {
        (this->*chance_.Among(std::array{&RandomPlayer::Wait, &RandomPlayer::PressKey, &RandomPlayer::Pause}))();
        if (chance_.OneIn(2))
            Do("move " + Target(AnyPlace()));
    } while (chance_.OneIn(2));
    Do("release");
}

void RandomPlayer::PressKey()
{
    // Enter follows only text that was really typed; otherwise a key is pressed, "back" half of
    // the time.
    if (*scene::focusedField && Do(fmt::format("type {}", chance_.Among(TEXTS))))
        Do("enter");
    else
        Do(chance_.Among(std::array{"back", "back", "wheel 3", "wheel -2"}));
}

void RandomPlayer::Wait()
{
    Do(fmt::format("wait {:.2f}", chance_.Magnitude(0.05, 2)));
}

void RandomPlayer::Pause()
{
    Do(fmt::format("pause {:.1f}", chance_.Magnitude(0.5, LONGEST_PAUSE)));
}

void RandomPlayer::BuyBuilding()
{
    if (!OpenPalette())
        return;
    constexpr int TRIES_FOR_AN_UNLOCKED_ENTRY = 4;
    // An entry that leads to another page ends the tries; one that leaves the palette open lets
    // another be drawn.
    for (int i = 0; i < TRIES_FOR_AN_UNLOCKED_ENTRY && activePage == PAGE_ADD; ++i)
        Tap(chance_.Among(varlist::pageAdd_add));
    Do(fmt::format("wait {}", SLIDE_SECONDS));
    for (int count = chance_.Between(1, 4); count > 0; --count)
        Tap(FreePlace());
    Tap(varlist::pageBuild_finishbuybutton);
}

/// A random walk from a source until something that takes a wire is beside it.
void RandomPlayer::LayWire()
{
    const std::vector<Place> sources = PlacesWhere(IsUnwiredSource);
    if (sources.empty() || !OpenPalette() || !Tap(varlist::pageAdd_add.front()))
        return;
    Do(fmt::format("wait {}", SLIDE_SECONDS));
    const Place source = chance_.Among(sources);
    Place end = lastPlace_ = source;
    // The tap comes first in the condition, so the source and then each chosen cell is tapped
    // before the length and the finish button are looked at. An active finish button ends the
    // walk.
    for (int parts = 0; Tap(end) && parts <= WIRE_MAX_LENGTH && !varlist::pageBuild_finishbuybutton.Active(); ++parts) {
        std::vector<Place> ways = Neighbours(end);
        // A receiver counts as a way only after the first step, so at least one free cell lies
        // between it and the source.
        std::erase_if(ways, [&](Place next) {
            return !IsFreePlace(next) && !(parts > 0 && IsCellTypeGroup(Cell(next).c_type, CELL_TYPE_DEST));
        });
        if (ways.empty())
            return;
        const auto receiver = std::ranges::find_if(ways, [&](Place next) { return CanFeed(source, next); });
        // A receiver that this source can feed is taken at least three times in four; otherwise
        // the walk may wander on.
        end = receiver != ways.end() && !chance_.OneIn(4) ? *receiver : chance_.Among(ways);
    }
    Tap(varlist::pageBuild_finishbuybutton);
}

void RandomPlayer::DeleteOrMove()
{
    if (!OpenPalette() || !Tap(chance_.OneIn(3) ? varlist::pageAdd_button_delete : varlist::pageAdd_button_move))
        return;
    Do(fmt::format("wait {}", SLIDE_SECONDS));
    // On the move page half of the taps aim at a free place, so that something picked up can also
    // be put down.
    for (int count = chance_.Between(1, 6); count > 0; --count)
        Tap(activePage == PAGE_MOVE && chance_.OneIn(2) ? FreePlace() : AnyPlace());
    Tap(activePage == PAGE_DELETE ? varlist::pageDelete_button_delete : varlist::pageMove_button_add);
}

void RandomPlayer::Draw()
{
    // The renderer is made at the first draw and kept, so later draws meet what it holds from
    // earlier ones.
    if (!renderer_)
        renderer_.emplace(SMALL_WINDOW, render::Renderer::Pace::Exact);
    renderer_->Draw();
}

bool RandomPlayer::Do(const std::string& command)
{
    if (!player_.Running())
        return false;
    if (trace_)
        fmt::print(stderr, "{}\n", command);
    // Only runtime errors count as a command not done; any other exception passes through to the
    // caller.
    try {
        player_.Do(command);
    } catch (const std::runtime_error& error) {
        // The game's own exceptions end in its frame; this is the driver's word that the target is out of reach.
        if (trace_)
            fmt::print(stderr, "# not done: {}\n", error.what());
        return false;
    }
    ++actions_;
    return true;
}

bool RandomPlayer::Tap(Object control)
{
    return control.ActiveInHierarchy() && Do("tap \"" + control.Path() + '"');
}

bool RandomPlayer::Tap(Place place)
{
    return Do("tap " + Target(place));
}

void RandomPlayer::Drag(const std::string& target)
{
    const int reach = chance_.OneIn(2) ? 150 : 700;
    const std::array distance{chance_.Between(-reach, reach), chance_.Between(-reach, reach)};
    Do(fmt::format("drag {} {} {} {:.2f}", target, distance[0], distance[1], chance_.Magnitude(0.05, 0.6)));
}

bool RandomPlayer::OpenPalette()
{
    // When the button can't be tapped, one "back" may close what covers it before the second try.
    // The result rests on the page that is open in the end, not on the taps.
    if (activePage != PAGE_ADD && !Do("tap pageAdd_openbutton")) {
        Do("back");
        Do(fmt::format("wait {}", SLIDE_SECONDS));
        Do("tap pageAdd_openbutton");
    }
    return activePage == PAGE_ADD && Do(fmt::format("wait {}", SLIDE_SECONDS));
}

std::string RandomPlayer::AnyPoint()
{
    // The canvas has its origin in the middle: a side of 100 gives -50 to 49.
    const auto along = [&](float side) { return static_cast<float>(chance_.Below(static_cast<int>(side))) - side / 2; };
    return Target(Vec2{along(scene::CANVAS_SIZE.x), along(scene::CANVAS_SIZE.y)});
}

std::string RandomPlayer::AnyControl()
{
    std::map<std::uint32_t, std::vector<Object>> groups;
    CollectControls(scene::Find("/Canvas").GetNode(), groups);
    std::vector<Object> candidates;
    constexpr std::size_t MOST_OF_A_GROUP = 8;
    for (const auto& [parent, controls] : groups) {
        // A group gives as many draws as it has controls, up to eight, and the same control may be
        // drawn twice. A list of 400 cells thus weighs eight times a lone button, not 400 times.
        for (std::size_t i = 0; i < std::min(controls.size(), MOST_OF_A_GROUP); ++i)
            candidates.push_back(chance_.Among(controls));
    }
    // Candidates are tried in random order and dropped when something covers them, so the costlier
    // hit test runs only until one passes. With none left, any point will do.
    while (!candidates.empty()) {
        const auto control = candidates.begin() + chance_.Below(candidates.size());
        if (WouldGetTap(*control))
            return Target(Center(control->GetNode()));
        candidates.erase(control);
    }
    return AnyPoint();
}

/// Mostly close to the last one, so that what is built stands near enough to be connected.
Place RandomPlayer::AnyPlace()
{
    // One call in 40 jumps anywhere; about a fifth go to an occupied cell of the bought region, as
    // does any call whose last place lies outside it. The rest step to a neighbour once or twice,
    // which may lead out of the region until the next call.
    if (chance_.OneIn(40))
        lastPlace_ = chance_.Among(ALL_PLACES);
    else if (chance_.OneIn(5) || !IsInBoughtRegion(lastPlace_))
        lastPlace_ = chance_.Among(
            PlacesWhere([](Place place) { return IsInBoughtRegion(place) && Cell(place).c_type != CELL_TYPE_VOID; }));
    else
        for (int steps = chance_.Between(1, 2); steps > 0; --steps)
            lastPlace_ = chance_.Among(Neighbours(lastPlace_));
    return lastPlace_;
}

/// On a crowded board there may be none near.
Place RandomPlayer::FreePlace()
{
    // The place returned may still be taken after the last try, and callers tap it all the same.
    // Each try also moves the last place, so the search drifts across the board.
    constexpr int TRIES = 20;
    Place place = AnyPlace();
    for (int i = 0; i < TRIES && !IsFreePlace(place); ++i)
        place = AnyPlace();
    return place;
}

} // namespace stress
