#pragma once

#include "grid/place.h"

#include <optional>

// The wire being drawn on the build page, before it is bought.
namespace theGame {

/// Its source, or the plant that carbon-capture units are being placed for.
inline std::optional<Place> createwire_sourcepos;
/// Its last part so far.
inline std::optional<Place> createwire_lastpos;
inline std::optional<Place> createwire_destpos;

/// A tap with the wire tool: chooses or releases an end, or lays or takes back a part.
void TapWireTool(Place tapped);
/// Makes `place` the source, in green, and gives the previous one its own colour back.
void ChooseDraftSource(Place place);
/// Forgets the draft, removing the stub at its source and the tint of its ends. The parts are the caller's business.
void ForgetWireDraft();

/// Draws a wire part from its direction code.
void SetSpriteWireByDirection(int x, int y);

} // namespace theGame
