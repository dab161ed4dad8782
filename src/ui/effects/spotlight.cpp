/*
 * Sets a card's scale and outline outright, so repeated calls don't add up.
 */
#include "ui/effects/spotlight.h"

#include "platform/scene/widgets.h"

void ui::Spotlight(scene::Object card, bool lit)
{
    constexpr float LIT_SCALE = 1.02f;
    card.SetScale(lit ? LIT_SCALE : 1);
    card.Outline().enabled = lit;
}
