#pragma once

#include "ui/messages/pop_up.h"
#include "ui/objects/message_objects.h"

#include <string_view>

namespace theGame {

/// What an info button does: shows its text, or puts an open pop-up away. True when the text is now shown.
inline bool TogglePopUpText(std::string_view text)
{
    const bool show = !varlist::popUpText.Active();
    if (show)
        ShowPopUpText(text);
    else
        HidePopUpText();
    return show;
}

} // namespace theGame
