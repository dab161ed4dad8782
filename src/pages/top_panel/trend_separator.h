#pragma once

/// The slash between production and demand, which takes turns with an arrow that shows where demand is heading.
namespace theGame {

/// True while the arrow shows. Some texts of the dashboard alternate with it.
inline bool charslash_state = false;

/// Starts with the slash showing.
void char_slash_Start();

/// Once a second: changes between slash and arrow when the turn is over.
void char_slash_timer1();

/// Once a tick: one step of the cross-fade.
void char_slash_timer2();

} // namespace theGame
