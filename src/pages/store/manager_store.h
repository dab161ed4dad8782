#pragma once

/// The manager store's drawer: upgrades for premium points.
namespace theGame {

/// With `init` fills in the titles, prices and descriptions; without, refreshes what changes during play.
void BuildManagerPage(bool init);

} // namespace theGame

namespace buttonScript {

/// Buys an item, or switches one that is bought and can be switched. A refusal never costs points.
void SelectManagerStore(int idx);

} // namespace buttonScript
