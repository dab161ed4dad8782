#pragma once

#include "platform/scene/object.h"

// Small animations that stay on one object. Those with a beginning start again whenever the object is shown.

namespace diskNodeScript {

/// Fills the save icon, empties it and hides it; on the failure screen it goes on for good.
void Attach(scene::Object icon);
/// Shows the save icon from the start of its animation, also when it is in view already.
void Restart();

} // namespace diskNodeScript

namespace processNodeScript {

/// The busy spinner.
void Attach(scene::Object spinner);

} // namespace processNodeScript

namespace holdNodeScript {

/// A finger presses a key, holds it and fades away.
void Attach(scene::Object hint, scene::Object key, scene::Object finger);

} // namespace holdNodeScript

namespace upPanelOutlineScript {

/// The image fills around again and again while it fades in and out.
void Attach(scene::Object outline);

} // namespace upPanelOutlineScript
