/*
 * Picks the flag picture for a country and fits pictures into a box.
 */
#include "atlas/flags.h"

#include "atlas/countries.h"
#include "base/text.h"
#include "ui/sprites.h"

#include <algorithm>

namespace mapScript {

Picture FlagOf(int row)
{
    const std::string name = RowName(row);
    const Picture stock = Picture::FromFile(FLAG_DIR "/" + base::AsciiLower(Countries(row).isoCode) + ".svg");
    // The stock file serves only if it loaded and there is no drawing under the row's name.
    return stock && !Picture::Find("countries/flag/" + name) ? stock : varlist::GetSprite2(name);
}

void SetSpriteMaxSize(scene::Object target, const Picture& sprite, float maxHeight, float maxWidth)
{
    if (!sprite)
        return;
    const Vec2 size = sprite.Size();
    // The tighter side decides: 30 by 10 in a box 15 wide and 10 high is divided by 2, giving 15
    // by 5.
    target.SetSizeDelta(size / std::max(size.y / maxHeight, size.x / maxWidth));
}

} // namespace mapScript
