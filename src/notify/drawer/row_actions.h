#pragma once

#include "notify/notifications.h"

#include <string_view>

/// What the button of an expanded row does.
namespace notifyScript {

struct ButtonLook {
    std::string_view icon;
    std::string_view words; ///< The key of its caption among the game's own words, unless the row brings its own.
};

ButtonLook ButtonLookOf(NotifyType type);

/// Carries out the action of a shown row's type.
void OnClickButton(RowId row);

} // namespace notifyScript
