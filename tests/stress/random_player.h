#pragma once

#include "driver/player.h"
#include "grid/place.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "stress/chance.h"

#include <optional>

namespace stress {

/// Plays without a plan, but with its eyes open: it aims at the controls and buildings that are there.
class RandomPlayer {
public:
    /// With `trace` it prints what it does as the lines of a play script.
    RandomPlayer(test::Player& player, std::uint64_t seed, bool trace);

    /// Makes one move, and returns the number of actions (taps, holds, drags, keys, pauses, waits) in it.
    int Move();

private:
    void TapControl();
    void HoldControl();
    void DragControl();
    void TapBoard();
    void HoldBoard();
    void DragBoard();
    void TapAnywhere();
    void InterruptPress();
    void PressKey();
    void Wait();
    void Pause();
    void BuyBuilding();
    void LayWire();
    void DeleteOrMove();
    void Draw();

    /// False when the target could not be reached; that is no action.
    bool Do(const std::string& command);
    bool Tap(scene::Object control);
    bool Tap(theGame::Place place);
    void Drag(const std::string& target);
    bool OpenPalette();

    std::string AnyPoint();
    std::string AnyControl();
    theGame::Place AnyPlace();
    theGame::Place FreePlace();

    test::Player& player_;
    Chance chance_;
    bool trace_;
    int actions_ = 0;
    theGame::Place lastPlace_{theGame::START_REGION_XY, theGame::START_REGION_XY};
    std::optional<render::Renderer> renderer_;
};

} // namespace stress
