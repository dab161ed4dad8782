#pragma once

namespace varlist {

/// The first calendar year that the game accepts.
constexpr int PRIMARY_START_YEAR = 2020;

/// The first start callback: binds every page's objects, the sounds and the sprites, then checks the year.
void BindSceneObjects();

} // namespace varlist

namespace buttonScript {

/// The second start callback: gives every control its handler.
void WireButtons();

} // namespace buttonScript
